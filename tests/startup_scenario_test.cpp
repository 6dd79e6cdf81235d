// Start-up and the splash screen through the runner, as a player's first and second runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/command_line.h"
#include "game_harness.h"
#include "scenario_support.h"

namespace {

using testing_support::runScenario;

// Drives the game's runner with short scripts and checks what a player or a shell would see: exit
// status, output lines and files left in a throwaway folder. The fixture's tests mostly go through
// runScenario, while those that need a particular command line or environment build a shell
// command around DETECTIVE_BINARY and read the redirected streams back from files. One test enters
// scenes in-process through GameHarness instead. Status and size are asserted before results are
// used, because the later checks index into them.
struct RunnerScenario : ::testing::Test {
    std::string work = testing_support::freshFolder();
    // Built from work, and members are initialised in declaration order, so work has to stay
    // declared above it.
    std::string data = work + "/data";
    // Runs after a failed ASSERT too, since that only returns from the test body; data lies inside
    // work and goes with it.
    void TearDown() override { std::filesystem::remove_all(work); }
};

TEST_F(RunnerScenario, FirstRunMakesTheSaveAndSecondRunLeavesItAlone) {
    auto first = runScenario("wait 100\n", data);
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_GE(first.out.size(), 3u);
    EXPECT_EQ(first.out[0], "main");
    EXPECT_EQ(first.out[1], "splash");
    EXPECT_EQ(first.out[2], "File not there");
    const std::string save = data + "/brennik.sqlite";
    const std::string before = testing_support::readFile(save);
    // An empty text here would let the comparison at the end pass without proving anything.
    ASSERT_FALSE(before.empty());

    // The same data folder is what makes this the second run.
    auto second = runScenario("wait 100\n", data);
    ASSERT_EQ(second.status, 0) << second.err;
    ASSERT_GE(second.out.size(), 3u);
    EXPECT_EQ(second.out[2], "File already there");
    // Compares the bytes of the file, so a change that leaves every row equal still fails.
    EXPECT_EQ(testing_support::readFile(save), before);
}

TEST_F(RunnerScenario, BackKeyDuringTheSplashEndsTheAppWithStatusZero) {
    // The dump after the back key is a marker: its file could exist only if the script went on
    // after the app had ended.
    auto r = runScenario("wait 1000\nkey back\ndump " + work + "/never.json\n", data);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(std::filesystem::exists(work + "/never.json"));
}

TEST_F(RunnerScenario, SplashHandsOverAtExactly4800Milliseconds) {
    // Frame 144 falls at 4800 ms, so a frame lasts 33.33 ms and frame 143 falls at about 4766.67
    // ms. Waiting 4766 ms has to stop on frame 143, and one millisecond more has to bring on frame
    // 144, the first without the splash.
    auto r = runScenario("wait 4766\ndump " + work + "/a.json\nwait 1\ndump " + work + "/b.json\n",
                         data);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto a = testing_support::readScenarioDump(work + "/a.json");
    const auto b = testing_support::readScenarioDump(work + "/b.json");
    auto drawsSplash = [](const testing_support::ScenarioDump& d) {
        for (const auto& o : d.objects)
            if (o.file == "splash_bg.png") return true;
        return false;
    };
    // The fallback of -1 matches no expected frame, so a dump without the key fails the check
    // instead of throwing.
    EXPECT_EQ(a.json.value("frame", -1), 143);
    EXPECT_TRUE(drawsSplash(a));
    EXPECT_EQ(b.json.value("frame", -1), 144);
    EXPECT_EQ(b.json.value("time_ms", -1), 4800);
    EXPECT_FALSE(drawsSplash(b)) << "the splash has left";
}

TEST_F(RunnerScenario, MalformedScriptLinesFailWithTheirLineNumber) {
    struct Case {
        const char* script;
        const char* line;
    };
    // Blank and comment lines count towards the line number, as the expected 3 in the second case
    // shows. 3600001 is one millisecond over an hour, and 4294967297 is 2^32 + 1, which would turn
    // into a valid 1 if cut to 32 bits.
    const Case cases[] = {
        {"wait 10\nwiat 10\n", "script line 2"},
        {"# comment\n\ntap 10\n", "script line 3"},
        {"wait -5\n", "script line 1"},
        {"tap-on\n", "script line 1"},
        {"wait 10\ntap-on no_such_picture.png\n", "script line 2"},
        {"key\n", "script line 1"},
        {"wait 10\nadvert-event\n", "script line 2"},
        {"advert-event maybe no fill\n", "script line 1"},
        // Numbers beyond what a line may ask: hours of wall time, or an N that would wrap.
        {"wait 999999999999\n", "script line 1"},
        {"wait 10\nwait 3600001\n", "script line 2"},
        {"tap-on splash_bg.png 4294967297\n", "script line 1"},
        {"tap-on splash_bg.png 0\n", "script line 1"},
        // A full disk shows only when the written bytes are flushed.
        {"wait 10\ndump /dev/full\n", "script line 2"},
        {"wait 10\nshot /dev/full\n", "script line 2"},
    };
    for (const Case& c : cases) {
        // All cases share one data folder, so a case must not count on being the first run.
        auto r = runScenario(c.script, data);
        EXPECT_EQ(r.status, 3) << c.script;
        EXPECT_NE(r.err.find(c.line), std::string::npos) << c.script << " -> " << r.err;
    }
}

TEST_F(RunnerScenario, BadUsageExitsWithStatusTwo) {
    const std::string cases[] = {"--clock soon", "--environment moon", "--no-such-option"};
    for (const auto& args : cases) {
        // The script is a valid one, which leaves the arguments as the only cause of the failure.
        auto r = runScenario("wait 1\n", data, args);
        EXPECT_EQ(r.status, 2) << args;
    }
    // A script that is a folder or is not there runs nothing, and says so.
    std::filesystem::create_directories(work + "/folder");
    for (const std::string& script : {work + "/folder", work + "/absent.script"}) {
        // Put together by hand because runScenario is given the text of a script, and here the
        // path itself is under test.
        const std::string command = std::string(DETECTIVE_BINARY) + " --headless --script '" +
                                    script + "' --data-dir '" + data + "' 2>'" + work + "/err'";
        // std::system gives back a wait status, not the exit code; WEXITSTATUS means something
        // only once WIFEXITED has confirmed a normal exit.
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 2) << script;
        EXPECT_NE(testing_support::readFile(work + "/err").find("cannot read the script"),
                  std::string::npos)
            << script;
    }
}

