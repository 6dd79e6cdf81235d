// The level frame's counter: a row of little pictures along the top of a level, one for each
// thing the level collects or survives, faint until it is counted and full from then on, so a
// child who cannot read numbers sees how many are done and how many are left.

#include "levels/level_frame.h"

namespace levels {

namespace {

constexpr double kIconStep = 32;  // the 30-point pictures, 2 points apart
constexpr double kCounterY = 6;   // in the frame's top border

}  // namespace

void LevelFrame::addCounter(const std::string& thing, int total) {
    const double left = 480 - (total * kIconStep - 2) / 2;
    for (int k = 0; k < total; ++k)
        image("count_" + thing + "_empty.png", left + k * kIconStep, kCounterY);
    for (int k = 0; k < total; ++k)
        counted_.push_back(
            image("count_" + thing + ".png", left + k * kIconStep, kCounterY, false));
}

void LevelFrame::showCount(int counted) {
    for (int k = 0; k < static_cast<int>(counted_.size()); ++k)
        counted_[k]->alpha = k < counted ? 1 : 0;
}

}  // namespace levels
