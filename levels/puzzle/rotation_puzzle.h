#pragma once
// `game_2_a` and `game_5_a`: eight pieces that stay in place but start turned; each tap turns one
// a quarter turn clockwise, until all stand upright.

#include "engine/scene_registry.h"

namespace levels {
void registerRotationPuzzles(engine::SceneRegistry& registry);
}
