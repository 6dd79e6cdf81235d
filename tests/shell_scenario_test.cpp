// The screens in front of the cases through the runner, as a player's runs: splash, main menu,
// case board and back, reset and exit; checked on console lines, dumps and the save file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game_harness.h"
#include "scenario_support.h"

namespace {

using store::Table;
using testing_support::readFile;
using testing_support::runScenario;
using testing_support::savedFlag;
using Lines = std::vector<std::string>;

using Dump = testing_support::ScenarioDump;

bool shows(const Dump& d, const std::string& image) { return d.shown(image) != nullptr; }

// The test framework builds a new fixture for each test, so each one starts with its own folder
// and no save from another. Runs inside one test that are given the same `data` share a save,
// which is how a later launch is played.
struct ShellScenario : ::testing::Test {
    std::string work = testing_support::freshFolder();
    // Built from `work`, so it must stay declared after it: members are initialised in declaration
    // order.
    std::string data = work + "/data";
    void TearDown() override { std::filesystem::remove_all(work); }
    // Only returns a script line; the dump is written when the runner reaches it. The closing
    // newline lets the next command be joined straight on.
    std::string dumpTo(const std::string& name) { return "dump " + work + "/" + name + ".json\n"; }
    // Takes the same short name as `dumpTo`, and is of use only after the run that wrote the dump.
    Dump dumped(const std::string& name) {
        return testing_support::readScenarioDump(work + "/" + name + ".json");
    }
    int saved(Table table, const std::string& row) {
        return savedFlag(data + "/brennik.sqlite", table, row);
    }
};

TEST_F(ShellScenario, FreshSaveThroughMenuBoardResetAndExit) {
    // The 5300 ms wait leaves 500 ms beyond the splash's 4800. `reset_yes.png` confirms both the
    // reset and the exit, so each tap on it must directly follow the button that asks.
    const std::string script =
        "# the splash fades to the main menu after 4800 ms\n"
        "wait 5300\n" +
        dumpTo("menu") + "tap-on newgame.png\nwait 500\n" + dumpTo("board") +
        "tap-on back_btn.png\nwait 100\n" + dumpTo("again") +
        "tap-on continue.png\nwait 500\ntap-on back_btn.png\nwait 100\n"
        "tap-on sound_on.png\n" +
        dumpTo("quiet") + "tap-on reset.png\ntap-on reset_yes.png\n" + dumpTo("reset") +
        "tap-on exit_btn.png\ntap-on reset_yes.png\n" + dumpTo("never");
    const auto r = runScenario(script, data);
    ASSERT_EQ(r.status, 0) << r.err;
    // The board is visited twice, through new game and then continue, hence two `game_menu` and
    // `main_menu` pairs. The last three lines come from the reset; the exit prints nothing.
    EXPECT_EQ(r.out,
              (Lines{"main", "splash", "File not there", "main_menu", "game_menu", "main_menu",
                     "game_menu", "main_menu", "deleted", "File not there", "copied"}));

    struct Expected {
        const char* dump;
        const char* scene;
        Lines shown, hidden;
        const char* music;
    };
    const char* const menuMusic = "playing main_menu_Case_1_2.mp3";
    const Expected expected[] = {
        {"menu", "main_menu", {"newgame.png", "sound_on.png"}, {"continue.png"}, menuMusic},
        {"board",
         "game_menu",
         {"game_1_btn.png"},
         {"game_2_btn.png"},
         "playing game_menu_conv_start.mp3"},
        {"again", "main_menu", {"continue.png"}, {"newgame.png"}, menuMusic},
        {"quiet",
         "main_menu",
         {"sound_off.png"},
         {"sound_on.png"},
         "paused main_menu_Case_1_2.mp3"},
        {"reset",
         "main_menu",
         {"newgame.png", "sound_on.png"},
         {"continue.png", "reset_bg.png"},
         menuMusic},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.dump);
        const Dump d = dumped(e.dump);
        EXPECT_EQ(d.scene, e.scene);
        for (const auto& image : e.shown) EXPECT_TRUE(shows(d, image)) << image;
        for (const auto& image : e.hidden) EXPECT_FALSE(shows(d, image)) << image;
        EXPECT_EQ(d.channel(1), e.music);
    }

    EXPECT_FALSE(std::filesystem::exists(work + "/never.json")) << "the app ended at the exit";
    // The sound was switched off before the reset, so a 1 here shows that the reset reached the
    // save file and not just the screen.
    EXPECT_EQ(saved(Table::GameMenu, "new_game"), 1);
    EXPECT_EQ(saved(Table::GameMenu, "sound"), 1);
    EXPECT_EQ(saved(Table::GameOne, "intro_1"), 1);
}

TEST_F(ShellScenario, ALaterRunContinuesWithTheSoundAsLeft) {
    const auto first = runScenario(
        "wait 5300\ntap-on sound_on.png\ntap-on newgame.png\nwait 500\n"
        "tap-on exit_btn.png\ntap-on reset_yes.png\n",
        data);
    ASSERT_EQ(first.status, 0) << first.err;
    // The exit is confirmed on the board, so no return to the main menu is printed.
    EXPECT_EQ(first.out.back(), "game_menu");
    EXPECT_EQ(saved(Table::GameMenu, "new_game"), 0);
    EXPECT_EQ(saved(Table::GameMenu, "sound"), 0);

    // Same `data` folder as the first run, with no reset between.
    const auto later =
        runScenario("wait 5300\n" + dumpTo("later") + "key back\n" + dumpTo("still"), data);
    ASSERT_EQ(later.status, 0) << later.err;
    EXPECT_EQ(later.out, (Lines{"main", "splash", "File already there", "main_menu"}));
    const Dump menu = dumped("later");
    EXPECT_TRUE(shows(menu, "continue.png"));
    EXPECT_TRUE(shows(menu, "sound_off.png"));
    // Stopped, not paused as after a tap on `sound_on.png`: this run began with the sound already
    // off.
    EXPECT_EQ(menu.channel(1), "stopped");
    EXPECT_EQ(dumped("still").scene, "main_menu") << "the back key is consumed";
}

}  // namespace
