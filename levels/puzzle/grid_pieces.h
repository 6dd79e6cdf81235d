#pragma once
// Pieces laid on a puzzle grid (swap and sliding puzzles): each piece's home is the cell of its
// own number.

#include <cstddef>
#include <memory>

#include "engine/display.h"
#include "levels/puzzle/puzzle_layout.h"

namespace levels {

// Puts the piece's top-left corner on the cell's.
inline void placeOn(engine::Image& piece, const layout::Grid& grid, int cell) {
    const layout::Corner at = grid.corner(cell);
    piece.x = at.x;
    piece.y = at.y;
}

// Whether piece k (counted from 1) lies exactly on cell k, for every piece.
template <typename Pieces>
bool allHome(const layout::Grid& grid, const Pieces& pieces) {
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const layout::Corner home = grid.corner(static_cast<int>(k) + 1);
        if (pieces[k]->x != home.x || pieces[k]->y != home.y) return false;
    }
    return true;
}

}  // namespace levels
