#pragma once
// The one writer of what a won level opens: level A opens level B of its case, level B opens
// level C, level C opens the next case, or closes them all after the last. Levels and end
// conversations tell it when a level is won; the case table says at which of those moments a
// case's level C opens the next one.

#include "game/level_kind.h"
#include "game/save_rows.h"
#include "store/progress_store.h"

namespace game {

enum class WinMoment {
    LevelWon,         // the level itself, as it is won
    EndScreenOpened,  // the end conversation that follows it, on entry
};

// The row that winning that level opens.
rows::Row openedByWin(int caseNumber, LevelKind level);

// Writes that row at 1 when this is the moment the table gives for it and it does not read 1
// already.
void recordWin(const store::ProgressStore& progress, int caseNumber, LevelKind level,
               WinMoment moment);

}  // namespace game
