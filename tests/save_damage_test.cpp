// A damaged, unreadable or unwritable save file, as a parent's machine may leave it, met by the
// real game started as an ordinary user: the game always plays with at least case 1, says what
// it found on standard error, keeps the run's progress, and loses no row that could be read.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "game/save_rows.h"
#include "game_harness.h"
#include "scenario_support.h"
#include "store/progress_store.h"

namespace {

namespace fs = std::filesystem;
using store::Table;

// As root every permission bit is ignored, so the game runs as this user there.
constexpr uid_t kPlayer = 65534;

// A child's progress: case 2 open, case 1 solved, its intro seen, the sound off.
const std::map<std::pair<Table, std::string>, int> kProgress = {
    {{Table::GameMenu, "sound"}, 0},   {{Table::GameMenu, "game_2"}, 1},
    {{Table::GameOne, "game_1_b"}, 1}, {{Table::GameOne, "game_1_c"}, 1},
    {{Table::GameOne, "intro_1"}, 0},
};

// The program and its pictures as the player reaches them. As root the game runs as another
// user, who may not enter the build folder (a checkout under /root, say), so it plays a copy
// laid in a folder everyone may read; the copy goes when the tests end.
class PlayerCopy {
  public:
    static const PlayerCopy& get() {
        static const PlayerCopy copy;
        return copy;
    }
    std::string binary = DETECTIVE_BINARY;
    std::string assets = DETECTIVE_ASSET_DIR;

  private:
    PlayerCopy() {
        if (geteuid() != 0) return;
        folder_ = testing_support::freshFolder();
        fs::copy_file(binary, folder_ + "/detective");
        fs::copy(assets, folder_ + "/assets", fs::copy_options::recursive);
        const auto readable = fs::perms::group_read | fs::perms::others_read;
        const auto enterable = fs::perms::group_exec | fs::perms::others_exec;
        fs::permissions(folder_, readable | enterable, fs::perm_options::add);
        fs::permissions(folder_ + "/detective", readable | enterable, fs::perm_options::add);
        for (const auto& entry : fs::recursive_directory_iterator(folder_ + "/assets"))
            fs::permissions(entry.path(), entry.is_directory() ? readable | enterable : readable,
                            fs::perm_options::add);
        fs::permissions(folder_ + "/assets", readable | enterable, fs::perm_options::add);
        binary = folder_ + "/detective";
        assets = folder_ + "/assets";
    }
    ~PlayerCopy() {
        if (!folder_.empty()) fs::remove_all(folder_);
    }
    std::string folder_;
};

// What becomes of the file.
enum class Outcome {
    Kept,        // byte for byte as it was
    RowsAdded,   // the same progress, the lost rows back with their first-run values
    MovedAside,  // kept as brennik.sqlite.damaged-1, a fresh save in its place
    NoFile,      // none could be made; none is there
};

struct Played {
    int status = -1;
    std::vector<std::string> out;
    std::string err;
    testing_support::ScenarioDump board, menu;
};

struct DamagedSave : ::testing::Test {
    std::string work = testing_support::freshFolder();
    std::string data = work + "/data";
    std::string save = data + "/brennik.sqlite";
    std::string mounted;

    void SetUp() override { fs::create_directories(data); }
    void TearDown() override {
        if (!mounted.empty()) umount2(mounted.c_str(), MNT_DETACH);
        fs::permissions(data, fs::perms::owner_all);
        fs::remove_all(work);
    }

    static bool asRoot() { return geteuid() == 0; }

