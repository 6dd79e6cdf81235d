// The save file: first-run copy, reset, damaged working copies, rows lost and added back, reads
// that only hand out flags of exactly 0 or 1, and a run that goes on in memory when the file
// cannot be written.

#include "store/progress_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>

#include "game/save_rows.h"
#include "game_harness.h"
#include "scenario_support.h"
#include "store/save_files.h"
#include "store/seed.h"

namespace {

namespace fs = std::filesystem;
using store::Table;

// Gives each test a fresh folder with a store on it and a record of what the store says. Making
// the store writes nothing: the working copy appears when a test asks for it, so tests can first
// plant a damaged file or a link in its place.
struct SaveFile : ::testing::Test {
    // Declared before the store because members are built in this order, and the store takes the
    // folder and fills said through its callback.
    std::string docs = testing_support::freshFolder();
    std::vector<std::string> said;
    store::ProgressStore save{docs, DETECTIVE_ASSET_DIR, rows::seed(),
                              [this](const std::string& l) { said.push_back(l); }};
    std::string path() const { return save.workingCopyPath(); }
    void TearDown() override { fs::remove_all(docs); }
    std::vector<std::string> folder() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(docs)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Standard error of `body`.
    std::string errorsOf(const std::function<void()>& body) {
        // GoogleTest allows one capture of standard error at a time, so one errorsOf must not run
        // inside another.
        testing::internal::CaptureStderr();
        body();
        return testing::internal::GetCapturedStderr();
    }
    // Changes the file behind the store's back through a connection of its own, closed again
    // before the store next looks. If no file is there, SQLite makes one, which the damage cases
    // with foreign tables rely on.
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
    for (const auto& row : rows::seed()) {
        int type = 0;
        EXPECT_EQ(testing_support::savedFlag(seed, row.table, row.name, &type), row.flag)
            << row.name;
        EXPECT_EQ(type, SQLITE_INTEGER) << row.name;
    }
    // Read through the seed itself as the working copy: the documents folder is the assets here.
    store::ProgressStore seedAsSave(DETECTIVE_ASSET_DIR, DETECTIVE_ASSET_DIR, rows::seed(),
                                    [](const std::string&) {});
    for (const auto& r : seedAsSave.read(Table::GameMenu)) order.push_back(r.name);
    EXPECT_EQ(order, (std::vector<std::string>{"sound", "new_game", "game_1", "game_2", "game_3",
                                               "game_4", "game_5", "game_6", "end"}));
    const auto one = seedAsSave.read(Table::GameOne);
    // Of the 18 rows, index 0, 6 and 17 are checked: six rows come before game_1_c, and intro_6
    // closes the list.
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
    // Flags are moved both ways, sound from 1 to 0 and game_4 from 0 to 1, so a reset that just
    // clears or just sets would fail.
    save.set(Table::GameMenu, "sound", 0);
    save.set(Table::GameMenu, "new_game", 0);
    save.set(Table::GameMenu, "game_4", 1);
    save.set(Table::GameOne, "intro_1", 0);
    save.set(Table::GameOne, "game_3_c", 1);
    said.clear();
    EXPECT_TRUE(save.reset());
    // said was cleared just before, so this is the reset's own path: the old file goes, the
    // copying finds none, then the copy is reported.
    EXPECT_EQ(said, (std::vector<std::string>{"deleted", "File not there", "copied"}));
    for (const auto& row : rows::seed())
        EXPECT_EQ(testing_support::savedFlag(path(), row.table, row.name), row.flag) << row.name;
}

// With no working copy, reset returns false, says nothing and makes no file; copying the seed is
// left to the start-up call.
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
    // The last two are readable SQLite files without the full set of tables. They count as
    // damaged, whereas a save that has its tables but lacks rows is mended in place, as a later
    // test shows.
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
        // Clears what the case before left, so that the copy set aside is number 1 again.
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
    // Of the nine rows four drop out: game_2, game_3 and game_5 for their values and sound because
    // it is gone. Five are left, and surprise, which the seed does not have, makes six.
    sql("UPDATE game_menu SET flag = 2 WHERE name = 'game_2';"
        "UPDATE game_menu SET flag = 'yes' WHERE name = 'game_3';"
        "UPDATE game_menu SET flag = x'0001' WHERE name = 'game_5';"
        "INSERT INTO game_menu (name, flag) VALUES ('surprise', 1);"
        "DELETE FROM game_menu WHERE name = 'sound';");
    std::vector<std::string> names;
    const std::string err = errorsOf([&] {
        for (const auto& r : save.read(Table::GameMenu)) names.push_back(r.name);
        save.read(Table::GameMenu);
    });
    EXPECT_EQ(names, (std::vector<std::string>{"new_game", "game_1", "game_4", "game_6", "end",
                                               "surprise"}));
    // Each odd row is said once in the run, with what it holds, so a locked case has a reason.
    for (const char* said : {"row game_2 of game_menu in the save file holds the number 2",
                             "row game_3 of game_menu in the save file holds the text 'yes'",
                             "row game_5 of game_menu in the save file holds a blob of 2 bytes"}) {
        const auto first = err.find(said);
        ASSERT_NE(first, std::string::npos) << said << " in:\n" << err;
        EXPECT_EQ(err.find(said, first + 1), std::string::npos) << "said twice: " << said;
    }
    EXPECT_FALSE(app::soundSettingOn(save)) << "a missing sound row leaves the sound off";
    // No value is not the same as 0: the caller can tell a row that decides nothing from a flag
    // that is off.
    EXPECT_EQ(save.flag(Table::GameMenu, "sound"), std::nullopt);
    EXPECT_EQ(save.flag(Table::GameMenu, "game_2"), std::nullopt) << "2 decides nothing";
    EXPECT_EQ(save.flag(Table::GameMenu, "game_3"), std::nullopt) << "nor does a text";
    EXPECT_EQ(save.flag(Table::GameMenu, "game_4"), 0);
    EXPECT_EQ(save.flag(Table::GameMenu, "surprise"), 1);
}

