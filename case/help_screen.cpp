#include "case/help_screen.h"

#include <string>
#include <vector>

#include "game/case_table.h"
#include "game/register_family.h"
#include "game/scene_names.h"
#include "game/screen.h"
#include "game/tap_hint.h"

namespace cases {

namespace {

using game::LevelKind;

// The page that explains each kind of level.
const char* pictureOf(game::PuzzleKind puzzle) {
    switch (puzzle) {
        case game::PuzzleKind::Swap:
            return "swap_help.png";
        case game::PuzzleKind::Rotation:
            return "rotate_help.png";
        case game::PuzzleKind::Sliding:
            return "arrange_help.png";
    }
    return "";
}

const char* pictureOf(game::QuizKind quiz) {
    return quiz == game::QuizKind::ShadowMatch ? "shadow_select_help.png" : "shadow_click_help.png";
}

const char* pictureOf(game::ActionKind action) {
    switch (action) {
        case game::ActionKind::Robot:
            return "robo_help.png";
        case game::ActionKind::Car:
            return "car_help.png";
        case game::ActionKind::Egg:
            return "egg_help.png";
        case game::ActionKind::Bomb:
            return "bomb_help.png";
        case game::ActionKind::Boat:
            return "boat_help.png";
        case game::ActionKind::Train:
            return "train_help.png";
    }
    return "";
}

std::string helpPicture(const game::CaseDefinition& c, LevelKind level) {
    switch (level) {
        case LevelKind::A:
            return pictureOf(c.puzzle);
        case LevelKind::B:
            return pictureOf(c.quiz);
        case LevelKind::C:
            return pictureOf(c.action);
    }
    return "";
}

struct HelpRow {
    int caseNumber;
    LevelKind level;
    std::string picture;
};

// Three pages a case, each the page of its level's kind.
std::vector<HelpRow> helpRows() {
    std::vector<HelpRow> out;
    for (const game::CaseDefinition& c : game::playedCases().cases())
        for (LevelKind level : game::kLevelKinds)
            out.push_back({c.number, level, helpPicture(c, level)});
    return out;
}

// The level the page explains, and starts.
std::string levelOf(const HelpRow& row) { return scenes::level(row.caseNumber, row.level); }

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
        auto page = image(row.picture, 0, 0);
        image(app::kTapHintPicture, app::kTapHintAt.x, app::kTapHintAt.y);
        onScreenTap([this](const engine::TapEvent&) { onScreenTouch_fn(); });
        // A tap anywhere starts the level: a child who waits is shown one in the middle.
        pointWhenIdle([page] { return page.get(); });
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
    app::registerFamily<HelpScreen>(registry, helpRows(), [](const HelpRow& row) {
        return scenes::help(row.caseNumber, row.level);
    });
}

}  // namespace cases
