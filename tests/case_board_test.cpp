// The case board: open, locked and closed cases from the save, the glow, the way into a case,
// the exit dialog with its pause before the board takes taps again, and the way back.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game_harness.h"

namespace {

using store::Table;
using Cases = std::set<int>;

// Entry i is the place of case i + 1: three columns, two rows. The stamps, locks and glow frames
// are told apart by these places alone.
constexpr std::array<std::array<double, 2>, 6> kCaseSpots = {{
    {173, 91},
    {387, 91},
    {602, 91},
    {173, 315},
    {387, 315},
    {602, 315},
}};

std::string button(int n) { return "game_" + std::to_string(n) + "_btn.png"; }

// Turns a picture's place into its case number, or 0 when it lies on none of the spots. The match
// is exact: (387, 315) is entry 4, so case 5.
int caseAt(const engine::Image& image) {
    for (int i = 0; i < 6; ++i)
        if (image.x == kCaseSpots[i][0] && image.y == kCaseSpots[i][1]) return i + 1;
    return 0;
}

struct Board {
    Cases buttons, stamps, locks;
    int glowFrame = 0;  // the frame shown, 0 for none
    Cases glowOver;     // the cases the four frames lie over
};

// Reads the board from the pictures as they are now. Buttons are known by file name; stamps and
// locks share one file each, so only their place tells the case. One lying off the spots adds a 0
// to its set and fails the comparison.
Board boardOf(const testing_support::GameHarness& game) {
    Board b;
    for (const engine::Image* image : game.images()) {
        const std::string& f = image->file();
        const int at = caseAt(*image);
        if (f.rfind("game_menu_glow_", 0) == 0) {
            // Taken for hidden frames as well, so the set shows where all four lie, while
            // `glowFrame` takes only the one in sight.
            b.glowOver.insert(at);
            // The prefix is 15 characters long, so character 15 is the frame's digit:
            // "game_menu_glow_3.png" gives 3. This holds for single digits only.
            if (image->shown()) b.glowFrame = f[15] - '0';
        }
        if (!image->shown()) continue;
        if (f == "case_closed.png") b.stamps.insert(at);
        if (f == "game_lock_btn.png") b.locks.insert(at);
        for (int n = 1; n <= 6; ++n)
            if (f == button(n)) b.buttons.insert(n);
    }
    return b;
}

// The game is built anew for each test but does not show the board until open(). Saved rows must
// be set before that call.
struct CaseBoard : ::testing::Test {
    testing_support::GameHarness game;
    void open() {
        game.startAt("game_menu");
        ASSERT_EQ(game.scene(), "game_menu");
    }
    void allCasesSolved() { game.setRow(Table::GameMenu, "end", 1); }
    // The centre of case n's button, whatever lies over it.
    engine::Point caseCentre(int n) {
        for (const engine::Image* image : game.images())
            if (image->file() == button(n)) return image->bounds().centre();
        // ASSERT macros need a function that returns void, so the failure is recorded here and a
        // default point returned.
        ADD_FAILURE() << "no button of case " << n;
        return {};
    }
    // Taps by coordinates, so whatever lies on top at that point gets the tap. True means the
    // board has been left, and further taps would land on another screen.
    bool tapSwitches(int n) {
        const auto centre = caseCentre(n);
        game.tap(centre.x, centre.y);
        return game.scene() != "game_menu";
    }
};

TEST_F(CaseBoard, BuildsItsPicturesInDrawingOrder) {
    open();
    std::vector<std::string> expected = {"main_bg.png"};
    for (int n = 1; n <= 6; ++n) expected.push_back(button(n));
    // Six stamps but five locks, since case 1 has none. All are built whatever the save says, and
    // those that do not apply are hidden.
    expected.insert(expected.end(), 6, "case_closed.png");
    expected.insert(expected.end(), 5, "game_lock_btn.png");
    for (const char* f :
         {"back_btn.png", "main_bg_shadow.png", "game_menu_glow_1.png", "game_menu_glow_2.png",
          "game_menu_glow_3.png", "game_menu_glow_4.png", "exit_btn.png", "exit_bg.png",
          "reset_yes.png", "reset_no.png", "hand.png"})
        expected.push_back(f);
    std::vector<std::string> files;
    for (const engine::Image* image : game.images()) files.push_back(image->file());
    EXPECT_EQ(files, expected);
    for (const auto* image : game.images()) {
        const std::string& f = image->file();
        // The prefix takes in the case buttons, the locks and the glow frames, which must all lie
        // on one of the six spots.
        if (f == "case_closed.png" || f.rfind("game_", 0) == 0) {
            EXPECT_NE(caseAt(*image), 0) << f;
        }
    }
    const auto back = game.find("back_btn.png");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->x, 785);
    EXPECT_EQ(back->y, 540);
    EXPECT_EQ(game.console().back(), "game_menu");
}

