// The swap puzzle's selection and lock: the highlight, a pair of one tile, the 300 ms lock and
// leaving inside it, and how the lock and the preview meet.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle_support.h"

namespace {

using namespace puzzle_support;

// Arrangement 1 of case 1, tile in each cell: 3 9 7 / 8 4 1 / 2 6 5.
const Puzzle& caseOne() { return puzzle("game_1_a"); }

// Plays the swap puzzle on a harness and checks which tiles take taps at each moment. The tests
// start from a freshly entered arrangement 1, tap tiles by number and read positions, tap handlers
// and the highlight back from the scene's images. Two waits run through them: a swap slides for
// 200 ms but holds all tiles for 300 ms from the second tap, and a closed preview holds them for
// another 100 ms. At 1000/30 ms a frame, those are six, nine and three frames.
struct SwapGame : ::testing::Test {
    GameHarness game;
    const Puzzle& p = caseOne();
    void SetUp() override {
        enter(game, p, 1);
        // A fatal failure here skips the test body, so no test plays taps meant for arrangement 1
        // on another one.
        ASSERT_EQ(arrangementSeen(game, p), 1);
    }
    engine::Image* tile(int k) const { return piece(game, p, k); }
    bool tileTakesTaps(int k) const { return tile(k)->hasTapHandler(); }
    // Tiles are numbered from 1 and the list from 0, so tap(3) taps pieces[2]. True means only
    // that the tap was delivered: the tests get true for locked tiles too.
    bool tap(int k) { return game.tapOn(p.pieces[k - 1]); }
    Corner cornerOf(int k) const { return {tile(k)->x, tile(k)->y}; }
    engine::Image* highlight() const { return imageOf(game, p.highlight); }
};

bool operator==(const Corner& a, const Corner& b) { return a.x == b.x && a.y == b.y; }

TEST_F(SwapGame, TheFirstTapMarksTheTileAndTheSecondSlidesBothIntoEachOthersPlaces) {
    const Corner three = cornerOf(3), four = cornerOf(4);
    ASSERT_TRUE(tap(3));
    EXPECT_TRUE(highlight()->shown());
    EXPECT_EQ(highlight()->x, three.x);
    EXPECT_EQ(highlight()->y, three.y);
    EXPECT_FALSE(highlight()->hasTapHandler());
    EXPECT_EQ(indexOf(game, p.highlight), indexOf(game, p.pieces.back()) + 1)
        << "drawn above every tile";

    ASSERT_TRUE(tap(4));
    EXPECT_FALSE(highlight()->shown());
    waitFrames(game, 3);
    EXPECT_FALSE(cornerOf(3) == three || cornerOf(3) == four) << "half way after 100 ms";
    waitFrames(game, 3);
    EXPECT_TRUE(cornerOf(3) == four);
    EXPECT_TRUE(cornerOf(4) == three);
}

TEST_F(SwapGame, TilesTappedWithinTheLockDoNothingAndTheButtonsStayUsable) {
    const Corner one = cornerOf(1), six = cornerOf(6);
    ASSERT_TRUE(tap(1));
    ASSERT_TRUE(tap(2));
    for (int k = 1; k <= 9; ++k) EXPECT_FALSE(tileTakesTaps(k)) << k;
    EXPECT_TRUE(tappable(game, "game_menubtn.png"));
    EXPECT_TRUE(tappable(game, "game_previewbtn.png"));

    waitFrames(game, 6);  // landed, still locked
    ASSERT_TRUE(tap(6));
    EXPECT_FALSE(highlight()->shown()) << "a tap inside the lock selects nothing";
    waitFrames(game, 2);
    ASSERT_TRUE(tap(6));
    EXPECT_FALSE(highlight()->shown());

    waitFrames(game, 1);  // 300 ms
    for (int k = 1; k <= 9; ++k) EXPECT_TRUE(tileTakesTaps(k)) << k;
    ASSERT_TRUE(tap(6));
    ASSERT_TRUE(tap(2));
    game.wait(200);
    // The first swap left tile 2 in tile 1's old cell, so swapping 6 with 2 must bring 6 there and
    // 2 to 6's cell.
    EXPECT_TRUE(cornerOf(6) == one) << "the taps inside the lock did not count towards this pair";
    EXPECT_TRUE(cornerOf(2) == six);
}

TEST_F(SwapGame, ATileTappedTwiceIsSwappedWithItselfAndLocksTheTiles) {
    const std::vector<int> before = seen(game, p);
    ASSERT_TRUE(tap(5));
    ASSERT_TRUE(tap(5)) << "the tap lands on the highlight and reaches the tile beneath";
    EXPECT_FALSE(highlight()->shown());
    EXPECT_FALSE(tileTakesTaps(1));
    waitFrames(game, 8);
    // Eight frames are about 267 ms, so this tap still falls inside the lock, and the ninth frame
    // reaches 300 ms. A pair of one tile holds the tiles as long as a real swap.
    ASSERT_TRUE(tap(1));
    EXPECT_FALSE(highlight()->shown());
    EXPECT_EQ(seen(game, p), before);
    waitFrames(game, 1);
    EXPECT_TRUE(tileTakesTaps(1));
    EXPECT_EQ(seen(game, p), before);
}

TEST_F(SwapGame, LeavingByTheMenuButtonInsideTheLockCancelsIt) {
    ASSERT_TRUE(tap(1));
    ASSERT_TRUE(tap(2));
    game.wait(100);
    ASSERT_TRUE(game.tapOn("game_menubtn.png"));
    EXPECT_EQ(game.scene(), "game_1_menu");
    EXPECT_EQ(game.mixer().state(1), engine::ChannelState::Free);
    game.wait(500);  // a lock timer left behind would fail the harness
    EXPECT_EQ(game.scene(), "game_1_menu");
}

TEST_F(SwapGame, ASelectedTileStaysSelectedThroughThePreview) {
    const Corner seven = cornerOf(7), eight = cornerOf(8);
    ASSERT_TRUE(tap(7));
    ASSERT_TRUE(game.tapOn("game_previewbtn.png"));
    EXPECT_TRUE(highlight()->shown()) << "still marked, under the preview picture";
    ASSERT_TRUE(game.tapOn(p.preview()));
    game.wait(100);
    ASSERT_TRUE(game.shown(p.highlight));
    EXPECT_EQ(highlight()->x, seven.x);
    ASSERT_TRUE(tap(8));
    game.wait(200);
    EXPECT_TRUE(cornerOf(7) == eight);
    EXPECT_TRUE(cornerOf(8) == seven);
}

// Counted from the second tap, the preview closes at frame 1 and its wait ends at frame 4. Frames
// 5 and 8 still find the tiles locked, and frame 9 frees them: the later of the two waits decides.
TEST_F(SwapGame, ThePreviewClosedInsideTheLockLeavesTheTilesLockedUntilTheLockEnds) {
    ASSERT_TRUE(tap(1));
    ASSERT_TRUE(tap(2));
    ASSERT_TRUE(game.tapOn("game_previewbtn.png"));
    waitFrames(game, 1);
    ASSERT_TRUE(game.tapOn(p.preview()));
    waitFrames(game, 4);  // the preview's wait is over, the swap's lock is not
    EXPECT_TRUE(tappable(game, "game_menubtn.png"));
    EXPECT_FALSE(tileTakesTaps(1)) << "a tile taken now could be caught between cells";
    waitFrames(game, 3);
    EXPECT_FALSE(tileTakesTaps(1));
    waitFrames(game, 1);
    EXPECT_TRUE(tileTakesTaps(1));
}

TEST_F(SwapGame, TheLockEndingUnderThePreviewWaitsForThePreviewToGo) {
    ASSERT_TRUE(tap(1));
    ASSERT_TRUE(tap(2));
    ASSERT_TRUE(game.tapOn("game_previewbtn.png"));
    // Twelve frames are 400 ms, so the lock ran out at frame 9 under the preview, and its end must
    // not hand the taps back.
    waitFrames(game, 12);
    EXPECT_FALSE(tileTakesTaps(1));
    ASSERT_TRUE(game.tapOn(p.preview()));
    waitFrames(game, 2);
    EXPECT_FALSE(tileTakesTaps(1));
    waitFrames(game, 1);
    EXPECT_TRUE(tileTakesTaps(1));
}

TEST_F(SwapGame, ASwapLandingUnderThePreviewCompletesWithOnlyTheConversationTakingTaps) {
    const std::vector<int> taps = solution(p, 1);
    // Plays all pairs but the last: with six taps, the loop runs for next = 0 and 2 and stops at
    // 4. The 300 ms wait lets each lock end, or the next tap would be ignored.
    for (std::size_t next = 0; next + 2 < taps.size(); next += 2) {
        ASSERT_TRUE(tap(taps[next]));
        ASSERT_TRUE(tap(taps[next + 1]));
        game.wait(300);
    }
    ASSERT_TRUE(tap(taps[taps.size() - 2]));
    ASSERT_TRUE(tap(taps.back()));
    ASSERT_TRUE(game.tapOn("game_previewbtn.png"));
    game.wait(200);

    ASSERT_TRUE(game.shown(p.conversation));
    EXPECT_TRUE(game.shown(p.preview()));
    EXPECT_GT(indexOf(game, p.conversation), indexOf(game, p.preview()));
    EXPECT_GT(indexOf(game, p.character), indexOf(game, p.conversation));
    EXPECT_FALSE(tappable(game, p.preview()));
    EXPECT_FALSE(tappable(game, p.character))
        << "the character lets taps through to the background";
    EXPECT_TRUE(tappable(game, p.conversation));
    EXPECT_EQ(game.row(store::Table::GameOne, "game_1_b"), 1);

    game.wait(500);
    EXPECT_EQ(game.scene(), "game_1_a");
    // The character has no tap handler, so this tap falls through to the conversation beneath it,
    // which leaves for the menu.
    ASSERT_TRUE(game.tapOn(p.character));
    EXPECT_EQ(game.scene(), "game_1_menu");
}

}  // namespace
