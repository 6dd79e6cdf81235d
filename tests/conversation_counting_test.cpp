// How the conversation screens count taps: the tap that opens an intro counts, an end screen's
// entry does not, a skip tap never counts, and skipping keeps the row written on entry.

#include <gtest/gtest.h>

#include <string>

#include "case/conversation.h"
#include "game_harness.h"

namespace {

using store::Table;
using testing_support::GameHarness;

void enter(GameHarness& game, const std::string& scene, bool byTap) {
    if (byTap) {
        game.enterByTap(scene);
    } else {
        game.startAt(scene);
    }
}

TEST(ConversationCounting, SkipLeavesFromAnyStepWithTheMusicStoppedAndTheEntryWriteKept) {
    struct Case {
        const char* scene;
        bool byTap;
        int tapsFirst;
        const char* next;
        Table table;
        const char* written;  // empty: the screen writes nothing
    };
    const Case cases[] = {
        {"game_1_intro", true, 0, "game_1_menu", Table::GameOne, ""},
        {"game_1_intro", true, 4, "game_1_menu", Table::GameOne, ""},
        // Line pictures lie over the skip button here; the skip still takes its tap.
        {"game_2_intro", true, 2, "game_2_menu", Table::GameOne, ""},
        {"game_3_c_intro", true, 2, "game_3_c_help", Table::GameOne, ""},
        {"game_3_b_end", false, 0, "game_3_menu", Table::GameOne, "game_3_c"},
        {"game_6_b_end", false, 0, "game_6_menu", Table::GameOne, "game_6_c"},
        {"game_4_c_end", false, 3, "game_menu", Table::GameMenu, "game_5"},
        {"game_5_c_end", false, 0, "game_menu", Table::GameMenu, "game_6"},
        {"game_1_c_end", false, 0, "game_menu", Table::GameMenu, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " after " + std::to_string(c.tapsFirst) + " taps");
        GameHarness game;
        game.standIn(c.next);
        enter(game, c.scene, c.byTap);
        for (int i = 0; i < c.tapsFirst; ++i) game.tap(700, 200);
        // Makes sure the taps so far have not already left the scene, so that the skip is what
        // leaves it.
        ASSERT_EQ(game.scene(), c.scene);
        ASSERT_TRUE(game.tapOn("skip_btn.png"));
        EXPECT_EQ(game.scene(), c.next);
        EXPECT_EQ(game.playing(1), "");
        // The row is read only after the skip, which shows that leaving early does not undo it.
        // For game_3_b_end that means game_3_c is still 1.
        if (*c.written) {
            EXPECT_EQ(game.row(c.table, c.written), 1);
        }
    }
}

TEST(ConversationCounting, AConversationWithoutASkipButtonIsLeftByItsTapsAlone) {
    GameHarness game;
    // Starts from a copy of a real intro and changes its scene name, so the registered original
    // stays as it is. Its layers then leave out the skip button.
    cases::ConversationScript script = cases::storyIntros().front();
    script.scene = "quiet_talk";
    script.layers = {cases::Layer::Background, cases::Layer::Lines, cases::Layer::Cast};
    cases::registerConversations(game.registry(), {script});
    game.standIn(script.next);
    game.enterByTap("quiet_talk");
    ASSERT_EQ(game.scene(), "quiet_talk");
    EXPECT_EQ(game.find("skip_btn.png"), nullptr);
    // Counting starts at 1 because the tap that opened the scene is already one of leaveCount. If
    // leaveCount were 6, five taps would follow, and the check before each one catches leaving too
    // soon.
    for (int tap = 1; tap < script.leaveCount(); ++tap) {
        ASSERT_EQ(game.scene(), "quiet_talk") << "tap " << tap;
        game.tap(700, 200);
    }
    EXPECT_EQ(game.scene(), script.next);
}

TEST(ConversationCounting, SkippingALevelCIntroLeavesTheHelpScreenOneTapFromTheLevel) {
    GameHarness game;
    game.standIn("game_4_c");
    game.enterByTap("game_4_c_intro");
    ASSERT_TRUE(game.tapOn("skip_btn.png"));
    ASSERT_EQ(game.scene(), "game_4_c_help");
    // Just one tap is given, so a help screen that wanted a second after a skipped intro would
    // fail here.
    game.tap(480, 320);
    EXPECT_EQ(game.scene(), "game_4_c");
}

TEST(ConversationCounting, TheRobotLevelsLastTapOpensItsEndScreenOnLineOne) {
    GameHarness game;
    game.enterByTap("game_1_c_end");
    EXPECT_TRUE(game.shown("game_1_c_end_d1.png"));
    EXPECT_TRUE(game.shown("murek_small.png"));
    game.tap(700, 200);
    EXPECT_TRUE(game.shown("game_1_c_end_d2.png"));
    EXPECT_TRUE(game.shown("chief_small.png"));
}

TEST(ConversationCounting, TheLevelCButtonOpensTheIntroOnLineOneAndOneTapShowsLineTwo) {
    GameHarness game;
    // Level C's button is only there to tap once its row is open, so the rows are set before the
    // menu starts. Here the real button opens the intro, in place of enterByTap.
    game.setRow(Table::GameOne, "game_1_b", 1);
    game.setRow(Table::GameOne, "game_1_c", 1);
    game.startAt("game_1_menu");
    ASSERT_TRUE(game.tapOn("game_1_c.png"));
    ASSERT_EQ(game.scene(), "game_1_c_intro");
    EXPECT_TRUE(game.shown("game_1_c_intro_d1.png"));
    EXPECT_FALSE(game.shown("game_1_c_intro_d2.png"));
    game.tap(700, 200);
    EXPECT_TRUE(game.shown("game_1_c_intro_d2.png"));
    EXPECT_FALSE(game.shown("game_1_c_intro_d1.png"));
}

TEST(ConversationCounting, WithTheSoundOffEveryConversationIsSilentAndStepsTheSame) {
    struct Case {
        const char* scene;
        bool byTap;
        const char* lineAfterOneTap;
    };
    // The line pictures are spelled out because they do not always follow the scene name:
    // game_2_b_end shows game_2_b_d2.png.
    const Case cases[] = {
        {"game_3_intro", true, "game_3_intro_d2.png"},
        {"game_2_c_intro", true, "game_2_c_intro_d2.png"},
        {"game_2_b_end", false, "game_2_b_d2.png"},
        {"game_6_c_end", false, "game_6_c_end_d2.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        GameHarness game;
        // Sound is switched off in the save before entering, so the scene starts with it off.
        game.setRow(Table::GameMenu, "sound", 0);
        enter(game, c.scene, c.byTap);
        EXPECT_EQ(game.playing(1), "");
        EXPECT_DOUBLE_EQ(game.mixer().volume(1), 0);
        game.tap(700, 200);
        EXPECT_TRUE(game.shown(c.lineAfterOneTap));
    }
}

TEST(ConversationCounting, OnlyCaseOnesStoryIntroTakesTheBackKey) {
    struct Case {
        const char* scene;
        bool consumed;
    };
    const Case cases[] = {{"game_1_intro", true},
                          {"game_2_intro", false},
                          {"game_1_c_intro", false},
                          {"game_1_b_end", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        GameHarness game;
        game.enterByTap(c.scene);
        game.key("back");
        // Nothing else handles the key here, so one left through ends the app.
        EXPECT_EQ(game.engine().exited(), !c.consumed);
        // The scene must stay the same in both outcomes, so a back key that is taken does not act
        // as a skip.
        EXPECT_EQ(game.scene(), c.scene);
    }
}

}  // namespace
