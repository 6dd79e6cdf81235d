// Level A: the frame, the previews, and the tiles and pieces cut from them.

#include <string>
#include <vector>

#include "case_art.h"
#include "catalogue.h"
#include "draw_controls.h"
#include "game/case_table.h"
#include "levels/puzzle/puzzle_layout.h"
#include "palette.h"

namespace assetgen {

using namespace sizes;

namespace {

struct Cut {
    std::string name;
    Box from;  // the piece's place on the screen, where it is cut from the preview
};

// Tile k of a grid puzzle stands at home cell k, counted row by row.
std::vector<Cut> gridCuts(const std::string& prefix, const levels::layout::Grid& grid, Size tile,
                          int count) {
    const std::vector<int>& xs = grid.columnX;
    std::vector<Cut> cuts;
    for (int k = 1; k <= count; ++k) {
        int col = (k - 1) % int(xs.size()), row = (k - 1) / int(xs.size());
        cuts.push_back(
            {prefix + std::to_string(k) + ".png", {xs[col], grid.rowY[row], tile.w, tile.h}});
    }
    return cuts;
}

std::vector<Cut> pieceCuts(const std::string& prefix, const levels::layout::RotationPieces& at) {
    std::vector<Cut> cuts;
    for (size_t k = 0; k < at.size(); ++k)
        cuts.push_back({prefix + std::to_string(k + 1) + ".png",
                        {at[k].x, at[k].y, kRotationPiece.w, kRotationPiece.h}});
    return cuts;
}

void addCuts(Catalogue& out, int caseNumber, const std::vector<Cut>& cuts) {
    for (const Cut& cut : cuts)
        out.add(cut.name, {cut.from.w, cut.from.h}, [caseNumber, from = cut.from](Canvas& c) {
            c.blitFrom(puzzlePreview(caseNumber), from.x, from.y);
        });
}

}  // namespace

void addPuzzlePictures(Catalogue& out) {
    out.add("game_bg.png", kScreen, [](Canvas& c) { drawLevelFrame(c, true); });
    for (const game::CaseDefinition& c : game::playedCases().cases())
        out.add("game_" + std::to_string(c.number) + "_a_preview.png", kScreen,
                [n = c.number](Canvas& canvas) { canvas.blitFrom(puzzlePreview(n), 0, 0); });

    // Swap puzzles
    addCuts(out, 1, gridCuts("game_1_a", levels::layout::kSwapCase1, kSwapTile1, 9));
    addCuts(out, 4, gridCuts("game_4_a", levels::layout::kSwapCase4, kSwapTile4, 16));
    out.add("select.png", kSwapTile1, drawHighlight);
    out.add("select_2.png", kSwapTile4, drawHighlight);

    // Rotation puzzles: the board is the whole picture, the pieces lie on it in a checkerboard.
    addCuts(out, 2, pieceCuts("game_2_a_", levels::layout::kRotationCase2));
    addCuts(out, 5, pieceCuts("game_5_a_", levels::layout::kRotationCase5));
    for (int n : {2, 5}) {
        Box board = puzzleArea(n);
        addCuts(out, n, {{"game_" + std::to_string(n) + "_a_bg.png", board}});
    }

    // Sliding puzzles: tiles 1 to 8 cut from the picture, one shared blank, and a tray beneath.
    addCuts(out, 3, gridCuts("game_3_a", levels::layout::kSlidingCase3, kSlideTile3, 8));
    addCuts(out, 6, gridCuts("game_6_a", levels::layout::kSlidingCase6, kSlideTile6, 8));
    out.add("game_3_a9.png", kSlideTile3, [](Canvas& c) {
        drawBlankTile(c, {0, 0, kSlideTile3.w, kSlideTile3.h});
    });
    for (int n : {3, 6})
        out.add("game_" + std::to_string(n) + "_a_bg.png", kBoard, [n](Canvas& c) {
            c.blitFrom(puzzlePreview(n), kPlayField.x, kPlayField.y);
            Box grid = puzzleArea(n);
            c.roundedRect(grid.x - kPlayField.x, grid.y - kPlayField.y, grid.w, grid.h, 6);
            c.fillWith(palette::kBrown.mix(palette::kInk, 0.3));
        });
}

}  // namespace assetgen
