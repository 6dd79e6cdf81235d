// The six case menus: which levels are open, locked and glowing for each state of the save, where
// each control leads, the glow's frames in time, and the intro button leaving `intro_N` alone.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_harness.h"

namespace {

using store::Table;
using testing_support::GameHarness;

// Each test builds fresh GameHarness objects, puts the wanted rows in the save, starts a menu and
// then reads back pictures, sound, rows or the scene reached. Scene, row and picture names are
// mostly joined from a case number and a part, so one loop body can cover all six cases. Where
// level progress matters, openMenu writes one Progress state before the menu starts, and tests
// pick such states from the shared table by position.
std::string caseName(int n, const std::string& part) {
    return "game_" + std::to_string(n) + "_" + part;
}

// Works on its own copy, so the caller's list keeps its order. Sorting drops the drawing order
// from a comparison but keeps duplicates, so two locks shown must match two locks expected.
std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Pairs what the save holds with what the menu must then show. Open levels and locks add up to
// three in each state, because level A has no row here and is always open.
struct Progress {
    int levelB;  // the rows game_N_b and game_N_c
    int levelC;
    std::vector<const char*> levels;  // open level buttons
    int locks;
    double glowX;
};

// Tests use these by index: 0 is a fresh case, 1 has B open, 2 has everything open. Reordering
// them would change what those tests check. The glow's x follows the last open level: 100 for A,
// 387 for B, 675 for C.
const Progress kProgress[] = {
    {0, 0, {"a"}, 2, 100},
    {1, 0, {"a", "b"}, 1, 387},
    {1, 1, {"a", "b", "c"}, 0, 675},
};

void openMenu(GameHarness& game, int n, const Progress& p) {
    game.setRow(Table::GameOne, caseName(n, "b"), p.levelB);
    game.setRow(Table::GameOne, caseName(n, "c"), p.levelC);
    game.standIn("game_menu");
    game.startAt(caseName(n, "menu"));
}

TEST(CaseMenu, EveryMemberShowsItsOpenLevelsLocksAndGlowForEachStateOfTheSave) {
    for (int n = 1; n <= 6; ++n) {
        for (const Progress& p : kProgress) {
            SCOPED_TRACE(caseName(n, "menu") + " b=" + std::to_string(p.levelB) +
                         " c=" + std::to_string(p.levelC));
            // A new harness for each of the 18 pairs of case and state keeps rows and timers from
            // carrying over.
            GameHarness game;
            openMenu(game, n, p);
            ASSERT_EQ(game.scene(), caseName(n, "menu"));
            // This is the whole list, so a picture too many fails as well as one too few. With b=1
            // and c=0 it holds five fixed pictures, two levels and one lock. No glow frame belongs
            // in it, as none shows before the first tick.
            std::vector<std::string> expected = {caseName(n, "menu_bg.png"),
                                                 caseName(n, "title.png"), "back_btn.png",
                                                 "intro_btn.png", "main_bg_shadow.png"};
            for (const char* level : p.levels)
                expected.push_back(caseName(n, std::string(level) + ".png"));
            for (int i = 0; i < p.locks; ++i) expected.push_back("game_x_lock.png");
            EXPECT_EQ(sorted(game.shownImages()), sorted(expected));
            EXPECT_EQ(game.playing(1), "game_in_conv_end.mp3");
            EXPECT_DOUBLE_EQ(game.mixer().volume(1), 0.75);

            game.wait(100);
            auto* glow = game.find("game_in_glow_2.png");
            ASSERT_NE(glow, nullptr);
            EXPECT_EQ(glow->x, p.glowX);
            EXPECT_EQ(glow->y, 150);
            EXPECT_EQ(game.images().back()->file(), "main_bg_shadow.png")
                << "the shade lies over the glow";
        }
    }
}

TEST(CaseMenu, ALevelWhoseRowIsMissingShowsItsLock) {
    struct Case {
        const char* missing;
        int levelB, levelC;  // what the other row holds
        std::vector<std::string> buttons;
        int locks;
        double glowX;
    };
    // In the first entry B is missing while C is open: B gets a lock, yet the glow goes to C at
    // 675, so a gap does not hold it back.
    const Case cases[] = {
        {"game_2_b", 0, 1, {"game_2_a.png", "game_2_c.png"}, 1, 675},
        {"game_2_c", 1, 0, {"game_2_a.png", "game_2_b.png"}, 1, 387},
        {"game_2_c", 0, 0, {"game_2_a.png"}, 2, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("without ") + c.missing);
        GameHarness game;
        game.setRow(Table::GameOne, "game_2_b", c.levelB);
        game.setRow(Table::GameOne, "game_2_c", c.levelC);
        sqlite3* db = nullptr;
        // The row is deleted through a separate SQLite connection to the working copy, because a
        // row set to 0 would not be the same case. This comes after both setRow calls and is
        // closed before the menu starts.
        ASSERT_EQ(sqlite3_open(game.save().workingCopyPath().c_str(), &db), SQLITE_OK);
        const std::string drop =
            std::string("DELETE FROM game_one WHERE name = '") + c.missing + "'";
        sqlite3_exec(db, drop.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        game.startAt("game_2_menu");

        std::vector<std::string> shownLevels, expectedLevels = c.buttons;
        int locks = 0;
        for (const std::string& f : game.shownImages()) {
            if (f == "game_x_lock.png") ++locks;
            // A level button such as game_2_a.png has exactly 12 characters. The length test keeps
            // out game_2_title.png and game_2_menu_bg.png, which share the prefix.
            if (f.size() == 12 && f.rfind("game_2_", 0) == 0) shownLevels.push_back(f);
        }
        EXPECT_EQ(sorted(shownLevels), sorted(expectedLevels));
        EXPECT_EQ(locks, c.locks);
        game.wait(100);
        ASSERT_NE(game.find("game_in_glow_2.png"), nullptr);
        EXPECT_EQ(game.find("game_in_glow_2.png")->x, c.glowX);
    }
}

TEST(CaseMenu, EachShownControlLeadsToItsScreenAndLeavesNothingRunning) {
    struct Control {
        std::string picture;  // with the case number filled in
        std::string next;
    };
    for (int n = 1; n <= 6; ++n) {
        const Control controls[] = {
            {caseName(n, "a.png"), caseName(n, "a_help")},
            {caseName(n, "b.png"), caseName(n, "b_help")},
            {caseName(n, "c.png"), caseName(n, "c_intro")},
            {"back_btn.png", "game_menu"},
            {"intro_btn.png", caseName(n, "intro")},
        };
        for (const Control& c : controls) {
            SCOPED_TRACE(caseName(n, "menu") + " -> " + c.picture);
            GameHarness game;
            // All levels must be open here, or the B and C buttons would not be there to tap.
            openMenu(game, n, kProgress[2]);
            ASSERT_TRUE(game.tapOn(c.picture));
            EXPECT_EQ(game.scene(), c.next);
            EXPECT_NE(game.playing(1), "game_in_conv_end.mp3");
            game.wait(500);  // a glow timer left behind would fail the harness here
        }
    }
}

TEST(CaseMenu, LockedLevelsTakeNoTap) {
    GameHarness game;
    openMenu(game, 4, kProgress[0]);
    // State 0 leaves B and C locked, so there are two locks and each gets a tap.
    ASSERT_TRUE(game.tapOn("game_x_lock.png", 1));
    ASSERT_TRUE(game.tapOn("game_x_lock.png", 2));
    EXPECT_EQ(game.scene(), "game_4_menu");
}

TEST(CaseMenu, GlowRunsFramesTwoThreeFourOneEveryHundredMilliseconds) {
    GameHarness game;
    openMenu(game, 2, kProgress[1]);
    // Returns every glow frame on show, so comparing with a list of one also proves that the
    // previous frame was hidden.
    auto shownGlow = [&game] {
        std::vector<std::string> out;
        for (const std::string& f : game.shownImages())
            if (f.rfind("game_in_glow_", 0) == 0) out.push_back(f);
        return out;
    };
    EXPECT_TRUE(shownGlow().empty()) << "no frame before the first tick";
    // The fifth entry checks the wrap: frame 1 comes at 400 ms and frame 2 again at 500 ms.
    const char* frames[] = {"game_in_glow_2.png", "game_in_glow_3.png", "game_in_glow_4.png",
                            "game_in_glow_1.png", "game_in_glow_2.png"};
    for (const char* frame : frames) {
        game.wait(100);
        EXPECT_EQ(shownGlow(), std::vector<std::string>{frame});
    }
}

TEST(CaseMenu, IntroButtonReplaysTheStoryWithoutTouchingIntroN) {
    // Both values are tried, since a stray write of 0 or 1 would go unnoticed if the row already
    // held that value.
    for (int intro : {0, 1}) {
        SCOPED_TRACE("intro_3 = " + std::to_string(intro));
        GameHarness game;
        game.setRow(Table::GameOne, "intro_3", intro);
        game.startAt("game_3_menu");
        ASSERT_TRUE(game.tapOn("intro_btn.png"));
        ASSERT_EQ(game.scene(), "game_3_intro");
        EXPECT_TRUE(game.shown("game_3_intro_d1.png")) << "the button's tap shows line 1 at once";
        EXPECT_EQ(game.row(Table::GameOne, "intro_3"), intro);
    }
}

TEST(CaseMenu, OnlyCaseOnesMenuTakesTheBackKey) {
    for (int n : {1, 3}) {
        GameHarness game;
        game.startAt(caseName(n, "menu"));
        game.key("back");
        // A key the menu does not take ends the app, so exited must be false for case 1 and true
        // for case 3.
        EXPECT_EQ(game.engine().exited(), n != 1) << caseName(n, "menu");
    }
}

}  // namespace
