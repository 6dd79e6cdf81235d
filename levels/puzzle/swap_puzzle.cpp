/*
 * Lets two tapped tiles trade places. The first tap stores its tile in `selection_` and moves the
 * highlight to it; the second slides both tiles to each other's corner and locks the controls
 * until the slide is over. No table of cells is kept: the pictures' own x and y say where each
 * tile is for the next swap, and the win test is given the same pictures.
 */
#include "levels/puzzle/swap_puzzle.h"

#include <array>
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

// Each arrangement must name every tile from 1 to `grid.cells()` once. Unlike in a sliding puzzle,
// any such order can be solved by swaps.
struct SwapRow {
    int caseNumber;
    layout::Grid grid;  // as many rows as columns
    const char* highlight;
    // The tile that starts in each cell, row by row from the top left.
    std::array<std::vector<int>, 3> arrangements;
};

const std::vector<SwapRow> kSwapPuzzles = {
    {1,
     layout::kSwapCase1,
     "select.png",
     {{{3, 9, 7, 8, 4, 1, 2, 6, 5}, {4, 8, 5, 2, 6, 3, 1, 7, 9}, {5, 7, 1, 3, 2, 9, 4, 8, 6}}}},
    {4,
     layout::kSwapCase4,
     "select_2.png",
     {{{8, 3, 11, 16, 15, 5, 7, 13, 1, 4, 2, 10, 6, 9, 12, 14},
       {14, 4, 10, 1, 12, 7, 5, 16, 9, 2, 11, 8, 3, 13, 6, 15},
       {3, 7, 16, 13, 1, 11, 5, 9, 2, 10, 4, 6, 14, 8, 12, 15}}}},
};

constexpr std::int64_t kSlideMs = 200;
// Longer than the slide by 100 ms, so that no tap reads a corner from a tile still on its way and
// sends its partner off the grid.
constexpr std::int64_t kLockMs = 300;

class SwapPuzzle : public PuzzleFrame {
  public:
    SwapPuzzle(engine::Engine& engine, const SwapRow& row)
        : PuzzleFrame(engine, row.caseNumber), row_(row) {
        addBackground();
        addMenuButton();
        addPreviewButton();
        const int cells = row.grid.cells();
        for (int k = 1; k <= cells; ++k) {
            const std::string file =
                cases::caseScene(row.caseNumber, "a") + std::to_string(k) + ".png";
            tiles_.push_back(addControl(file, 0, 0, [this, k] { tile_fn(k); }));
        }
        mark_ = addHighlight(row.highlight);
        addPreviewAndConversation(Conversation::OverPreview);

        const std::vector<int>& start = row.arrangements[freshRandom().between(1, 3) - 1];
        for (int cell = 1; cell <= cells; ++cell)
            placeOn(*tiles_[start[cell - 1] - 1], row.grid, cell);
        startPlay([this] { return allHome(row_.grid, tiles_); });
    }

  private:
    void tile_fn(int tile) { swap(tile); }

    // A pair is any two taps, the same tile twice included: that one trades places with itself.
    void swap(int tile) {
        if (completed()) return;
        // `count_` is 0 or 1 here and goes back to 0 after a pair, so the index stays within the
        // two entries.
        selection_[count_++] = tiles_[tile - 1];
        show(*mark_);
        mark_->x = selection_[0]->x;
        mark_->y = selection_[0]->y;
        if (count_ < 2) return;

        // Both corners are read before either slide starts, because a slide changes them.
        const double firstX = selection_[0]->x, firstY = selection_[0]->y;
        const double secondX = selection_[1]->x, secondY = selection_[1]->y;
        slide(selection_[0], secondX, secondY);
        slide(selection_[1], firstX, firstY);
        count_ = 0;
        hide(*mark_);
        hold(Lock::Controls);
        after(kLockMs, [this] { release(Lock::Controls); });
    }

    void slide(const std::shared_ptr<engine::Image>& tile, double x, double y) {
        engine::TweenTo to;
        to.timeMs = kSlideMs;
        to.x = x;
        to.y = y;
        tween(tile, to);
    }

    const SwapRow row_;
    std::vector<std::shared_ptr<engine::Image>> tiles_;
    std::shared_ptr<engine::Image> mark_;  // the selection highlight
    // Old tiles stay here after a swap; `count_` alone says which entries are current.
    std::array<std::shared_ptr<engine::Image>, 2> selection_;
    int count_ = 0;
};

}  // namespace

void registerSwapPuzzles(engine::SceneRegistry& registry) {
    app::registerLevelFamily<SwapPuzzle>(registry, kSwapPuzzles, LevelKind::A);
}

}  // namespace levels
