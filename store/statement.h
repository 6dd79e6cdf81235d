#pragma once
// One small wrapper over SQLite for every access to the save file: a connection that waits for
// another process's lock instead of failing at once, and a statement that keeps its result code
// so the caller can tell damage from a lock or an unwritable disk.

#include <sqlite3.h>

#include <functional>
#include <string>

namespace store {

// What a failed access means for the save file.
enum class Trouble {
    None,
    Damaged,  // not a database, corrupt, or without the tables and columns the game reads
    Busy,     // another process held its lock for longer than we wait
    Failed,   // anything else: unreadable, read-only, a full disk, an I/O error
};

class Connection {
  public:
    // Waits this long for another process's lock before an access gives up.
    static constexpr int kBusyTimeoutMs = 3000;

    enum class Access { ReadWrite, ReadOnly };
    // Opens an existing file, for reading and writing unless asked for reading alone; never
    // creates one. SQLite itself falls back to read-only when the file or its folder may not be
    // written.
    explicit Connection(const std::string& path, Access access = Access::ReadWrite);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool ok() const { return db_ != nullptr && openCode_ == SQLITE_OK; }
    sqlite3* get() const { return db_; }
    bool readOnly() const;
    // The failure of the open itself, when !ok().
    int openCode() const { return openCode_; }
    std::string message() const;

    // Runs `body` between BEGIN IMMEDIATE and COMMIT, rolled back when it returns a reason or
    // the commit fails; empty when all landed, else why not. Taking the write lock at the start
    // makes a write wait for another process's lock instead of failing at once.
    std::string inOneTransaction(const std::function<std::string()>& body);

  private:
    sqlite3* db_ = nullptr;
    int openCode_ = SQLITE_OK;
};

class Statement {
  public:
    Statement(Connection& db, const std::string& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, int value);
    Statement& bind(int index, const std::string& value);

    // True while a row is there to read; false at the end or on failure (see failed()).
    bool nextRow();
    // Runs a statement that returns no rows; true when it ran to its end.
    bool run();

    bool failed() const {
        return code_ != SQLITE_OK && code_ != SQLITE_ROW && code_ != SQLITE_DONE;
    }
    int code() const { return code_; }
    std::string message() const;
    Trouble trouble() const;

    int columnCount() const { return sqlite3_column_count(stmt_); }
    std::string columnName(int column) const;
    sqlite3_stmt* get() const { return stmt_; }

  private:
    Connection& db_;
    sqlite3_stmt* stmt_ = nullptr;
    int code_ = SQLITE_OK;
    bool missingSchema_ = false;
};

}  // namespace store
