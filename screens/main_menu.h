#pragma once
// `main_menu`: new game or continue, the sound switch, a reset of all progress and the exit, each
// of the last two behind a yes/no dialog.

#include "engine/scene_registry.h"

namespace screens {
void registerMainMenu(engine::SceneRegistry& registry);
}
