/*
 * Moves properties of display objects linearly to given values over the frame clock's time. start
 * only records the tween and its first tick; step advances each live one, and begin reads the
 * starting values once that tick has come. A tween whose target is gone ends without calling
 * onComplete.
 */
#include "engine/tweens.h"

#include <algorithm>

namespace engine {

Handle Tweens::start(std::shared_ptr<DisplayObject> target, TweenTo to, Owner owner) {
    auto t = std::make_shared<Tween>();
    t->target = target;
    // Must be read before `to` is moved from below; a negative delay counts as none.
    t->beginTicks = clock_.ticks() + FrameClock::ticksOfMs(std::max<std::int64_t>(to.delayMs, 0));
    t->to = std::move(to);
    return tweens_.add(std::move(t), owner);
}

void Tweens::begin(Tween& t, DisplayObject& target) {
    const std::pair<const std::optional<double>*, double DisplayObject::*> fields[] = {
        {&t.to.x, &DisplayObject::x},           {&t.to.y, &DisplayObject::y},
        {&t.to.alpha, &DisplayObject::alpha},   {&t.to.rotation, &DisplayObject::rotation},
        {&t.to.xScale, &DisplayObject::xScale}, {&t.to.yScale, &DisplayObject::yScale},
    };
    for (const auto& [value, field] : fields) {
        // Starting values are taken after the delay, so changes made to the target while waiting
        // are kept.
        if (*value) t.properties.push_back({field, target.*field, **value});
    }
    t.begun = true;
}

void Tweens::step() {
    const std::int64_t now = clock_.ticks();
    tweens_.forEach([this, now](Tween& t) { advance(t, now); });
}

void Tweens::advance(Tween& t, std::int64_t now) {
    if (now < t.beginTicks) return;
    auto target = t.target.lock();
    if (!target) {
        t.alive = false;
        return;
    }
    if (!t.begun) begin(t, *target);
    const std::int64_t span = FrameClock::ticksOfMs(t.to.timeMs);
    const std::int64_t elapsed = now - t.beginTicks;
    // A span of 0 is done at once, which also keeps the division below from meeting a zero.
    const bool done = elapsed >= span;
    const double f = done ? 1.0 : static_cast<double>(elapsed) / static_cast<double>(span);
    // From 100 to 200, 4 ticks into 10 gives 140; the last step writes the end value itself, free
    // of rounding.
    for (const Property& p : t.properties) {
        (*target).*(p.field) = done ? p.to : p.from + (p.to - p.from) * f;
    }
    if (done) {
        t.alive = false;
        if (t.to.onComplete) {
            auto onComplete = t.to.onComplete;
            onComplete();
        }
    }
}

}  // namespace engine
