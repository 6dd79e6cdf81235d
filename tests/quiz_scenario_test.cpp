// Case 2's option quiz through the runner, from a save where its level B is open: the case menu's
// level B button, the help screen, the quiz won by tapping the shadow of whatever the prompt
// shows in each dump, the end conversation read to its end, and level C open and glowing on the
// case menu with `game_2_c` written.

#include <gtest/gtest.h>

#include <algorithm>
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

struct QuizScenario : testing_support::ScenarioFolder {
    // A documents folder whose save has case 2 open up to its level B.
    std::string saveWithLevelBOpen(const std::string& name) const {
        return saveWith(name, {{Table::GameMenu, "game_2", 1}, {Table::GameOne, "game_2_b", 1}});
    }
};

const std::string kArgs = "--scene game_2_menu --clock 1700000000";
// From the case menu: level B's button, then the player's first tap on the help screen.
const std::string kToTheHelp = "tap-on game_2_b.png\n";
const std::string kIntoTheQuiz = "tap 480 320\nwait 40\n";
constexpr int kOptions = 5;

TEST_F(QuizScenario, CaseTwosQuizWonFromItsHelpScreenOpensLevelCOnTheCaseMenu) {
    // Each run replays the taps found so far on the same clock, so the quiz asks in the same
    // order, and dumps what the prompt asks next.
    std::string taps;
    for (int found = 0; found < kOptions; ++found) {
        const std::string look = "look" + std::to_string(found);
        auto r = runScenario(kToTheHelp + kIntoTheQuiz + taps + dump(look),
                             saveWithLevelBOpen(look), kArgs);
        ASSERT_EQ(r.status, 0) << r.err;
        const Dumped d = dumped(look);
        ASSERT_EQ(d.scene, "game_2_b");
        const std::string shadow = strategies::askedShadow(d);
        ASSERT_FALSE(shadow.empty()) << "after " << found << " finds";
        const Dumped::Drawn* target = d.shown(shadow);
        ASSERT_NE(target, nullptr) << shadow;
        EXPECT_TRUE(target->tappable);
        taps += "tap-on " + shadow + "\nwait 40\n";
    }

    const std::string data = saveWithLevelBOpen("data");
    // Line 1 of the end conversation shows on entry; five taps show lines 2 to 6, the sixth
    // leaves for the case menu.
    std::string readTheEnd;
    for (int line = 2; line <= 6; ++line) readTheEnd += "tap 700 200\n";
    auto r = runScenario(kToTheHelp + dump("help") + kIntoTheQuiz + taps + dump("won") +
                             "wait 200\n" + dump("end") + readTheEnd + dump("last") +
                             "tap 700 200\nwait 150\n" + dump("menu"),
                         data, kArgs);
    ASSERT_EQ(r.status, 0) << r.err;

    // The console: the menu, the help screen, the quiz and its order, the end screen, the menu.
    auto scene = std::find(r.out.begin(), r.out.end(), "game_2_menu");
    ASSERT_NE(scene, r.out.end());
    const std::vector<std::string> seen(scene, r.out.end());
    ASSERT_EQ(seen.size(), 4u + kOptions + 1);
    EXPECT_EQ(seen[1], "game_2_b_help");
    EXPECT_EQ(seen[2], "game_2_b");
    std::vector<std::string> order(seen.begin() + 3, seen.begin() + 3 + kOptions);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(seen[3 + kOptions], "game_2_b_end");
    EXPECT_EQ(seen.back(), "game_2_menu");

    const Dumped help = dumped("help");
    EXPECT_EQ(help.scene, "game_2_b_help");
    EXPECT_NE(help.shown("shadow_click_help.png"), nullptr);
    const Dumped won = dumped("won");
    EXPECT_EQ(won.scene, "game_2_b");
    for (int k = 1; k <= kOptions; ++k)
        EXPECT_NE(won.shown("game_2_b_opt" + std::to_string(k) + "_rt.png"), nullptr) << k;
    ASSERT_NE(won.shown("game_menubtn.png"), nullptr);
    EXPECT_FALSE(won.shown("game_menubtn.png")->tappable);
    EXPECT_EQ(won.shownAll("life_yes.png").size(), 3u);

    EXPECT_EQ(dumped("end").scene, "game_2_b_end");
    const Dumped last = dumped("last");
    EXPECT_EQ(last.scene, "game_2_b_end");
    EXPECT_NE(last.shown("game_2_b_d6.png"), nullptr);

    const Dumped menu = dumped("menu");
    EXPECT_EQ(menu.scene, "game_2_menu");
    ASSERT_NE(menu.shown("game_2_c.png"), nullptr);
    EXPECT_TRUE(menu.shown("game_2_c.png")->tappable);
    const Dumped::Drawn* glow = menu.shown("game_in_glow_2.png");
    ASSERT_NE(glow, nullptr) << "150 ms in, the glow shows its second frame";
    EXPECT_EQ(glow->x, 675) << "on level C";
    EXPECT_EQ(testing_support::savedFlag(data + "/brennik.sqlite", Table::GameOne, "game_2_c"), 1);
}

}  // namespace
