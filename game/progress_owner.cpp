/*
 * Turns a win into at most one saved flag. recordWin first asks writesAt whether this moment
 * counts, then takes the row from openedByWin and writes it through the rows functions. Nothing is
 * kept between calls, so both moments of one win can be reported in turn.
 */
#include "game/progress_owner.h"

#include "game/case_table.h"

namespace game {

namespace {

bool writesAt(int caseNumber, LevelKind level, WinMoment moment) {
    switch (level) {
        case LevelKind::A:
            return moment == WinMoment::LevelWon;
        case LevelKind::B:
            return moment == WinMoment::EndScreenOpened;
        case LevelKind::C:
            break;
    }
    // Only level C gets here; A and B have fixed moments, while C's depends on its case.
    switch (playedCases().at(caseNumber).nextCaseOpens) {
        case NextCaseOpens::OnWin:
            return moment == WinMoment::LevelWon;
        case NextCaseOpens::OnEndScreen:
            return moment == WinMoment::EndScreenOpened;
        case NextCaseOpens::OnWinAndEndScreen:
            return true;
    }
    return false;
}

}  // namespace

rows::Row openedByWin(int caseNumber, LevelKind level) {
    switch (level) {
        case LevelKind::A:
            return rows::levelOpen(caseNumber, LevelKind::B);
        case LevelKind::B:
            return rows::levelOpen(caseNumber, LevelKind::C);
        case LevelKind::C:
            break;
    }
    return playedCases().isLast(caseNumber) ? rows::allClosed() : rows::caseOpen(caseNumber + 1);
}

void recordWin(const store::ProgressStore& progress, int caseNumber, LevelKind level,
               WinMoment moment) {
    if (!writesAt(caseNumber, level, moment)) return;
    const rows::Row row = openedByWin(caseNumber, level);
    // A missing row also differs from 1, so it is written too; a repeated win writes nothing.
    if (rows::read(progress, row) != 1) rows::write(progress, row, 1);
}

}  // namespace game
