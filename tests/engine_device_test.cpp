// The device's wall clock, its documents-written hook and the headless set-up's documents folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/clock.h"
#include "engine/device.h"
#include "engine/headless/runtime.h"
#include "game_harness.h"

namespace {

// A virtual wall clock moves a whole second only after 30 frames, and a clock set mid-run reads
// what it was set to at once: the puzzles draw their arrangement from it.
TEST(VirtualWallClock, FollowsTheFramesAndReadsWhatItWasSetTo) {
    engine::FrameClock frames;
    engine::Device device({"", "", "device", 1700000000, true, ""}, frames);
    struct Step {
        int frames;             // frames run before the reading
        std::int64_t setTo;     // 0: the clock is left as it is
        std::int64_t expected;  // the reading after them
    };
    const Step steps[] = {
        {0, 0, 1700000000},          {29, 0, 1700000000}, {1, 0, 1700000001}, {44, 0, 1700000002},
        {0, 1800000000, 1800000000}, {29, 0, 1800000000}, {1, 0, 1800000001},
    };
    for (const Step& s : steps) {
        for (int i = 0; i < s.frames; ++i) frames.advance();
        if (s.setTo) device.setWallClock(s.setTo);
        EXPECT_EQ(device.wallClockSeconds(), s.expected) << "at frame " << frames.frame();
    }
}

// The first start writes its fresh save while the first screen is built, before a browser has
// hooked the documents folder; that write must still reach the browser's storage, once.
TEST(DocumentsWrittenHook, GetsAWriteMadeBeforeItWasSetOnceAndLaterWritesAsTheyCome) {
    struct Case {
        int writesBefore;
        int writesAfter;
        int expectedCalls;
    };
    const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 1}, {0, 2, 2}, {1, 1, 2}};
    for (const Case& c : cases) {
        engine::FrameClock frames;
        engine::Device device({"", "", "device", 1700000000, true, ""}, frames);
        for (int i = 0; i < c.writesBefore; ++i) device.documentsWritten();
        int calls = 0;
        device.onDocumentsWritten([&calls] { ++calls; });
        for (int i = 0; i < c.writesAfter; ++i) device.documentsWritten();
        EXPECT_EQ(calls, c.expectedCalls)
            << c.writesBefore << " writes before the hook, " << c.writesAfter << " after";
    }
}

TEST(HeadlessRuntime, MakesItsOwnFolderAndRemovesItOrMakesTheGivenOne) {
    namespace fs = std::filesystem;
    engine::SceneRegistry registry;
    std::string own;
    {
        engine::HeadlessRuntime run(registry, {});
        own = run.engine().device().documentsDir();
        ASSERT_FALSE(own.empty());
        EXPECT_TRUE(fs::is_directory(own));
        std::ofstream(own + "/brennik.sqlite") << "saved";
    }
    EXPECT_FALSE(fs::exists(own)) << "the run's own folder goes with it";

    const std::string work = testing_support::freshFolder();
    const std::string given = work + "/deep/data";
    {
        engine::HeadlessRuntime run(registry, {given, "", "device", 0, {}, ""});
        EXPECT_TRUE(fs::is_directory(given));
        std::ofstream(given + "/brennik.sqlite") << "saved";
    }
    EXPECT_TRUE(fs::exists(given + "/brennik.sqlite")) << "a given folder is the player's";
    fs::remove_all(work);
}

}  // namespace

namespace {

// The user's data folder by the XDG rules: an absolute XDG_DATA_HOME, else the home folder from
// the environment, else the account's; a relative one of either is ignored, and with none at
// all there is no folder (never the current one).
TEST(UserDataFolder, FollowsTheXdgRulesAndNeverFallsBackToTheCurrentFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* account;
        const char* expected;
    };
    const Case cases[] = {
        {"/data", "/home/kid", "/home/account", "/data"},
        {"data", "/home/kid", "/home/account", "/home/kid/.local/share"},
        {"", "/home/kid", nullptr, "/home/kid/.local/share"},
        {nullptr, nullptr, "/home/account", "/home/account/.local/share"},
        {nullptr, "", "/home/account", "/home/account/.local/share"},
        {"./here", "relative", "/home/account", "/home/account/.local/share"},
        {nullptr, nullptr, nullptr, ""},
        {"data", "home", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::Device::dataHome(c.xdg, c.home, c.account), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)") << " "
            << (c.account ? c.account : "(unset)");

    // The whole lookup, from this process's environment.
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_DATA_HOME", "relative/data", 1);
    setenv("HOME", "/home/kid", 1);
    EXPECT_EQ(engine::Device::userDataFolder("brennik", "detective"),
              "/home/kid/.local/share/brennik/detective/");
    setenv("XDG_DATA_HOME", "/proc", 1);
    EXPECT_EQ(engine::Device::userDataFolder("brennik", "detective"), "/proc/brennik/detective/")
        << "found, not made: whether it can be made is the save's concern";
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
