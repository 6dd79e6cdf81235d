#pragma once
// Every row of the save file, built here and nowhere else, and the first-run rows of a game of
// the played cases. The names are those stored in the file ("game_4", "game_3_b", "intro_2"); a
// row of a case the played table does not have is a fault of the game (game/name_check.h).

#include <optional>
#include <string>
#include <vector>

#include "game/case_table.h"
#include "game/level_kind.h"
#include "store/progress_store.h"
#include "store/seed.h"

namespace rows {

struct Row {
    store::Table table;
    std::string name;
};

Row sound();
Row newGame();
// The case board's row that shows case N open; case 1's always reads open.
Row caseOpen(int caseNumber);
// Every case closed: the row the last case's win opens.
Row allClosed();
// Opens level B or C of case N; level A is always open and has none.
Row levelOpen(int caseNumber, game::LevelKind level);
// Reads 1 until the case board first opens case N's story.
Row intro(int caseNumber);

// Every row of a fresh save for these cases, in stored order: readers rely on it (the last open
// case wins).
store::SeedRows seedRowsOf(const game::CaseTable& table);
// Those of the played cases.
store::SeedRows seed();

std::optional<int> read(const store::ProgressStore& progress, const Row& row);
bool write(const store::ProgressStore& progress, const Row& row, int value);

}  // namespace rows
