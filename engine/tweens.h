#pragma once
// Linear tweens of a display object's position, opacity, turn and scale. A tween starts after its
// delay from the values the object has then, and lands exactly on its targets on its last step.
// Tweens run in the order they were made, so a newer tween of the same object governs.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/clock.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/owned_pool.h"

namespace engine {

struct TweenTo {
    std::int64_t timeMs = 0;
    std::int64_t delayMs = 0;
    std::optional<double> x, y, alpha, rotation, xScale, yScale;
    std::function<void()> onComplete;
};

class Tweens {
  public:
    explicit Tweens(const FrameClock& clock) : clock_(clock) {}

    Handle start(std::shared_ptr<DisplayObject> target, TweenTo to, Owner owner);
    void step();

    int countOwnedBy(Owner owner) const { return tweens_.countOwnedBy(owner); }
    int count() const { return tweens_.count(); }

  private:
    struct Property {
        double DisplayObject::*field;
        double from;
        double to;
    };
    struct Tween : Record {
        std::weak_ptr<DisplayObject> target;
        TweenTo to;
        std::int64_t beginTicks = 0;
        bool begun = false;
        std::vector<Property> properties;
    };
    void begin(Tween& t, DisplayObject& target);

    void advance(Tween& t, std::int64_t now);

    const FrameClock& clock_;
    OwnedPool<Tween> tweens_;
};

}  // namespace engine
