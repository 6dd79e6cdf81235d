// A first visit to case 1 through the runner, from a fresh save: the story intro read to the end,
// the case menu with level A alone open and glowing, the story replayed from the intro button
// without touching `intro_1`, and the help screen of level A.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game_harness.h"
#include "scenario_support.h"

namespace {

using testing_support::readFile;
using testing_support::runScenario;

struct DumpedImage {
    std::string file;
    double x = 0, y = 0, alpha = 0;
    bool tappable = false;
};

struct Dump {
    std::string scene;
    std::vector<DumpedImage> images;
    std::string channel1;  // the sound on channel 1 while it plays, else empty

    // The shown images of that file, bottom to top.
    std::vector<DumpedImage> shown(const std::string& file) const {
        std::vector<DumpedImage> out;
        for (const auto& i : images)
            if (i.file == file && i.alpha > 0) out.push_back(i);
        return out;
    }
};

// Reads the runner's dump, one object or channel a line.
Dump readDump(const std::string& path) {
    static const std::regex object(
        R"re("image": "([^"]*)".*"x": ([-0-9.]+), "y": ([-0-9.]+).*"alpha": ([-0-9.]+).*"tappable": (true|false))re");
    static const std::regex scene(R"re("scene": "([^"]*)")re");
    static const std::regex channel1(R"re("channel": 1, .*"state": "playing", "sound": "([^"]*)")re");
    Dump d;
    std::istringstream in(readFile(path));
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, object)) {
            d.images.push_back({m[1], std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5] == "true"});
        } else if (std::regex_search(line, m, channel1)) {
            d.channel1 = m[1];
        } else if (d.scene.empty() && std::regex_search(line, m, scene)) {
            d.scene = m[1];
        }
    }
    return d;
}

struct CaseOneScenario : ::testing::Test {
    std::string work = testing_support::freshFolder();
    std::string data = work + "/data";
    void TearDown() override { std::filesystem::remove_all(work); }

    std::string dump(const std::string& name) const { return "dump " + work + "/" + name + ".json\n"; }
};

// The tap that opens case 1's story shows line 1; four more show lines 2 to 5.
const std::string kReadTheStory = "tap 700 200\ntap 700 200\ntap 700 200\ntap 700 200\n";

TEST_F(CaseOneScenario, StoryMenuReplayAndHelpFromAFreshSave) {
    const std::string script = "tap-on game_1_btn.png\n" + dump("intro") + kReadTheStory +
                               dump("last") + "tap 700 200\nwait 150\n" + dump("menu") +
                               "tap-on intro_btn.png\n" + dump("replay") + kReadTheStory +
                               "tap 700 200\ntap-on game_1_a.png\n" + dump("help");
    auto r = runScenario(script, data, "--scene game_menu");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_GE(r.out.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(r.out.begin() + 2, r.out.end()),
              (std::vector<std::string>{"game_menu", "game_1_intro", "game_1_menu", "game_1_intro",
                                        "game_1_menu", "game_1_a_help"}));

    const Dump intro = readDump(work + "/intro.json");
    EXPECT_EQ(intro.scene, "game_1_intro");
    EXPECT_EQ(intro.shown("game_1_intro_d1.png").size(), 1u) << "line 1 shows at once";
    EXPECT_EQ(intro.shown("chief_big.png").size(), 1u);
    EXPECT_EQ(intro.channel1, "game_menu_conv_start.mp3");

    const Dump last = readDump(work + "/last.json");
    EXPECT_EQ(last.scene, "game_1_intro");
    EXPECT_EQ(last.shown("game_1_intro_d5.png").size(), 1u);
    EXPECT_EQ(last.shown("murek_big.png").size(), 1u);

    const Dump menu = readDump(work + "/menu.json");
    EXPECT_EQ(menu.scene, "game_1_menu");
    ASSERT_EQ(menu.shown("game_1_a.png").size(), 1u);
    EXPECT_TRUE(menu.shown("game_1_a.png")[0].tappable);
    EXPECT_TRUE(menu.shown("game_1_b.png").empty());
    EXPECT_TRUE(menu.shown("game_1_c.png").empty());
    EXPECT_EQ(menu.shown("game_x_lock.png").size(), 2u);
    const auto glow = menu.shown("game_in_glow_2.png");
    ASSERT_EQ(glow.size(), 1u) << "150 ms in, the glow shows its second frame";
    EXPECT_EQ(glow[0].x, 100);
    EXPECT_EQ(glow[0].y, 150);
    EXPECT_EQ(menu.channel1, "game_in_conv_end.mp3");

    const Dump replay = readDump(work + "/replay.json");
    EXPECT_EQ(replay.scene, "game_1_intro");
    EXPECT_EQ(replay.shown("game_1_intro_d1.png").size(), 1u);

    const Dump help = readDump(work + "/help.json");
    EXPECT_EQ(help.scene, "game_1_a_help");
    EXPECT_EQ(help.shown("swap_help.png").size(), 1u);
    EXPECT_EQ(help.channel1, "");

    // The case board cleared intro_1 when it opened the story; the replay left it as it was.
    EXPECT_EQ(testing_support::savedFlag(data + "/brennik.sqlite", store::Table::GameOne, "intro_1"), 0);
}

}  // namespace
