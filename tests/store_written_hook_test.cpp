// The save tells its platform after every finished change to the documents folder (a browser
// copies the folder to its lasting storage then), and only then: each call must find the file
// complete, with the change in it, and reads must not set off copies.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/save_rows.h"
#include "game_harness.h"
#include "scenario_support.h"
#include "store/progress_store.h"

namespace {

namespace fs = std::filesystem;
using store::Table;

// What the documents folder held each time the hook was called.
struct Seen {
    // True if a file named like the working copy plus ".partial" existed at the moment of the
    // call.
    bool partialLeft;
    int game1b;
    int newGame;
};

// The store's hook captures this fixture and appends to seen, so seen is declared before save and
// outlives it. Every call records a fresh look at the file on disk, not at what the store believes
// it wrote.
struct WrittenHook : ::testing::Test {
    std::string docs = testing_support::freshFolder();
    std::vector<Seen> seen;
    store::ProgressStore save{docs, DETECTIVE_ASSET_DIR, rows::seed(), [](const std::string&) {},
                              [this] { seen.push_back(look()); }};
    void TearDown() override { fs::remove_all(docs); }
    Seen look() const {
        const std::string file = save.workingCopyPath();
        return {fs::exists(file + ".partial"),
                testing_support::savedFlag(file, Table::GameOne, "game_1_b"),
                testing_support::savedFlag(file, Table::GameMenu, "new_game")};
    }
};

TEST_F(WrittenHook, IsCalledAfterEachFinishedWriteWithTheChangeInTheFile) {
    struct Case {
        const char* name;
        std::function<void(WrittenHook&)> before;  // with the hook's record cleared after it
        std::function<void(const store::ProgressStore&)> act;
        std::vector<int> game1bSeen;  // game_1_b in the file at each call, in order
        int newGameLast;
    };
    const auto fresh = [](WrittenHook&) {};
    const auto present = [](WrittenHook& t) { t.save.makeSureOfWorkingCopy(); };
    // The temporary stream closes at the end of the statement, so the bad bytes are on disk before
    // the store looks.
    const auto damaged = [](WrittenHook& t) {
        std::ofstream(t.save.workingCopyPath()) << "not a database";
    };
    // Deletes the row through SQLite directly, behind the store's back, and closes the connection
    // before the store opens the file again.
    const auto lostRow = [](WrittenHook& t) {
        t.save.makeSureOfWorkingCopy();
        sqlite3* db = nullptr;
        sqlite3_open(t.save.workingCopyPath().c_str(), &db);
        sqlite3_exec(db, "DELETE FROM game_one WHERE name = 'game_1_b'", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    // The reset case expects three calls: one for setting new_game to 0, one for the seed copied
    // over, one for new_game set again. Starting from 0 means the final 1 can only come from the
    // reset.
    const Case cases[] = {
        {"first run copies the seed", fresh, [](auto& s) { s.makeSureOfWorkingCopy(); }, {0}, 1},
        {"a flag set", present, [](auto& s) { s.set(Table::GameOne, "game_1_b", 1); }, {1}, 1},
        {"a damaged copy is moved aside for a copy of the seed",
         damaged,
         [](auto& s) { s.makeSureOfWorkingCopy(); },
         {0},
         1},
        {"a lost row is added back", lostRow, [](auto& s) { s.makeSureOfWorkingCopy(); }, {0}, 1},
        {"a reset copies the seed and sets new_game",
         present,
         [](auto& s) {
             s.set(Table::GameMenu, "new_game", 0);
             s.reset();
         },
         {0, 0, 0},
         1},
    };
    for (const Case& c : cases) {
        // The same store object serves every case, so the folder is emptied under it to give each
        // one a clean start.
        fs::remove_all(docs);
        fs::create_directories(docs);
        c.before(*this);
        // Drops the calls made by the preparation, leaving only those of the act.
        seen.clear();
        c.act(save);
        std::vector<int> game1b;
        for (const Seen& s : seen) {
            EXPECT_FALSE(s.partialLeft) << c.name << ": told before the copy was in place";
            game1b.push_back(s.game1b);
        }
        // Comparing whole lists checks the number of calls as well: one too many or too few fails.
        EXPECT_EQ(game1b, c.game1bSeen) << c.name;
        // back() on an empty vector is undefined, so the test stops here first.
        ASSERT_FALSE(seen.empty()) << c.name;
        EXPECT_EQ(seen.back().newGame, c.newGameLast) << c.name;
    }
}

TEST_F(WrittenHook, IsNotCalledWhenNothingWasWritten) {
    const std::vector<std::pair<const char*, std::function<void()>>> untouched = {
        {"a read", [this] { save.read(Table::GameMenu); }},
        {"a working copy already there", [this] { save.makeSureOfWorkingCopy(); }},
    };
    // Needed before the loop, or the second case would copy the seed and rightly call the hook.
    save.makeSureOfWorkingCopy();
    for (const auto& [name, act] : untouched) {
        seen.clear();
        act();
        EXPECT_TRUE(seen.empty()) << name;
    }
    fs::remove(save.workingCopyPath());
    seen.clear();
    // With the working copy gone, reset reports false and neither call may announce a write.
    EXPECT_FALSE(save.reset());
    save.set(Table::GameOne, "game_1_b", 1);
    EXPECT_TRUE(seen.empty()) << "a reset or a set without a working copy";
}

}  // namespace
