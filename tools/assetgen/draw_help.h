#pragma once
// Help pictures: how each kind of level is played, shown with a tapping hand, arrows and the goal.

#include "canvas.h"
#include "help_words.h"

namespace assetgen {

void drawHelp(Canvas& c, HelpKind kind);

}  // namespace assetgen
