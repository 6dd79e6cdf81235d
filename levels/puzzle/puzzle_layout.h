#pragma once
// Where the pieces of the picture puzzles lie on the screen when they are home. The game lays the
// pieces out from these places and the art generator cuts each piece from the case's preview
// picture at the same place, so a solved puzzle shows the preview exactly. Data only: the
// generator includes it without the rest of the game.

#include <array>
#include <cstddef>
#include <vector>

namespace levels::layout {

struct Corner {
    int x;
    int y;
};

// Swap and sliding puzzles: the left edges of the columns and the top edges of the rows; cell k
// is counted row by row from the top left.
struct Grid {
    std::vector<int> columnX;
    std::vector<int> rowY;

    int cells() const { return static_cast<int>(columnX.size() * rowY.size()); }
    // The top-left corner of cell k, 1 to cells().
    Corner corner(int cell) const {
        const std::size_t k = static_cast<std::size_t>(cell - 1);
        return {columnX[k % columnX.size()], rowY[k / columnX.size()]};
    }
};

inline const Grid kSwapCase1{{43, 334, 625}, {44, 204, 364}};
inline const Grid kSwapCase4{{44, 262, 480, 698}, {44, 164, 284, 404}};
inline const Grid kSlidingCase3{{261, 407, 552}, {65, 211, 357}};
inline const Grid kSlidingCase6{{259, 406, 553}, {64, 211, 358}};

// Rotation puzzles: top-left corners of the eight pieces, three across the top, two set between
// the columns, three across the bottom.
using RotationPieces = std::array<Corner, 8>;
inline const RotationPieces kRotationCase2{
    {{150, 84}, {416, 84}, {682, 84}, {283, 217}, {549, 217}, {150, 351}, {416, 351}, {682, 351}}};
inline const RotationPieces kRotationCase5{
    {{147, 84}, {413, 84}, {680, 84}, {281, 218}, {547, 217}, {147, 350}, {413, 352}, {680, 350}}};

}  // namespace levels::layout
