#include "store/progress_store.h"

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace store {

namespace {

std::string joinPath(const std::string& dir, const std::string& name) {
    if (dir.empty() || dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

// One open connection, closed whatever happens.
class Connection {
  public:
    Connection(const std::string& path, int flags) {
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    sqlite3* get() const { return db_; }

  private:
    sqlite3* db_ = nullptr;
};

bool tableReadable(sqlite3* db, Table table) {
    const std::string sql = std::string("SELECT name, flag FROM ") + tableName(table) + " LIMIT 1";
    sqlite3_stmt* stmt = nullptr;
    bool ok = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK;
    if (ok) {
        const int rc = sqlite3_step(stmt);
        ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
    }
    sqlite3_finalize(stmt);
    return ok;
}

}  // namespace

ProgressStore::ProgressStore(std::string documentsDir, std::string resourceDir, Say say)
    : documentsDir_(std::move(documentsDir)),
      resourceDir_(std::move(resourceDir)),
      say_(std::move(say)) {}

std::string ProgressStore::workingCopyPath() const { return joinPath(documentsDir_, kFileName); }
std::string ProgressStore::seedPath() const { return joinPath(resourceDir_, kFileName); }

bool ProgressStore::workingCopyOpens() const {
    std::FILE* f = std::fopen(workingCopyPath().c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

bool ProgressStore::workingCopyIsReadableSave() const {
    Connection db(workingCopyPath(), SQLITE_OPEN_READONLY);
    return db.get() && tableReadable(db.get(), Table::GameMenu) &&
           tableReadable(db.get(), Table::GameOne);
}

void ProgressStore::moveDamagedCopyAside() const {
    const std::string damaged = workingCopyPath() + kDamagedSuffix;
    std::cerr << "save file " << workingCopyPath() << " is not a readable save; keeping it as "
              << damaged << " and starting from a fresh one\n";
    if (std::rename(workingCopyPath().c_str(), damaged.c_str()) != 0) {
        std::remove(workingCopyPath().c_str());
    }
}

// Written beside the target and renamed into place, so an interrupted copy never leaves a
// half file that a later run would take for the save.
void ProgressStore::copySeed() const {
    std::ifstream in(seedPath(), std::ios::binary);
    if (!in) {
        std::cerr << "seed save file " << seedPath() << " is missing; progress will not be kept\n";
        return;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string temp = workingCopyPath() + ".partial";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << bytes.str();
        out.flush();
        if (!out) {
            std::cerr << "cannot write " << temp << "; progress will not be kept\n";
            out.close();
            std::remove(temp.c_str());
            return;
        }
    }
    if (std::rename(temp.c_str(), workingCopyPath().c_str()) != 0) {
        std::cerr << "cannot move the fresh save file into " << workingCopyPath() << "\n";
        std::remove(temp.c_str());
    }
}

void ProgressStore::makeSureOfWorkingCopy() const {
    if (workingCopyOpens() && !workingCopyIsReadableSave()) moveDamagedCopyAside();
    if (workingCopyOpens()) {
        say_("File already there");
        return;
    }
    say_("File not there");
    copySeed();
}

bool ProgressStore::reset() const {
    if (!workingCopyOpens()) return false;
    std::remove(workingCopyPath().c_str());
    say_("deleted");
    if (!workingCopyOpens()) {
        say_("File not there");
        copySeed();
        say_("copied");
    }
    set(Table::GameMenu, "new_game", 1);
    return true;
}

std::vector<Flag> ProgressStore::read(Table table) const {
    std::vector<Flag> rows;
    Connection db(workingCopyPath(), SQLITE_OPEN_READONLY);
    if (!db.get()) return rows;
    const std::string sql = std::string("SELECT * FROM ") + tableName(table);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return rows;
    }
    int nameColumn = -1;
    int flagColumn = -1;
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        const std::string column = sqlite3_column_name(stmt, c);
        if (column == "name") nameColumn = c;
        if (column == "flag") flagColumn = c;
    }
    while (nameColumn >= 0 && flagColumn >= 0 && sqlite3_step(stmt) == SQLITE_ROW) {
        // The screens compare with the numbers 0 and 1: a text "1" or a 2 decides nothing.
        if (sqlite3_column_type(stmt, flagColumn) != SQLITE_INTEGER) continue;
        const sqlite3_int64 value = sqlite3_column_int64(stmt, flagColumn);
        const unsigned char* name = sqlite3_column_text(stmt, nameColumn);
        if ((value == 0 || value == 1) && name) {
            rows.push_back({reinterpret_cast<const char*>(name), static_cast<int>(value)});
        }
    }
    sqlite3_finalize(stmt);
    return rows;
}

void ProgressStore::set(Table table, const std::string& row, int value) const {
    Connection db(workingCopyPath(), SQLITE_OPEN_READWRITE);
    if (!db.get()) return;
    const std::string sql =
        std::string("UPDATE ") + tableName(table) + " SET flag = ? WHERE name = ?";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
        sqlite3_bind_int(stmt, 1, value);
        sqlite3_bind_text(stmt, 2, row.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(stmt);
    }
    sqlite3_finalize(stmt);
}

}  // namespace store
