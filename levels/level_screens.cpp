#include "levels/level_screens.h"

namespace levels {
void registerLevelScreens(engine::SceneRegistry&) {}
}  // namespace levels
