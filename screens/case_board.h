#pragma once
// Registers the case board.

#include "engine/scene_registry.h"

namespace screens {
void registerCaseBoard(engine::SceneRegistry& registry);
}
