#pragma once
// An ordered list of callbacks that may be added to or removed from while it is being called.

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/handle.h"

namespace engine {

template <typename Fn>
class ListenerList {
  public:
    Handle add(Fn fn, Owner owner) {
        auto record = std::make_shared<Entry>();
        record->fn = std::move(fn);
        record->owner = owner;
        entries_.push_back(record);
        return Handle(record);
    }

    // Calls every listener registered when the call starts and still registered when its turn
    // comes. Returns true when one of them answered true (for listeners that return bool).
    template <typename... Args>
    bool call(Args&&... args) {
        prune();
        const auto snapshot = entries_;
        bool any = false;
        for (const auto& entry : snapshot) {
            if (!entry->alive) continue;
            if constexpr (std::is_same_v<typename Fn::result_type, bool>) {
                any = entry->fn(args...) || any;
            } else {
                entry->fn(args...);
            }
        }
        return any;
    }

    // Like `call`, and then every listener added during the call (by a scene that one of them
    // built), in the order they were added: a tap that switches scenes from a screen-wide
    // handler reaches the new scene's screen-wide handler too.
    template <typename... Args>
    void callWithLateComers(Args&&... args) {
        prune();
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const auto entry = entries_[i];  // the list may grow under the call
            if (entry->alive) entry->fn(args...);
        }
    }

    int countOwnedBy(Owner owner) const {
        int n = 0;
        for (const auto& e : entries_) n += e->alive && e->owner == owner;
        return n;
    }
    int count() const {
        int n = 0;
        for (const auto& e : entries_) n += e->alive;
        return n;
    }

  private:
    struct Entry : Record {
        Fn fn;
    };
    void prune() {
        std::erase_if(entries_, [](const auto& e) { return !e->alive; });
    }
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
