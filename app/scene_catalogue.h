#pragma once
// Every scene of the game, registered by name; only start-up (and what stands in for it in tests
// and benchmarks) gathers them here. A screen registers itself with app::registerScreen, beside the
// screen base in game/screen.h.

#include "engine/scene_registry.h"

namespace app {

void registerAllScenes(engine::SceneRegistry& registry);

}  // namespace app
