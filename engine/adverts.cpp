/*
 * Records what the game asks of the advert service before handing it to the subclass, and carries
 * the service's events back through a locked queue to the listener.
 */
#include "engine/adverts.h"

namespace engine {

const char* advertKindName(AdvertKind kind) {
    return kind == AdvertKind::Interstitial ? "interstitial" : "banner";
}

void AdvertClient::initialise(const std::string& provider, const std::string& publisherId,
                              AdvertListener listener) {
    listener_ = std::move(listener);
    initialisations_.push_back({provider, publisherId});
    start(initialisations_.back());
}

void AdvertClient::show(const AdvertRequest& request) {
    requests_.push_back(request);
    // Each call adds one request, so dropping one is enough to hold the limit.
    if (requests_.size() > kRequestsKept) requests_.pop_front();
    ++requestCount_;
    this->request(request);
}

void AdvertClient::post(AdvertEvent event) {
    std::lock_guard<std::mutex> hold(postedLock_);
    posted_.push_back(std::move(event));
}

void AdvertClient::deliverPosted() {
    for (;;) {
        AdvertEvent event;
        {
            // Held just to take one event, so a listener that posts doesn't deadlock.
            std::lock_guard<std::mutex> hold(postedLock_);
            if (posted_.empty()) return;
            event = std::move(posted_.front());
            posted_.pop_front();
        }
        // The listener may show another advert, and the service may post again meanwhile.
        if (listener_) {
            // The copy keeps the running listener alive if it calls initialise and replaces
            // listener_.
            AdvertListener listener = listener_;
            listener(event);
        }
    }
}

}  // namespace engine
