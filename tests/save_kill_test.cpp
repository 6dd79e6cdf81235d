// The save file across real processes: a game killed at every file operation of a save update,
// and another process holding the save's lock while the game starts. Each time the next start
// keeps every row of progress and moves nothing aside.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>

#include "game/save_rows.h"
#include "game_harness.h"
#include "save_process_support.h"
#include "scenario_support.h"
#include "store/progress_store.h"
#include "store/statement.h"

namespace {

namespace fs = std::filesystem;
using store::Table;
using testing_support::IoShim;
using testing_support::runInChild;

// Progress a child has made before the write that gets killed.
const std::map<std::pair<Table, std::string>, int> kProgress = {
    {{Table::GameMenu, "sound"}, 0},   {{Table::GameMenu, "new_game"}, 0},
    {{Table::GameMenu, "game_2"}, 1},  {{Table::GameOne, "game_1_b"}, 1},
    {{Table::GameOne, "game_1_c"}, 1}, {{Table::GameOne, "intro_1"}, 0},
    {{Table::GameOne, "intro_2"}, 0},
};
// The write under test: level A of case 2 solved.
const std::pair<Table, std::string> kWritten = {Table::GameOne, "game_2_b"};

struct Started {
    std::vector<std::string> said;
    std::string err;
};

struct SaveAcrossProcesses : ::testing::Test {
    std::string docs = testing_support::freshFolder();
    std::string path = docs + "/brennik.sqlite";

    void TearDown() override { fs::remove_all(docs); }

    store::ProgressStore storeSaying(std::vector<std::string>* said) const {
        return store::ProgressStore(docs, DETECTIVE_ASSET_DIR, rows::seed(),
                                    [said](const std::string& line) {
                                        if (said) said->push_back(line);
                                    });
    }
    void makeProgress() {
        const auto save = storeSaying(nullptr);
        save.makeSureOfWorkingCopy();
        for (const auto& [row, value] : kProgress)
            ASSERT_TRUE(save.set(row.first, row.second, value));
    }
    Started startAgain() const {
        Started s;
        testing::internal::CaptureStderr();
        storeSaying(&s.said).makeSureOfWorkingCopy();
        s.err = testing::internal::GetCapturedStderr();
        return s;
    }
    std::vector<std::string> folder() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(docs)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The whole save as SQLite reads it, and whether it passes SQLite's own check.
    std::string integrity() const {
        sqlite3* db = nullptr;
        std::string result = "cannot open";
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_exec(
                db, "PRAGMA integrity_check",
                [](void* out, int, char** values, char**) {
                    *static_cast<std::string*>(out) = values[0] ? values[0] : "";
                    return 0;
                },
                &result, nullptr);
        }
        sqlite3_close(db);
        return result;
    }
    // Another process that opens the save, runs `sql` with an exclusive lock, holds it for
    // `ms` and commits; returns once the lock is held.
    pid_t holdLock(int ms, const char* sql) {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        const pid_t holder = fork();
        if (holder == 0) {
            close(ready[0]);
            sqlite3* db = nullptr;
            sqlite3_open(path.c_str(), &db);
            const bool locked = sqlite3_exec(db, (std::string("BEGIN EXCLUSIVE;") + sql).c_str(),
                                             nullptr, nullptr, nullptr) == SQLITE_OK;
            (void)!write(ready[1], locked ? "1" : "0", 1);
            usleep(ms * 1000);
            const bool committed =
                sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
            sqlite3_close(db);
            _exit(committed ? 0 : 1);
        }
        close(ready[1]);
        char locked = 0;
        EXPECT_EQ(read(ready[0], &locked, 1), 1);
        close(ready[0]);
        EXPECT_EQ(locked, '1');
        return holder;
    }
    // True when the holder's own write landed.
    static bool waitFor(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // The file operations of one save update, as a child made them.
    std::vector<std::string> updateEvents() {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        const int status = runInChild([&] {
            close(fds[0]);
            IoShim::install(IoShim::Kill::Never, 0, fds[1]);
            storeSaying(nullptr).set(kWritten.first, kWritten.second, 1);
        });
        close(fds[1]);
        auto events = IoShim::readReport(fds[0]);
        close(fds[0]);
        EXPECT_TRUE(WIFEXITED(status));
        return events;
    }
};

TEST_F(SaveAcrossProcesses, AKillAtAnyFileOperationOfAnUpdateLosesNoProgress) {
    makeProgress();
    const std::string before = testing_support::readFile(path);
    const std::vector<std::string> events = updateEvents();
    // Every point the update passes: the journal written and synced, the save written and
    // synced, the journal removed.
    for (const char* point :
         {"journal write", "journal sync", "database write", "database sync", "journal delete"})
        EXPECT_NE(std::find(events.begin(), events.end(), point), events.end()) << point;
    ASSERT_FALSE(events.empty());

    struct Point {
        IoShim::Kill kill;
        int event;
    };
    std::vector<Point> points;
    for (int i = 1; i <= static_cast<int>(events.size()); ++i) {
        points.push_back({IoShim::Kill::Before, i});
        points.push_back({IoShim::Kill::After, i});
    }
    int sawOld = 0, sawNew = 0;
    for (const Point& p : points) {
        const std::string where =
            std::string(p.kill == IoShim::Kill::Before ? "before " : "after ") +
            events[p.event - 1] + " (#" + std::to_string(p.event) + ")";
        SCOPED_TRACE(where);
        fs::remove(path + "-journal");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << before << std::flush;
        const int status = runInChild([&] {
            IoShim::install(p.kill, p.event);
            storeSaying(nullptr).set(kWritten.first, kWritten.second, 1);
        });
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const Started next = startAgain();
        EXPECT_EQ(next.said, (std::vector<std::string>{"File already there"}));
        EXPECT_EQ(next.err, "");
        // A journal killed before its first sync is not hot: SQLite leaves it and the next
        // write replaces it. Nothing else may appear.
        for (const std::string& name : folder())
            EXPECT_TRUE(name == "brennik.sqlite" || name == "brennik.sqlite-journal") << name;
        EXPECT_EQ(integrity(), "ok");
        for (const auto& [row, value] : kProgress)
            EXPECT_EQ(testing_support::savedFlag(path, row.first, row.second), value) << row.second;
        const int written = testing_support::savedFlag(path, kWritten.first, kWritten.second);
        EXPECT_TRUE(written == 0 || written == 1) << written;
        (written == 1 ? sawNew : sawOld)++;
        EXPECT_TRUE(storeSaying(nullptr).set(Table::GameOne, "game_3_b", 1));
        EXPECT_EQ(folder(), (std::vector<std::string>{"brennik.sqlite"}));
    }
    // Early kills keep the old flag, late ones the new: both ends of the update are covered.
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);
}

