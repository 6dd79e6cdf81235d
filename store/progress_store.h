#pragma once
// The player's progress and sound setting, kept in a small SQLite file in the documents folder.
// Every access opens the file, runs one statement and closes it again, so no connection ever
// outlives a screen.

#include <functional>
#include <string>
#include <vector>

#include "store/seed.h"

namespace store {

struct Flag {
    std::string name;
    int value;  // always 0 or 1: rows holding anything else are not handed out
};

class ProgressStore {
  public:
    using Say = std::function<void(const std::string&)>;

    static constexpr const char* kFileName = "brennik.sqlite";
    static constexpr const char* kDamagedSuffix = ".damaged";

    ProgressStore(std::string documentsDir, std::string resourceDir, Say say);

    // Copies the seed into place unless a readable save is already there.
    void makeSureOfWorkingCopy() const;

    // Puts every row back to its seed value, with `new_game` at 1. Returns false (and does
    // nothing) when there was no working copy to reset.
    bool reset() const;

    // The rows of `table` in stored order; rows whose flag is not exactly 0 or 1 are left out.
    std::vector<Flag> read(Table table) const;

    void set(Table table, const std::string& row, int value) const;

    std::string workingCopyPath() const;
    std::string seedPath() const;

  private:
    bool workingCopyOpens() const;
    bool workingCopyIsReadableSave() const;
    void copySeed() const;
    void moveDamagedCopyAside() const;

    std::string documentsDir_;
    std::string resourceDir_;
    Say say_;
};

}  // namespace store
