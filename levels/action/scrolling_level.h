#pragma once
// `game_2_c`, `game_5_c`, `game_6_c`: the side-scrolling escapes by car, boat and train. Layers of
// scenery scroll past at their own speeds while a fixed course of nineteen obstacles comes in
// from the right; covering the win distance wins, the first touch of a live obstacle crashes.

#include "engine/scene_registry.h"

namespace levels {

struct ScrollingMember;

void registerScrollingLevels(engine::SceneRegistry& registry);
// One level of `member`'s making under its case's scene name, in place of the one there; for a
// course of one's own.
void registerScrollingLevel(engine::SceneRegistry& registry, const ScrollingMember& member);

}  // namespace levels
