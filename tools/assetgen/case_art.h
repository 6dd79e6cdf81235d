#pragma once
// Pictures drawn once and shared: each case's puzzle preview, from which the tiles, pieces and
// boards are cut, and the frame every level screen lies in.

#include "canvas.h"
#include "sizes.h"

namespace assetgen {

// Where the case's level A picture lies on the screen (the part the pieces are cut from).
Box puzzleArea(int caseNumber);

// The full-screen preview of case n's level A, drawn on first use (safe from any thread).
const Canvas& puzzlePreview(int caseNumber);

// The level frame: a border round the play field; `openMiddle` leaves the play field clear.
void drawLevelFrame(Canvas& c, bool openMiddle);

// The tile that stands for the gap of the sliding puzzles.
void drawBlankTile(const Canvas& c, Box box);

}  // namespace assetgen
