// The moves of the rotation and sliding puzzles: quarter turns about each piece's own centre,
// taken as they come; only the blank's neighbours slide, and the blank takes no tap.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "puzzle_support.h"

namespace {

using namespace puzzle_support;

TEST(RotationPuzzle, EachTapIsAQuarterTurnAboutThePiecesCentreAndFourBringItBack) {
    for (const char* scene : {"game_2_a", "game_5_a"}) {
        const Puzzle& p = puzzle(scene);
        GameHarness game;
        enter(game, p, 1);
        ASSERT_EQ(arrangementSeen(game, p), 1);
        for (int k = 1; k <= 8; ++k) {
            SCOPED_TRACE(std::string(scene) + " piece " + std::to_string(k));
            engine::Image* image = piece(game, p, k);
            const int start = p.starts[0][k - 1];
            EXPECT_NEAR(image->bounds().x, p.cells[k - 1].x, 1e-9) << "turned in its place";
            EXPECT_NEAR(image->bounds().y, p.cells[k - 1].y, 1e-9);
            // Quick taps, no wait between them: none is lost.
            for (int tap = 1; tap <= 4; ++tap) {
                ASSERT_TRUE(game.tapOn(p.pieces[k - 1]));
                EXPECT_EQ(image->rotation, (start + 90 * tap) % 360);
                EXPECT_NEAR(image->bounds().x, p.cells[k - 1].x, 1e-9);
            }
        }
        waitFrames(game, 6);
        EXPECT_EQ(arrangementSeen(game, p), 1);
        EXPECT_FALSE(game.shown(p.conversation));
    }
}

TEST(RotationPuzzle, LeavingByTheMenuButtonStopsTheCheck) {
    const Puzzle& p = puzzle("game_5_a");
    GameHarness game;
    enter(game, p, 3);
    // All but the last tap; the last one, made after leaving, must not count anywhere.
    const std::vector<int> taps = solution(p, 3);
    for (std::size_t i = 0; i + 1 < taps.size(); ++i)
        ASSERT_TRUE(game.tapOn(p.pieces[taps[i] - 1]));
    ASSERT_TRUE(game.tapOn("game_menubtn.png"));
    EXPECT_EQ(game.scene(), "game_5_menu");
    game.wait(500);  // a check timer left behind would fail the harness
    EXPECT_EQ(game.row(store::Table::GameOne, "game_5_b"), 0);
}

// Arrangement 2: 7 2 5 / 8 1 6 / 3 4 9, the blank home in cell 9.
TEST(SlidingPuzzle, OnlyTheBlanksNeighboursMoveAndTheBlankTakesNoTap) {
    for (const char* scene : {"game_3_a", "game_6_a"}) {
        SCOPED_TRACE(scene);
        const Puzzle& p = puzzle(scene);
        GameHarness game;
        enter(game, p, 2);
        ASSERT_EQ(arrangementSeen(game, p), 2);
        const std::vector<int> start = p.starts[1];

        for (int tile : {7, 2, 5, 8, 1, 3}) {
            ASSERT_TRUE(game.tapOn(p.pieces[tile - 1]));
            EXPECT_EQ(seen(game, p), start) << "tile " << tile << " is not next to the blank";
        }
        EXPECT_FALSE(piece(game, p, 9)->hasTapHandler());
        ASSERT_TRUE(game.tapOn(p.pieces[8]));
        EXPECT_EQ(seen(game, p), start);

        // Tile 4 (cell 8) and tile 6 (cell 6) move; the same tile twice goes there and back.
        std::vector<int> afterFour = start;
        std::swap(afterFour[7], afterFour[8]);
        ASSERT_TRUE(game.tapOn(p.pieces[3]));
        EXPECT_EQ(seen(game, p), afterFour) << "at once, without a slide";
        ASSERT_TRUE(game.tapOn(p.pieces[3]));
        EXPECT_EQ(seen(game, p), start);
        ASSERT_TRUE(game.tapOn(p.pieces[5]));
        std::vector<int> afterSix = start;
        std::swap(afterSix[5], afterSix[8]);
        EXPECT_EQ(seen(game, p), afterSix);

        // Now the blank is in cell 6: its neighbours are cells 3 and 5 and 9.
        ASSERT_TRUE(game.tapOn(p.pieces[3]));
        EXPECT_EQ(seen(game, p), afterSix) << "tile 4 in cell 8 is no longer next to the blank";
        ASSERT_TRUE(game.tapOn(p.pieces[0]));
        std::swap(afterSix[4], afterSix[5]);
        EXPECT_EQ(seen(game, p), afterSix) << "tile 1 from cell 5";
    }
}

// Every (blank, tapped cell) pair: the blank is walked through every cell, and in each of them
// every other cell's tile is tapped. A tile moves exactly when its cell shares an edge with the
// blank's; one that moved goes straight back with a second tap.
TEST(SlidingPuzzle, EveryTileMovesExactlyWhenItsCellSharesAnEdgeWithTheBlanks) {
    // Cells 1 to 9 row by row; written out, not worked out, so a rule that runs round a row's end
    // (cells 3 and 4, 6 and 7) shows.
    const std::map<int, std::set<int>> kNeighbours = {
        {1, {2, 4}},    {2, {1, 3, 5}}, {3, {2, 6}},    {4, {1, 5, 7}}, {5, {2, 4, 6, 8}},
        {6, {3, 5, 9}}, {7, {4, 8}},    {8, {5, 7, 9}}, {9, {6, 8}}};
    // From cell 9, one neighbour at a time, through every other cell.
    const int kBlankWalk[] = {8, 7, 4, 1, 2, 3, 6, 5};
    for (const char* scene : {"game_3_a", "game_6_a"}) {
        const Puzzle& p = puzzle(scene);
        GameHarness game;
        enter(game, p, 2);  // the blank starts home, in cell 9
        std::vector<int> board = p.starts[1];
        auto blankCell = [&board] {
            return static_cast<int>(std::find(board.begin(), board.end(), 9) - board.begin()) + 1;
        };
        auto tapCell = [&](int cell) { return game.tapOn(p.pieces[board[cell - 1] - 1]); };
        for (int step = 0;; ++step) {
            const int blank = blankCell();
            for (int cell = 1; cell <= 9; ++cell) {
                if (cell == blank) continue;
                SCOPED_TRACE(std::string(scene) + ": blank in cell " + std::to_string(blank) +
                             ", cell " + std::to_string(cell) + " tapped");
                const bool moves = kNeighbours.at(blank).count(cell) == 1;
                std::vector<int> after = board;
                if (moves) std::swap(after[cell - 1], after[blank - 1]);
                const int tile = board[cell - 1];
                ASSERT_TRUE(game.tapOn(p.pieces[tile - 1]));
                ASSERT_EQ(seen(game, p), after);
                if (!moves) continue;
                ASSERT_TRUE(game.tapOn(p.pieces[tile - 1]));
                ASSERT_EQ(seen(game, p), board) << "the tile went back";
            }
            if (step == static_cast<int>(std::size(kBlankWalk))) break;
            const int next = kBlankWalk[step];
            ASSERT_TRUE(tapCell(next));
            std::swap(board[next - 1], board[blank - 1]);
            ASSERT_EQ(seen(game, p), board);
        }
        EXPECT_FALSE(game.shown(p.conversation)) << "never solved on the way";
    }
}

}  // namespace
