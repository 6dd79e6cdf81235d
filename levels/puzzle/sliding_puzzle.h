#pragma once
// `game_3_a` and `game_6_a`: a 3 x 3 picture with its bottom-right tile as the blank; a tile next
// to the blank moves into it, until every tile is home.

#include "engine/scene_registry.h"

namespace levels {
void registerSlidingPuzzles(engine::SceneRegistry& registry);
}