TEST_F(RunnerScenario, ListScenesNamesEveryRegisteredScene) {
    const std::string command =
        std::string(DETECTIVE_BINARY) + " --list-scenes > " + work + "/scenes.txt";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The expected list comes from the same registration call the game offers, so a new scene is
    // covered without editing this test.
    engine::SceneRegistry registry;
    app::registerAllScenes(registry);
    std::string expected;
    for (const std::string& name : registry.names()) expected += name + "\n";
    EXPECT_EQ(testing_support::readFile(work + "/scenes.txt"), expected);
    // Two empty lists would compare equal above, so a few names are required outright. The newline
    // keeps a longer name with the same beginning from counting.
    for (const char* scene : {"splash\n", "template\n", "game_6_c_end\n"})
        EXPECT_NE(expected.find(scene), std::string::npos) << scene;
}

TEST(SceneNames, EveryRegisteredSceneSaysItsOwnNameWhenEntered) {
    engine::SceneRegistry registry;
    app::registerAllScenes(registry);
    for (const std::string& name : registry.names()) {
        // A new game for each scene, so the console holds no lines from the scene before.
        testing_support::GameHarness game;
        game.startAt(name);
        ASSERT_EQ(game.scene(), name);
        const auto& lines = game.console();
        const auto main = std::find(lines.begin(), lines.end(), "main");
        ASSERT_NE(main, lines.end());
        // The search starts at "main", so a name printed before that line does not count.
        EXPECT_NE(std::find(main, lines.end(), name), lines.end()) << name;
    }
}

