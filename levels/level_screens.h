#pragma once
// Registers the eighteen level screens.

#include "engine/scene_registry.h"

namespace levels {
void registerLevelScreens(engine::SceneRegistry& registry);
}
