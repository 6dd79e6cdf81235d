#pragma once
// The player's progress and sound setting, kept in a small SQLite file in the documents folder.
// Every access opens the file, runs one statement and closes it again, so no connection ever
// outlives a screen. When the file cannot be used at all (no folder for it, a read-only folder
// or file, a full disk at start-up, another program holding it) the run goes on with its
// progress kept in memory, and says once that it will not be kept. A write that fails during
// the run (a lock held too long, a disk filled) is said once and tried again with the next one,
// so saving comes back when the cause has gone.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/run_memory.h"
#include "store/seed.h"

namespace store {

// A row whose flag is neither 0 nor 1, and what it holds, as a message says it.
struct OddFlag {
    std::string name;
    std::string value;
};

class ProgressStore {
  public:
    using Say = std::function<void(const std::string&)>;
    // Told after each finished change to the save file, for platforms that must copy the
    // documents folder to lasting storage themselves (a browser).
    using Written = std::function<void()>;

    static constexpr const char* kFileName = "brennik.sqlite";

    // `seed`: every row of a fresh save, the rows this store knows.
    ProgressStore(std::string documentsDir, std::string resourceDir, SeedRows seed, Say say,
                  Written written = {});

    // The start-up check. Seeds the save only when there is none; rolls back what a kill left
    // half written; moves a damaged save aside (never deleting it) and seeds afresh; adds back
    // rows a readable save lacks, with their seed values; leaves anything it cannot open alone.
    void makeSureOfWorkingCopy() const;

    // Puts every row back to its seed value, with `new_game` at 1, through SQLite under its own
    // lock, so another copy of the game at work on the file loses nothing. Returns false (and
    // does nothing) when there was no working copy to reset.
    bool reset() const;

    // The rows of `table` in stored order; rows whose flag is not exactly 0 or 1 are left out.
    // When the file cannot be read, what this run last knew of it (at worst the seed's rows).
    // Case 1 is always open: nothing ever locks it.
    Flags read(Table table) const;
    // One row's flag, or nothing when the table has no such row.
    std::optional<int> flag(Table table, const std::string& row) const;

    // Writes one row, adding it back if the save has lost it, with every earlier row the file
    // could not take. False when the file could not be written; the value then holds in memory
    // and goes to the file with the next write that lands.
    bool set(Table table, const std::string& row, int value) const;

    std::string workingCopyPath() const;
    std::string seedPath() const;

  private:
    enum class Check { Sound, Seed, Alone };
    Check checkExisting(std::string* damage) const;
    bool seedWorkingCopy() const;
    bool writeRow(Table table, const std::string& row, int value) const;
    // Writes every row of this run the file does not hold yet; empty when done, else why not.
    std::string saveUnsaved() const;
    // The seed put in place of the file's rows; empty when done, else why not.
    std::string resetFile() const;
    void refuseLinkedJournal() const;
    void written() const;
    void keepInMemory(const std::string& why) const;
    void complain(const std::string& kind, const std::string& message) const;
    void sayOddFlags(Table table, const std::vector<OddFlag>& odd) const;
    RunMemory& memory() const { return RunMemory::of(workingCopyPath(), seed_); }

    std::string documentsDir_;
    std::string resourceDir_;
    SeedRows seed_;
    Say say_;
    Written written_;
};

}  // namespace store
