/*
 * Builds the table and name pairs that identify saved flags, and reads and writes them through the
 * store it is given. Rows that belong to a case have their number looked up in the played cases
 * before the name is made. The first-run list comes from the same builders, and write checks names
 * against that list, so a new kind of row must be added to seedRowsOf as well.
 */
#include "game/save_rows.h"

#include <algorithm>

#include "game/name_check.h"

namespace rows {

namespace {

using game::LevelKind;
using store::Table;

std::string caseName(int caseNumber) {
    // The result is dropped: the call is here for the lookup of the number alone.
    game::playedCases().at(caseNumber);
    return "game_" + std::to_string(caseNumber);
}

}  // namespace

Row sound() { return {Table::GameMenu, "sound"}; }
Row newGame() { return {Table::GameMenu, "new_game"}; }
Row caseOpen(int caseNumber) { return {Table::GameMenu, caseName(caseNumber)}; }
Row allClosed() { return {Table::GameMenu, "end"}; }

Row levelOpen(int caseNumber, LevelKind level) {
    if (level == LevelKind::A) game::unknownName("level A is always open and has no row");
    return {Table::GameOne, caseName(caseNumber) + "_" + game::letterOf(level)};
}

Row intro(int caseNumber) {
    game::playedCases().at(caseNumber);
    return {Table::GameOne, "intro_" + std::to_string(caseNumber)};
}

store::SeedRows seedRowsOf(const game::CaseTable& table) {
    // Comes before any row is built, because the builders look numbers up in playedCases() and not
    // in `table`.
    game::CasesInPlace asked(table);
    std::vector<store::SeedRow> out;
    auto add = [&out](const Row& row, int flag) { out.push_back({row.table, row.name, flag}); };
    add(sound(), 1);
    add(newGame(), 1);
    // The comparison becomes the flag: 1 for case 1, 0 for the others.
    for (const game::CaseDefinition& c : table.cases()) add(caseOpen(c.number), c.number == 1);
    add(allClosed(), 0);
    // Level is the outer loop, so two cases give game_1_b, game_2_b, game_1_c, game_2_c.
    for (LevelKind level : {LevelKind::B, LevelKind::C})
        for (const game::CaseDefinition& c : table.cases()) add(levelOpen(c.number, level), 0);
    for (const game::CaseDefinition& c : table.cases()) add(intro(c.number), 1);
    return out;
}

store::SeedRows seed() { return seedRowsOf(game::playedCases()); }

std::optional<int> read(const store::ProgressStore& progress, const Row& row) {
    return progress.flag(row.table, row.name);
}

bool write(const store::ProgressStore& progress, const Row& row, int value) {
    const store::SeedRows known = seed();
    if (std::none_of(known.begin(), known.end(), [&row](const store::SeedRow& k) {
            return k.table == row.table && k.name == row.name;
        }))
        game::unknownName("the game wrote row " + row.name + ", which no save of its cases has");
    return progress.set(row.table, row.name, value);
}

}  // namespace rows
