#include "app/startup.h"

#include "game/scene_names.h"
#include "game/screen.h"

namespace app {

namespace {

// The main menu's room with the robot level's bar in the middle: both come with the first files.
engine::WaitingLook waitingLook() {
    constexpr double kBarWidth = 524, kBarHeight = 62;
    engine::WaitingLook look{"main_bg.png", {}, (960 - kBarWidth) / 2, (640 - kBarHeight) / 2};
    for (int frame = 1; frame <= 4; ++frame)
        look.bar.push_back("loading_" + std::to_string(frame) + ".png");
    return look;
}

}  // namespace

void startUp(engine::Engine& engine, const std::string& firstScene) {
    engine.director().setWaitingLook(waitingLook());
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