TEST_F(CaseBoard, SavedProgressDecidesButtonsLocksStampsAndGlow) {
    struct Case {
        const char* what;
        std::vector<const char*> rowsAtOne;
        Cases buttons, stamps, locks;
        int glow;
        bool caseOneRowAtZero = false;
    };
    // The highest row at 1 opens all cases up to its own and stamps those before it. With game_2,
    // game_3 and game_5 set, case 4 is open too and 6 stays locked. The "end" row also stamps case
    // 6.
    const Case cases[] = {
        {"seed", {}, {1}, {}, {2, 3, 4, 5, 6}, 1},
        {"game_3", {"game_3"}, {1, 2, 3}, {1, 2}, {4, 5, 6}, 3},
        {"end", {"end"}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {}, 6},
        {"the highest open case decides",
         {"game_2", "game_5", "game_3"},
         {1, 2, 3, 4, 5},
         {1, 2, 3, 4},
         {6},
         5},
        {"case 1 stays open even when its row says locked", {}, {1}, {}, {2, 3, 4, 5, 6}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A game of its own for each case, as rows left over from the one before would change the
        // result.
        testing_support::GameHarness g;
        for (const char* row : c.rowsAtOne) g.setRow(Table::GameMenu, row, 1);
        if (c.caseOneRowAtZero) g.setRow(Table::GameMenu, "game_1", 0);
        g.startAt("game_menu");
        // No glow frame shows before 100 ms have passed, and the first to come is frame 2, as
        // expected below.
        g.wait(100);
        const Board b = boardOf(g);
        EXPECT_EQ(b.buttons, c.buttons);
        EXPECT_EQ(b.stamps, c.stamps);
        EXPECT_EQ(b.locks, c.locks);
        EXPECT_EQ(b.glowOver, Cases{c.glow});
        EXPECT_EQ(b.glowFrame, 2);
    }
}

TEST_F(CaseBoard, GlowStartsWithFrameTwoAfter100MsAndCyclesEvery100Ms) {
    open();
    std::vector<int> frames;
    // Reads before it waits, so the values belong to 0, 100, and so on up to 600 ms. The leading 0
    // is the time before any frame shows.
    for (int i = 0; i < 7; ++i) {
        frames.push_back(boardOf(game).glowFrame);
        game.wait(100);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 2, 3, 4, 1, 2, 3}));
}

TEST_F(CaseBoard, LockedCasesTakeNoTaps) {
    open();
    for (const auto* image : game.images()) {
        if (image->file() != "game_lock_btn.png") continue;
        const auto centre = image->bounds().centre();
        game.tap(centre.x, centre.y);
        EXPECT_EQ(game.scene(), "game_menu");
    }
    // An intro row at 1 means the story is still to come. A tap on a lock must not use it up.
    for (int n = 2; n <= 6; ++n)
        EXPECT_EQ(game.row(Table::GameOne, "intro_" + std::to_string(n)), 1);
}

TEST_F(CaseBoard, EachCaseOpensThroughItsStoryOnceThenStraightToItsMenu) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE("case " + std::to_string(n));
        const std::string name = "game_" + std::to_string(n);
        testing_support::GameHarness first;
        first.setRow(Table::GameMenu, "end", 1);
        first.startAt("game_menu");
        ASSERT_TRUE(first.tapOn(button(n)));
        EXPECT_EQ(first.scene(), name + "_intro");
        for (int m = 1; m <= 6; ++m)
            EXPECT_EQ(first.row(Table::GameOne, "intro_" + std::to_string(m)), m == n ? 0 : 1) << m;

        testing_support::GameHarness later;
        // Carries the first run's save into a second game. It must come before that game uses its
        // save, because copy_file throws when the target already exists.
        std::filesystem::copy_file(first.save().workingCopyPath(), later.save().workingCopyPath());
        later.startAt("game_menu");
        ASSERT_TRUE(later.tapOn(button(n)));
        EXPECT_EQ(later.scene(), name + "_menu");
        EXPECT_EQ(later.row(Table::GameOne, "intro_" + std::to_string(n)), 0);
    }
}

