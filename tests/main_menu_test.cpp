// The main menu: its pictures, the first button across visits and runs, the sound switch, the
// reset and exit dialogs, and the back key.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game_harness.h"

namespace {

using engine::ChannelState;
using store::Table;
using Shown = std::vector<std::string>;

const char* const kMusic = "main_menu_Case_1_2.mp3";

// What shows in each state of the menu, bottom to top.
Shown menuWith(const Shown& controls) {
    // The three pictures common to the menu states compared below. They come first because the
    // lists are compared element by element, so a picture drawn at another depth fails the test as
    // a missing one would.
    Shown all = {"main_bg.png", "main_bg_shadow.png", "menu_title.png"};
    all.insert(all.end(), controls.begin(), controls.end());
    return all;
}
const Shown kFreshMenu = menuWith({"newgame.png", "sound_on.png", "reset.png", "exit_btn.png"});
// An open reset dialog takes the place of the first button, the sound button and the reset button,
// but leaves the exit button showing, which is how the exit dialog can be opened over it.
const Shown kResetDialog =
    menuWith({"reset_bg.png", "reset_yes.png", "reset_no.png", "exit_btn.png"});
// The exit dialog has a yes and a no of its own that use the reset dialog's image files, so the
// names alone don't tell the pairs apart. In the list below, one pair shows and it comes after
// exit_bg.png, so it is the exit dialog's.
const Shown kExitDialog = menuWith({"exit_bg.png", "reset_yes.png", "reset_no.png"});
const Shown kExitOverReset =
    menuWith({"reset_bg.png", "exit_bg.png", "reset_yes.png", "reset_no.png"});

// Takes a row out of the save file through SQLite directly, to leave a save with a hole in it. The
// row name is pasted into the statement as it is, so it must hold no quote. A name that matches no
// row still gives SQLITE_OK, so a misspelt one goes unnoticed here.
void deleteRow(const std::string& file, Table table, const std::string& row) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const std::string sql =
        std::string("DELETE FROM ") + store::tableName(table) + " WHERE name = '" + row + "'";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// GoogleTest builds a new fixture, and with it a new harness, for each test. Tests that loop over
// cases make their own harness inside the loop, so that no case starts from the state the one
// before it left.
struct MainMenu : ::testing::Test {
    testing_support::GameHarness game;

