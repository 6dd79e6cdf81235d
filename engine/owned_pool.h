#pragma once
// The records a scene registers with the engine (timers, tweens, listeners), kept in the order they
// were added, each with the scene that owns it. A record ends when its handle cancels it; ended
// records are dropped between walks, never under one, so a walk may add, cancel or walk again.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/handle.h"

namespace engine {

template <typename R>
class OwnedPool {
  public:
    Handle add(std::shared_ptr<R> record, Owner owner) {
        record->owner = owner;
        records_.push_back(record);
        return Handle(std::move(record));
    }

    // The records alive now, in the order they were added.
    std::vector<std::shared_ptr<R>> live() {
        prune();
        return records_;
    }

    // Every record alive when the walk starts and still alive when its turn comes; records added
    // meanwhile wait for the next walk.
    template <typename Fn>
    void forEach(Fn&& fn) {
        for (const auto& record : live()) {
            if (record->alive) fn(*record);
        }
        prune();
    }

    // Like `forEach`, and then every record added during the walk, in the order they were added.
    template <typename Fn>
    void forEachWithLateComers(Fn&& fn) {
        prune();
        ++walks_;
        for (std::size_t i = 0; i < records_.size(); ++i) {
            const auto record = records_[i];  // the list may grow under the call
            if (record->alive) fn(*record);
        }
        --walks_;
        prune();
    }

    int countOwnedBy(Owner owner) const {
        int n = 0;
        for (const auto& r : records_) n += r->alive && r->owner == owner;
        return n;
    }
    int count() const {
        int n = 0;
        for (const auto& r : records_) n += r->alive;
        return n;
    }

  private:
    // Not while a walk by position is under way: it would shift the records it has yet to reach.
    void prune() {
        if (walks_ == 0) std::erase_if(records_, [](const auto& r) { return !r->alive; });
    }

    std::vector<std::shared_ptr<R>> records_;
    int walks_ = 0;
};

}  // namespace engine
