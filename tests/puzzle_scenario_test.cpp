// Case 1's picture puzzle through the runner from a fresh save: from the case board through the
// story and the case menu to level A's help screen and the puzzle, solved by taps, the
// conversation tapped, and level B open and glowing on case 1's menu.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "level_strategies.h"
#include "puzzle_support.h"
#include "scenario_support.h"

namespace {

using namespace puzzle_support;
using testing_support::runScenario;

using Dumped = testing_support::ScenarioDump;
using Drawn = Dumped::Drawn;

struct PuzzleScenario : testing_support::ScenarioFolder {};

// From the case board: case 1's story read to its end, level A's button, the player's first tap
// on the help screen.
const std::string kToThePuzzle =
    "tap-on game_1_btn.png\ntap 700 200\ntap 700 200\ntap 700 200\ntap 700 200\ntap 700 200\n"
    "wait 150\ntap-on game_1_a.png\ntap 480 320\n";
const std::string kClock = "--scene game_menu --clock 1700000000";

TEST_F(PuzzleScenario, CaseOnesPuzzleSolvedFromAFreshSaveOpensLevelBOnTheCaseMenu) {
    const Puzzle& p = puzzle("game_1_a");

    // A first run finds which arrangement the entry's clock second chose; the second run, on the
    // same clock, solves it.
    const std::string look = work + "/look";
    std::filesystem::create_directories(look);
    auto first = runScenario(kToThePuzzle + dump("start"), look + "/data", kClock);
    ASSERT_EQ(first.status, 0) << first.err;
    const Dumped start = dumped("start");
    ASSERT_EQ(start.scene, "game_1_a");
    ASSERT_NE(strategies::puzzleArrangement(start, p), 0)
        << "the puzzle starts in one of its three arrangements";
    const std::string solve = strategies::solvePuzzle(start, p);
    const std::string data = work + "/data";
    auto r = runScenario(kToThePuzzle + solve + dump("solved") +
                             "tap-on game_1_b_conv_bg.png\nwait 150\n" + dump("menu"),
                         data, kClock);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_GE(r.out.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(r.out.begin() + 2, r.out.end()),
              (std::vector<std::string>{"game_menu", "game_1_intro", "game_1_menu", "game_1_a_help",
                                        "game_1_a", "game_1_menu"}));

    const Dumped solved = dumped("solved");
    EXPECT_EQ(solved.scene, "game_1_a");
    ASSERT_NE(solved.shown("game_1_b_conv_bg.png"), nullptr);
    EXPECT_TRUE(solved.shown("game_1_b_conv_bg.png")->tappable);
    ASSERT_NE(solved.shown("duck_conv.png"), nullptr);
    EXPECT_FALSE(solved.shown("duck_conv.png")->tappable);
    EXPECT_EQ(solved.channels.at(1).state, "paused");
    EXPECT_EQ(solved.channels.at(1).sound, "main_menu_Case_1_2.mp3");
    EXPECT_EQ(solved.channels.at(2).state, "playing");
    EXPECT_EQ(solved.channels.at(2).sound, "splash_sd.mp3") << "the jingle, 300 ms in";

    const Dumped menu = dumped("menu");
    EXPECT_EQ(menu.scene, "game_1_menu");
    ASSERT_NE(menu.shown("game_1_b.png"), nullptr);
    EXPECT_TRUE(menu.shown("game_1_b.png")->tappable);
    EXPECT_EQ(menu.shown("game_1_c.png"), nullptr);
    const Drawn* glow = menu.shown("game_in_glow_2.png");
    ASSERT_NE(glow, nullptr) << "150 ms in, the glow shows its second frame";
    EXPECT_EQ(glow->x, 387) << "on level B";
    EXPECT_EQ(menu.channels.at(1).sound, "game_in_conv_end.mp3");
    EXPECT_EQ(
        testing_support::savedFlag(data + "/brennik.sqlite", store::Table::GameOne, "game_1_b"), 1);
    EXPECT_EQ(
        testing_support::savedFlag(data + "/brennik.sqlite", store::Table::GameOne, "game_1_c"), 0);
}

// The solver works from the board a dump shows, not from the three starting arrangements: a
// puzzle a player has already moved in is finished from where it stands.
TEST_F(PuzzleScenario, APuzzleMovedInIsSolvedFromTheBoardItsDumpShows) {
    const Puzzle& p = puzzle("game_1_a");
    const std::string moved =
        kToThePuzzle + "tap-on game_1_a1.png\ntap-on game_1_a2.png\nwait 300\n";
    const std::string look = work + "/look";
    std::filesystem::create_directories(look);
    auto first = runScenario(moved + dump("moved"), look + "/data", kClock);
    ASSERT_EQ(first.status, 0) << first.err;
    const Dumped before = dumped("moved");
    ASSERT_EQ(before.scene, "game_1_a");
    ASSERT_EQ(strategies::puzzleArrangement(before, p), 0) << "no longer a starting arrangement";
    const std::string solve = strategies::solvePuzzle(before, p);
    ASSERT_FALSE(solve.empty());

    auto r = runScenario(moved + solve + dump("solved"), work + "/data", kClock);
    ASSERT_EQ(r.status, 0) << r.err;
    const Dumped solved = dumped("solved");
    EXPECT_EQ(solved.scene, "game_1_a");
    ASSERT_NE(solved.shown("game_1_b_conv_bg.png"), nullptr);
    EXPECT_TRUE(strategies::solvePuzzle(solved, p).empty()) << "nothing left to do";
}

}  // namespace
