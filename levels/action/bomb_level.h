#pragma once
// `game_4_c`: ten paint bombs hidden in a room, seven in plain sight and three under a mat, in a
// cupboard and behind a picture; each found bomb is taken away, and once all ten are found the
// level goes on to its end screen. No time limit, no lives, no way to lose.

#include "engine/scene_registry.h"

namespace levels {
void registerBombLevel(engine::SceneRegistry& registry);
}
