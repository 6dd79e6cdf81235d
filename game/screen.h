#pragma once
// The base of every screen of the game: it announces the scene name it was registered under,
// reaches the save file, keeps the screen's sound by the shared rules, and leaves by tearing
// everything down before it asks for the next scene. Screens register here too, so the screen
// folders need nothing from start-up.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/scene_registry.h"
#include "game/advert_step.h"
#include "game/celebration.h"
#include "game/idle_hand.h"
#include "game/scene_packs.h"
#include "game/screen_audio.h"
#include "store/progress_store.h"

namespace app {

// The save file as this run's device sees it; cheap to make, holds no connection.
store::ProgressStore progressStore(engine::Engine& engine);

// The `sound` row of the save file: false unless it reads exactly 1.
bool soundSettingOn(const store::ProgressStore& progress);

// The shorter side, in content points, of the smallest area a child's finger can be asked to tap.
inline constexpr double kFingerPoints = 64;

class Screen : public engine::Scene {
  public:
    // Writes the name the screen is being built under to the console. Every control of the
    // screen takes taps over at least a finger's width.
    explicit Screen(engine::Engine& engine);

  protected:
    const std::string& sceneName() const { return name_; }

    store::ProgressStore progress() const { return progressStore(engine()); }

    // Loads and claims the screen's sounds and starts its music when the saved setting is on.
    void openAudio(AudioPlan plan);
    // Only valid after openAudio.
    ScreenAudio& audio() { return *audio_; }
    bool soundOn() const { return audio_ && audio_->on(); }

    // The screen's leave routine: its sounds stopped and freed, timers, tweens and listeners
    // gone, display objects removed.
    void teardown();
    // Tears down, then switches. A scene that is not there yet is reported on stderr and the
    // screen stays as it is, whole, rather than torn down with nowhere to go.
    void leave(const std::string& next, engine::Effect effect = engine::Effect::None);
    // Tears down, then asks the platform to end the app.
    void leaveApp();

    // Swallows "back"; like every key handler it outlives the screen, so from here on the key
    // does nothing for the rest of the run. Taken once for the run, however many screens ask.
    void consumeBackKey();

    // Stars and confetti burst over everything the screen shows now (game/celebration.h).
    void celebrate(Celebration kind);

    // After a while without a tap, a hand points at what `target` gives, until the next tap.
    void pointWhenIdle(IdleHand::Target target);

  private:
    friend class IdleHand;
    std::string name_;
    std::optional<ScreenAudio> audio_;
    std::unique_ptr<IdleHand> idleHand_;
};

// Registers a screen under `name`; its constructor takes the engine and `args`, and the screen
// learns its name from the registration; the switch to it waits for its packs of files. The advert
// step of that name, if it has one, runs first in the load step, then the screen's own `load`.
template <typename ScreenT, typename... Args>
void registerScreen(engine::SceneRegistry& registry, const std::string& name,
                    std::function<void(engine::Engine&)> load, Args... args) {
    registry.add(name, {withAdvertStep(name, std::move(load)),
                        [args...](engine::Engine& e) {
                            return std::unique_ptr<engine::Scene>(new ScreenT(e, args...));
                        },
                        game::packsOf(name)});
}

}  // namespace app