TEST_F(SaveAcrossProcesses, StartUpWaitsForAnotherProcessHoldingTheLock) {
    makeProgress();
    // Another copy of the game, turning the sound back on in a slow write.
    const pid_t holder = holdLock(1000, "UPDATE game_menu SET flag = 1 WHERE name = 'sound'");
    ASSERT_TRUE(fs::exists(path + "-journal")) << "the holder is in the middle of its write";

    const Started next = startAgain();
    waitFor(holder);
    EXPECT_EQ(next.said, (std::vector<std::string>{"File already there"}));
    EXPECT_EQ(next.err, "");
    EXPECT_EQ(folder(), (std::vector<std::string>{"brennik.sqlite"}));
    const auto save = storeSaying(nullptr);
    EXPECT_EQ(save.flag(Table::GameMenu, "sound"), 1) << "the other copy's write landed";
    for (const auto& [row, value] : kProgress)
        if (row.second != "sound") {
            EXPECT_EQ(save.flag(row.first, row.second), value) << row.second;
        }
}

TEST_F(SaveAcrossProcesses, AWriteWaitsForAnotherProcessHoldingTheLock) {
    makeProgress();
    const pid_t holder = holdLock(1000, "");
    const auto save = storeSaying(nullptr);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(save.set(kWritten.first, kWritten.second, 1));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    waitFor(holder);
    EXPECT_EQ(testing_support::savedFlag(path, kWritten.first, kWritten.second), 1);
}

