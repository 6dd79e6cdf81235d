/*
 * Holds, for each save path, the flags of both tables in memory and a set of rows still owed to
 * the file. A restart fills the flags from the seed and empties that set; withUnsaved later lays
 * the owed values over rows its caller supplies.
 */
#include "store/run_memory.h"

#include <map>
#include <memory>

namespace store {

std::optional<int> Flags::find(std::string_view name) const {
    // Scans from the back so that, with rows a=0 then a=1, the answer is 1; set scans the same way
    // and so changes the row that find reads.
    for (auto it = rows_.rbegin(); it != rows_.rend(); ++it)
        if (it->name == name) return it->value;
    return std::nullopt;
}

void Flags::set(std::string_view name, int value) {
    for (auto it = rows_.rbegin(); it != rows_.rend(); ++it)
        if (it->name == name) {
            it->value = value;
            return;
        }
    rows_.push_back({std::string(name), value});
}

Flags seedFlags(const SeedRows& seed, Table table) {
    std::vector<Flag> rows;
    for (const SeedRow& row : seed)
        if (row.table == table) rows.push_back({row.name, row.flag});
    return Flags(std::move(rows));
}

RunMemory& RunMemory::of(const std::string& path, const SeedRows& seed) {
    // One thread runs the game; the map only grows by one entry per save file.
    static std::map<std::string, std::unique_ptr<RunMemory>> memories;
    // A path not seen before gets a null entry here, which the check below fills. For a known path
    // the seed is ignored.
    auto& memory = memories[path];
    if (!memory) {
        memory.reset(new RunMemory());
        memory->restart(seed);
    }
    return *memory;
}

void RunMemory::restart(const SeedRows& seed) {
    inMemoryOnly_ = false;
    for (Table table : kTables) rows_[tableIndex(table)] = seedFlags(seed, table);
    unsaved_.clear();
    said_.clear();
}

void RunMemory::markAllUnsaved(const SeedRows& seed) {
    for (const SeedRow& row : seed) markUnsaved(row.table, row.name);
}

Flags RunMemory::withUnsaved(Table table, Flags rows) const {
    // A marked name with no row in memory is skipped, so the caller's own value for it stays.
    for (const Unsaved& row : unsaved_)
        if (row.table == table)
            if (const auto value = rows_[tableIndex(table)].find(row.name))
                rows.set(row.name, *value);
    return rows;
}

}  // namespace store
