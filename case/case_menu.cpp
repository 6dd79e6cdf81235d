#include "case/case_menu.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "case/case_names.h"
#include "game/case_table.h"
#include "game/glow_cycle.h"
#include "game/register_family.h"
#include "game/save_rows.h"
#include "game/scene_names.h"
#include "game/screen.h"

namespace cases {

namespace {

using game::LevelKind;

constexpr double kLevelY = 150;
constexpr double kLevelAX = 100;
constexpr double kLevelBX = 387;
constexpr double kLevelCX = 675;

class CaseMenu : public app::Screen {
  public:
    CaseMenu(engine::Engine& engine, const game::CaseDefinition& definition)
        : app::Screen(engine), case_(definition.number) {
        app::AudioPlan plan;
        plan.music = kConversationEndMusic;
        openAudio(plan);

        image(caseFile("menu_bg"), 0, 0);
        image(caseFile("title"), 169, 41);
        auto back = image("back_btn.png", 785, 540);
        auto intro = image("intro_btn.png", 0, 540);
        auto levelA = image(caseFile("a"), kLevelAX, kLevelY);
        auto levelB = image(caseFile("b"), kLevelBX, kLevelY, false);
        auto levelC = image(caseFile("c"), kLevelCX, kLevelY, false);
        auto lockB = image("game_x_lock.png", kLevelBX, kLevelY, false);
        auto lockC = image("game_x_lock.png", kLevelCX, kLevelY, false);

        // A level whose row is missing stays locked and shows its lock, not an empty place.
        const store::Flags levels = progress().read(store::Table::GameOne);
        const bool openB = levels.find(rows::levelOpen(case_, LevelKind::B).name) == 1;
        const bool openC = levels.find(rows::levelOpen(case_, LevelKind::C).name) == 1;
        show(openB ? *levelB : *lockB);
        show(openC ? *levelC : *lockC);
        // The glow marks the highest open level.
        const double glowX = openC ? kLevelCX : openB ? kLevelBX : kLevelAX;

        app::GlowCycle::Frames frames;
        for (int i = 0; i < app::GlowCycle::kFrames; ++i)
            frames[i] =
                image("game_in_glow_" + std::to_string(i + 1) + ".png", glowX, kLevelY, false);
        glow_.emplace(frames);
        every(app::GlowCycle::kTickMs, [this] { glow_->tick(); });
        // The glowing level is the one to play next.
        pointWhenIdle([glow = frames[0]] { return glow.get(); });
        image("main_bg_shadow.png", 0, 0);

        enable(*levelA, [this](const engine::TapEvent&) { leave(entryOf(LevelKind::A)); });
        enable(*levelB, [this](const engine::TapEvent&) { leave(entryOf(LevelKind::B)); });
        enable(*levelC, [this](const engine::TapEvent&) { leave(entryOf(LevelKind::C)); });
        enable(*back, [this](const engine::TapEvent&) { leave(scenes::kCaseBoard); });
        // Replays the story; `intro_N` stays as the case board left it.
        enable(*intro, [this](const engine::TapEvent&) { leave(scenes::storyIntro(case_)); });
        if (definition.takesBackKey) consumeBackKey();
        // The highest open level first: the glow points the child there.
        std::vector<std::string> next;
        if (openC) next.push_back(entryOf(LevelKind::C));
        if (openB) next.push_back(entryOf(LevelKind::B));
        next.push_back(entryOf(LevelKind::A));
        next.push_back(scenes::kCaseBoard);
        mayLeadTo(std::move(next));
    }

  private:
    // Levels A and B start from their help screen; level C has its intro first.
    std::string entryOf(LevelKind level) const {
        return level == LevelKind::C ? scenes::levelCIntro(case_) : scenes::help(case_, level);
    }
    std::string caseFile(const std::string& part) const { return caseScene(case_, part) + ".png"; }

    int case_;
    std::optional<app::GlowCycle> glow_;
};

}  // namespace

void registerCaseMenus(engine::SceneRegistry& registry) {
    app::registerFamily<CaseMenu>(
        registry, game::playedCases().cases(),
        [](const game::CaseDefinition& c) { return scenes::caseMenu(c.number); });
}

}  // namespace cases
