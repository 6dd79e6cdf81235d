#pragma once
// Help pictures: how each kind of level is played, shown with a tapping hand, arrows and the goal.

#include "canvas.h"

namespace assetgen {

enum class HelpKind {
    Swap,
    Rotate,
    Arrange,
    ShadowSelect,
    ShadowClick,
    Robot,
    Car,
    Egg,
    Bomb,
    Boat,
    Train
};

void drawHelp(Canvas& c, HelpKind kind);

}  // namespace assetgen
