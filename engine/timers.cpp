#include "engine/timers.h"

#include <algorithm>
#include <vector>

namespace engine {

Handle Timers::start(std::int64_t delayMs, Firings firings, std::function<void()> fire,
                     Owner owner) {
    auto t = std::make_shared<Timer>();
    t->periodTicks = FrameClock::ticksOfMs(std::max<std::int64_t>(delayMs, 0));
    t->dueTicks = clock_.ticks() + t->periodTicks;
    t->remaining = firings.endless() ? 0 : firings.count();
    t->fire = std::move(fire);
    return timers_.add(std::move(t), owner);
}

void Timers::runDue() {
    const std::int64_t now = clock_.ticks();
    auto due = timers_.live();
    std::erase_if(due, [now](const auto& t) { return t->dueTicks > now; });
    // Timers due at the same tick fire in the order they were started.
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a->dueTicks < b->dueTicks; });
    for (const auto& t : due) {
        if (!t->alive) continue;  // cancelled by a timer that fired before it
        if (t->remaining == 1) {
            t->alive = false;
        } else {
            if (t->remaining > 1) --t->remaining;
            t->dueTicks += t->periodTicks;
        }
        auto fire = t->fire;  // the callback may cancel its own timer
        fire();
    }
}

}  // namespace engine
