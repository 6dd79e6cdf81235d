// A child who has not tapped for six seconds on a screen that waits for a tap is shown where to
// tap by a bobbing hand; the next tap puts it away, and it comes back after another wait.

#include "game/idle_hand.h"

#include <gtest/gtest.h>

#include <string>

#include "game_harness.h"

namespace {

using testing_support::GameHarness;

struct IdleCase {
    const char* scene;
    const char* target;  // the picture the fingertip touches
    double tapX, tapY;   // a tap that leaves the screen where it is
};

const IdleCase kScreens[] = {
    {"main_menu", "newgame.png", 900, 600},
    {"game_menu", "game_menu_glow_1.png", 60, 600},
    {"game_1_menu", "game_in_glow_1.png", 480, 620},
    // Where a tap anywhere goes on, the hand taps the middle of the screen.
    {"game_1_a_help", "swap_help.png", 480, 320},
    {"game_1_intro", "main_bg.png", 700, 200},
    {"game_1_c_intro", "game_1_c_conv_bg.png", 700, 200},
    {"game_4_b_end", "game_4_conv.png", 700, 200},
};

const engine::DisplayObject* hand(const GameHarness& game) {
    return game.find(app::IdleHand::kPicture);
}

TEST(IdleHand, PointsAtTheThingToTapAfterSixIdleSecondsAndGoesAtTheNextTap) {
    for (const IdleCase& c : kScreens) {
        SCOPED_TRACE(c.scene);
        GameHarness game;
        game.startAt(c.scene);
        game.wait(5900);
        EXPECT_EQ(hand(game), nullptr) << "not before the idle time";
        game.wait(200);
        ASSERT_NE(hand(game), nullptr);
        const engine::DisplayObject* target = game.find(c.target);
        if (!target) {  // a glow frame that is between its flashes
            for (const engine::Image* i : game.images())
                if (i->file() == c.target) target = i;
        }
        ASSERT_NE(target, nullptr);
        const engine::Box h = hand(game)->bounds(), t = target->bounds();
        EXPECT_NEAR(h.x + h.w / 2, t.x + t.w / 2, 1e-9) << "the fingertip over its middle";
        EXPECT_GE(h.y, t.y + t.h / 2);
        EXPECT_LE(h.y, t.y + t.h / 2 + 14) << "bobbing just below the middle";

        game.tap(c.tapX, c.tapY);
        ASSERT_EQ(game.scene(), c.scene);
        EXPECT_EQ(hand(game), nullptr) << "gone at the next tap";
        game.wait(5900);
        EXPECT_EQ(hand(game), nullptr) << "the wait starts again from the tap";
        game.wait(200);
        EXPECT_NE(hand(game), nullptr);
    }
}

TEST(IdleHand, ADialogOverTheMainMenuHasNothingToPointAt) {
    GameHarness game;
    game.startAt("main_menu");
    ASSERT_TRUE(game.tapOn("reset.png"));
    game.wait(6200);
    EXPECT_EQ(hand(game), nullptr);
    ASSERT_TRUE(game.tapOn("reset_no.png"));
    game.wait(6200);
    ASSERT_NE(hand(game), nullptr) << "back once the dialog has gone";
}

}  // namespace
