/*
 * Ties a screen's life to its sound and the save file. openAudio reads the saved setting and
 * starts the sound, and both ways out run teardown before they hand over to the director or the
 * device.
 */
#include "game/screen.h"

#include "game/save_rows.h"

namespace app {

store::ProgressStore progressStore(engine::Engine& engine) {
    engine::Console& console = engine.console();
    engine::Device& device = engine.device();
    // The two callbacks hold references to the engine's console and device, so the store must not
    // outlive the engine.
    return store::ProgressStore(
        device.documentsDir(), device.resourceDir(), rows::seed(),
        [&console](const std::string& line) { console.line(line); },
        [&device] { device.documentsWritten(); });
}

bool soundSettingOn(const store::ProgressStore& progress) {
    // A missing row gives an empty optional, which is not equal to 1, so the sound stays off.
    return rows::read(progress, rows::sound()) == 1;
}

Screen::Screen(engine::Engine& engine)
    : engine::Scene(engine), name_(engine.director().currentName()) {
    engine.tapTargets().setMinimumSize(kFingerPoints);
    say(name_);
}

void Screen::openAudio(AudioPlan plan) {
    audio_.emplace(
        mixer(), [this](const std::string& file) { return loadSound(file); }, std::move(plan),
        [this](std::function<void()> fn) { return onFrame(std::move(fn)); });
    audio_->open(soundSettingOn(progress()));
}

void Screen::pointWhenIdle(IdleHand::Target target) {
    idleHand_ = std::make_unique<IdleHand>(*this, std::move(target));
}

void Screen::teardown() {
    // Audio is optional: a screen that never called openAudio has nothing to stop.
    if (audio_) audio_->stop();
    engine::Scene::teardown();
}

void Screen::leave(const std::string& next, engine::Effect effect) {
    // Must come before teardown, which cannot be undone.
    if (!engine().director().canGoTo(next)) return;
    teardown();
    goTo(next, effect);
}

void Screen::leaveApp() {
    teardown();
    engine().device().requestExit();
}

void Screen::consumeBackKey() { engine().takeKeyForGood("back"); }

}  // namespace app
