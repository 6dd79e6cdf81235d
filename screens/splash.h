#pragma once
// `splash`: the first screen of every run. It makes sure of the save file, plays the jingle when
// the sound is on, and fades to the main menu after 4800 ms.

#include "engine/scene_registry.h"

namespace screens {
void registerSplash(engine::SceneRegistry& registry);
}