TEST_F(CaseBoard, ACaseWhoseIntroRowIsLostDuringTheRunOpensItsMenu) {
    open();
    sqlite3* db = nullptr;
    // A second connection takes the row out of the saved file while the board is already open. It
    // is closed again before the tap, so it holds no lock on the file.
    ASSERT_EQ(sqlite3_open(game.save().workingCopyPath().c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "DELETE FROM game_one WHERE name = 'intro_1'", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    testing::internal::CaptureStderr();
    // With the row missing, the game names it on stderr and treats the story as seen, going
    // straight to the case's menu.
    ASSERT_TRUE(game.tapOn(button(1)));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("intro_1"), std::string::npos);
    EXPECT_EQ(game.scene(), "game_1_menu");
}

TEST_F(CaseBoard, ExitDialogSilencesTheBoardUntil200MsAfterNo) {
    allCasesSolved();
    open();
    ASSERT_TRUE(game.tapOn("exit_btn.png"));
    EXPECT_FALSE(game.shown("exit_btn.png"));
    EXPECT_TRUE(game.shown("exit_bg.png"));
    EXPECT_EQ(boardOf(game).buttons, (Cases{1, 2, 3, 4, 5, 6})) << "the cases stay in sight";
    EXPECT_FALSE(tapSwitches(1));
    ASSERT_TRUE(game.tapOn("back_btn.png"));
    EXPECT_EQ(game.scene(), "game_menu");
    game.key("back");
    EXPECT_FALSE(game.engine().exited());

    // Tap the no button where it lies over a case button.
    const engine::Box no = game.find("reset_no.png")->bounds();
    bool overlapFound = false;
    for (int n = 1; n <= 6 && !overlapFound; ++n) {
        // Works out the area shared by the no button and a case button; it is empty when x0 >= x1
        // or y0 >= y1. A tap in its middle hits both, and must close the dialog without opening
        // the case beneath.
        const engine::Box b = game.find(button(n))->bounds();
        const double x0 = std::max(no.x, b.x), x1 = std::min(no.x + no.w, b.x + b.w);
        const double y0 = std::max(no.y, b.y), y1 = std::min(no.y + no.h, b.y + b.h);
        if (x0 >= x1 || y0 >= y1) continue;
        overlapFound = true;
        game.tap((x0 + x1) / 2, (y0 + y1) / 2);
    }
    ASSERT_TRUE(overlapFound) << "the no button lies over no case button";
    EXPECT_EQ(game.scene(), "game_menu");
    EXPECT_TRUE(game.shown("exit_btn.png"));
    EXPECT_FALSE(game.shown("exit_bg.png"));

    // 166 and 34 make 200 ms: the board still ignores taps at 166 and takes them again at 200.
    game.wait(166);
    EXPECT_FALSE(tapSwitches(1)) << "still closing";
    game.wait(34);
    EXPECT_TRUE(tapSwitches(1));
    EXPECT_EQ(game.scene(), "game_1_intro");
}

TEST_F(CaseBoard, ReopeningTheDialogWhileItClosesKeepsTheBoardSilent) {
    open();
    ASSERT_TRUE(game.tapOn("exit_btn.png"));
    ASSERT_TRUE(game.tapOn("reset_no.png"));
    // Reopened halfway through the 200 ms of closing. The 300 ms that follow run past the end of
    // that first closing, which must not wake the board while the dialog is up again.
    game.wait(100);
    ASSERT_TRUE(game.tapOn("exit_btn.png"));
    game.wait(300);
    EXPECT_FALSE(tapSwitches(1));
    ASSERT_TRUE(game.tapOn("back_btn.png"));
    EXPECT_EQ(game.scene(), "game_menu");
}

TEST_F(CaseBoard, ExitYesEndsTheAppAfterTheTeardown) {
    open();
    // The id is taken while the music plays, since after the exit the channel is free and could no
    // longer give it.
    const engine::SoundId music = game.mixer().soundOn(1);
    ASSERT_TRUE(game.tapOn("exit_btn.png"));
    ASSERT_TRUE(game.tapOn("reset_yes.png"));
    EXPECT_TRUE(game.engine().exited());
    EXPECT_TRUE(game.images().empty());
    EXPECT_EQ(game.mixer().state(1), engine::ChannelState::Free);
    EXPECT_FALSE(game.mixer().isLoaded(music));
}

TEST_F(CaseBoard, BackButtonLeadsToTheMainMenuWithoutFadeAndTheBackKeyDoesNothing) {
    open();
    game.key("back");
    EXPECT_FALSE(game.engine().exited());
    EXPECT_EQ(game.scene(), "game_menu");
    ASSERT_TRUE(game.tapOn("back_btn.png"));
    EXPECT_EQ(game.scene(), "main_menu");
    EXPECT_FALSE(game.engine().director().fading());
}

}  // namespace
