// The moves of the rotation and sliding puzzles: quarter turns about each piece's own centre,
// taken as they come; only the blank's neighbours slide, and the blank takes no tap.

#include <gtest/gtest.h>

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

}  // namespace
