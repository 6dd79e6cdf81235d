#pragma once
// The save file's tables, rows and first-run values, in the order they are stored.

#include <cstddef>
#include <string>
#include <vector>

namespace store {

enum class Table { GameMenu, GameOne };

// Both tables; `tableIndex` gives each one's place, for what is kept one entry a table.
inline constexpr Table kTables[] = {Table::GameMenu, Table::GameOne};
constexpr std::size_t tableIndex(Table table) { return table == Table::GameMenu ? 0 : 1; }

// The only table names that ever reach a statement.
const char* tableName(Table table);

struct SeedRow {
    Table table;
    std::string name;
    int flag;
};

// Every row of a fresh save, in stored order: readers rely on it (the last open case wins). The
// game makes them from its cases (game/save_rows.h); the store keeps whatever rows it is given.
using SeedRows = std::vector<SeedRow>;

// Writes a fresh save file of `rows` at `path` (replacing any file there). Returns false on
// failure.
bool writeSeedFile(const std::string& path, const SeedRows& rows, std::string* error = nullptr);

}  // namespace store
