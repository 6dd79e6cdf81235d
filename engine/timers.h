#pragma once
// One-shot and repeating timers on the frame clock. A timer is due at its start time plus its
// delay (a repeating one every delay after that) and fires at most once per frame, so a 1 ms
// timer runs once a frame.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/clock.h"
#include "engine/handle.h"
#include "engine/owned_pool.h"

namespace engine {

// How many times a timer fires: a number of times (at least once), or until it is cancelled. A
// type of its own, so that a sound's repeat count cannot be handed to a timer by mistake.
class Firings {
  public:
    static constexpr Firings times(int n) { return Firings(n < 1 ? 1 : n); }
    static constexpr Firings forever() { return Firings(kEndless); }
    constexpr bool endless() const { return count_ == kEndless; }
    // Only for a timer that is not endless.
    constexpr int count() const { return count_; }

  private:
    static constexpr int kEndless = 0;
    explicit constexpr Firings(int count) : count_(count) {}
    int count_;
};

class Timers {
  public:
    explicit Timers(const FrameClock& clock) : clock_(clock) {}

    Handle start(std::int64_t delayMs, Firings firings, std::function<void()> fire, Owner owner);

    // Fires every timer that is due by now, earliest first; timers started meanwhile wait for a
    // later frame.
    void runDue();

    int countOwnedBy(Owner owner) const { return timers_.countOwnedBy(owner); }
    int count() const { return timers_.count(); }

  private:
    struct Timer : Record {
        std::int64_t dueTicks = 0;
        std::int64_t periodTicks = 0;
        int remaining = 0;  // firings left; 0 for an endless timer
        std::function<void()> fire;
    };
    const FrameClock& clock_;
    OwnedPool<Timer> timers_;
};

}  // namespace engine
