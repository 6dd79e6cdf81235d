#include "store/progress_store.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>

#include "store/save_files.h"
#include "store/statement.h"

namespace store {

namespace {

// Enough for the journal and the pages of one update.
constexpr unsigned long long kRoomForAWrite = 64 * 1024;

std::string joinPath(const std::string& dir, const std::string& name) {
    if (dir.empty() || dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

// Whether a write could land: the file and its folder writable and some room on the disk.
// Asked at start-up so the player hears at once that progress will not be kept.
std::string whyNotWritable(const Connection& db, const std::string& path) {
    if (db.readOnly()) return "the save file is read-only";
    if (::access(folderOf(path).c_str(), W_OK) != 0) return "its folder is read-only";
    struct statvfs disk {};
    if (::statvfs(folderOf(path).c_str(), &disk) == 0) {
        const unsigned long long blocks = ::geteuid() == 0 ? disk.f_bfree : disk.f_bavail;
        if (blocks * disk.f_frsize < kRoomForAWrite) return "the disk is full";
    }
    return "";
}

struct ReadFailure {
    Trouble trouble;
    std::string why;
};

// A flag that is neither 0 nor 1, as it reads in a message.
std::string oddValue(sqlite3_stmt* query, int column) {
    switch (sqlite3_column_type(query, column)) {
        case SQLITE_NULL:
            return "nothing (NULL)";
        case SQLITE_BLOB:
            return "a blob of " + std::to_string(sqlite3_column_bytes(query, column)) + " bytes";
        case SQLITE_TEXT: {
            // Only its start: the message is a pointer to the row, not a copy of it.
            std::string text = reinterpret_cast<const char*>(sqlite3_column_text(query, column));
            if (text.size() > 20) text = text.substr(0, 20) + "...";
            return "the text '" + text + "'";
        }
        default:
            return "the number " +
                   std::string(reinterpret_cast<const char*>(sqlite3_column_text(query, column)));
    }
}

// Reads `name` and `flag` of every row of `table` in stored order. `present` gets every name,
// whatever its flag holds; `rows` only the flags of exactly 0 or 1, `odd` the others. Nothing
// when all was read.
std::optional<ReadFailure> readRows(Statement& query, std::vector<Flag>* rows,
                                    std::vector<std::string>* present, std::vector<OddFlag>* odd) {
    if (query.failed()) return ReadFailure{query.trouble(), query.message()};
    int nameColumn = -1;
    int flagColumn = -1;
    for (int c = 0; c < query.columnCount(); ++c) {
        if (query.columnName(c) == "name") nameColumn = c;
        if (query.columnName(c) == "flag") flagColumn = c;
    }
    if (nameColumn < 0 || flagColumn < 0) return ReadFailure{Trouble::Damaged, "columns missing"};
    while (query.nextRow()) {
        const unsigned char* name = sqlite3_column_text(query.get(), nameColumn);
        if (!name) continue;
        const std::string text = reinterpret_cast<const char*>(name);
        if (present) present->push_back(text);
        // The screens compare with the numbers 0 and 1: a text "1" or a 2 decides nothing.
        const bool integer = sqlite3_column_type(query.get(), flagColumn) == SQLITE_INTEGER;
        const sqlite3_int64 value = integer ? sqlite3_column_int64(query.get(), flagColumn) : -1;
        if (value == 0 || value == 1)
            rows->push_back({text, static_cast<int>(value)});
        else
            odd->push_back({text, oddValue(query.get(), flagColumn)});
    }
    if (query.failed()) return ReadFailure{query.trouble(), query.message()};
    return std::nullopt;
}

std::string selectAll(Table table) { return std::string("SELECT * FROM ") + tableName(table); }
std::string insertRow(Table table) {
    return std::string("INSERT INTO ") + tableName(table) + " (name, flag) VALUES (?, ?)";
}

// Adds `rows` in one transaction; empty when done, else why not.
std::string addRows(Connection& db, const std::vector<SeedRow>& rows) {
    return db.inOneTransaction([&]() -> std::string {
        for (const SeedRow& row : rows) {
            Statement add(db, insertRow(row.table));
            if (!add.bind(1, row.name).bind(2, row.flag).run()) return add.message();
        }
        return "";
    });
}

// Puts the seed's pages into the open save through SQLite, under its own lock: another copy's
// live journal is never removed, and a kill midway is rolled back at the next open. Empty when
// done; else why not, with `damaged` set when the save is no database to copy into.
std::string copySeedInto(Connection& db, const std::string& seedPath, bool* damaged) {
    Connection seed(seedPath, Connection::Access::ReadOnly);
    if (!seed.ok()) return "cannot open the seed " + seedPath + ": " + seed.message();
    sqlite3_backup* backup = sqlite3_backup_init(db.get(), "main", seed.get(), "main");
    if (!backup) return db.message();
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped == SQLITE_DONE && finished == SQLITE_OK) return "";
    const int code = stepped == SQLITE_DONE ? finished : stepped;
    *damaged = (code & 0xff) == SQLITE_NOTADB || (code & 0xff) == SQLITE_CORRUPT;
    return sqlite3_errstr(code);
}

// Nothing ever locks case 1, so no save, however damaged, leaves the board without it.
Flags withCaseOne(Table table, Flags rows) {
    if (table == Table::GameMenu && rows.find("game_1") != 1) rows.set("game_1", 1);
    return rows;
}

}  // namespace

ProgressStore::ProgressStore(std::string documentsDir, std::string resourceDir, SeedRows seed,
                             Say say, Written written)
    : documentsDir_(std::move(documentsDir)),
      resourceDir_(std::move(resourceDir)),
      seed_(std::move(seed)),
      say_(std::move(say)),
      written_(std::move(written)) {}

void ProgressStore::written() const {
    if (written_) written_();
}

std::string ProgressStore::workingCopyPath() const { return joinPath(documentsDir_, kFileName); }
std::string ProgressStore::seedPath() const { return joinPath(resourceDir_, kFileName); }

void ProgressStore::complain(const std::string& kind, const std::string& message) const {
    if (memory().firstTime(kind)) std::cerr << message << "\n";
}

void ProgressStore::sayOddFlags(Table table, const std::vector<OddFlag>& odd) const {
    for (const OddFlag& row : odd)
        complain(std::string("odd flag ") + tableName(table) + " " + row.name,
                 "row " + row.name + " of " + tableName(table) + " in the save file holds " +
                     row.value + ", neither 0 nor 1; the game reads it as if it were not there");
}

void ProgressStore::keepInMemory(const std::string& why) const {
    RunMemory& run = memory();
    if (run.inMemoryOnly()) return;
    run.keepInMemoryOnly();
    std::cerr << "save file " << workingCopyPath() << ": " << why
              << "; the game goes on, but progress will not be kept after this run\n";
}

// Opens the save read-write, so SQLite rolls back what a killed write left in its journal,
// and waits out another process's lock. Only a file that is not a database, is corrupt, or
// lacks the tables the game reads asks to be replaced.
ProgressStore::Check ProgressStore::checkExisting(std::string* damage) const {
    RunMemory& run = memory();
    const std::string path = workingCopyPath();
    Connection db(path);
    if (!db.ok()) {
        std::cerr << "cannot open the save file " << path << " (" << db.message()
                  << "); leaving it as it is\n";
        keepInMemory("it cannot be opened");
        return Check::Alone;
    }
    std::vector<std::string> present[2];
    Flags tables[2];
    for (Table table : kTables) {
        const std::size_t t = tableIndex(table);
        Statement query(db, std::string("SELECT name, flag FROM ") + tableName(table));
        std::vector<Flag> rows;
        std::vector<OddFlag> odd;
        const auto failure = readRows(query, &rows, &present[t], &odd);
        sayOddFlags(table, odd);
        if (failure) {
            const std::string& why = failure->why;
            if (failure->trouble == Trouble::Damaged) {
                *damage = why;
                return Check::Seed;
            }
            if (failure->trouble == Trouble::Busy) {
                // The file is sound, but held for longer than a write takes: waiting again at
                // every read and write would stall each screen, so this run keeps to memory.
                std::cerr << "the save file " << path << " is held by another program (" << why
                          << "); going on without reading it\n";
                keepInMemory("another program holds it");
                return Check::Alone;
            }
            std::cerr << "cannot read the save file " << path << " (" << why
                      << "); leaving it as it is\n";
            keepInMemory("it cannot be read");
            return Check::Alone;
        }
        tables[t] = Flags(std::move(rows));
    }

    // Rows a readable save has lost come back with their first-run values; rows that are
    // there are never touched.
    std::vector<SeedRow> lost;
    for (const SeedRow& row : seed_) {
        const auto& names = present[tableIndex(row.table)];
        if (std::find(names.begin(), names.end(), row.name) == names.end()) lost.push_back(row);
    }
    for (const SeedRow& row : lost) tables[tableIndex(row.table)].set(row.name, row.flag);
    for (Table table : kTables) run.remember(table, tables[tableIndex(table)]);

    const std::string notWritable = whyNotWritable(db, path);
    if (!notWritable.empty()) {
        keepInMemory(notWritable);
        return Check::Sound;
    }
    if (lost.empty()) return Check::Sound;
    const std::string notAdded = addRows(db, lost);
    if (!notAdded.empty()) {
        keepInMemory("cannot add back the rows it lacks (" + notAdded + ")");
        return Check::Sound;
    }
    written();
    std::cerr << "the save file " << path << " lacked " << lost.size()
              << " rows; added back with their first-run values\n";
    return Check::Sound;
}

bool ProgressStore::seedWorkingCopy() const {
    std::string error;
    if (copyInPlace(seedPath(), workingCopyPath(), &error)) {
        written();
        return true;
    }
    keepInMemory("cannot make a fresh save file (" + error + ")");
    return false;
}

void ProgressStore::makeSureOfWorkingCopy() const {
    RunMemory& run = memory();
    run.restart(seed_);
    const std::string path = workingCopyPath();
    if (documentsDir_.empty()) {
        // A bare name would put the save in whatever folder the game was started from.
        keepInMemory("there is no folder to keep it in");
        return;
    }
    const Lookup found = lookUp(path);
    if (found.presence == Presence::Unreachable) {
        std::cerr << "cannot look up the save file " << path << " (" << found.why
                  << "); leaving it as it is\n";
        keepInMemory("it cannot be reached");
        return;
    }
    refuseLinkedJournal();
    std::string damage = "not a file";
    if (found.presence == Presence::File) {
        const Check check = checkExisting(&damage);
        if (check != Check::Seed) {
            say_("File already there");
            return;
        }
    }
    if (found.presence != Presence::Missing) {
        std::string error;
        const std::string aside = moveAside(path, &error);
        if (aside.empty()) {
            std::cerr << "the save file " << path << " is damaged (" << damage
                      << ") and cannot be moved aside (" << error << "); leaving it as it is\n";
            keepInMemory("it is damaged");
            say_("File already there");
            return;
        }
        std::cerr << "the save file " << path << " is damaged (" << damage << "); kept as " << aside
                  << ", starting from a fresh one\n";
    } else if (lookUp(journalOf(path)).presence != Presence::Missing) {
        // A journal without its save would be rolled back onto the fresh copy.
        std::string error;
        const std::string aside = moveAside(path, &error);
        std::cerr << "a journal was left without its save file; "
                  << (aside.empty() ? "cannot move it aside (" + error + ")"
                                    : "kept as " + journalOf(aside))
                  << "\n";
        if (aside.empty()) {
            keepInMemory("a journal without its save is in the way");
            say_("File not there");
            return;
        }
    }
    say_("File not there");
    if (!seedWorkingCopy()) return;
    if (checkExisting(&damage) == Check::Seed)
        keepInMemory("the fresh copy of " + seedPath() + " is not a usable save (" + damage + ")");
}

void ProgressStore::refuseLinkedJournal() const {
    const std::string journal = journalOf(workingCopyPath());
    if (!isLink(journal)) return;
    // SQLite makes its journal as a plain file: a link is not one, and reading the save
    // through it fails. Removing the link leaves whatever it points to alone.
    std::error_code ec;
    const auto target = std::filesystem::read_symlink(journal, ec);
    const bool removed = ::unlink(journal.c_str()) == 0;
    std::cerr << "the save's journal " << journal << " is a symbolic link (to " << target.string()
              << "), not one the game made; "
              << (removed ? "the link is removed, its target left alone" : "it cannot be removed")
              << "\n";
}

bool ProgressStore::reset() const {
    RunMemory& run = memory();
    const std::string path = workingCopyPath();
    if (run.inMemoryOnly()) {
        std::cerr << "progress is kept in memory only; the reset holds for this run and the save "
                     "file is left as it is\n";
    } else if (lookUp(path).presence != Presence::File) {
        // Nothing to reset, unless the run holds progress the file could not take.
        if (run.unsaved().empty()) return false;
        run.markAllUnsaved(seed_);
    } else {
        say_("deleted");
        say_("File not there");
        const std::string why = resetFile();
        if (why.empty()) {
            say_("copied");
            run.allSaved();
        } else {
            complain("reset", "cannot reset the save file " + path + " (" + why +
                                  "); the fresh start is kept in memory and saved with the next "
                                  "change that can be");
            run.markAllUnsaved(seed_);
        }
    }
    for (Table table : kTables) run.remember(table, seedFlags(seed_, table));
    set(Table::GameMenu, "new_game", 1);
    return true;
}

std::string ProgressStore::resetFile() const {
    const std::string path = workingCopyPath();
    bool damaged = false;
    std::string why;
    {
        Connection db(path);
        why = db.ok() ? copySeedInto(db, seedPath(), &damaged) : db.message();
    }
    if (why.empty()) {
        written();
        return "";
    }
    if (!damaged) return why;
    // A file that is no database has no journal another copy could be using: it is replaced
    // whole, and a journal left beside it would be rolled back onto the fresh copy.
    ::unlink(journalOf(path).c_str());
    std::string error;
    if (!copyInPlace(seedPath(), path, &error)) return error;
    written();
    return "";
}

Flags ProgressStore::read(Table table) const {
    RunMemory& run = memory();
    if (run.inMemoryOnly()) return withCaseOne(table, run.rows(table));
    Connection db(workingCopyPath());
    Statement query(db, selectAll(table));
    std::vector<Flag> rows;
    std::vector<OddFlag> odd;
    const auto failure = readRows(query, &rows, nullptr, &odd);
    sayOddFlags(table, odd);
    if (failure) {
        complain(std::string("read ") + tableName(table),
                 "cannot read " + std::string(tableName(table)) + " of the save file (" +
                     failure->why + "); going on with what this run last knew");
        return withCaseOne(table, run.rows(table));
    }
    // What this run wrote and the file could not take yet still holds.
    Flags known = run.withUnsaved(table, Flags(std::move(rows)));
    run.remember(table, known);
    return withCaseOne(table, std::move(known));
}

std::optional<int> ProgressStore::flag(Table table, const std::string& row) const {
    return read(table).find(row);
}

bool ProgressStore::set(Table table, const std::string& row, int value) const {
    const bool stored = writeRow(table, row, value);
    // Told once the connection is closed, so what is copied is the finished file.
    if (stored) written();
    return stored;
}

bool ProgressStore::writeRow(Table table, const std::string& row, int value) const {
    RunMemory& run = memory();
    if (!seedFlags(seed_, table).find(row)) {
        complain("unknown row " + row, std::string("the save file has no row ") + row + " in " +
                                           tableName(table) + "; nothing written");
        return false;
    }
    run.set(table, row, value);
    run.markUnsaved(table, row);
    if (run.inMemoryOnly()) return false;
    const std::string why = saveUnsaved();
    if (why.empty()) return true;
    // A lock or a full disk passes: said once, and every later write tries again.
    complain("write", "cannot write the save file " + workingCopyPath() + " (" + why +
                          "); progress is kept in memory and saved with the next change that "
                          "can be");
    return false;
}

std::string ProgressStore::saveUnsaved() const {
    RunMemory& run = memory();
    Connection db(workingCopyPath());
    if (!db.ok()) return db.message();
    if (db.readOnly()) return "the file is read-only";
    const std::string why = db.inOneTransaction([&]() -> std::string {
        for (const RunMemory::Unsaved& row : run.unsaved()) {
            const std::string table = tableName(row.table);
            const int value = run.rows(row.table).find(row.name).value_or(0);
            Statement update(db, "UPDATE " + table + " SET flag = ? WHERE name = ?");
            if (!update.bind(1, value).bind(2, row.name).run()) return update.message();
            if (sqlite3_changes(db.get()) > 0) continue;
            complain("lost row " + row.name, "the save file had lost row " + row.name + " of " +
                                                 table + "; adding it back");
            Statement add(db, insertRow(row.table));
            if (!add.bind(1, row.name).bind(2, value).run()) return add.message();
        }
        return "";
    });
    if (!why.empty()) return why;
    if (run.said("write") && run.firstTime("written again"))
        std::cerr << "the save file " << workingCopyPath()
                  << " can be written again; the progress kept in memory is saved\n";
    run.allSaved();
    return "";
}

}  // namespace store