TEST_F(SaveAcrossProcesses, ALockHeldLongerThanTheWaitAtStartIsSaidAndTheRunKeepsToMemory) {
    makeProgress();
    const pid_t holder = holdLock(store::Connection::kBusyTimeoutMs + 1500, "");
    const std::string before = testing_support::readFile(path);
    const Started next = startAgain();
    EXPECT_EQ(next.said, (std::vector<std::string>{"File already there"}));
    EXPECT_NE(next.err.find("held by another program"), std::string::npos) << next.err;
    EXPECT_NE(next.err.find("progress will not be kept"), std::string::npos) << next.err;
    EXPECT_EQ(folder(), (std::vector<std::string>{"brennik.sqlite"}));
    EXPECT_TRUE(testing_support::readFile(path) == before) << "never taken for damage";
    // The run no longer waits on the file: what it does stays in memory, the file as it was.
    const auto save = storeSaying(nullptr);
    EXPECT_FALSE(save.set(kWritten.first, kWritten.second, 1));
    EXPECT_EQ(save.flag(kWritten.first, kWritten.second), 1);
    waitFor(holder);
    EXPECT_EQ(testing_support::savedFlag(path, kWritten.first, kWritten.second), 0);
    // The next start reads the save as it was left.
    startAgain();
    EXPECT_EQ(save.flag(Table::GameMenu, "game_2"), 1);
}

// Two copies of the game: a write that outwaits the other's lock is tried again with the next
// one, so nothing is lost once the lock is let go.
TEST_F(SaveAcrossProcesses, AWriteThatOutwaitsAnotherCopysLockLandsWithTheNextWrite) {
    makeProgress();
    const auto save = storeSaying(nullptr);
    const pid_t holder = holdLock(store::Connection::kBusyTimeoutMs + 1500, "");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save.set(kWritten.first, kWritten.second, 1));
    waitFor(holder);
    EXPECT_TRUE(save.set(Table::GameOne, "game_2_c", 1));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("database is locked"), std::string::npos) << err;
    EXPECT_NE(err.find("can be written again"), std::string::npos) << err;
    EXPECT_EQ(testing_support::savedFlag(path, kWritten.first, kWritten.second), 1);
    EXPECT_EQ(testing_support::savedFlag(path, Table::GameOne, "game_2_c"), 1);
}

// A reset while another copy is in the middle of a write waits for it and takes nothing from
// under it: the other copy's write lands, then the reset does.
TEST_F(SaveAcrossProcesses, AResetWaitsForAnotherCopysWriteAndRemovesNoJournalOfIts) {
    makeProgress();
    const pid_t holder = holdLock(1000, "UPDATE game_one SET flag = 1 WHERE name = 'game_3_b'");
    ASSERT_TRUE(fs::exists(path + "-journal"));
    std::vector<std::string> said;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(storeSaying(&said).reset());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(waitFor(holder)) << "the other copy's write failed";
    EXPECT_EQ(err, "");
    EXPECT_EQ(said, (std::vector<std::string>{"deleted", "File not there", "copied"}));
    EXPECT_EQ(integrity(), "ok");
    EXPECT_EQ(folder(), (std::vector<std::string>{"brennik.sqlite"}));
    for (const store::SeedRow& row : rows::seed())
        EXPECT_EQ(testing_support::savedFlag(path, row.table, row.name), row.flag) << row.name;
}

TEST_F(SaveAcrossProcesses, AJournalLeftWithoutItsSaveIsMovedAsideBeforeTheSeedGoesIn) {
    makeProgress();
    // Killed just before the save itself is written: the journal is whole, synced and hot.
    const std::vector<std::string> events = updateEvents();
    const auto at = std::find(events.begin(), events.end(), "database write");
    ASSERT_NE(at, events.end());
    const int status = runInChild([&] {
        IoShim::install(IoShim::Kill::Before, static_cast<int>(at - events.begin()) + 1);
        storeSaying(nullptr).set(kWritten.first, kWritten.second, 0);
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(fs::exists(path + "-journal"));
    fs::remove(path);  // as a careless clean-up leaves it

    const Started next = startAgain();
    EXPECT_EQ(next.said, (std::vector<std::string>{"File not there"}));
    EXPECT_NE(next.err.find("journal was left without its save"), std::string::npos) << next.err;
    EXPECT_EQ(folder(),
              (std::vector<std::string>{"brennik.sqlite", "brennik.sqlite.damaged-1-journal"}));
    EXPECT_EQ(integrity(), "ok");
    EXPECT_TRUE(testing_support::readFile(path) ==
                testing_support::readFile(std::string(DETECTIVE_ASSET_DIR) + "/brennik.sqlite"))
        << "no page of the old save is rolled onto the fresh one";
}

}  // namespace
