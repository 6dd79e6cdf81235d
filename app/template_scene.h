#pragma once
// `template`: the empty scene new screens start from; no screen switches to it.

#include "engine/scene_registry.h"

namespace app {
void registerTemplateScene(engine::SceneRegistry& registry);
}
