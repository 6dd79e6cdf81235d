#include "app/scene_catalogue.h"

#include "app/template_scene.h"
#include "case/case_screens.h"
#include "levels/level_screens.h"
#include "screens/case_board.h"
#include "screens/main_menu.h"
#include "screens/splash.h"

namespace app {

void registerAllScenes(engine::SceneRegistry& registry) {
    registerTemplateScene(registry);
    screens::registerSplash(registry);
    screens::registerMainMenu(registry);
    screens::registerCaseBoard(registry);
    cases::registerCaseScreens(registry);
    levels::registerLevelScreens(registry);
}

}  // namespace app
