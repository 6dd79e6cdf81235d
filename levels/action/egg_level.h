#pragma once
// `game_3_c`: nineteen eggs fall from above the screen, one behind the other, all at one speed
// that grows with the taps; a tap hides an egg. The first untapped egg that touches the ground or
// another egg loses the level; the nineteenth tap wins it.

#include "engine/scene_registry.h"

namespace levels {
void registerEggLevel(engine::SceneRegistry& registry);
}
