/*
 * Moves tiles of a 3 x 3 picture into the blank's cell. The constructor lays the tiles out from
 * one of three arrangements, then hands `startPlay` the test for every tile being home. A tap runs
 * `tile_fn`, which asks `check` whether the tile can move and then calls `place` for the tile and
 * for the blank. Only `place` writes `cellOf_`, so recorded cells and pictures change together.
 */
#include "levels/puzzle/sliding_puzzle.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "case/case_names.h"
#include "game/register_family.h"
#include "game/scene_names.h"
#include "game/screen.h"
#include "levels/puzzle/grid_pieces.h"
#include "levels/puzzle/puzzle_frame.h"
#include "levels/puzzle/puzzle_layout.h"

namespace levels {

namespace {

constexpr int kSide = 3;
constexpr int kCells = kSide * kSide;
constexpr int kBlank = kCells;  // the bottom-right tile, never tapped

struct SlidingRow {
    int caseNumber;
    const char* blank;
    const char* board;
    // Needs three columns numbered row by row, since `check` works from kSide and not from the
    // grid.
    layout::Grid grid;
};

const std::vector<SlidingRow> kSlidingPuzzles = {
    {3, "game_3_a9.png", "game_3_a_bg.png", layout::kSlidingCase3},
    // Case 6 draws its blank with case 3's picture.
    {6, "game_3_a9.png", "game_6_a_bg.png", layout::kSlidingCase6},
};

// The tile that starts in each cell, row by row from the top left; 9 is the blank.
constexpr std::array<std::array<int, kCells>, 3> kArrangements = {{
    {5, 4, 1, 8, 9, 7, 2, 3, 6},
    {7, 2, 5, 8, 1, 6, 3, 4, 9},
    {1, 9, 7, 2, 3, 5, 8, 4, 6},
}};

constexpr double kBoardX = 42;
constexpr double kBoardY = 42;

class SlidingPuzzle : public PuzzleFrame {
  public:
    SlidingPuzzle(engine::Engine& engine, const SlidingRow& row)
        : PuzzleFrame(engine, row.caseNumber), row_(row) {
        addBackground();
        image(row.board, kBoardX, kBoardY);
        addMenuButton();
        addPreviewButton();
        const std::string prefix = cases::caseScene(row.caseNumber, "a");
        for (int t = 1; t < kBlank; ++t)
            tiles_[t - 1] =
                addControl(prefix + std::to_string(t) + ".png", 0, 0, [this, t] { tile_fn(t); });
        tiles_[kBlank - 1] = image(row.blank, 0, 0);
        addPreviewAndConversation(Conversation::OverPreview);

        // A slide never changes whether the count of out-of-order pairs, blank left out, is even,
        // so an arrangement must start even to be solvable. The first has 14.
        const auto& start = kArrangements[freshRandom().between(1, 3) - 1];
        for (int cell = 1; cell <= kCells; ++cell) place(start[cell - 1], cell);
        startPlay([this] { return allHome(row_.grid, tiles_); });
    }

  private:
    void place(int tile, int cell) {
        cellOf_[tile - 1] = cell;
        placeOn(*tiles_[tile - 1], row_.grid, cell);
    }

    // Whether `cell` shares an edge with the blank's cell.
    bool check(int cell) const {
        const int blank = cellOf_[kBlank - 1] - 1;
        const int c = cell - 1;
        // Cells 3 and 4 follow each other but do not touch: their zero-based numbers 2 and 3 give
        // 1 row and 2 columns.
        const int rows = std::abs(c / kSide - blank / kSide);
        const int columns = std::abs(c % kSide - blank % kSide);
        return rows + columns == 1;
    }

    void tile_fn(int tile) {
        // Kept in a local because the first `place` overwrites the tile's entry, and the blank
        // needs the old cell.
        const int cell = cellOf_[tile - 1];
        if (!check(cell)) return;
        place(tile, cellOf_[kBlank - 1]);
        place(kBlank, cell);
    }

    const SlidingRow row_;
    std::array<std::shared_ptr<engine::Image>, kCells> tiles_;
    std::array<int, kCells> cellOf_{};
};

}  // namespace

void registerSlidingPuzzles(engine::SceneRegistry& registry) {
    app::registerLevelFamily<SlidingPuzzle>(registry, kSlidingPuzzles, LevelKind::A);
}

}  // namespace levels
