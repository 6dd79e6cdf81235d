// The runner's `wait MS` keeps the time model a dump shows: it ends on the first frame whose
// `time_ms` is at least the `time_ms` it started from plus MS, with no fraction carried from one
// wait to the next.

#include <gtest/gtest.h>

#include <filesystem>

#include "game_harness.h"
#include "scenario_support.h"

namespace {

TEST(RunnerWait, EndsOnTheFirstFrameWhoseWholeMillisecondsAreDue) {
    struct Case {
        int fromFrame;
        long long ms;
        int endFrame;
    };
    const Case cases[] = {
        {1, 67, 3},  // 33 ms + 67 is 100 ms: frame 3 exactly, not frame 4
        {2, 34, 3},  // 66 ms + 34 is 100 ms
        {1, 1, 2},   // the next frame, 66 ms, is the first at or past 34 ms
        {0, 0, 0},   // nothing to wait for
        {0, 1, 1},      {0, 100, 3},
        {0, 4800, 144}, {7, 1000, 37},  // 233 ms + 1000 is 1233 ms, the time of frame 37
    };
    for (const Case& c : cases) {
        testing_support::GameHarness game;
        game.startAt("template");
        for (int i = 0; i < c.fromFrame; ++i) game.engine().step();
        const auto startMs = game.engine().clock().ms();
        game.wait(c.ms);
        EXPECT_EQ(game.engine().clock().frame(), c.endFrame)
            << "wait " << c.ms << " from frame " << c.fromFrame;
        EXPECT_GE(game.engine().clock().ms(), startMs + c.ms);
    }
}

TEST(RunnerWait, ShortWaitsInARowAddUpWithoutDrift) {
    testing_support::GameHarness game;
    game.startAt("template");
    // Thirty waits of one frame's whole milliseconds are one second, frame by frame.
    for (int i = 1; i <= 30; ++i) {
        game.wait(33);
        ASSERT_EQ(game.engine().clock().frame(), i) << "after wait " << i;
    }
    EXPECT_EQ(game.engine().clock().ms(), 1000);
}

TEST(RunnerWait, AScriptsWaitsEndWhereItsDumpsSay) {
    const std::string work = testing_support::freshFolder();
    auto r = testing_support::runScenario(
        "wait 33\ndump " + work + "/a.json\nwait 67\ndump " + work + "/b.json\n", work + "/data");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto a = testing_support::readScenarioDump(work + "/a.json");
    const auto b = testing_support::readScenarioDump(work + "/b.json");
    EXPECT_EQ(a.json.value("frame", -1), 1);
    EXPECT_EQ(a.json.value("time_ms", -1), 33);
    EXPECT_EQ(b.json.value("frame", -1), 3);
    EXPECT_EQ(b.json.value("time_ms", -1), 100);
    std::filesystem::remove_all(work);
}

}  // namespace
