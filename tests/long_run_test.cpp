// What a run keeps must not grow with its length: a long run, thousands of switches, keeps
// its memory flat (bench/long_run_memory.sh measures it). These are the things that once grew.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/console.h"
#include "game_harness.h"

namespace {

// The console lines of a run that writes them out are not kept as well; an in-process test's,
// which go nowhere else, are.
TEST(LongRun, ConsoleLinesWrittenOutAreNotKept) {
    engine::Console echoing(true), quiet(false);
    testing::internal::CaptureStdout();
    for (int i = 0; i < 1000; ++i) {
        echoing.line("game_menu");
        quiet.line("game_menu");
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1000);
    EXPECT_TRUE(echoing.lines().empty());
    EXPECT_EQ(quiet.lines().size(), 1000u);
}

// The back key is taken for good by the first screen that takes it; the screens that take it
// again add nothing, so a long run between the main menu and the case board piles up no
// handlers, and the key still does nothing.
TEST(LongRun, TheBackKeyIsTakenOnceAndPilesUpNoHandlers) {
    testing_support::GameHarness game;
    game.seedSave();
    game.startAt("game_menu");
    auto round = [&game] {
        ASSERT_TRUE(game.tapOn("back_btn.png"));
        ASSERT_EQ(game.scene(), "main_menu");
        game.wait(500);
        ASSERT_TRUE(game.tapOn("newgame.png") || game.tapOn("continue.png"));
        game.wait(1000);
        ASSERT_EQ(game.scene(), "game_menu");
    };
    round();
    const int handlers = game.engine().keys().count();
    for (int i = 0; i < 20; ++i) round();
    EXPECT_EQ(game.engine().keys().count(), handlers);
    game.key("back");
    EXPECT_FALSE(game.engine().exited());
    EXPECT_EQ(game.scene(), "game_menu");
}

}  // namespace