TEST_F(SaveFile, OfTwoRowsOfOneNameTheLaterDecides) {
    save.makeSureOfWorkingCopy();
    // Rebuilding the table without constraints lets it hold a name twice. The row added last has 1
    // against the seed's 0 and wins.
    sql("CREATE TABLE copy AS SELECT * FROM game_one; DROP TABLE game_one;"
        "CREATE TABLE game_one (name TEXT, flag INTEGER);"
        "INSERT INTO game_one SELECT * FROM copy; INSERT INTO game_one VALUES ('game_2_b', 1);");
    EXPECT_EQ(save.flag(Table::GameOne, "game_2_b"), 1);
    // A third row with 0 now beats the 1 before it, so the place decides and not the larger value.
    sql("INSERT INTO game_one VALUES ('game_2_b', 0)");
    EXPECT_EQ(save.flag(Table::GameOne, "game_2_b"), 0);
}

TEST_F(SaveFile, StartUpAddsBackLostRowsAndChangesNoRowThatIsThere) {
    save.makeSureOfWorkingCopy();
    save.set(Table::GameMenu, "game_3", 1);
    // Two rows from game_menu and one from game_one are lost, hence the 3 in the message below.
    // The row with the odd 7 is still there and is not counted.
    sql("DELETE FROM game_menu WHERE name IN ('sound', 'game_6');"
        "DELETE FROM game_one WHERE name = 'intro_2';"
        "UPDATE game_one SET flag = 7 WHERE name = 'game_1_b';");
    said.clear();
    const std::string err = errorsOf([&] { save.makeSureOfWorkingCopy(); });
    EXPECT_EQ(said, (std::vector<std::string>{"File already there"}));
    EXPECT_NE(err.find("lacked 3 rows"), std::string::npos) << err;
    EXPECT_EQ(testing_support::savedFlag(path(), Table::GameMenu, "sound"), 1);
    EXPECT_EQ(testing_support::savedFlag(path(), Table::GameMenu, "game_6"), 0);
    EXPECT_EQ(testing_support::savedFlag(path(), Table::GameOne, "intro_2"), 1);
    EXPECT_EQ(testing_support::savedFlag(path(), Table::GameMenu, "game_3"), 1);
    EXPECT_EQ(testing_support::savedFlag(path(), Table::GameOne, "game_1_b"), 7)
        << "a row that is there stays as it is, however odd";
    // A complete save is not touched at all.
    const std::string before = testing_support::readFile(path());
    EXPECT_EQ(errorsOf([&] { save.makeSureOfWorkingCopy(); }).find("lacked"), std::string::npos);
    EXPECT_EQ(testing_support::readFile(path()), before);
}

