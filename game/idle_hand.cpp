#include "game/idle_hand.h"

#include "game/screen.h"

namespace app {

namespace {

// One tap of the finger takes this many frames: it rests for most of them, then dips this far.
// Moving in two steps rather than every frame, the hand costs the window two redraws a tap.
constexpr int kBobFrames = 27;
constexpr int kRestFrames = 18;
constexpr double kBobPoints = 14;

}  // namespace

IdleHand::IdleHand(Screen& screen, Target target) : screen_(screen), target_(std::move(target)) {
    hand_ = screen_.image(kPicture, 0, 0, false);
    screen_.onScreenTap([this](const engine::TapEvent&) {
        hand_->alpha = 0;
        wait();
    });
    screen_.onFrame([this] { bob(); });
    wait();
}

void IdleHand::wait() {
    idle_.cancel();
    idle_ = screen_.after(kIdleMs, [this] { point(); });
}

// The fingertip, at the middle of the picture's top edge, touches the middle of the target.
void IdleHand::point() {
    const engine::DisplayObject* target = target_();
    if (!target) {
        wait();
        return;
    }
    const engine::Point at = target->bounds().centre();
    hand_->x = at.x - hand_->width() / 2;
    hand_->y = restY_ = at.y;
    // Over whatever the screen has shown since it was built.
    screen_.view()->insert(hand_);
    hand_->alpha = 1;
    shownFrames_ = 0;
}

// Up, then down for a moment, as a finger tapping.
void IdleHand::bob() {
    if (!hand_->shown()) return;
    const bool down = shownFrames_++ % kBobFrames >= kRestFrames;
    hand_->y = restY_ + (down ? kBobPoints : 0);
}

}  // namespace app
