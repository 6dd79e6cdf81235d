#pragma once
// The case menus: levels A, B and C of one case, B and C behind locks until earned, the
// newest open level glowing; the way back to the case board and to the case's story intro.

#include "engine/scene_registry.h"

namespace cases {
void registerCaseMenus(engine::SceneRegistry& registry);
}
