#include "screens/splash.h"

#include <memory>

#include "game/scene_names.h"
#include "game/screen.h"

namespace screens {

namespace {

constexpr std::int64_t kDisplayMs = 4800;

class Splash : public app::Screen {
  public:
    explicit Splash(engine::Engine& engine) : app::Screen(engine) {
        image("splash_bg.png", 0, 0);

        sound_ = loadSound("splash_sd.mp3");
        mixer().stop(mixer().playOnFreeChannel(sound_, 0));

        const store::ProgressStore save = progress();
        save.makeSureOfWorkingCopy();
        if (app::soundSettingOn(save)) mixer().playOnFreeChannel(sound_, 0);

        after(kDisplayMs, [this] { leave(scenes::kMainMenu, engine::Effect::Fade); });
        mayLeadTo({scenes::kMainMenu});

        // Until the main menu takes the back key over, it keeps the platform's own action.
        auto handle = std::make_shared<engine::Handle>();
        *handle = onKey([handle](const engine::KeyEvent& key) {
            if (key.name == "back") handle->cancel();
            return false;
        });
    }

  private:
    engine::SoundId sound_ = 0;
};

}  // namespace

void registerSplash(engine::SceneRegistry& registry) {
    app::registerScreen<Splash>(registry, scenes::kSplash, nullptr);
}

}  // namespace screens
