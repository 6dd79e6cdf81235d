#pragma once
// Registers the main menu.

#include "engine/scene_registry.h"

namespace screens {
void registerMainMenu(engine::SceneRegistry& registry);
}
