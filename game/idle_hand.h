#pragma once
// A pointing hand for a child who waits: when nothing has been tapped for a while on a screen
// that waits for a tap, a hand bobs over the thing to tap next, and the next tap anywhere puts
// it away and starts the wait again. It only shows and moves its own picture; it takes no taps.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/display.h"
#include "engine/handle.h"

namespace app {

class Screen;

class IdleHand {
  public:
    static constexpr const char* kPicture = "hand.png";
    static constexpr std::int64_t kIdleMs = 6000;
    // What to point at now (a glow between its flashes will do), or null for nothing: a dialog
    // covers the screen.
    using Target = std::function<const engine::DisplayObject*()>;

    // Builds the hidden hand on top of the screen and starts waiting.
    IdleHand(Screen& screen, Target target);

  private:
    void wait();
    void point();
    void bob();

    Screen& screen_;
    Target target_;
    std::shared_ptr<engine::Image> hand_;
    engine::Handle idle_;
    double restY_ = 0;
    int shownFrames_ = 0;
};

}  // namespace app
