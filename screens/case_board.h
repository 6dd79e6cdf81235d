#pragma once
// `game_menu`: the board of the six cases, each open, locked or stamped closed, the newest open
// case glowing; the way into a case (through its story on the first visit), back to the main
// menu, and out of the app.

#include "engine/scene_registry.h"

namespace screens {
void registerCaseBoard(engine::SceneRegistry& registry);
}
