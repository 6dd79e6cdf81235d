#pragma once
// What the app does once when it starts, before the first screen.

#include <string>

#include "engine/engine.h"

namespace app {

// Start-up in its fixed order, ending on the splash screen; or, for development, on `firstScene`
// after the save file has been made sure of.
void startUp(engine::Engine& engine, const std::string& firstScene = "");

}  // namespace app
