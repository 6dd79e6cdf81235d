#pragma once
// The help screens, three a case: one picture that explains a level, and the player's first tap
// starts it.

#include "engine/scene_registry.h"

namespace cases {
void registerHelpScreens(engine::SceneRegistry& registry);
}
