#pragma once
// `game_1_b` and `game_4_b`: five sets asked in a random order, each a shadow and three
// pictures; the picture that casts the shadow wins the set, any other costs a life.

#include "engine/scene_registry.h"

namespace levels {
void registerShadowMatches(engine::SceneRegistry& registry);
}
