// Adverts through the runner: the requests of a walk from start-up to a level and back, in order,
// and the service's events given by the script, with and without a publisher identifier.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game_harness.h"
#include "scenario_support.h"

namespace {

using testing_support::runScenario;
using Lines = std::vector<std::string>;

// Gives each test a folder of its own, with the dumps beside the data folder, not in it. Members
// are initialised in declaration order, so work must stay above data. TearDown also runs after a
// failed ASSERT, so a publisher set by one test does not leak into the next.
struct AdvertScenario : ::testing::Test {
    std::string work = testing_support::freshFolder();
    std::string data = work + "/data";
    void TearDown() override {
        unsetenv("DETECTIVE_ADVERT_PUBLISHER_ID");
        std::filesystem::remove_all(work);
    }
    // The trailing newline ends the command, so the result can be joined straight onto the script
    // lines that follow.
    std::string dumpTo(const std::string& name) { return "dump " + work + "/" + name + ".json\n"; }
    nlohmann::json dumped(const std::string& name) {
        return testing_support::readScenarioDump(work + "/" + name + ".json").json;
    }
};

// "kind x y", one a request.
Lines requestsIn(const nlohmann::json& dump) {
    // A dump without an "adverts" entry counts as no requests.
    Lines out;
    for (const auto& r : dump.value("adverts", nlohmann::json::array())) {
        // A missing coordinate reads as -1, giving "banner -1 -1", which cannot pass for a request
        // at 0 0.
        out.push_back(r.value("kind", "") + " " + std::to_string(r.value("x", -1)) + " " +
                      std::to_string(r.value("y", -1)));
        // Checked here so that every test listing requests also checks their audience settings; a
        // missing field falls back to a value that fails.
        EXPECT_TRUE(r.value("child_directed", false));
        EXPECT_EQ(r.value("rating", ""), "G");
    }
    return out;
}

Lines listenerLines(const Lines& out) {
    Lines lines;
    for (const auto& l : out)
        if (l.rfind("Message received from the ads library: ", 0) == 0) lines.push_back(l);
    return lines;
}

TEST_F(AdvertScenario, AWalkToCaseOnesPuzzleAndBackAsksInOrder) {
    // The five taps at 700 200 take the walk through game_1_intro to game_1_menu, and the tap at
    // 480 320 leaves the help screen for the puzzle.
    const std::string script =
        "wait 5300\n" + dumpTo("menu") +
        "tap-on newgame.png\nwait 500\n"
        "tap-on game_1_btn.png\ntap 700 200\ntap 700 200\ntap 700 200\ntap 700 200\n"
        "tap 700 200\nwait 150\n"
        "tap-on game_1_a.png\ntap 480 320\nwait 200\n" +
        dumpTo("level") + "tap-on game_menubtn.png\nwait 150\ntap-on back_btn.png\nwait 150\n" +
        dumpTo("board");
    const auto r = runScenario(script, data, "--clock 1700000000");
    ASSERT_EQ(r.status, 0) << r.err;
    Lines scenes;
    for (const auto& l : r.out)
        if (l == "main" || l.rfind("game_", 0) == 0 || l == "splash" || l == "main_menu")
            scenes.push_back(l);
    // Stops the test if the walk strayed, since the request lists below only make sense for this
    // exact route.
    ASSERT_EQ(scenes,
              (Lines{"main", "splash", "main_menu", "game_menu", "game_1_intro", "game_1_menu",
                     "game_1_a_help", "game_1_a", "game_1_menu", "game_menu"}));

    const std::string fullScreen = "interstitial 0 0", banner = "banner 0 0";
    EXPECT_EQ(requestsIn(dumped("menu")), (Lines{fullScreen, banner}))
        << "start-up's, none for the splash, the main menu's";
    EXPECT_EQ(requestsIn(dumped("level")),
              (Lines{fullScreen, banner, fullScreen, banner, banner, banner}))
        << "the case board, the story, the case menu, none for the help screen, the puzzle";
    // Each dump lists all requests since the start, so the lists grow from 2 to 6 to 8. The last
    // two belong to the way back: a banner for game_1_menu, then a full-screen advert for
    // game_menu.
    EXPECT_EQ(requestsIn(dumped("board")),
              (Lines{fullScreen, banner, fullScreen, banner, banner, banner, banner, fullScreen}));
    EXPECT_TRUE(listenerLines(r.out).empty());
}

TEST_F(AdvertScenario, ScriptedEventsReachTheListenerOnceAPublisherIsSet) {
    setenv("DETECTIVE_ADVERT_PUBLISHER_ID", "a1b2c3d4e5f6a7b", 1);
    // The first message has two spaces inside and one at its end; the listener's line must keep
    // the inner pair and drop the last.
    const auto r = runScenario(
        "advert-event error No fill:  try later \nadvert-event error No fill\n"
        "advert-event ok Loaded\n" +
            dumpTo("after"),
        data, "--scene main_menu");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(listenerLines(r.out),
              (Lines{"Message received from the ads library: No fill:  try later",
                     "Message received from the ads library: No fill",
                     "Message received from the ads library: Loaded"}));
    const auto after = dumped("after");
    // The first two requests are those of start-up and the main menu, as in the walk above. Two
    // errors in a row then add a single banner, and the ok event adds none.
    EXPECT_EQ(requestsIn(after), (Lines{"interstitial 0 0", "banner 0 0", "banner 0 0"}))
        << "one banner for the chain of errors";
    // Has to be an ASSERT: calling value() on a null JSON entry throws.
    ASSERT_TRUE(after["advert_client"].is_object());
    EXPECT_EQ(after["advert_client"].value("provider", ""), "admob");
    EXPECT_EQ(after["advert_client"].value("publisher", ""), "a1b2c3d4e5f6a7b");
}

// Without the environment's word the build's own setting holds: empty by default, and then no
// client is initialised and the service's events reach nobody.
TEST_F(AdvertScenario, TheBuildsPublisherSettingIsTheDefault) {
    // This is the compile-time macro, not the environment variable of the same name. The branch
    // taken depends on how the tests were built.
    const std::string configured = DETECTIVE_ADVERT_PUBLISHER_ID;
    const auto r = runScenario("advert-event error No fill\n" + dumpTo("after"), data);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto after = dumped("after");
    if (configured.empty()) {
        EXPECT_TRUE(after["advert_client"].is_null());
        EXPECT_TRUE(listenerLines(r.out).empty());
        EXPECT_NE(r.err.find("never initialised"), std::string::npos) << r.err;
        // The run is dumped without a wait, so only start-up's request is there; the error added
        // no banner because it reached no listener.
        EXPECT_EQ(requestsIn(after), (Lines{"interstitial 0 0"}));
    } else {
        ASSERT_TRUE(after["advert_client"].is_object());
        EXPECT_EQ(after["advert_client"].value("provider", ""), "admob");
        EXPECT_EQ(after["advert_client"].value("publisher", ""), configured);
        EXPECT_EQ(listenerLines(r.out).size(), 1u);
        // With a client the same error is heard, and a banner follows start-up's request.
        EXPECT_EQ(requestsIn(after), (Lines{"interstitial 0 0", "banner 0 0"}));
    }
}

TEST_F(AdvertScenario, TheSimulatorAsksForNothingAndShowsItsNotice) {
    // Waits as long as the walk test does before its menu dump, where two requests had already
    // been made; here the list must still be empty.
    const auto r = runScenario("wait 5300\n" + dumpTo("menu"), data, "--environment simulator");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto menu = testing_support::readScenarioDump(work + "/menu.json");
    EXPECT_EQ(menu.scene, "main_menu");
    EXPECT_TRUE(requestsIn(menu.json).empty());
    // Calling back() on an empty list is undefined, so the test stops here if nothing was drawn.
    ASSERT_FALSE(menu.objects.empty());
    const auto& top = menu.objects.back();
    EXPECT_EQ(top.text, "Please build for device or Xcode simulator to test this sample.");
    EXPECT_EQ(top.x, 335);
    EXPECT_EQ(top.y, 170);
    // The count includes the last object itself, so 1 means the notice was not added twice, for
    // example once per scene.
    int notices = 0;
    for (const auto& o : menu.objects) notices += o.text == top.text;
    EXPECT_EQ(notices, 1);
}

}  // namespace
