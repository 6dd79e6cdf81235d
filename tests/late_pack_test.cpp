// A case opened before its files have arrived: a moving bar shows until they are there, then the
// switch goes on as asked (the tap that asked included), and nothing of the scene is built or
// said before. The runner holds packs back with --pack-later and lets them in with pack-arrives.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/scene_packs.h"
#include "game_harness.h"
#include "scenario_support.h"

namespace {

using testing_support::GameHarness;
using testing_support::runScenario;

// Which of the waiting bar's pictures show over a stretch of frames.
std::set<std::string> barFramesOver(GameHarness& game, int frames) {
    std::set<std::string> seen;
    for (int f = 0; f < frames; ++f) {
        // Each pass lets 34 ms go by, so a call with 30 frames watches the bar for 1020 ms, long
        // enough to see it change pictures.
        game.wait(34);
        for (const std::string& file : game.shownImages())
            if (file.rfind("loading_", 0) == 0) seen.insert(file);
    }
    return seen;
}

// Every test here begins with the switch to case one already asked for and held up. All late packs
// are marked as still to come before the game starts, then the menus pack alone is let in, so that
// game_menu can open and its button can be tapped.
struct CaseOneLate : ::testing::Test {
    void SetUp() override {
        for (const std::string& pack : game::latePacks()) game.engine().packs().comesLater(pack);
        game.engine().packs().arrived(game::kMenusPack);
        game.startAt("game_menu");
        ASSERT_TRUE(game.tapOn("game_1_btn.png"));
    }
    GameHarness game;
};

TEST_F(CaseOneLate, TheBarMovesAndFillsUntilTheFilesAreThereThenTheStoryGoesOnFromTheSameTap) {
    EXPECT_TRUE(game.engine().director().waiting());
    EXPECT_EQ(game.scene(), "game_1_intro");
    // The director already names the new scene while it waits, so scene() alone cannot tell
    // whether the scene has been built; the last console line can.
    EXPECT_EQ(game.console().back(), "game_menu") << "the story is not built yet";
    EXPECT_TRUE(game.shown("main_bg.png"));
    EXPECT_FALSE(game.shown("game_1_intro_d1.png"));
    // The set must match exactly: both pictures turn up within the 1020 ms, and loading_3.png,
    // which stands for progress, does not.
    EXPECT_EQ(barFramesOver(game, 30), (std::set<std::string>{"loading_1.png", "loading_2.png"}))
        << "before anything has arrived the bar still moves";

    engine::Packs& packs = game.engine().packs();
    packs.arrived(game::kSharedPack);
    // Full progress is not arrival. It moves the bar on, but the wait ends only when arrived() is
    // called for the pack, as the checks below show.
    packs.setProgress(game::casePack(1), 1.0);
    EXPECT_EQ(barFramesOver(game, 30).count("loading_3.png"), 1u) << "three quarters there";
    EXPECT_TRUE(game.engine().director().waiting()) << "the case's own pack is still coming";
    EXPECT_FALSE(game.tapOn("game_1_intro_d1.png")) << "a tap while waiting changes nothing";

    packs.arrived(game::casePack(1));
    // The arrival is acted on as the game runs, so a frame's time has to pass before the scene is
    // looked for.
    game.wait(34);
    EXPECT_FALSE(game.engine().director().waiting());
    EXPECT_EQ(game.console().back(), "game_1_intro");
    EXPECT_FALSE(game.shown("loading_1.png") || game.shown("loading_2.png"));
    EXPECT_TRUE(game.shown("game_1_intro_d1.png")) << "the tap that opened it counted";
    for (int line = 2; line <= 5; ++line) {
        game.tap(700, 200);
        EXPECT_TRUE(game.shown("game_1_intro_d" + std::to_string(line) + ".png")) << line;
    }
    game.tap(700, 200);
    EXPECT_EQ(game.scene(), "game_1_menu") << "its own pack there, the case plays on";
    EXPECT_EQ(game.row(store::Table::GameOne, "intro_1"), 0);
}

TEST_F(CaseOneLate, ASceneOfAnotherCaseWaitsForItsOwnPackOnly) {
    engine::Packs& packs = game.engine().packs();
    packs.arrived(game::kSharedPack);
    packs.arrived(game::casePack(1));
    game.wait(34);
    ASSERT_EQ(game.scene(), "game_1_intro");
    // The list is compared in order: menus, shared, then the pack of the case itself. The first
    // two have arrived by now, so only case 2's pack makes allThere false below.
    EXPECT_EQ(game::packsOf("game_2_c"),
              (std::vector<std::string>{game::kMenusPack, game::kSharedPack, game::casePack(2)}));
    EXPECT_FALSE(packs.allThere(game::packsOf("game_2_c")));
    for (const char* menus : {"main_menu", "game_menu"})
        EXPECT_EQ(game::packsOf(menus), std::vector<std::string>{game::kMenusPack}) << menus;
    // A name that belongs to no scene gets an empty list, just as the first scenes do, and not an
    // error.
    for (const char* first : {"splash", "template", "no_such_scene"})
        EXPECT_TRUE(game::packsOf(first).empty()) << first;
}

// A fixture scene that leaves for `next` with the effect asked for.
class Leaving : public engine::Scene {
  public:
    explicit Leaving(engine::Engine& e) : engine::Scene(e) { image("back_btn.png", 0, 0); }
    ~Leaving() override { teardown(); }
    // Tears the scene down before asking for the next one. The destructor calls teardown again
    // later, so teardown has to bear being called twice.
    void leave(engine::Effect effect) {
        teardown();
        goTo("far", effect);
    }
};

TEST(LatePack, AFadeAskedForPlaysWhenTheSceneIsEnteredAndAPackNamedTwiceArrivesOnce) {
    GameHarness game;
    game.addScene("near", [](engine::Engine& e) { return std::make_unique<Leaving>(e); });
    // Registered directly, not through addScene, because the entry must carry its list of packs;
    // with "p" on it, going to this scene has to wait.
    game.registry().add("far", {nullptr,
                                [](engine::Engine& e) {
                                    return std::make_unique<testing_support::StandInScene>(e,
                                                                                           "far");
                                },
                                {"p"}});
    engine::Packs& packs = game.engine().packs();
    packs.comesLater("p");
    packs.comesLater("p");
    EXPECT_EQ(packs.namedLater(), std::vector<std::string>{"p"});
    game.startAt("near");
    // The cast holds only because the scene made for "near" is a Leaving and is still the current
    // one.
    static_cast<Leaving*>(game.engine().director().current())->leave(engine::Effect::Fade);
    EXPECT_FALSE(game.engine().director().fading()) << "the waiting screen shows at once";
    game.wait(1000);
    EXPECT_TRUE(game.engine().director().waiting());
    packs.arrived("p");
    // A repeated arrival is harmless and leaves the count at one, just as naming the pack twice
    // left one entry.
    packs.arrived("p");
    EXPECT_EQ(packs.arrivals(), 1);
    game.wait(34);
    EXPECT_EQ(game.console().back(), "far");
    // The effect is remembered through the wait and begins when the scene is entered; one frame
    // in, the veil is still more than half drawn.
    EXPECT_TRUE(game.engine().director().fading()) << "the fade asked for, from the wait on";
    EXPECT_GT(game.engine().director().veil(), 0.5);
}

// The base class is built first, so work is ready when data is put together from it.
struct LatePackRunner : testing_support::ScenarioFolder {
    std::string data = work + "/data";
};

TEST_F(LatePackRunner, ACaseOpenedBeforeItsPackWaitsThenPlaysThroughTaps) {
    // Only case_1 is held back, so the menu opens normally. The script dumps the wait after 2000
    // ms, lets the pack in, dumps the story 34 ms later, then skips it and opens game_1_a. That
    // leads to the help screen first, and the tap at 480 320 starts the puzzle.
    const std::string script =
        "tap-on game_1_btn.png\nwait 2000\n" + dump("waiting") + "pack-arrives case_1\nwait 34\n" +
        dump("story") + "tap-on skip_btn.png\ntap-on game_1_a.png\ntap 480 320\n" + dump("puzzle");
    auto r = runScenario(script, data, "--scene game_menu --pack-later case_1");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto waiting = testing_support::readScenarioDump(work + "/waiting.json");
    EXPECT_TRUE(waiting.json["waiting"].get<bool>());
    EXPECT_NE(waiting.shown("main_bg.png"), nullptr);
    const auto story = testing_support::readScenarioDump(work + "/story.json");
    EXPECT_FALSE(story.json["waiting"].get<bool>());
    EXPECT_NE(story.shown("game_1_intro_d1.png"), nullptr);
    const auto puzzle = testing_support::readScenarioDump(work + "/puzzle.json");
    EXPECT_EQ(puzzle.scene, "game_1_a");
}

// The exit status tells the outcomes apart: 2 for a bad command line, 3 for a script that fails,
// with the failing line named in the error text, and 0 for a pack that was there already, which
// only earns a remark.
TEST_F(LatePackRunner, AnUnknownPackIsBadUsageAndAPackLineWithoutANameFailsTheScript) {
    EXPECT_EQ(runScenario("wait 10\n", data, "--pack-later case_9").status, 2);
    auto r = runScenario("wait 10\npack-arrives\n", data);
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("script line 2"), std::string::npos) << r.err;
    r = runScenario("pack-arrives shared\n", data);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("was there already"), std::string::npos) << r.err;
}

}  // namespace
