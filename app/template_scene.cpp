#include "app/template_scene.h"

#include "app/scene_catalogue.h"
#include "engine/scene.h"

namespace app {

namespace {
class TemplateScene : public engine::Scene {
  public:
    explicit TemplateScene(engine::Engine& engine) : engine::Scene(engine) { say("template"); }
};
}  // namespace

void registerTemplateScene(engine::SceneRegistry& registry) {
    registerScreen<TemplateScene>(registry, "template", nullptr);
}

}  // namespace app
