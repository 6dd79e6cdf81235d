#pragma once
// Every scene of the game, registered by name.

#include <memory>
#include <string>
#include <utility>

#include "engine/scene_registry.h"

namespace app {

void registerAllScenes(engine::SceneRegistry& registry);

// Registers a screen whose constructor takes the engine and `args`.
template <typename ScreenT, typename... Args>
void registerScreen(engine::SceneRegistry& registry, const std::string& name,
                    std::function<void(engine::Engine&)> load, Args... args) {
    registry.add(name, {std::move(load), [args...](engine::Engine& e) {
                            return std::unique_ptr<engine::Scene>(new ScreenT(e, args...));
                        }});
}

}  // namespace app
