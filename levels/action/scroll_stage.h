#pragma once
// What the control of a scrolling level may reach of its level: timers and tweens that the level
// owns (so its leave routine ends them), taps on its images, its sounds, and whether the run is
// over. Each control is a small piece of its own; the level builds the one its member names.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/handle.h"
#include "engine/physics.h"
#include "engine/tweens.h"

namespace levels {

class ScrollStage {
  public:
    virtual engine::Handle repeat(std::int64_t ms, std::function<void()> fn) = 0;
    virtual engine::Handle move(std::shared_ptr<engine::DisplayObject> target,
                                engine::TweenTo to) = 0;
    virtual void onTap(engine::DisplayObject& target, engine::TapFn fn) = 0;
    virtual void offTap(engine::DisplayObject& target) = 0;
    virtual void hideObject(engine::DisplayObject& target) = 0;
    // One of the level's effects on the first free channel, only while the sound is on.
    virtual void effect(const std::string& file, int cutoffMs) = 0;

  protected:
    ~ScrollStage() = default;
};

// What the level hands its control when it is built: its vehicle and its obstacles, centre
// anchored, and the picture a tap on the sea lands on (the boat's level only).
struct ScrollPieces {
    std::shared_ptr<engine::Image> vehicle;
    std::vector<std::shared_ptr<engine::Image>> obstacles;
    std::vector<engine::Body> obstacleBodies;
    std::shared_ptr<engine::Image> tapSurface;
};

class ScrollControl {
  public:
    virtual ~ScrollControl() = default;
    // Once per scroll step, after the distance and before the obstacles move.
    virtual void stepped(int distance) { (void)distance; }
    // The run is over (crashed or won): no more taps, nothing of the control moves on.
    virtual void stop() = 0;
};

}  // namespace levels