TEST_F(SaveFile, AWriteToARowLostDuringTheRunAddsItBackAndSaysSoOnce) {
    save.makeSureOfWorkingCopy();
    sql("DELETE FROM game_one WHERE name = 'game_4_b'");
    const std::string err = errorsOf([&] {
        EXPECT_TRUE(save.set(Table::GameOne, "game_4_b", 1));
        sql("DELETE FROM game_one WHERE name = 'game_4_b'");
        EXPECT_TRUE(save.set(Table::GameOne, "game_4_b", 1));
    });
    EXPECT_EQ(testing_support::savedFlag(path(), Table::GameOne, "game_4_b"), 1);
    const auto first = err.find("game_4_b");
    ASSERT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find("game_4_b", first + 1), std::string::npos) << "said once:\n" << err;
}

TEST_F(SaveFile, AFailedWriteIsSaidOnceAndSavingComesBackWhenTheCauseHasGone) {
    save.makeSureOfWorkingCopy();
    save.set(Table::GameMenu, "game_2", 1);
    const std::string good = testing_support::readFile(path());
    // The file goes away under the run and something it cannot open takes its place.
    auto breakTheFile = [&] {
        // SQLite cannot open a directory as a database, so each write fails from here on.
        // fs::remove takes an empty directory as well as a file, which lets mendTheFile undo this.
        fs::remove(path());
        fs::create_directory(path());
    };
    auto mendTheFile = [&] {
        fs::remove(path());
        std::ofstream(path(), std::ios::binary) << good;
    };
    breakTheFile();
    std::string err = errorsOf([&] {
        // A failed write returns false but its value is kept in memory, and three failures give
        // one message.
        EXPECT_FALSE(save.set(Table::GameOne, "game_2_b", 1));
        EXPECT_FALSE(save.set(Table::GameOne, "game_2_c", 1));
        EXPECT_FALSE(save.set(Table::GameMenu, "sound", 0));
    });
    const auto first = err.find("progress is kept in memory");
    ASSERT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find("progress is kept in memory", first + 1), std::string::npos) << err;
    // Every store of this save in the run sees the same progress: the board and the menus.
    const store::ProgressStore other(docs, DETECTIVE_ASSET_DIR, rows::seed(),
                                     [](const std::string&) {});
    EXPECT_EQ(other.flag(Table::GameMenu, "game_2"), 1);
    EXPECT_EQ(other.flag(Table::GameOne, "game_2_b"), 1);
    EXPECT_EQ(other.flag(Table::GameMenu, "sound"), 0);
    EXPECT_EQ(other.flag(Table::GameMenu, "game_1"), 1);

    // The file is back: the next write takes everything the file missed, and reads see it.
    mendTheFile();
    // The restored bytes are from before the three failed writes. One write that succeeds must
    // therefore carry four values into the file: those three and its own.
    err = errorsOf([&] { EXPECT_TRUE(save.set(Table::GameOne, "intro_2", 0)); });
    EXPECT_NE(err.find("can be written again"), std::string::npos) << err;
    for (const auto& [table, row, value] :
         {std::tuple{Table::GameOne, "game_2_b", 1}, std::tuple{Table::GameOne, "game_2_c", 1},
          std::tuple{Table::GameMenu, "sound", 0}, std::tuple{Table::GameOne, "intro_2", 0}})
        EXPECT_EQ(testing_support::savedFlag(path(), table, row), value) << row;
    EXPECT_EQ(other.flag(Table::GameOne, "game_2_c"), 1);

    // While writes fail, a reset the file cannot take holds for the run and lands with the
    // next write.
    breakTheFile();
    errorsOf([&] {
        EXPECT_FALSE(save.set(Table::GameMenu, "game_4", 1));
        // Returns true although the file cannot take it: the reset has happened for the run, and
        // is owed to the file.
        EXPECT_TRUE(other.reset());
    });
    EXPECT_EQ(other.flag(Table::GameMenu, "game_4"), 0);
    EXPECT_EQ(other.flag(Table::GameMenu, "game_2"), 0);
    EXPECT_EQ(other.flag(Table::GameMenu, "new_game"), 1);
    // The bytes put back still hold game_2 at 1, so the 0 read below must come from the postponed
    // reset.
    mendTheFile();
    // The order matters: the owed reset lands first and this write on top of it. Were they
    // swapped, new_game would end at 1 instead of 0.
    errorsOf([&] { EXPECT_TRUE(save.set(Table::GameMenu, "new_game", 0)); });
    EXPECT_EQ(testing_support::savedFlag(path(), Table::GameMenu, "game_2"), 0);
    EXPECT_EQ(testing_support::savedFlag(path(), Table::GameMenu, "sound"), 1);
    EXPECT_EQ(testing_support::savedFlag(path(), Table::GameOne, "game_2_b"), 0);
    EXPECT_EQ(testing_support::savedFlag(path(), Table::GameMenu, "new_game"), 0);
}

