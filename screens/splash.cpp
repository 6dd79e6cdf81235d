#include "screens/splash.h"

#include <memory>
#include <string>
#include <vector>

#include "game/scene_names.h"
#include "game/screen.h"
#include "screens/case_board.h"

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
        // Shown this long, the splash prepares two screens ahead: the main menu, the board it
        // leads to, and where the board's open cases lead.
        std::vector<std::string> ahead = {scenes::kMainMenu, scenes::kCaseBoard};
        for (std::string& next : caseBoardLeadsTo(save)) ahead.push_back(std::move(next));
        mayLeadTo(ahead);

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
