#pragma once
// Registers case menus, story intros, level C intros, help screens and end screens.

#include "engine/scene_registry.h"

namespace cases {
void registerCaseScreens(engine::SceneRegistry& registry);
}
