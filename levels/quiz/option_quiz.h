#pragma once
// `game_2_b`, `game_3_b`, `game_5_b` and `game_6_b`: a case picture with things hidden in it as
// shadows; a prompt shows one thing at a time, in a random order, and the player taps its
// shadow. A wrong shadow costs a life.

#include "engine/scene_registry.h"

namespace levels {
void registerOptionQuizzes(engine::SceneRegistry& registry);
}