TEST_F(RunnerScenario, ShotWritesAScreenSizedPng) {
    auto r = runScenario("wait 100\nshot " + work + "/splash.png\n", data);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string png = testing_support::readFile(work + "/splash.png");
    // The height read below takes up bytes 20 to 23.
    ASSERT_GT(png.size(), 24u);
    // PNG stores its numbers with the highest byte first. Width 960 is 00 00 03 C0, that is 3 *
    // 256 + 192. Without the unsigned casts, C0 could be a negative char whose sign bits would
    // overwrite the higher bytes.
    auto be32 = [&](std::size_t at) {
        return (unsigned char)png[at] << 24 | (unsigned char)png[at + 1] << 16 |
               (unsigned char)png[at + 2] << 8 | (unsigned char)png[at + 3];
    };
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // The header's width follows the 8-byte signature, the 4-byte chunk length and the 4-byte
    // chunk type, hence offset 16; the height comes right after it.
    EXPECT_EQ(be32(16), 960u);
    EXPECT_EQ(be32(20), 640u);
}

}  // namespace

namespace {

// The program run as a player would, with `args`, and the given environment in front; its
// status and both streams.
testing_support::ScenarioResult runProgram(const std::string& work, const std::string& args,
                                           const std::string& environment = "") {
    // Each call overwrites out and err in work, so whoever wants the raw files must read them
    // before the next call.
    const std::string command = environment + " " + std::string(DETECTIVE_BINARY) + " " + args +
                                " >" + work + "/out 2>" + work + "/err";
    const int raw = std::system(command.c_str());
    testing_support::ScenarioResult r;
    // A program ended by a signal has no exit code; -1 equals none of the statuses the tests
    // expect.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream lines(testing_support::readFile(work + "/out"));
    // Output is split into lines without their newlines, while err stays whole so that tests can
    // compare it exactly.
    for (std::string line; std::getline(lines, line);) r.out.push_back(line);
    r.err = testing_support::readFile(work + "/err");
    return r;
}

TEST(WindowWithoutDisplay, SaysSoInOneLineWithItsOwnStatus) {
    const std::string work = testing_support::freshFolder();
    // With no display named at all, and with one named that is not there: SDL and the libraries
    // under it have their say kept off the terminal either way. The system's display libraries
    // keep memory to the end that a sanitizer build would report on stderr; that is not ours.
    const std::string environments[] = {
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "
        "ASAN_OPTIONS=detect_leaks=0",
        "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR DISPLAY=:9999 "
        "ASAN_OPTIONS=detect_leaks=0",
    };
    for (const std::string& environment : environments) {
        const auto r = runProgram(work, "--data-dir " + work + "/data", environment);
        EXPECT_EQ(r.status, app::kStatusNoDisplay) << environment;
        // The whole stream is compared, so a single extra line from a library fails the test.
        EXPECT_EQ(r.err,
                  "no display to open the game's window on; to run without a window, use "
                  "--headless --script FILE\n")
            << environment;
        EXPECT_TRUE(r.out.empty()) << "nothing of the game ran";
    }
    std::filesystem::remove_all(work);
}

TEST(ProgramExplainsItself, HelpAndVersionGoToStandardOutputWithStatusZero) {
    const std::string work = testing_support::freshFolder();
    struct Case {
        std::string args;
        std::string firstLine;
    };
    // The version line is joined by the compiler, so DETECTIVE_VERSION must be a string literal.
    const Case cases[] = {
        {"--help", "usage: detective [options]"},
        {"-h", "usage: detective [options]"},
        {"--version", "Detective Murek " DETECTIVE_VERSION},
        // Asking for help wins over whatever else the line holds, even what would be wrong.
        {"--headless --help", "usage: detective [options]"},
    };
    for (const Case& c : cases) {
        // No display: a program that went on to open its window would fail with another status.
        const auto r = runProgram(work, c.args, "env -u DISPLAY -u WAYLAND_DISPLAY");
        EXPECT_EQ(r.status, 0) << c.args << ": " << r.err;
        ASSERT_FALSE(r.out.empty()) << c.args;
        EXPECT_EQ(r.out[0], c.firstLine) << c.args;
        EXPECT_EQ(r.err, "") << c.args;
    }
    const auto help = runProgram(work, "--help");
    // Reads the raw file the run just above left behind, which allows one search across all lines.
    const std::string text = testing_support::readFile(work + "/out");
    for (const char* option : {"--headless", "--script", "--data-dir", "--assets", "--clock",
                               "--environment", "--record", "--list-scenes", "--scene",
                               "--first-pictures", "--first-sounds", "--version"})
        EXPECT_NE(text.find(option), std::string::npos) << option;
    EXPECT_NE(text.find("4 no display"), std::string::npos) << "the statuses are told";
    std::filesystem::remove_all(work);
}

}  // namespace
