// A first visit to case 1 through the runner, from a fresh save: the story intro read to the end,
// the case menu with level A alone open and glowing, the story replayed from the intro button
// without touching `intro_1`, and the help screen of level A.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game_harness.h"
#include "scenario_support.h"

namespace {

using testing_support::readFile;
using testing_support::runScenario;

struct CaseOneScenario : testing_support::ScenarioFolder {
    std::string data = work + "/data";
};

// The tap that opens case 1's story shows line 1; four more show lines 2 to 5.
const std::string kReadTheStory = "tap 700 200\ntap 700 200\ntap 700 200\ntap 700 200\n";

TEST_F(CaseOneScenario, StoryMenuReplayAndHelpFromAFreshSave) {
    const std::string script = "tap-on game_1_btn.png\n" + dump("intro") + kReadTheStory +
                               dump("last") + "tap 700 200\nwait 150\n" + dump("menu") +
                               "tap-on intro_btn.png\n" + dump("replay") + kReadTheStory +
                               "tap 700 200\ntap-on game_1_a.png\n" + dump("help");
    auto r = runScenario(script, data, "--scene game_menu");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_GE(r.out.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(r.out.begin() + 2, r.out.end()),
              (std::vector<std::string>{"game_menu", "game_1_intro", "game_1_menu", "game_1_intro",
                                        "game_1_menu", "game_1_a_help"}));

    const testing_support::ScenarioDump intro =
        testing_support::readScenarioDump(work + "/intro.json");
    EXPECT_EQ(intro.scene, "game_1_intro");
    EXPECT_EQ(intro.shownAll("game_1_intro_d1.png").size(), 1u) << "line 1 shows at once";
    EXPECT_EQ(intro.shownAll("chief_big.png").size(), 1u);
    EXPECT_EQ(intro.playing(1), "game_menu_conv_start.mp3");

    const testing_support::ScenarioDump last =
        testing_support::readScenarioDump(work + "/last.json");
    EXPECT_EQ(last.scene, "game_1_intro");
    EXPECT_EQ(last.shownAll("game_1_intro_d5.png").size(), 1u);
    EXPECT_EQ(last.shownAll("murek_big.png").size(), 1u);

    const testing_support::ScenarioDump menu =
        testing_support::readScenarioDump(work + "/menu.json");
    EXPECT_EQ(menu.scene, "game_1_menu");
    ASSERT_EQ(menu.shownAll("game_1_a.png").size(), 1u);
    EXPECT_TRUE(menu.shownAll("game_1_a.png")[0].tappable);
    EXPECT_TRUE(menu.shownAll("game_1_b.png").empty());
    EXPECT_TRUE(menu.shownAll("game_1_c.png").empty());
    EXPECT_EQ(menu.shownAll("game_x_lock.png").size(), 2u);
    const auto glow = menu.shownAll("game_in_glow_2.png");
    ASSERT_EQ(glow.size(), 1u) << "150 ms in, the glow shows its second frame";
    EXPECT_EQ(glow[0].x, 100);
    EXPECT_EQ(glow[0].y, 150);
    EXPECT_EQ(menu.playing(1), "game_in_conv_end.mp3");

    const testing_support::ScenarioDump replay =
        testing_support::readScenarioDump(work + "/replay.json");
    EXPECT_EQ(replay.scene, "game_1_intro");
    EXPECT_EQ(replay.shownAll("game_1_intro_d1.png").size(), 1u);

    const testing_support::ScenarioDump help =
        testing_support::readScenarioDump(work + "/help.json");
    EXPECT_EQ(help.scene, "game_1_a_help");
    EXPECT_EQ(help.shownAll("swap_help.png").size(), 1u);
    EXPECT_EQ(help.playing(1), "");

    // The case board cleared intro_1 when it opened the story; the replay left it as it was.
    EXPECT_EQ(
        testing_support::savedFlag(data + "/brennik.sqlite", store::Table::GameOne, "intro_1"), 0);
}

}  // namespace
