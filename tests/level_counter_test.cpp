// The counters along the top of the action levels count what they say: a bomb found fills one
// picture and a cover taken away none; an egg caught fills one; a rocket defused fills one; a box
// fills one once the car has left it behind.

#include <gtest/gtest.h>

#include <string>

#include "game_harness.h"

namespace {

using testing_support::GameHarness;

// The action levels are played by taps and 34 ms frames, and their counters are read back from the
// file names of the images shown: one name for a filled picture, another for an empty one. Each
// test enters its level through enter(), checks the empty row, then compares the filled pictures
// with a tally it keeps itself.
int full(const GameHarness& game, const std::string& thing) {
    int n = 0;
    for (const std::string& file : game.shownImages()) n += file == "count_" + thing + ".png";
    return n;
}

// The name must match exactly, so a filled picture is never counted as a faint one.
int faint(const GameHarness& game, const std::string& thing) {
    int n = 0;
    for (const std::string& file : game.shownImages()) n += file == "count_" + thing + "_empty.png";
    return n;
}

GameHarness& enter(GameHarness& game, const std::string& scene) {
    game.setRow(store::Table::GameMenu, "sound", 0);
    game.standIn(scene + "_end");
    game.enterByTap(scene);
    return game;
}

TEST(LevelCounter, BombsFoundFillTheRowAndCoversDoNot) {
    GameHarness game;
    enter(game, "game_4_c");
    EXPECT_EQ(faint(game, "bomb"), 10);
    EXPECT_EQ(full(game, "bomb"), 0);
    struct Step {
        const char* tap;
        int found;
    };
    // found is the running total after the tap, not what the tap adds: the mat keeps it at 1 and
    // the next bomb makes it 2.
    const Step steps[] = {{"game_4_c_bomb_1.png", 1},
                          {"game_4_c_mat.png", 1},
                          {"game_4_c_bomb_3.png", 2},
                          {"game_4_c_pic.png", 2},
                          {"game_4_c_bomb_10.png", 3}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tap);
        ASSERT_TRUE(game.tapOn(s.tap));
        game.wait(34);
        EXPECT_EQ(full(game, "bomb"), s.found);
    }
}

TEST(LevelCounter, EggsCaughtFillTheRow) {
    GameHarness game;
    enter(game, "game_3_c");
    EXPECT_EQ(faint(game, "egg"), 19);
    int caught = 0;
    // At most 600 frames, about 20 seconds of play, so the test ends even if no egg comes within
    // reach.
    for (int frame = 0; frame < 600 && caught < 3; ++frame) {
        game.wait(34);
        // The egg furthest down the screen is chosen, and only once it is below y 100.
        const engine::DisplayObject* lowest = nullptr;
        for (const engine::Image* i : game.images())
            if (i->file() == "game_3_c_egg.png" && i->shown() && i->bounds().y > 100 &&
                (!lowest || i->bounds().y > lowest->bounds().y))
                lowest = i;
        if (!lowest) continue;
        game.tap(lowest->bounds().centre().x, lowest->bounds().centre().y);
        EXPECT_EQ(full(game, "egg"), ++caught);
    }
    // Catches a loop that ran out of frames, where too few of the comparisons above would have
    // been made.
    EXPECT_EQ(caught, 3);
}

TEST(LevelCounter, RocketsDefusedFillTheRow) {
    GameHarness game;
    enter(game, "game_6_c");
    EXPECT_EQ(faint(game, "rocket"), 19);
    int defused = 0;
    for (int frame = 0; frame < 400 && defused < 2; ++frame) {
        game.wait(34);
        for (const engine::Image* i : game.images())
            if (i->file() == "game_6_c_mis.png" && i->shown() && i->bounds().x < 900) {
                // One tap a frame: the loop over the images is left straight after it, so i is not
                // used again once the tap has been dealt with.
                game.tap(i->bounds().centre().x, i->bounds().centre().y);
                game.wait(34);
                EXPECT_EQ(full(game, "rocket"), ++defused);
                break;
            }
    }
    EXPECT_EQ(defused, 2);
}

// The car jumps each box, as a player does, and the row fills as the boxes fall behind it.
TEST(LevelCounter, BoxesCountOnceTheCarHasLeftThemBehind) {
    GameHarness game;
    enter(game, "game_2_c");
    EXPECT_EQ(faint(game, "box"), 19);
    const engine::DisplayObject* car = game.find("game_2_c_car.png");
    ASSERT_NE(car, nullptr);
    int behind = 0;
    for (int frame = 0; frame < 300; ++frame) {
        game.wait(34);
        behind = 0;
        for (const engine::Image* i : game.images()) {
            if (i->file() != "game_2_c_box.png") continue;
            // The gap between the car's front and the box's near side. A car at x 200 that is 100
            // wide, with a box at 620, gives 320, which lies in the window from 300 to 330 where
            // the car is tapped to jump.
            const double ahead = i->bounds().x - (car->bounds().x + car->bounds().w);
            if (ahead > 300 && ahead <= 330 && car->hasTapHandler())
                game.tap(car->bounds().centre().x, car->bounds().centre().y);
            // Counted afresh every frame, and only when the box's far side is strictly left of the
            // car's back; a box level with it does not count yet.
            behind += i->bounds().x + i->bounds().w < car->bounds().x;
        }
        ASSERT_FALSE(game.shown("try_again.png"));
        ASSERT_EQ(full(game, "box"), behind) << "at frame " << frame;
    }
    // Without this the test would pass with no box ever left behind, 0 matching 0 on every frame.
    EXPECT_GE(behind, 2);
}

}  // namespace