    // Called by the tests rather than from SetUp, so that a test can set save rows before the menu
    // is built from them. A failed ASSERT here or in the helpers below leaves the helper, not the
    // test that called it.
    void open() {
        game.startAt("main_menu");
        ASSERT_EQ(game.scene(), "main_menu");
    }
    void tap(const std::string& image, int nth = 1) {
        ASSERT_TRUE(game.tapOn(image, nth)) << image;
    }
    // Through a button to the case board and back, as a player would come again.
    void visitBoardAndReturn(const std::string& button) {
        tap(button);
        // The case board is given 500 ms to come up, while on the way back the menu must be the
        // scene as soon as the tap returns.
        game.wait(500);
        ASSERT_EQ(game.scene(), "game_menu");
        tap("back_btn.png");
        ASSERT_EQ(game.scene(), "main_menu");
    }
};

TEST_F(MainMenu, BuildsItsPicturesInDrawingOrderWithTheirStartStates) {
    open();
    struct Expected {
        const char* file;
        double x, y;
        bool shown;
    };
    // Pictures that replace each other share a place: newgame.png and continue.png at 325, 267,
    // and the two sound buttons at 325, 387. The yes and no of both dialogs also share theirs, so
    // with both dialogs open the order of the rows decides which pair is on top.
    const Expected table[] = {
        {"main_bg.png", 0, 0, true},        {"main_bg_shadow.png", 0, 0, true},
        {"menu_title.png", 285, 72, true},  {"newgame.png", 325, 267, true},
        {"continue.png", 325, 267, false},  {"sound_on.png", 325, 387, true},
        {"sound_off.png", 325, 387, false}, {"reset.png", 325, 507, true},
        {"reset_bg.png", 202, 221, false},  {"reset_yes.png", 260, 382, false},
        {"reset_no.png", 500, 382, false},  {"exit_btn.png", 30, 30, true},
        {"exit_bg.png", 202, 221, false},   {"reset_yes.png", 260, 382, false},
        {"reset_no.png", 500, 382, false},  {"hand.png", 0, 0, false},
    };
    const auto images = game.images();
    // Must stop the test on a mismatch, since the loop indexes the table by the number of pictures
    // and would read past its end if there were more.
    ASSERT_EQ(images.size(), std::size(table));
    for (std::size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE(table[i].file);
        EXPECT_EQ(images[i]->file(), table[i].file);
        EXPECT_EQ(images[i]->x, table[i].x);
        EXPECT_EQ(images[i]->y, table[i].y);
        EXPECT_EQ(images[i]->shown(), table[i].shown);
    }
    EXPECT_EQ(game.console().back(), "main_menu");
}

TEST_F(MainMenu, NewGameOnceThenContinueOnEveryLaterVisitAndRun) {
    open();
    visitBoardAndReturn("newgame.png");
    // The first press on the new game button has set this row to 0, and that is what makes the
    // menu show the continue button from now on.
    EXPECT_EQ(game.row(Table::GameMenu, "new_game"), 0);
    EXPECT_EQ(game.shownImages(),
              menuWith({"continue.png", "sound_on.png", "reset.png", "exit_btn.png"}));
    visitBoardAndReturn("continue.png");
    EXPECT_TRUE(game.shown("continue.png"));
    EXPECT_FALSE(game.shown("newgame.png"));

    testing_support::GameHarness laterRun;
    // A later run is a second harness given the first one's save file. The copy has to be made
    // before startAt, and copy_file with no options fails if the target already exists.
    std::filesystem::copy_file(game.save().workingCopyPath(), laterRun.save().workingCopyPath());
    laterRun.startAt("main_menu");
    EXPECT_TRUE(laterRun.shown("continue.png"));
    EXPECT_FALSE(laterRun.shown("newgame.png"));
}

TEST_F(MainMenu, SoundSwitchActsAtOnceOnMusicVolumesAndSave) {
    struct Case {
        const char* what;
        int savedSound;
        ChannelState afterOff;  // what channel 1 holds once the sound is off
    };
    // Switching the sound off while the music plays keeps it on the channel, paused. With the
    // sound off at opening no music was started, so the channel is free.
    const Case cases[] = {
        {"on at opening, switched off and on", 1, ChannelState::Paused},
        {"off at opening", 0, ChannelState::Free},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::GameHarness g;
        g.setRow(Table::GameMenu, "sound", c.savedSound);
        g.startAt("main_menu");
        if (c.savedSound == 1) {
            EXPECT_EQ(g.mixer().state(1), ChannelState::Playing);
            ASSERT_TRUE(g.tapOn("sound_on.png"));
            EXPECT_EQ(g.row(Table::GameMenu, "sound"), 0);
        }
        EXPECT_EQ(g.mixer().state(1), c.afterOff);
        EXPECT_EQ(g.shownImages(),
                  menuWith({"newgame.png", "sound_off.png", "reset.png", "exit_btn.png"}));

        // Moved away from 0.75 first, so that finding 0.75 after the tap proves the switch set the
        // volumes.
        for (int ch = 1; ch <= 3; ++ch) g.mixer().setVolume(ch, 0.2);
        ASSERT_TRUE(g.tapOn("sound_off.png"));
        for (int ch = 1; ch <= 3; ++ch) EXPECT_DOUBLE_EQ(g.mixer().volume(ch), 0.75) << ch;
        EXPECT_EQ(g.playing(1), kMusic);
        EXPECT_EQ(g.mixer().state(1), ChannelState::Playing);
        EXPECT_EQ(g.row(Table::GameMenu, "sound"), 1);
        EXPECT_EQ(g.shownImages(), kFreshMenu);
        // After three times the sound's length, music played once would have ended and left the
        // channel.
        g.wait(3 * g.mixer().lengthOf(g.mixer().soundOn(1)));
        EXPECT_EQ(g.playing(1), kMusic) << "repeats without end";
    }
}

TEST_F(MainMenu, ResetFromEveryStateGivesANewGameWithTheSoundOn) {
    struct Case {
        const char* what;
        int savedSound;
        bool turnOffFirst;
    };
    const Case cases[] = {
        {"sound on, music playing", 1, false},
        {"sound off since opening, music stopped", 0, false},
        {"sound turned off here, music paused", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::GameHarness g;
        g.setRow(Table::GameMenu, "sound", c.savedSound);
        // These three rows get the opposite of what is expected after the reset: new_game goes 0
        // to 1, game_3 goes 1 to 0 and intro_1 goes 0 to 1. A reset that missed one of them would
        // show.
        g.setRow(Table::GameMenu, "new_game", 0);
        g.setRow(Table::GameMenu, "game_3", 1);
        g.setRow(Table::GameOne, "intro_1", 0);
        g.startAt("main_menu");
        if (c.turnOffFirst) {
            ASSERT_TRUE(g.tapOn("sound_on.png"));
        }
        for (int ch = 1; ch <= 3; ++ch) g.mixer().setVolume(ch, 0.2);

        ASSERT_TRUE(g.tapOn("reset.png"));
        EXPECT_EQ(g.shownImages(), kResetDialog);
        // Marks where the console stands, so that just the lines written by the reset are
        // compared, in their order.
        const std::size_t linesBefore = g.console().size();
        ASSERT_TRUE(g.tapOn("reset_yes.png"));

        EXPECT_EQ(g.shownImages(), kFreshMenu);
        EXPECT_EQ(g.playing(1), kMusic);
        EXPECT_EQ(g.mixer().state(1), ChannelState::Playing);
        for (int ch = 1; ch <= 3; ++ch) EXPECT_DOUBLE_EQ(g.mixer().volume(ch), 0.75) << ch;
        const std::vector<std::string> lines(g.console().begin() + linesBefore, g.console().end());
        EXPECT_EQ(lines, (std::vector<std::string>{"deleted", "File not there", "copied"}));
        EXPECT_EQ(g.row(Table::GameMenu, "sound"), 1);
        EXPECT_EQ(g.row(Table::GameMenu, "new_game"), 1);
        EXPECT_EQ(g.row(Table::GameMenu, "game_3"), 0);
        EXPECT_EQ(g.row(Table::GameOne, "intro_1"), 1);

        // The new sound state is the menu's own: the switch turns it off.
        ASSERT_TRUE(g.tapOn("sound_on.png"));
        // Paused, not free: the switch acts on the music that the reset started.
        EXPECT_EQ(g.mixer().state(1), ChannelState::Paused);
    }
}

TEST_F(MainMenu, ResetNoAndAResetWithoutASaveOnlyCloseTheDialog) {
    // With continue and sound off saved, the menu differs from a fresh one in two buttons, so a
    // reset that went through by mistake would be seen in the pictures.
    game.setRow(Table::GameMenu, "new_game", 0);
    game.setRow(Table::GameMenu, "sound", 0);
    open();
    const Shown menu = menuWith({"continue.png", "sound_off.png", "reset.png", "exit_btn.png"});
    tap("reset.png");
    tap("reset_no.png");
    EXPECT_EQ(game.shownImages(), menu);

    // The save is removed while the menu is open, so the yes finds nothing to reset. It must then
    // close the dialog without writing a console line, making a new file or starting the music.
    std::filesystem::remove(game.save().workingCopyPath());
    const std::size_t linesBefore = game.console().size();
    tap("reset.png");
    tap("reset_yes.png");
    EXPECT_EQ(game.shownImages(), menu);
    EXPECT_EQ(game.console().size(), linesBefore);
    EXPECT_FALSE(std::filesystem::exists(game.save().workingCopyPath()));
    EXPECT_EQ(game.mixer().state(1), ChannelState::Free);
}

TEST_F(MainMenu, ExitDialogOpensOverTheMenuAndNoBringsTheMenuBack) {
    open();
    tap("exit_btn.png");
    EXPECT_EQ(game.shownImages(), kExitDialog);
    // This is the exit dialog's no, under the same file name as the reset dialog's.
    tap("reset_no.png");
    EXPECT_EQ(game.shownImages(), kFreshMenu);
    EXPECT_FALSE(game.engine().exited());
}

TEST_F(MainMenu, ExitWorksOverAnOpenResetDialogWhichItsNoLeavesOpen) {
    // The sound starts off so that the last checks can catch a tap that goes through. The reset
    // turns the sound on, and if the same tap also reached the sound button below, it would turn
    // it off again, leaving the row at 0 and the music paused.
    game.setRow(Table::GameMenu, "sound", 0);
    open();
    tap("reset.png");
    tap("exit_btn.png");
    EXPECT_EQ(game.shownImages(), kExitOverReset);

    // The no lies over the reset dialog's no: only the exit dialog closes.
    tap("reset_no.png");
    EXPECT_EQ(game.shownImages(), kResetDialog);
    // The reset dialog's yes lies over the sound button, which must not get the same tap.
    tap("reset_yes.png");
    EXPECT_EQ(game.shownImages(), kFreshMenu);
    EXPECT_EQ(game.row(Table::GameMenu, "sound"), 1);
    EXPECT_EQ(game.mixer().state(1), ChannelState::Playing);
}

TEST_F(MainMenu, ExitYesEndsTheAppAfterTheTeardownFromMenuAndFromTheResetDialog) {
    for (const bool overReset : {false, true}) {
        SCOPED_TRACE(overReset ? "over the reset dialog" : "from the menu");
        testing_support::GameHarness g;
        g.startAt("main_menu");
        // Taken while the music still plays, because after the exit the channel is free and can't
        // be asked which sound it held. The id is needed to check that the sound was unloaded and
        // not merely stopped.
        const engine::SoundId music = g.mixer().soundOn(1);
        if (overReset) {
            ASSERT_TRUE(g.tapOn("reset.png"));
        }
        ASSERT_TRUE(g.tapOn("exit_btn.png"));
        ASSERT_TRUE(g.tapOn("reset_yes.png"));
        EXPECT_TRUE(g.engine().exited());
        EXPECT_TRUE(g.images().empty());
        EXPECT_EQ(g.mixer().state(1), ChannelState::Free);
        EXPECT_FALSE(g.mixer().isLoaded(music));
        EXPECT_EQ(g.row(Table::GameMenu, "new_game"), 1) << "exit is no reset";
    }
}

TEST_F(MainMenu, BackKeyChangesNothing) {
    open();
    // A dialog is opened first, so the test covers both things a back key might do here: leave the
    // menu or close the dialog.
    tap("reset.png");
    game.key("back");
    EXPECT_FALSE(game.engine().exited());
    EXPECT_EQ(game.scene(), "main_menu");
    EXPECT_EQ(game.shownImages(), kResetDialog);
    EXPECT_EQ(game.mixer().state(1), ChannelState::Playing);
}

TEST_F(MainMenu, ADamagedSaveKeepsTheLastFirstButtonAndShowsTheSoundAsOff) {
    game.setRow(Table::GameMenu, "new_game", 0);
    open();
    ASSERT_TRUE(game.shown("continue.png"));
    // The rows go only after the menu has been built once with the continue button, so the menu
    // built on the return finds neither. It keeps the button it showed last, and takes the missing
    // sound row as off, with no music started.
    deleteRow(game.save().workingCopyPath(), Table::GameMenu, "new_game");
    deleteRow(game.save().workingCopyPath(), Table::GameMenu, "sound");
    visitBoardAndReturn("continue.png");
    EXPECT_EQ(game.shownImages(),
              menuWith({"continue.png", "sound_off.png", "reset.png", "exit_btn.png"}));
    EXPECT_EQ(game.mixer().state(1), ChannelState::Free);
}

}  // namespace
