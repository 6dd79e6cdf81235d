#include "app/scene_catalogue.h"

#include <set>
#include <string>

#include "app/template_scene.h"
#include "case/case_screens.h"
#include "game/case_table.h"
#include "game/name_check.h"
#include "game/scene_names.h"
#include "levels/level_screens.h"
#include "screens/case_board.h"
#include "screens/main_menu.h"
#include "screens/splash.h"

namespace app {

namespace {

// Every scene the played cases name has a screen, and every screen registered is a scene they
// name: a family that misses a case, or registers a name built by hand, is caught at start.
void checkAgainstCases(const engine::SceneRegistry& registry) {
    std::set<std::string> named;
    for (const scenes::SceneName& scene : scenes::allOf(game::playedCases())) {
        named.insert(scene.name);
        if (!registry.find(scene.name)) game::unknownName("no screen registered for " + scene.name);
    }
    for (const std::string& name : registry.names())
        if (!named.count(name))
            game::unknownName("a screen registered as " + name +
                              ", which the case table does not name");
}

}  // namespace

void registerAllScenes(engine::SceneRegistry& registry) {
    registerTemplateScene(registry);
    screens::registerSplash(registry);
    screens::registerMainMenu(registry);
    screens::registerCaseBoard(registry);
    cases::registerCaseScreens(registry);
    levels::registerLevelScreens(registry);
    checkAgainstCases(registry);
}

}  // namespace app
