#include "levels/action/car_jump.h"

#include "levels/level_frame.h"

namespace levels {

namespace {

constexpr double kCentreX = 200;
constexpr int kHeldUntilDistance = 100;
constexpr double kHeldCentreY = 500;
constexpr double kRise = 14;
constexpr double kTopY = 300;
constexpr double kRiseTurn = -10;
constexpr double kFall = 3;
constexpr double kReadyY = 450;
constexpr double kFallTurn = 2;
constexpr std::int64_t kJumpStepMs = 1;  // at most once a frame
constexpr int kJumpSoundCutoffMs = 350;

}  // namespace

CarJump::CarJump(ScrollStage& stage, std::shared_ptr<engine::Image> car)
    : stage_(stage), car_(std::move(car)) {
    stage_.onTap(*car_, [this](const engine::TapEvent&) { car_fn(); });
}

void CarJump::stepped(int distance) {
    if (distance < kHeldUntilDistance) {
        car_->y = kHeldCentreY;
        car_->rotation = 0;
    }
    car_->x = kCentreX;
}

void CarJump::car_fn() {
    // Refused from the tap on, not only from the first jump step: a second tap in the same frame
    // would otherwise start a second jump timer and double the rise.
    stage_.offTap(*car_);
    state_ = State::Rising;
    stage_.effect(kJingleSound, kJumpSoundCutoffMs);
    jump_ = stage_.repeat(kJumpStepMs, [this] { jumpStep(); });
}

void CarJump::jumpStep() {
    if (state_ == State::Rising) {
        if (car_->y >= kTopY) {
            car_->y -= kRise;
            car_->rotation = kRiseTurn;
        }
        if (car_->y <= kTopY) state_ = State::Falling;
    }
    if (state_ == State::Falling) {
        car_->y += kFall;
        car_->rotation = kFallTurn;
        if (car_->y >= kReadyY) {
            jump_.cancel();
            state_ = State::Ready;
            stage_.onTap(*car_, [this](const engine::TapEvent&) { car_fn(); });
        }
    }
}

void CarJump::stop() {
    jump_.cancel();
    stage_.offTap(*car_);
}

}  // namespace levels