// A link planted where the game makes its temporary copy or SQLite its journal is never
// followed: its target keeps its bytes, and the save is a plain file of the game's own.
TEST_F(SaveFile, ALinkedTemporaryFileOrJournalIsNeverFollowed) {
    enum class When { FirstStart, ResetOfADamagedSave, StartWithAJournal };
    struct Case {
        const char* name;
        When when;
        const char* linked;  // the file beside the save that is a link
    };
    const Case cases[] = {
        {"temporary file at the first start", When::FirstStart, ".partial"},
        {"temporary file at a reset", When::ResetOfADamagedSave, ".partial"},
        {"journal", When::StartWithAJournal, "-journal"},
    };
    const std::string target = docs + "/target";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path());
        // A first start must find no save, while the other two cases need a real one, with a flag
        // in it that was set by the run.
        if (c.when != When::FirstStart) {
            save.makeSureOfWorkingCopy();
            save.set(Table::GameMenu, "game_3", 1);
        }
        if (c.when == When::ResetOfADamagedSave)
            std::ofstream(path(), std::ios::binary) << "no longer a database at all, damaged";
        std::ofstream(target) << "the player's own file";
        fs::create_symlink(target, path() + c.linked);
        said.clear();
        const std::string err = errorsOf([&] {
            if (c.when == When::ResetOfADamagedSave)
                EXPECT_TRUE(save.reset());
            else
                save.makeSureOfWorkingCopy();
        });
        EXPECT_EQ(testing_support::readFile(target), "the player's own file");
        // Renaming a linked temporary file into place would move the link itself, and later writes
        // would go to its target.
        EXPECT_FALSE(fs::is_symlink(path())) << "the save became the link";
        EXPECT_EQ(testing_support::savedFlag(path(), Table::GameMenu, "game_1"), 1);
        // Here the save itself is whole, so it must be kept and not copied anew: the link is
        // reported and taken away, and the 1 written before is still there.
        if (c.when == When::StartWithAJournal) {
            EXPECT_EQ(said, (std::vector<std::string>{"File already there"}));
            EXPECT_EQ(save.flag(Table::GameMenu, "game_3"), 1) << "the save was read";
            EXPECT_NE(err.find("is a symbolic link"), std::string::npos) << err;
            EXPECT_FALSE(fs::is_symlink(path() + c.linked));
        }
        fs::remove(path() + c.linked);
    }
}

TEST_F(SaveFile, AFailedReadGoesOnWithWhatTheRunLastKnew) {
    save.makeSureOfWorkingCopy();
    save.set(Table::GameMenu, "game_3", 1);
    // With the table gone the reads fail, and answers come from memory: game_3 as written in this
    // run and game_1, which the test never wrote.
    sql("DROP TABLE game_menu");
    const std::string err = errorsOf([&] {
        EXPECT_EQ(save.flag(Table::GameMenu, "game_3"), 1);
        EXPECT_EQ(save.flag(Table::GameMenu, "game_1"), 1);
    });
    EXPECT_NE(err.find("cannot read game_menu"), std::string::npos) << err;
}

