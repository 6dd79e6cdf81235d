#pragma once
// What one run of the game knows of its save file, shared by every ProgressStore of that file
// in this process: the rows last read or written, the rows written in memory that the file does
// not hold yet, whether the file is to be used at all, and which failures have been said.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "store/seed.h"

namespace store {

struct Flag {
    std::string name;
    int value;  // always 0 or 1: rows holding anything else are not handed out
};

// The rows of one table in stored order, with a lookup by name.
class Flags {
  public:
    Flags() = default;
    explicit Flags(std::vector<Flag> rows) : rows_(std::move(rows)) {}

    // The flag of the row `name`, or nothing when no row of that name holds 0 or 1. Where two
    // rows of the same name are stored the later one decides, as readers have always done.
    std::optional<int> find(std::string_view name) const;
    // Sets the last row of that name, or adds one at the end.
    void set(std::string_view name, int value);

    bool empty() const { return rows_.empty(); }
    size_t size() const { return rows_.size(); }
    const Flag& operator[](size_t i) const { return rows_[i]; }
    const Flag& front() const { return rows_.front(); }
    const Flag& back() const { return rows_.back(); }
    std::vector<Flag>::const_iterator begin() const { return rows_.begin(); }
    std::vector<Flag>::const_iterator end() const { return rows_.end(); }

  private:
    std::vector<Flag> rows_;
};

// The seed's rows of `table`.
Flags seedFlags(const SeedRows& seed, Table table);

class RunMemory {
  public:
    // The memory of the save file at `path` for this process, made on first use.
    // made on first use from `seed`.
    static RunMemory& of(const std::string& path, const SeedRows& seed);

    // A new start: the seed's rows, the file taken as writable, nothing said.
    void restart(const SeedRows& seed);

    // Once true, for the rest of the run every read and write stays here.
    bool inMemoryOnly() const { return inMemoryOnly_; }
    void keepInMemoryOnly() { inMemoryOnly_ = true; }

    const Flags& rows(Table table) const { return rows_[tableIndex(table)]; }
    void remember(Table table, Flags rows) { rows_[tableIndex(table)] = std::move(rows); }
    void set(Table table, std::string_view name, int value) {
        rows_[tableIndex(table)].set(name, value);
    }

    // Rows whose latest value the file does not hold yet (a write failed); the next write
    // tries them again, and reads see their value in memory over the file's.
    struct Unsaved {
        Table table;
        std::string name;
        bool operator<(const Unsaved& other) const {
            return std::tie(table, name) < std::tie(other.table, other.name);
        }
    };
    const std::set<Unsaved>& unsaved() const { return unsaved_; }
    void markUnsaved(Table table, std::string_view name) {
        unsaved_.insert({table, std::string(name)});
    }
    // Every row of the seed, as after a reset the file could not take.
    void markAllUnsaved(const SeedRows& seed);
    void allSaved() { unsaved_.clear(); }
    // `rows` as the file holds them, with the unsaved values of this run over them.
    Flags withUnsaved(Table table, Flags rows) const;

    // True the first time a failure of this kind is reported in this run.
    bool firstTime(const std::string& kind) { return said_.insert(kind).second; }
    bool said(const std::string& kind) const { return said_.count(kind) > 0; }

  private:
    RunMemory() = default;

    bool inMemoryOnly_ = false;
    Flags rows_[2];
    std::set<Unsaved> unsaved_;
    std::set<std::string> said_;
};

}  // namespace store
