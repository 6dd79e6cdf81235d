#include "case/help_screen.h"

#include <string>
#include <vector>

#include "case/case_names.h"
#include "game/register_family.h"
#include "game/screen.h"

namespace cases {

namespace {

struct HelpRow {
    int caseNumber;
    char level;  // 'a', 'b' or 'c'
    const char* picture;
};

const std::vector<HelpRow> kHelpScreens = {
    {1, 'a', "swap_help.png"},    {1, 'b', "shadow_select_help.png"}, {1, 'c', "robo_help.png"},
    {2, 'a', "rotate_help.png"},  {2, 'b', "shadow_click_help.png"},  {2, 'c', "car_help.png"},
    {3, 'a', "arrange_help.png"}, {3, 'b', "shadow_click_help.png"},  {3, 'c', "egg_help.png"},
    {4, 'a', "swap_help.png"},    {4, 'b', "shadow_select_help.png"}, {4, 'c', "bomb_help.png"},
    {5, 'a', "rotate_help.png"},  {5, 'b', "shadow_click_help.png"},  {5, 'c', "boat_help.png"},
    {6, 'a', "arrange_help.png"}, {6, 'b', "shadow_click_help.png"},  {6, 'c', "train_help.png"},
};

// The level the page explains, and starts.
std::string levelOf(const HelpRow& row) {
    return caseScene(row.caseNumber, std::string(1, row.level));
}

// The screen is always entered by a tap, which counts as 1; the player's first tap is the
// second and starts the level.
constexpr int kStartCount = 2;

class HelpScreen : public app::Screen {
  public:
    HelpScreen(engine::Engine& engine, const HelpRow& row)
        : app::Screen(engine), level_(levelOf(row)) {
        // The page's instruction is read aloud; the screen's channels are left alone.
        app::AudioPlan plan;
        plan.voices.push_back(app::voiceFileOf(row.picture));
        openAudio(plan);
        audio().speak(plan.voices.front());
        image(row.picture, 0, 0);
        image("tap.png", 0, 610);
        onScreenTap([this](const engine::TapEvent&) { onScreenTouch_fn(); });
        mayLeadTo({level_});
    }

  private:
    void onScreenTouch_fn() {
        // The teardown takes this handler away before the switch, so a second quick tap finds
        // nothing to start the level again.
        if (++count_ == kStartCount) leave(level_);
    }

    std::string level_;
    int count_ = 0;
};

}  // namespace

void registerHelpScreens(engine::SceneRegistry& registry) {
    app::registerFamily<HelpScreen>(registry, kHelpScreens,
                                    [](const HelpRow& row) { return levelOf(row) + "_help"; });
}

}  // namespace cases
