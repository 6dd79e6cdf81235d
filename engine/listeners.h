#pragma once
// An ordered list of callbacks that may be added to or removed from while it is being called.

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/handle.h"
#include "engine/owned_pool.h"

namespace engine {

template <typename Fn>
class ListenerList {
  public:
    Handle add(Fn fn, Owner owner) {
        auto entry = std::make_shared<Entry>();
        entry->fn = std::move(fn);
        return entries_.add(std::move(entry), owner);
    }

    // Calls every listener registered when the call starts and still registered when its turn
    // comes. Returns true when one of them answered true (for listeners that return bool).
    template <typename... Args>
    bool call(Args&&... args) {
        bool any = false;
        entries_.forEach([&](Entry& entry) {
            if constexpr (std::is_same_v<typename Fn::result_type, bool>) {
                any = entry.fn(args...) || any;
            } else {
                entry.fn(args...);
            }
        });
        return any;
    }

    // Like `call`, and then every listener added during the call (by a scene that one of them
    // built), in the order they were added: a tap that switches scenes from a screen-wide
    // handler reaches the new scene's screen-wide handler too.
    template <typename... Args>
    void callWithLateComers(Args&&... args) {
        entries_.forEachWithLateComers([&](Entry& entry) { entry.fn(args...); });
    }

    int countOwnedBy(Owner owner) const { return entries_.countOwnedBy(owner); }
    int count() const { return entries_.count(); }

  private:
    struct Entry : Record {
        Fn fn;
    };
    OwnedPool<Entry> entries_;
};

}  // namespace engine
