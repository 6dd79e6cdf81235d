/*
 * Hides the old frame and shows the next, wrapping from 4 to 1.
 */
#include "game/glow_cycle.h"

namespace app {

void GlowCycle::tick() {
    const int before = counter_;
    counter_ = counter_ == kFrames ? 1 : counter_ + 1;
    // Frame 1 sits at index 0.
    frames_[before - 1]->alpha = 0;
    frames_[counter_ - 1]->alpha = 1;
}

}  // namespace app
