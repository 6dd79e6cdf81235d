#include "engine/timers.h"

#include <algorithm>

namespace engine {

Handle Timers::start(std::int64_t delayMs, Firings firings, std::function<void()> fire,
                     Owner owner) {
    auto t = std::make_shared<Timer>();
    t->owner = owner;
    t->periodTicks = FrameClock::ticksOfMs(std::max<std::int64_t>(delayMs, 0));
    t->dueTicks = clock_.ticks() + t->periodTicks;
    t->remaining = firings.endless() ? 0 : firings.count();
    t->order = nextOrder_++;
    t->fire = std::move(fire);
    timers_.push_back(t);
    return Handle(t);
}

void Timers::runDue() {
    std::erase_if(timers_, [](const auto& t) { return !t->alive; });
    const std::int64_t now = clock_.ticks();
    std::vector<std::shared_ptr<Timer>> due;
    for (const auto& t : timers_) {
        if (t->dueTicks <= now) due.push_back(t);
    }
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a->dueTicks != b->dueTicks ? a->dueTicks < b->dueTicks : a->order < b->order;
    });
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
    std::erase_if(timers_, [](const auto& t) { return !t->alive; });
}

int Timers::countOwnedBy(Owner owner) const {
    return static_cast<int>(std::count_if(timers_.begin(), timers_.end(), [owner](const auto& t) {
        return t->alive && t->owner == owner;
    }));
}

int Timers::count() const {
    return static_cast<int>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->alive; }));
}

}  // namespace engine
