#pragma once
// One-shot and repeating timers on the frame clock. A timer is due at its start time plus its
// delay (a repeating one every delay after that) and fires at most once per frame, so a 1 ms
// timer runs once a frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/clock.h"
#include "engine/handle.h"

namespace engine {

class Timers {
  public:
    static constexpr int kForever = 0;

    explicit Timers(const FrameClock& clock) : clock_(clock) {}

    // `count` is how many times it fires; kForever for a timer that repeats until cancelled.
    Handle start(std::int64_t delayMs, int count, std::function<void()> fire, Owner owner);

    // Fires every timer that is due by now, earliest first; timers started meanwhile wait for a
    // later frame.
    void runDue();

    int countOwnedBy(Owner owner) const;
    int count() const;

  private:
    struct Timer : Record {
        std::int64_t dueTicks = 0;
        std::int64_t periodTicks = 0;
        int remaining = 0;  // 0: forever
        std::uint64_t order = 0;
        std::function<void()> fire;
    };
    const FrameClock& clock_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
