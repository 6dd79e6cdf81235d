#pragma once
// Builds the engine for a window or a headless run from the command line, and runs the game.

#include "app/command_line.h"

namespace app {

// The process's exit status.
int runGame(const Options& options);

}  // namespace app
