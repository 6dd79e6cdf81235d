#include "app/startup.h"

#include "game/scene_names.h"
#include "game/screen.h"

namespace app {

void startUp(engine::Engine& engine, const std::string& firstScene) {
    // The stage (root group) and the director's layer in it are the engine's from the start.
    engine.device().hideStatusBar();
    // The full-screen advert is asked for before anything else shows.
    advertStep(engine, engine::AdvertKind::Interstitial);
    engine.console().line("main");
    if (firstScene.empty()) {
        engine.director().goTo(scenes::kSplash, engine::Effect::None);
        return;
    }
    progressStore(engine).makeSureOfWorkingCopy();
    engine.director().goTo(firstScene, engine::Effect::None);
}

}  // namespace app
