// Case 1's level C through the runner, from a save where it is open: the level C intro read line
// by line, its help screen, every robot broken as it appears (its place read from a dump of an
// earlier run on the same clock), the end conversation read to its end, and case 2 open on the
// case board with its unlock in the save file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game_harness.h"
#include "level_strategies.h"
#include "scenario_support.h"
#include "store/progress_store.h"

namespace {

using testing_support::runScenario;
using Dumped = testing_support::ScenarioDump;
using store::Table;

constexpr int kRobots = 19;
const std::string kClock = "--scene game_1_menu --clock 1700000000";

struct RobotScenario : testing_support::ScenarioFolder {
    // A documents folder whose save has case 1 read and its levels A and B won.
    std::string saveWithLevelCOpen(const std::string& name) const {
        return saveWith(name, {{Table::GameMenu, "new_game", 0},
                               {Table::GameOne, "intro_1", 0},
                               {Table::GameOne, "game_1_b", 1},
                               {Table::GameOne, "game_1_c", 1}});
    }
};

std::string repeat(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += line;
    return out;
}

// Level C's button on case 1's menu opens the intro on line 1; six taps show lines 2 to 7 and a
// seventh leaves. The help screen counts the tap that opened it, so the player's first tap
// there starts the level.
std::string toTheLevel(const std::string& atHelp = {}) {
    return "tap-on game_1_c.png\n" + repeat("wait 200\ntap 700 300\n", 7) + "wait 200\n" + atHelp +
           "tap 480 320\n";
}

TEST_F(RobotScenario, CaseOnesLevelCWonByTapsOpensCaseTwoOnTheCaseBoard) {
    // A first run, to where the robots stand: the level draws their places from the app's one
    // generator, which on the same clock and the same taps runs the same way again.
    auto first =
        runScenario(toTheLevel(dump("help")) + dump("placed"), saveWithLevelCOpen("look"), kClock);
    ASSERT_EQ(first.status, 0) << first.err;
    const Dumped help = dumped("help");
    EXPECT_EQ(help.scene, "game_1_c_help");
    EXPECT_NE(help.shown("robo_help.png"), nullptr);
    const Dumped placed = dumped("placed");
    ASSERT_EQ(placed.scene, "game_1_c");
    std::vector<Dumped::Drawn> robots;
    for (const auto& o : placed.objects)
        if (o.file == "game_1_c_robo.png") robots.push_back(o);
    ASSERT_EQ(robots.size(), static_cast<std::size_t>(kRobots));

    // Each robot tapped near its top-left corner, where it is from the moment it shows, three
    // ticks after the one before it.
    std::string play = "wait 2100\n" + dump("playing");
    for (const auto& robot : robots)
        play += (&robot == &robots.back() ? dump("last") : "") + strategies::tapRobot(robot) +
                "wait 300\n";
    // The tap on the last robot opens the end conversation on its first line.
    std::string ending;
    for (int line = 1; line <= 4; ++line)
        ending += dump("line" + std::to_string(line)) + "tap 480 320\nwait 200\n";
    ending += "wait 150\n" + dump("board");
    const std::string data = saveWithLevelCOpen("data");
    auto r = runScenario(toTheLevel() + play + ending, data, kClock);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_GE(r.out.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(r.out.begin() + 2, r.out.end()),
              (std::vector<std::string>{"game_1_menu", "game_1_c_intro", "game_1_c_help",
                                        "game_1_c", "game_1_c_end", "game_menu"}));

    const Dumped playing = dumped("playing");
    EXPECT_EQ(playing.scene, "game_1_c");
    ASSERT_NE(playing.shown("game_1_c_robo.png"), nullptr);
    EXPECT_EQ(playing.shown("game_1_c_robo.png")->x, robots[0].x) << "the same places again";
    EXPECT_EQ(playing.shownAll("life_yes.png").size(), 3u);
    EXPECT_EQ(playing.playing(1), "case_3.mp3");

    const Dumped last = dumped("last");
    EXPECT_EQ(last.scene, "game_1_c");
    EXPECT_EQ(last.shownAll("life_yes.png").size(), 3u) << "no robot exploded";
    ASSERT_EQ(last.shownAll("game_1_c_robo.png").size(), 1u);
    EXPECT_EQ(last.shown("game_1_c_robo.png")->x, robots.back().x) << "the last robot shows";

    for (int line = 1; line <= 4; ++line) {
        const Dumped end = dumped("line" + std::to_string(line));
        EXPECT_EQ(end.scene, "game_1_c_end");
        EXPECT_NE(end.shown("game_1_c_end_d" + std::to_string(line) + ".png"), nullptr) << line;
    }

    const Dumped board = dumped("board");
    EXPECT_EQ(board.scene, "game_menu");
    ASSERT_NE(board.shown("game_2_btn.png"), nullptr);
    EXPECT_TRUE(board.shown("game_2_btn.png")->tappable) << "case 2 is open";
    ASSERT_NE(board.shown("case_closed.png"), nullptr);
    EXPECT_EQ(board.shownAll("case_closed.png").size(), 1u) << "case 1 alone is closed";
    EXPECT_EQ(board.shown("game_3_btn.png"), nullptr);
    const std::string file = data + "/" + store::ProgressStore::kFileName;
    EXPECT_EQ(testing_support::savedFlag(file, Table::GameMenu, "game_2"), 1);
    EXPECT_EQ(testing_support::savedFlag(file, Table::GameMenu, "game_3"), 0);
}

}  // namespace
