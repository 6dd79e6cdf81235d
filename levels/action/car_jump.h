#pragma once
// The car's control: a tap on the car while it stands ready starts a jump, stepped once a frame
// on a timer of its own: up 14 points a step, tilted back, until its centre is at 300 or above,
// then down 3 a step, tilted forward, until its centre is back down at 450; then it is ready again
// and the world's gravity brings it down onto the road. The world pulls at it the whole time,
// which shapes the jump together with these steps.

#include "levels/action/scroll_stage.h"

namespace levels {

class CarJump : public ScrollControl {
  public:
    CarJump(ScrollStage& stage, std::shared_ptr<engine::Image> car);

    // Before the car has landed for the first time it is held at centre height 500, level.
    void stepped(int distance) override;
    void stop() override;

  private:
    enum class State { Ready, Rising, Falling };
    void car_fn();
    void jumpStep();

    ScrollStage& stage_;
    std::shared_ptr<engine::Image> car_;
    State state_ = State::Ready;
    engine::Handle jump_;
};

}  // namespace levels
