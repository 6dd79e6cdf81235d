#pragma once
// Named packs of files that may arrive after the game has started (a browser fetching them in
// the background). A pack is there unless it was named as coming later, so a desktop or headless
// run, which has every file at once, never waits. The engine knows packs only by name; the game
// says which ones each scene needs.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Packs {
  public:
    // Told which pack a waiting screen needs first, so that it can be fetched before the rest.
    using WantedFn = std::function<void(const std::string& pack)>;

    void comesLater(const std::string& pack);
    // The packs named as coming later, in the order named (there by now or not).
    const std::vector<std::string>& namedLater() const { return named_; }
    // A pack never named as coming later is there already; arriving again changes nothing.
    void arrived(const std::string& pack);
    // Counts the packs that have arrived, so a watcher can tell that something came.
    int arrivals() const { return arrivals_; }
    // How much of a pack still on its way has arrived, 0 to 1; ignored once it is there.
    void setProgress(const std::string& pack, double fraction);

    bool there(const std::string& pack) const { return later_.count(pack) == 0; }
    bool allThere(const std::vector<std::string>& packs) const;
    // The share of these packs that has arrived, each pack counted alike; 1 when all are there.
    double progressOf(const std::vector<std::string>& packs) const;

    void onWanted(WantedFn fn) { wanted_ = std::move(fn); }
    // Says which of these packs are still on their way, in the order given.
    void want(const std::vector<std::string>& packs) const;

  private:
    std::map<std::string, double> later_;  // pack -> share arrived so far
    std::vector<std::string> named_;
    int arrivals_ = 0;
    WantedFn wanted_;
};

}  // namespace engine
