// The eighteen help screens: their picture and hint, the player's first tap starting the level,
// a quick second tap starting nothing more, and the mixer left alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_harness.h"

namespace {

using testing_support::GameHarness;

struct Help {
    const char* scene;
    const char* picture;
    const char* level;
};

// Pictures may repeat between rows, but a scene is always its level's name with _help added.
const Help kHelpScreens[] = {
    {"game_1_a_help", "swap_help.png", "game_1_a"},
    {"game_1_b_help", "shadow_select_help.png", "game_1_b"},
    {"game_1_c_help", "robo_help.png", "game_1_c"},
    {"game_2_a_help", "rotate_help.png", "game_2_a"},
    {"game_2_b_help", "shadow_click_help.png", "game_2_b"},
    {"game_2_c_help", "car_help.png", "game_2_c"},
    {"game_3_a_help", "arrange_help.png", "game_3_a"},
    {"game_3_b_help", "shadow_click_help.png", "game_3_b"},
    {"game_3_c_help", "egg_help.png", "game_3_c"},
    {"game_4_a_help", "swap_help.png", "game_4_a"},
    {"game_4_b_help", "shadow_select_help.png", "game_4_b"},
    {"game_4_c_help", "bomb_help.png", "game_4_c"},
    {"game_5_a_help", "rotate_help.png", "game_5_a"},
    {"game_5_b_help", "shadow_click_help.png", "game_5_b"},
    {"game_5_c_help", "boat_help.png", "game_5_c"},
    {"game_6_a_help", "arrange_help.png", "game_6_a"},
    {"game_6_b_help", "shadow_click_help.png", "game_6_b"},
    {"game_6_c_help", "train_help.png", "game_6_c"},
};

// Whole lines are compared, so the line game_1_a_help does not count towards game_1_a.
int linesSaying(const GameHarness& game, const std::string& line) {
    return static_cast<int>(std::count(game.console().begin(), game.console().end(), line));
}

TEST(HelpScreen, EveryMemberShowsItsPictureAndStartsItsLevelOnThePlayersFirstTap) {
    for (const Help& h : kHelpScreens) {
        SCOPED_TRACE(h.scene);
        GameHarness game;
        game.standIn(h.level);
        // The tap that opens the screen counts towards it, which is why one more tap is enough
        // below; entered with startAt, the screen takes two.
        game.enterByTap(h.scene);
        ASSERT_EQ(game.scene(), h.scene);
        EXPECT_EQ(game.console().back(), h.scene);
        // The whole list is compared, in order, so any extra picture on the screen fails here.
        EXPECT_EQ(game.shownImages(), (std::vector<std::string>{h.picture, "tap.png"}));
        EXPECT_EQ(game.find("tap.png")->y, 598);

        game.wait(200);
        ASSERT_TRUE(game.tapOn("tap.png"))
            << "the hint is part of the screen, a tap there counts too";
        EXPECT_EQ(game.scene(), h.level);
        EXPECT_EQ(linesSaying(game, h.level), 1);
    }
}

TEST(HelpScreen, EnteredWithoutATapItNeedsTwo) {
    GameHarness game;
    game.standIn("game_2_b");
    game.startAt("game_2_b_help");
    game.tap(100, 100);
    EXPECT_EQ(game.scene(), "game_2_b_help");
    game.tap(100, 100);
    EXPECT_EQ(game.scene(), "game_2_b");
}

TEST(HelpScreen, TwoQuickTapsStartTheLevelOnce) {
    GameHarness game;
    game.standIn("game_3_a");
    game.enterByTap("game_3_a_help");
    game.tap(480, 320);
    game.tap(480, 320);
    // Time for a late second start to show itself before the lines are counted.
    game.wait(100);
    EXPECT_EQ(game.scene(), "game_3_a");
    EXPECT_EQ(linesSaying(game, "game_3_a"), 1);
}

TEST(HelpScreen, TheMusicOfTheScreenBeforeStopsAndTheHelpScreenLeavesTheMixerAlone) {
    GameHarness game;
    game.startAt("game_5_menu");
    // The menu's music has to be heard first, or the silence checked below would prove nothing.
    ASSERT_EQ(game.playing(1), "game_in_conv_end.mp3");
    ASSERT_TRUE(game.tapOn("game_5_a.png"));
    ASSERT_EQ(game.scene(), "game_5_a_help");
    EXPECT_EQ(game.playing(1), "");
    EXPECT_DOUBLE_EQ(game.mixer().volume(1), 0.75) << "the volume stays as the menu set it";
}

}  // namespace
