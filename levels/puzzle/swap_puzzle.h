#pragma once
// `game_1_a` and `game_4_a`: a picture cut into a grid of tiles, shuffled; two taps make two
// tiles trade places with a short slide, until every tile is home.

#include "engine/scene_registry.h"

namespace levels {
void registerSwapPuzzles(engine::SceneRegistry& registry);
}