    void sql(const std::string& statement) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << statement;
        sqlite3_close(db);
    }
    void writeProgress() {
        fs::copy_file(std::string(DETECTIVE_ASSET_DIR) + "/brennik.sqlite", save,
                      fs::copy_options::overwrite_existing);
        for (const auto& [row, value] : kProgress)
            sql(std::string("UPDATE ") + store::tableName(row.first) +
                " SET flag = " + std::to_string(value) + " WHERE name = '" + row.second + "'");
    }
    void fillDisk() {
        const int fd = open((data + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        while (write(fd, block.data(), block.size()) > 0) {
        }
        close(fd);
    }
    // A small tmpfs over the documents folder, or false where this machine does not allow it.
    bool mountSmallDisk() {
        if (mount("tmpfs", data.c_str(), "tmpfs", 0, "size=128k") != 0) return false;
        mounted = data;
        return true;
    }

    // Splash, main menu, new game, the case board; back to the main menu. Run as the player.
    Played play() {
        const std::string script = "wait 5000\ntap-on newgame.png\nwait 1000\ndump " + work +
                                   "/board.json\ntap-on back_btn.png\nwait 500\ndump " + work +
                                   "/menu.json\n";
        std::ofstream(work + "/play.script") << script;
        if (asRoot()) {
            for (const auto& entry : fs::recursive_directory_iterator(work))
                lchown(entry.path().c_str(), kPlayer, kPlayer);
            chown(work.c_str(), kPlayer, kPlayer);
        }
        const std::string out = work + "/play.out", err = work + "/play.err";
        const PlayerCopy& game = PlayerCopy::get();
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            freopen(out.c_str(), "w", stdout);
            freopen(err.c_str(), "w", stderr);
            if (asRoot() &&
                (setgroups(0, nullptr) != 0 || setgid(kPlayer) != 0 || setuid(kPlayer) != 0))
                _exit(99);
            execl(game.binary.c_str(), game.binary.c_str(), "--headless", "--script",
                  (work + "/play.script").c_str(), "--data-dir", data.c_str(), "--assets",
                  game.assets.c_str(), static_cast<char*>(nullptr));
            _exit(98);
        }
        int raw = 0;
        waitpid(pid, &raw, 0);
        Played p;
        p.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::istringstream lines(testing_support::readFile(out));
        for (std::string line; std::getline(lines, line);) p.out.push_back(line);
        p.err = testing_support::readFile(err);
        p.board = testing_support::readScenarioDump(work + "/board.json");
        p.menu = testing_support::readScenarioDump(work + "/menu.json");
        return p;
    }

    struct Case {
        const char* name;
        std::function<void(DamagedSave&)> prepare;   // the file as the player's machine has it
        std::function<void(DamagedSave&)> restrict;  // permissions, once the player owns it
        const char* console;                         // the save step's console line
        const char* said;                            // what standard error must say
        bool inMemoryOnly;                           // and that progress will not be kept
        bool progressShown;                          // case 2 on the board
        Outcome outcome;
    };

    void check(const Case& c) {
        SCOPED_TRACE(c.name);
        fs::permissions(data, fs::perms::all);
        c.prepare(*this);
        const bool hadFile = fs::exists(save);
        const std::string before =
            hadFile && !fs::is_directory(save) ? testing_support::readFile(save) : std::string();
        if (asRoot()) {
            for (const auto& entry : fs::recursive_directory_iterator(data))
                lchown(entry.path().c_str(), kPlayer, kPlayer);
        }
        if (c.restrict) c.restrict(*this);
        const Played p = play();
        fs::permissions(data, fs::perms::owner_all | fs::perms::group_read |
                                  fs::perms::others_read | fs::perms::others_exec);
        if (fs::exists(save) && !fs::is_directory(save))
            fs::permissions(save, fs::perms::owner_read | fs::perms::owner_write);

        // Playable, with at least case 1, and the run's own progress kept.
        ASSERT_EQ(p.status, 0) << p.err;
        EXPECT_EQ(p.board.scene, "game_menu");
        EXPECT_TRUE(p.board.shown("game_1_btn.png")) << "case 1 is always offered";
        EXPECT_EQ(p.board.shown("game_2_btn.png") != nullptr, c.progressShown);
        EXPECT_TRUE(p.menu.shown("continue.png")) << "the new game is remembered in the run";

        // What is said.
        EXPECT_NE(std::find(p.out.begin(), p.out.end(), c.console), p.out.end());
        EXPECT_NE(p.err.find(c.said), std::string::npos) << p.err;
        EXPECT_EQ(p.err.find("progress will not be kept") != std::string::npos, c.inMemoryOnly)
            << p.err;

        // What becomes of the file.
        switch (c.outcome) {
            case Outcome::Kept:
                EXPECT_EQ(testing_support::readFile(save), before);
                break;
            case Outcome::RowsAdded:
                for (const auto& row : rows::seed()) {
                    auto it = kProgress.find({row.table, row.name});
                    const int expected = row.name == "new_game"  ? 0
                                         : it != kProgress.end() ? it->second
                                                                 : row.flag;
                    EXPECT_EQ(testing_support::savedFlag(save, row.table, row.name), expected)
                        << row.name;
                }
                break;
            case Outcome::MovedAside:
                if (!before.empty()) {
                    EXPECT_EQ(testing_support::readFile(save + ".damaged-1"), before);
                } else {
                    EXPECT_TRUE(fs::exists(save + ".damaged-1"));
                }
                EXPECT_EQ(testing_support::savedFlag(save, Table::GameMenu, "new_game"), 0)
                    << "the fresh save takes the run's writes";
                break;
            case Outcome::NoFile:
                EXPECT_FALSE(fs::exists(save));
                EXPECT_FALSE(fs::exists(save + ".partial"));
                break;
        }
    }
};

void readOnly(const std::string& path) {
    fs::permissions(path,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read |
                        (fs::is_directory(path) ? fs::perms::owner_exec | fs::perms::others_exec
                                                : fs::perms::none));
}

TEST_F(DamagedSave, EveryKindOfDamageStillPlaysAndKeepsWhatCouldBeRead) {
    const Case cases[] = {
        {"random bytes",
         [](DamagedSave& f) {
             std::ofstream(f.save, std::ios::binary) << "\x13\x37 not a database at all \xff";
         },
         nullptr, "File not there", "is damaged", false, false, Outcome::MovedAside},
        {"empty file", [](DamagedSave& f) { std::ofstream(f.save, std::ios::binary); }, nullptr,
         "File not there", "is damaged", false, false, Outcome::MovedAside},
        {"truncated",
         [](DamagedSave& f) {
             f.writeProgress();
             fs::resize_file(f.save, 4096);
         },
         nullptr, "File not there", "is damaged", false, false, Outcome::MovedAside},
        {"a directory of that name, with an older damaged one beside it",
         [](DamagedSave& f) {
             fs::create_directories(f.save + "/inside");
             fs::create_directories(f.save + ".damaged");
         },
         nullptr, "File not there", "is damaged (not a file)", false, false, Outcome::MovedAside},
        {"a table missing",
         [](DamagedSave& f) {
             f.writeProgress();
             f.sql("DROP TABLE game_one");
         },
         nullptr, "File not there", "no such table: game_one", false, false, Outcome::MovedAside},
        {"rows missing",
         [](DamagedSave& f) {
             f.writeProgress();
             f.sql(
                 "DELETE FROM game_one WHERE name IN ('intro_3', 'game_4_c');"
                 "DELETE FROM game_menu WHERE name = 'game_5'");
         },
         nullptr, "File already there", "lacked 3 rows", false, true, Outcome::RowsAdded},
        {"unreadable file", [](DamagedSave& f) { f.writeProgress(); },
         [](DamagedSave& f) { fs::permissions(f.save, fs::perms::none); }, "File already there",
         "cannot open the save file", true, false, Outcome::Kept},
        {"read-only file", [](DamagedSave& f) { f.writeProgress(); },
         [](DamagedSave& f) { readOnly(f.save); }, "File already there",
         "the save file is read-only", true, true, Outcome::Kept},
        {"read-only folder with a save", [](DamagedSave& f) { f.writeProgress(); },
         [](DamagedSave& f) { readOnly(f.data); }, "File already there", "its folder is read-only",
         true, true, Outcome::Kept},
        {"read-only folder without a save", [](DamagedSave&) {},
         [](DamagedSave& f) { readOnly(f.data); }, "File not there",
         "cannot make a fresh save file", true, false, Outcome::NoFile},
    };
    for (const Case& c : cases) {
        check(c);
        for (const auto& entry : fs::directory_iterator(data)) fs::remove_all(entry.path());
    }
}

TEST_F(DamagedSave, AFullDiskStillPlays) {
    if (!mountSmallDisk())
        GTEST_SKIP() << "this machine does not let the test mount a small tmpfs (needs root)";
    const Case cases[] = {
        {"full disk at the first start", [](DamagedSave& f) { f.fillDisk(); }, nullptr,
         "File not there", "cannot make a fresh save file", true, false, Outcome::NoFile},
        {"full disk with a save",
         [](DamagedSave& f) {
             f.writeProgress();
             f.fillDisk();
         },
         nullptr, "File already there", "the disk is full", true, true, Outcome::Kept},
    };
    for (const Case& c : cases) {
        check(c);
        for (const auto& entry : fs::directory_iterator(data)) fs::remove_all(entry.path());
    }
}

}  // namespace
