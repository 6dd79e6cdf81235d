// The save file: first-run copy, reset, damaged working copies, and reads that only hand out
// flags of exactly 0 or 1.

#include "store/progress_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "game_harness.h"
#include "scenario_support.h"
#include "store/seed.h"

namespace {

namespace fs = std::filesystem;
using store::Table;

struct SaveFile : ::testing::Test {
    std::string docs = testing_support::freshFolder();
    std::vector<std::string> said;
    store::ProgressStore save{docs, DETECTIVE_ASSET_DIR,
                              [this](const std::string& l) { said.push_back(l); }};
    std::string path() const { return save.workingCopyPath(); }
    void TearDown() override { fs::remove_all(docs); }
    void sql(const std::string& statement) {
        sqlite3* db = nullptr;
        sqlite3_open(path().c_str(), &db);
        sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

TEST(SeedFile, HoldsEveryRowInStoredOrderWithIntegerFlags) {
    const std::string seed = std::string(DETECTIVE_ASSET_DIR) + "/brennik.sqlite";
    ASSERT_TRUE(fs::exists(seed));
    std::vector<std::string> order;
    for (const auto& row : store::seedRows()) {
        int type = 0;
        EXPECT_EQ(testing_support::savedFlag(seed, row.table, row.name, &type), row.flag)
            << row.name;
        EXPECT_EQ(type, SQLITE_INTEGER) << row.name;
    }
    // Read through the seed itself as the working copy: the documents folder is the assets here.
    store::ProgressStore seedAsSave(DETECTIVE_ASSET_DIR, DETECTIVE_ASSET_DIR,
                                    [](const std::string&) {});
    for (const auto& r : seedAsSave.read(Table::GameMenu)) order.push_back(r.name);
    EXPECT_EQ(order, (std::vector<std::string>{"sound", "new_game", "game_1", "game_2", "game_3",
                                               "game_4", "game_5", "game_6", "end"}));
    const auto one = seedAsSave.read(Table::GameOne);
    ASSERT_EQ(one.size(), 18u);
    EXPECT_EQ(one.front().name, "game_1_b");
    EXPECT_EQ(one[6].name, "game_1_c");
    EXPECT_EQ(one.back().name, "intro_6");
}

TEST_F(SaveFile, FirstRunCopiesTheSeedAndLaterRunsLeaveItAlone) {
    save.makeSureOfWorkingCopy();
    EXPECT_EQ(said, (std::vector<std::string>{"File not there"}));
    EXPECT_EQ(testing_support::readFile(path()), testing_support::readFile(save.seedPath()));
    EXPECT_FALSE(fs::exists(path() + ".partial"));
    save.set(Table::GameMenu, "new_game", 0);
    const std::string before = testing_support::readFile(path());
    save.makeSureOfWorkingCopy();
    EXPECT_EQ(said.back(), "File already there");
    EXPECT_EQ(testing_support::readFile(path()), before);
}

TEST_F(SaveFile, ResetPutsEveryRowBackWithNewGameOn) {
    save.makeSureOfWorkingCopy();
    save.set(Table::GameMenu, "sound", 0);
    save.set(Table::GameMenu, "new_game", 0);
    save.set(Table::GameMenu, "game_4", 1);
    save.set(Table::GameOne, "intro_1", 0);
    save.set(Table::GameOne, "game_3_c", 1);
    said.clear();
    EXPECT_TRUE(save.reset());
    EXPECT_EQ(said, (std::vector<std::string>{"deleted", "File not there", "copied"}));
    for (const auto& row : store::seedRows())
        EXPECT_EQ(testing_support::savedFlag(path(), row.table, row.name), row.flag) << row.name;
}

TEST_F(SaveFile, ResetWithoutAWorkingCopyDoesNothing) {
    EXPECT_FALSE(save.reset());
    EXPECT_TRUE(said.empty());
    EXPECT_FALSE(fs::exists(path()));
}

TEST_F(SaveFile, DamagedWorkingCopyIsKeptAsideAndReplacedBySeed) {
    struct Case {
        const char* name;
        std::function<void(SaveFile&)> damage;
    };
    const Case cases[] = {
        {"random bytes",
         [](SaveFile& f) {
             std::ofstream(f.path(), std::ios::binary) << "\x13\x37 not a database at all \xff";
         }},
        {"empty file", [](SaveFile& f) { std::ofstream(f.path(), std::ios::binary); }},
        {"no tables", [](SaveFile& f) { f.sql("CREATE TABLE other (x)"); }},
        {"one table only",
         [](SaveFile& f) { f.sql("CREATE TABLE game_menu (name TEXT, flag INTEGER)"); }},
    };
    for (const Case& c : cases) {
        fs::remove(path());
        fs::remove(path() + ".damaged-1");
        c.damage(*this);
        const std::string damagedBytes = testing_support::readFile(path());
        said.clear();
        save.makeSureOfWorkingCopy();
        EXPECT_EQ(said, (std::vector<std::string>{"File not there"})) << c.name;
        EXPECT_EQ(testing_support::readFile(path() + ".damaged-1"), damagedBytes) << c.name;
        EXPECT_EQ(testing_support::savedFlag(path(), Table::GameMenu, "sound"), 1) << c.name;
        // Writes land again.
        save.set(Table::GameMenu, "new_game", 0);
        EXPECT_EQ(testing_support::savedFlag(path(), Table::GameMenu, "new_game"), 0) << c.name;
    }
}

TEST_F(SaveFile, ReadsSkipFlagsThatAreNotExactlyZeroOrOne) {
    save.makeSureOfWorkingCopy();
    sql("UPDATE game_menu SET flag = 2 WHERE name = 'game_2';"
        "UPDATE game_menu SET flag = 'yes' WHERE name = 'game_3';"
        "INSERT INTO game_menu (name, flag) VALUES ('surprise', 1);"
        "DELETE FROM game_menu WHERE name = 'sound';");
    std::vector<std::string> names;
    for (const auto& r : save.read(Table::GameMenu)) names.push_back(r.name);
    EXPECT_EQ(names, (std::vector<std::string>{"new_game", "game_1", "game_4", "game_5", "game_6",
                                               "end", "surprise"}));
    EXPECT_FALSE(app::soundSettingOn(save)) << "a missing sound row leaves the sound off";
}

TEST_F(SaveFile, RowNamesAreValuesNeverStatementText) {
    save.makeSureOfWorkingCopy();
    save.set(Table::GameMenu, "x' OR '1'='1", 0);
    for (const auto& row : store::seedRows())
        EXPECT_EQ(testing_support::savedFlag(path(), row.table, row.name), row.flag) << row.name;
}

}  // namespace
