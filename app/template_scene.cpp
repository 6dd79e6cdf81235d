/*
 * Registers, under scenes::kTemplate, a scene that adds nothing to app::Screen; its class is
 * visible only to this registration code.
 */
#include "app/template_scene.h"

#include "game/scene_names.h"
#include "game/screen.h"

namespace app {

namespace {
class TemplateScene : public app::Screen {
  public:
    explicit TemplateScene(engine::Engine& engine) : app::Screen(engine) {}
};
}  // namespace

void registerTemplateScene(engine::SceneRegistry& registry) {
    registerScreen<TemplateScene>(registry, scenes::kTemplate, nullptr);
}

}  // namespace app
