// Case 3's egg level through the runner, from a save where its level C is open: the case menu's
// level C button, the intro skipped, the help screen, every egg tapped as it comes into view (as a
// player would, reading each dump before the next tap), the end conversation read to its end,
// and case 4 open on the case board.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "game_harness.h"
#include "level_strategies.h"
#include "scenario_support.h"
#include "store/progress_store.h"

namespace {

using store::Table;
using testing_support::runScenario;
using testing_support::ScenarioDump;

const char* const kEgg = "game_3_c_egg.png";
const std::string kClock = "--scene game_3_menu --clock 1700000000";
// The menu's level C button and the intro's skip button lead to the help screen.
const std::string kToTheHelp = "tap-on game_3_c.png\ntap-on skip_btn.png\n";
constexpr double kInView = strategies::kEggInView;

struct EggScenario : testing_support::ScenarioFolder {
    std::string data = work + "/data";

    // Runs `script` from the start, on the same clock, so its end is where the last run ended.
    ScenarioDump runTo(const std::string& script, const std::string& name) {
        auto r = runScenario(script + dump(name), data, kClock);
        EXPECT_EQ(r.status, 0) << r.err;
        return dumped(name);
    }
};

// The eggs in drawing order (egg 1 first), shown or not.
std::vector<ScenarioDump::Drawn> eggsOf(const ScenarioDump& d) {
    std::vector<ScenarioDump::Drawn> out;
    for (const auto& o : d.objects)
        if (o.file == kEgg) out.push_back(o);
    return out;
}

TEST_F(EggScenario, EveryEggTappedAsItComesIntoViewWinsAndOpensCaseFour) {
    saveWith("data", {{Table::GameMenu, "game_2", 1},
                      {Table::GameMenu, "game_3", 1},
                      {Table::GameOne, "intro_1", 0},
                      {Table::GameOne, "intro_2", 0},
                      {Table::GameOne, "intro_3", 0},
                      {Table::GameOne, "game_3_b", 1},
                      {Table::GameOne, "game_3_c", 1}});

    // A player's eyes: each run replays the taps so far and dumps twice, a frame apart; the
    // lowest egg still shown is tapped once in view, or waited for at the speed it falls.
    std::string script = kToTheHelp;
    const ScenarioDump help = runTo(script, "help");
    EXPECT_EQ(help.scene, "game_3_c_help");
    EXPECT_NE(help.shown("egg_help.png"), nullptr);
    script += "tap 480 320\n";  // the player's first tap there starts the level
    const ScenarioDump start = runTo(script, "start");
    ASSERT_EQ(start.scene, "game_3_c");
    ASSERT_EQ(start.json.value("physics", ""), "running");
    ASSERT_EQ(eggsOf(start).size(), 19u);
    for (const auto& egg : eggsOf(start)) {
        EXPECT_TRUE(egg.hasBody);
        EXPECT_EQ(egg.body, "egg");
    }
    int taps = 0;
    for (int round = 0; round < 200 && taps < 19; ++round) {
        ScenarioDump now = runTo(script + dump("before") + "wait 33\n", "after");
        const ScenarioDump before = dumped("before");
        script += "wait 33\n";
        ASSERT_EQ(now.scene, "game_3_c") << "lost after " << taps << " taps";
        auto eggs = eggsOf(now);
        const auto earlier = eggsOf(before);
        ASSERT_EQ(eggs.size(), 19u);
        auto lowestShown = [&eggs] {
            int lowest = -1;
            for (int k = 0; k < 19; ++k)
                if (eggs[k].alpha > 0 && (lowest < 0 || eggs[k].y > eggs[lowest].y)) lowest = k;
            return lowest;
        };
        int lowest = lowestShown();
        ASSERT_GE(lowest, 0);
        const double speed = eggs[lowest].y - earlier[lowest].y;
        ASSERT_GT(speed, 0);
        if (const auto& egg = eggs[lowest]; egg.y + egg.h / 2 >= kInView) {
            EXPECT_LT(egg.y + egg.h, 510) << "egg " << lowest + 1 << " came too far";
            script += strategies::tapMiddle(egg);
            ++taps;
            eggs[lowest].alpha = 0;
            lowest = lowestShown();
            if (lowest < 0) break;
        }
        // Wait for the next one to come into view (a tap may speed the fall up a little).
        const double middleY = eggs[lowest].y + eggs[lowest].h / 2;
        if (middleY < kInView) {
            const int frames = static_cast<int>(std::ceil((kInView - middleY) / speed));
            script += "wait " + std::to_string(frames * 1000 / 30) + "\n";
        }
    }
    ASSERT_EQ(taps, 19);

    // Each tap hid its egg and renamed its body; the tick after the last one won.
    const ScenarioDump last = runTo(script, "last");
    EXPECT_EQ(last.scene, "game_3_c");
    for (const auto& egg : eggsOf(last)) {
        EXPECT_EQ(egg.alpha, 0);
        EXPECT_EQ(egg.body, "egg_1");
    }
    script += "wait 33\n" + dump("line1") + "tap 700 200\n" + dump("line2") + "tap 700 200\n" +
              dump("line3") + "tap 700 200\nwait 200\n" + dump("board");
    auto r = runScenario(script, data, kClock);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_GE(r.out.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(r.out.begin() + 2, r.out.end()),
              (std::vector<std::string>{"game_3_menu", "game_3_c_intro", "game_3_c_help",
                                        "game_3_c", "game_3_c_end", "game_menu"}));
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const ScenarioDump line = dumped("line" + std::to_string(k));
        EXPECT_EQ(line.scene, "game_3_c_end");
        EXPECT_EQ(line.shownAll("game_3_c_end_d" + std::to_string(k) + ".png").size(), 1u);
        EXPECT_EQ(line.json.value("physics", ""), "stopped") << "the level took its world along";
    }
    EXPECT_EQ(testing_support::savedFlag(data + "/brennik.sqlite", Table::GameMenu, "game_4"), 1);

    const ScenarioDump board = dumped("board");
    EXPECT_EQ(board.scene, "game_menu");
    ASSERT_NE(board.shown("game_4_btn.png"), nullptr);
    EXPECT_TRUE(board.shown("game_4_btn.png")->tappable);
    for (const auto& lock : board.shownAll("game_lock_btn.png"))
        EXPECT_NE(lock.x, board.shown("game_4_btn.png")->x) << "case 4 still locked";
    EXPECT_EQ(board.shownAll("case_closed.png").size(), 3u) << "cases 1 to 3 are closed";
}

}  // namespace
