#pragma once
// The file steps around the save file: whether it is there, a fresh copy of the seed put in place
// so that no kill leaves half a file, and a damaged save moved aside with its journal.

#include <string>

namespace store {

enum class Presence {
    Missing,      // nothing of that name (ENOENT)
    File,         // a regular file
    NotAFile,     // a directory or anything else that cannot be a save
    Unreachable,  // the name cannot be looked up (a folder we may not search, an I/O error)
};

struct Lookup {
    Presence presence;
    std::string why;  // strerror for Unreachable
};

Lookup lookUp(const std::string& path);

// Whether `path` itself is a symbolic link (not what it points to).
bool isLink(const std::string& path);

// The folder a file lies in ("." for a bare name).
std::string folderOf(const std::string& path);

// SQLite's rollback journal beside the save; it belongs to the save and travels with it.
std::string journalOf(const std::string& path);

// Copies `from` to `to` through a temporary file beside `to`, made afresh and never through a
// link: written, synced, renamed into place, and the folder synced, so a kill or power cut
// leaves the old file or the whole new one.
// Returns false and says why in `error` when any step fails; `to` is then left as it was.
bool copyInPlace(const std::string& from, const std::string& to, std::string* error);

// Moves `path` and its journal aside as `path.damaged-N` (and `path.damaged-N-journal`), N one
// more than any copy already there, so no earlier copy is overwritten; of the numbered copies
// the newest few are kept. Returns the new name, or empty (with `error`) when the rename failed
// and `path` is left where it was.
std::string moveAside(const std::string& path, std::string* error);

constexpr int kDamagedCopiesKept = 3;

}  // namespace store
