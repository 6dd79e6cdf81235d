#pragma once
// `game_1_c`: after a short loading screen nineteen robots come one at a time, each growing on
// the level's 100 ms tick; a tap breaks a robot, one that grows to full size explodes and costs a
// life. The level is won when the last robot is gone with a life left.

#include "engine/scene_registry.h"

namespace levels {
void registerRobotLevel(engine::SceneRegistry& registry);
}
