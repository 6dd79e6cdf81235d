// The case table is the one definition of a case: a seventh case added to it here, and nowhere
// else, has its scenes, save rows, adverts, board place and progress; names the table lacks stop
// the run under the strict setting.

#include "game/case_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/scene_catalogue.h"
#include "case/case_menu.h"
#include "case/help_screen.h"
#include "game/advert_step.h"
#include "game/progress_owner.h"
#include "game/save_rows.h"
#include "game/scene_names.h"
#include "game_harness.h"
#include "screens/case_board.h"

namespace {

using game::LevelKind;
using store::Table;

// The game's cases and one more, a copy of the last on a place of its own.
game::CaseTable withSeventhCase() {
    std::vector<game::CaseDefinition> cases = game::playedCases().cases();
    game::CaseDefinition seventh = cases.back();
    seventh.number = 7;
    seventh.boardSpot = {816, 203};
    cases.push_back(seventh);
    return game::CaseTable(std::move(cases));
}

std::vector<std::string> namesOf(const std::vector<store::SeedRow>& seed, Table table, int flag) {
    std::vector<std::string> out;
    for (const store::SeedRow& row : seed)
        if (row.table == table && row.flag == flag) out.push_back(row.name);
    return out;
}

TEST(CaseTable, AFixtureCaseGetsItsScenesRowsAdvertsAndBoardPlace) {
    // The harnesses register the game's own scenes before the fixture takes their place.
    testing_support::GameHarness game, opened;
    const game::CaseTable fixture = withSeventhCase();
    const game::CasesInPlace inPlace(fixture);

    engine::SceneRegistry registry;
    cases::registerCaseMenus(registry);
    cases::registerHelpScreens(registry);
    for (const char* scene : {"game_7_menu", "game_7_a_help", "game_7_b_help", "game_7_c_help"})
        EXPECT_NE(registry.find(scene), nullptr) << scene;
    EXPECT_EQ(registry.find("game_8_menu"), nullptr);

    const auto seed = rows::seedRowsOf(fixture);
    EXPECT_EQ(namesOf(seed, Table::GameMenu, 0),
              (std::vector<std::string>{"game_2", "game_3", "game_4", "game_5", "game_6", "game_7",
                                        "end"}));
    const auto levels = namesOf(seed, Table::GameOne, 0);
    EXPECT_EQ(levels.size(), 14u);
    EXPECT_EQ(levels[6], "game_7_b");
    EXPECT_EQ(levels.back(), "game_7_c");
    EXPECT_EQ(namesOf(seed, Table::GameOne, 1).back(), "intro_7");

    for (const char* scene : {"game_7_menu", "game_7_intro", "game_7_a", "game_7_c_end"})
        EXPECT_EQ(app::advertKindOf(scene), engine::AdvertKind::Banner) << scene;
    for (const char* scene : {"game_7_a_help", "game_7_c_intro", "game_8_menu"})
        EXPECT_FALSE(app::advertKindOf(scene)) << scene;

    // Case 6's win opens the seventh case, whose win closes them all.
    EXPECT_EQ(game::openedByWin(6, LevelKind::C).name, "game_7");
    EXPECT_EQ(game::openedByWin(7, LevelKind::C).name, "end");

    // The board, built again under the fixture, gives the seventh case its button, stamp and
    // lock at its own place, locked while case 1 is the newest open; a save that has the row
    // (added back with the others the seed file lacks) opens it there, under the glow.
    auto atSeventhPlace = [](testing_support::GameHarness& board) {
        screens::registerCaseBoard(board.registry());
        board.startAt("game_menu");
        std::vector<std::string> out;
        for (const engine::Image* image : board.images())
            if (image->x == 816 && image->y == 203 &&
                (image->shown() || image->file().rfind("game_menu_glow_", 0) == 0))
                out.push_back(image->file());
        return out;
    };
    EXPECT_EQ(atSeventhPlace(game), std::vector<std::string>{"game_lock_btn.png"});
    opened.setRow(Table::GameMenu, "game_7", 1);
    EXPECT_EQ(opened.row(Table::GameOne, "intro_7"), 1);
    EXPECT_EQ(
        atSeventhPlace(opened),
        (std::vector<std::string>{"game_7_btn.png", "game_menu_glow_1.png", "game_menu_glow_2.png",
                                  "game_menu_glow_3.png", "game_menu_glow_4.png"}));
    EXPECT_TRUE(opened.shown("case_closed.png", 6)) << "cases 1 to 6 stamped closed";
}

TEST(CaseTable, TheGameAskingForWhatNoTableDefinesStopsTheRun) {
    struct Fault {
        const char* what;
        void (*ask)();
    };
    const Fault faults[] = {
        {"case 7", [] { scenes::caseMenu(7); }},
        {"case 0", [] { rows::caseOpen(0); }},
        {"level A has no end", [] { scenes::endScreen(2, LevelKind::A); }},
        {"level A is always open", [] { rows::levelOpen(2, LevelKind::A); }},
        // A family that has no member for a case the table has is caught at registration.
        {"no screen registered for game_7_intro",
         [] {
             const game::CaseTable fixture = withSeventhCase();
             const game::CasesInPlace inPlace(fixture);
             engine::SceneRegistry registry;
             app::registerAllScenes(registry);
         }},
    };
    for (const Fault& fault : faults)
        EXPECT_DEATH(
            {
                setenv("DETECTIVE_STRICT_TEARDOWN", "1", 1);
                fault.ask();
            },
            fault.what);
}

TEST(CaseTable, ANameOutsideTheTableIsSaidAndTheGameGoesOnWithoutTheStrictSetting) {
    const char* strict = std::getenv("DETECTIVE_STRICT_TEARDOWN");
    const std::string was = strict ? strict : "";
    unsetenv("DETECTIVE_STRICT_TEARDOWN");
    ::testing::internal::CaptureStderr();
    const std::string name = scenes::caseMenu(9);
    const std::string err = ::testing::internal::GetCapturedStderr();
    if (strict) setenv("DETECTIVE_STRICT_TEARDOWN", was.c_str(), 1);
    EXPECT_EQ(name, "game_9_menu");
    EXPECT_NE(err.find("case 9"), std::string::npos) << err;
}

TEST(ProgressOwner, CaseFivesWinIsWrittenOnceThoughBothItsLevelAndEndScreenAskForIt) {
    testing_support::GameHarness game;
    game.seedSave();
    int writes = 0;
    const store::ProgressStore save(
        game.folder(), DETECTIVE_ASSET_DIR, rows::seed(), [](const std::string&) {},
        [&writes] { ++writes; });
    game::recordWin(save, 5, LevelKind::C, game::WinMoment::LevelWon);
    EXPECT_EQ(game.row(Table::GameMenu, "game_6"), 1);
    game::recordWin(save, 5, LevelKind::C, game::WinMoment::EndScreenOpened);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(game.row(Table::GameMenu, "game_6"), 1);
}

}  // namespace
