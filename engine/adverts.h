#pragma once
// The platform's advert client: initialised with a provider, a publisher identifier and a
// listener; asked to show an advert of a kind at a point; its events reach the listener on the
// game's one thread. A phone build puts the service's own client behind this interface; the
// desktop client asks no network for anything.

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

enum class AdvertKind { Banner, Interstitial };

// "banner" or "interstitial", as the service names them.
const char* advertKindName(AdvertKind kind);

struct AdvertRequest {
    AdvertKind kind = AdvertKind::Banner;
    Point at;  // top-left corner, in content coordinates
    // The game is for young children: every request says so and asks for adverts fit for all.
    bool childDirected = true;
    std::string contentRating = "G";
};

struct AdvertEvent {
    std::string response;
    bool isError = false;
};

using AdvertListener = std::function<void(const AdvertEvent&)>;

class AdvertClient {
  public:
    struct Initialisation {
        std::string provider;
        std::string publisherId;
    };

    virtual ~AdvertClient() = default;

    // A later call replaces the listener.
    void initialise(const std::string& provider, const std::string& publisherId,
                    AdvertListener listener);
    void show(const AdvertRequest& request);

    // Hands the events the service posted since the last call to the listener, in order; the
    // engine calls it on its own thread. Events before any initialisation go nowhere.
    void deliverPosted();

    // A long run asks for an advert at nearly every switch; only the latest are kept, so its
    // memory stays flat.
    static constexpr std::size_t kRequestsKept = 256;

    // What the game asked of the client during the run, in order: every initialisation, and the
    // latest kRequestsKept requests of the requestCount() made.
    const std::vector<Initialisation>& initialisations() const { return initialisations_; }
    const std::deque<AdvertRequest>& requests() const { return requests_; }
    std::size_t requestCount() const { return requestCount_; }

    // The service's side: may be called from any thread.
    void post(AdvertEvent event);

  protected:
    virtual void start(const Initialisation& with) = 0;
    virtual void request(const AdvertRequest& request) = 0;

  private:
    AdvertListener listener_;
    std::vector<Initialisation> initialisations_;
    std::deque<AdvertRequest> requests_;
    std::size_t requestCount_ = 0;
    std::mutex postedLock_;  // the one lock: the service's thread meets the game's here
    std::deque<AdvertEvent> posted_;
};

// The desktop shows no adverts: nothing is asked of any network, nothing collected or drawn.
// Events come only from whoever posts them (the runner's `advert-event`, tests).
class DesktopAdvertClient : public AdvertClient {
  protected:
    void start(const Initialisation&) override {}
    void request(const AdvertRequest&) override {}
};

}  // namespace engine