TEST_F(SaveFile, WithoutADocumentsFolderNothingIsWrittenInTheCurrentOne) {
    const fs::path before = fs::current_path();
    // An empty folder name could turn the save's path into a relative one. Standing in the empty
    // test folder makes such a file show up in folder().
    fs::current_path(docs);
    const store::ProgressStore nowhere("", DETECTIVE_ASSET_DIR, rows::seed(),
                                       [](const std::string&) {});
    const std::string err = errorsOf([&] {
        // The order gives both last checks a meaning: game_2 is set before the reset and must be 0
        // again, intro_1 is cleared after it and must stay 0.
        nowhere.makeSureOfWorkingCopy();
        nowhere.set(Table::GameMenu, "game_2", 1);
        nowhere.reset();
        nowhere.set(Table::GameOne, "intro_1", 0);
    });
    fs::current_path(before);
    EXPECT_TRUE(folder().empty()) << "written into the current folder";
    EXPECT_NE(err.find("no folder to keep it in"), std::string::npos) << err;
    EXPECT_EQ(nowhere.flag(Table::GameOne, "intro_1"), 0) << "the run still remembers";
    EXPECT_EQ(nowhere.flag(Table::GameMenu, "game_2"), 0) << "and its reset";
}

TEST_F(SaveFile, WithoutASeedTheRunPlaysFromTheFirstRunValuesInMemory) {
    // The resource folder does not exist, so there is no seed to copy. The first-run flags come
    // from rows::seed(), handed to the store in memory.
    const store::ProgressStore noSeed(docs, docs + "/no-resources", rows::seed(),
                                      [](const std::string&) {});
    const std::string err = errorsOf([&] { noSeed.makeSureOfWorkingCopy(); });
    EXPECT_NE(err.find("progress will not be kept"), std::string::npos) << err;
    EXPECT_TRUE(folder().empty());
    EXPECT_EQ(noSeed.flag(Table::GameMenu, "game_1"), 1);
    EXPECT_EQ(noSeed.flag(Table::GameOne, "intro_1"), 1);
    noSeed.set(Table::GameOne, "intro_1", 0);
    EXPECT_EQ(noSeed.flag(Table::GameOne, "intro_1"), 0);
}

TEST_F(SaveFile, DamagedCopiesNeverOverwriteEachOtherAndTheNewestAreKept) {
    const auto journal = [](int n) {
        // Built by length, because a literal with zeros at its start would end at once when made
        // into a string.
        return std::string(8, '\0') + "journal " + std::to_string(n);
    };
    std::vector<std::string> names;
    // Two more than are kept, so the two oldest must be gone. If 3 were kept, there would be 5
    // damages, and n below would run from 5 - 3 + 1 = 3 to 5.
    for (int damage = 1; damage <= store::kDamagedCopiesKept + 2; ++damage) {
        std::ofstream(path(), std::ios::binary) << "not a save, number " << damage;
        // A journal killed before its first sync starts with zeros: SQLite leaves it be.
        std::ofstream(path() + "-journal", std::ios::binary) << journal(damage);
        // Each start sets the damaged file aside and puts a fresh save in its place, which the
        // next round overwrites with new damage.
        errorsOf([&] { save.makeSureOfWorkingCopy(); });
    }
    const int newest = store::kDamagedCopiesKept + 2;
    std::vector<std::string> expected = {"brennik.sqlite"};
    for (int n = newest - store::kDamagedCopiesKept + 1; n <= newest; ++n) {
        const std::string aside = "brennik.sqlite.damaged-" + std::to_string(n);
        expected.push_back(aside);
        expected.push_back(aside + "-journal");
        EXPECT_EQ(testing_support::readFile(docs + "/" + aside),
                  "not a save, number " + std::to_string(n));
        EXPECT_EQ(testing_support::readFile(docs + "/" + aside + "-journal"), journal(n))
            << "the journal travels with its save";
    }
    // folder() sorts as text, where damaged-10 comes before damaged-9, so the expected names are
    // sorted the same way.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder(), expected) << "no journal is left to roll onto the fresh save";
    EXPECT_EQ(testing_support::savedFlag(path(), Table::GameMenu, "sound"), 1);
}

}  // namespace
