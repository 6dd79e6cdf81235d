/*
 * Builds a save database from nothing: both tables and their rows go in through one transaction,
 * in the order given. The first failure clears ok, which stops further inserts and skips the
 * commit.
 */
#include "store/seed.h"

#include <sqlite3.h>

#include <cstdio>

namespace store {

const char* tableName(Table table) {
    switch (table) {
        case Table::GameMenu:
            return "game_menu";
        case Table::GameOne:
            return "game_one";
    }
    return "game_menu";
}

namespace {

bool exec(sqlite3* db, const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    if (error) *error = message ? message : "unknown SQLite error";
    sqlite3_free(message);
    return false;
}

}  // namespace

bool writeSeedFile(const std::string& path, const SeedRows& rows, std::string* error) {
    // An existing save would already hold these tables and make CREATE TABLE fail. The result is
    // ignored because there may be no file to remove.
    std::remove(path.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        if (error) *error = db ? sqlite3_errmsg(db) : "cannot open";
        // SQLite can hand back a handle even when opening fails, so it is closed here too; closing
        // null does nothing.
        sqlite3_close(db);
        return false;
    }
    bool ok =
        exec(db, "BEGIN", error) &&
        exec(db, "CREATE TABLE game_menu (name TEXT PRIMARY KEY, flag INTEGER NOT NULL)", error) &&
        exec(db, "CREATE TABLE game_one (name TEXT PRIMARY KEY, flag INTEGER NOT NULL)", error);
    for (const SeedRow& row : rows) {
        if (!ok) break;
        const std::string sql =
            std::string("INSERT INTO ") + tableName(row.table) + " (name, flag) VALUES (?, ?)";
        sqlite3_stmt* stmt = nullptr;
        ok = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK;
        if (ok) {
            sqlite3_bind_text(stmt, 1, row.name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(stmt, 2, row.flag);
            // The name is the primary key, so a second row of the same name in one table fails at
            // this step.
            ok = sqlite3_step(stmt) == SQLITE_DONE;
        }
        if (!ok && error) *error = sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
    }
    ok = ok && exec(db, "COMMIT", error);
    // Closing with the transaction still open rolls it back, so a failed run leaves no rows
    // behind.
    sqlite3_close(db);
    return ok;
}

}  // namespace store
