/*
 * Runs SQL on the save file and sorts SQLite's result codes into kinds of trouble. A Statement
 * takes over the connection's open code if the open failed, and otherwise keeps the code of its
 * latest prepare or step, so callers can chain calls and ask once at the end. It refers to its
 * Connection and must be destroyed before it.
 */
#include "store/statement.h"

namespace store {

namespace {

// `missingSchema` when the statement could not be prepared because a table or column the game
// reads is not there.
Trouble troubleOf(int code, bool missingSchema) {
    // Extended codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and
    // 517 & 0xff is 5, SQLITE_BUSY, so it counts as Busy.
    switch (code & 0xff) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE:
            return Trouble::None;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return Trouble::Damaged;
        case SQLITE_ERROR:
            return missingSchema ? Trouble::Damaged : Trouble::Failed;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Trouble::Busy;
        default:
            return Trouble::Failed;
    }
}

}  // namespace

Connection::Connection(const std::string& path, Access access) {
    const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    openCode_ = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    // The handle is null only when SQLite could not allocate it, which is why message() then
    // answers "out of memory".
    if (db_) {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    }
}

Connection::~Connection() { sqlite3_close(db_); }

bool Connection::readOnly() const { return db_ && sqlite3_db_readonly(db_, "main") == 1; }

std::string Connection::message() const {
    if (!db_) return "out of memory";
    return sqlite3_errmsg(db_);
}

std::string Connection::inOneTransaction(const std::function<std::string()>& body) {
    Statement begin(*this, "BEGIN IMMEDIATE");
    // No transaction was opened, so there is nothing to roll back and the body is not run.
    if (!begin.run()) return begin.message();
    std::string why = body();
    if (why.empty()) {
        Statement commit(*this, "COMMIT");
        if (commit.run()) return "";
        why = commit.message();
    }
    // A COMMIT that fails as busy leaves the transaction open, so this serves both failures. The
    // reason was copied beforehand because running ROLLBACK replaces the connection's message.
    Statement(*this, "ROLLBACK").run();
    return why;
}

Statement::Statement(Connection& db, const std::string& sql) : db_(db) {
    if (!db.ok()) {
        code_ = db.openCode();
        return;
    }
    code_ = sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &stmt_, nullptr);
    if (code_ == SQLITE_ERROR) {
        // Preparing reads the schema: "no such table" and "no such column" are a save without
        // what the game keeps in it.
        const std::string why = sqlite3_errmsg(db.get());
        missingSchema_ = why.rfind("no such table", 0) == 0 || why.rfind("no such column", 0) == 0;
    }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::bind(int index, int value) {
    // After a failed prepare there is no statement to bind to; the call is passed over and run()
    // reports the failure.
    if (stmt_) sqlite3_bind_int(stmt_, index, value);
    return *this;
}

Statement& Statement::bind(int index, const std::string& value) {
    if (stmt_) sqlite3_bind_text(stmt_, index, value.c_str(), -1, SQLITE_TRANSIENT);
    return *this;
}

bool Statement::nextRow() {
    // Stepping stops after a failure, so code_ keeps the code that caused it.
    if (!stmt_ || failed()) return false;
    code_ = sqlite3_step(stmt_);
    return code_ == SQLITE_ROW;
}

bool Statement::run() {
    while (nextRow()) {
    }
    return code_ == SQLITE_DONE;
}

std::string Statement::message() const {
    if (!db_.ok()) return db_.message();
    return sqlite3_errmsg(db_.get());
}

Trouble Statement::trouble() const { return troubleOf(code_, missingSchema_); }

std::string Statement::columnName(int column) const {
    const char* name = sqlite3_column_name(stmt_, column);
    return name ? name : "";
}

}  // namespace store
