#pragma once
// The order in which a quiz asks its items, drawn afresh on every entry.

#include <vector>

#include "engine/random.h"

namespace levels {

// Items 1 to `count` in a random order: one draw thrown away, then each entry drawn until it
// is new. `random` comes seeded and warmed up by the frame.
std::vector<int> drawQuizOrder(engine::Random& random, int count);

}  // namespace levels
