// The advert step of the screens that carry one: which kind each scene asks for on entry, the
// start-up request before the splash screen, the simulator's notice, the listener's answers to
// the service's events, and the client's initialisation with the publisher identifier.

#include "game/advert_step.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/headless/dump.h"
#include "game_harness.h"

namespace {

using engine::AdvertKind;
using store::Table;
using testing_support::GameHarness;
using testing_support::HarnessSettings;

constexpr const char* kPublisher = "a1b2c3d4e5f6a7b";
constexpr const char* I = "interstitial";
constexpr const char* B = "banner";

// Every scene of the game and the advert it asks for on entry ("" for none), written out from
// the game's screen list rather than from the step's own table.
std::map<std::string, std::string> expectedKinds() {
    std::map<std::string, std::string> kinds = {
        {"splash", ""}, {"template", ""}, {"main_menu", B}, {"game_menu", I}};
    const std::map<std::string, std::string> perCase = {
        {"menu", B},  {"intro", B},   {"a", B},       {"b", B},       {"c", B},        {"b_end", B},
        {"c_end", B}, {"a_help", ""}, {"b_help", ""}, {"c_help", ""}, {"c_intro", ""},
    };
    for (int n = 1; n <= 6; ++n)
        for (const auto& [suffix, kind] : perCase)
            kinds["game_" + std::to_string(n) + "_" + suffix] = kind;
    return kinds;
}

HarnessSettings withPublisher(const std::string& publisher) {
    HarnessSettings settings;
    settings.advertPublisherId = publisher;
    return settings;
}

std::vector<std::string> kindsOf(const std::deque<engine::AdvertRequest>& requests) {
    std::vector<std::string> out;
    for (const auto& r : requests) out.push_back(engine::advertKindName(r.kind));
    return out;
}

std::vector<std::string> requested(GameHarness& game) {
    return kindsOf(game.engine().adverts().requests());
}

std::vector<std::string> listenerLines(const GameHarness& game) {
    std::vector<std::string> out;
    const std::string head = app::kAdvertListenerLine;
    for (const auto& line : game.console())
        if (line.compare(0, head.size(), head) == 0) out.push_back(line.substr(head.size()));
    return out;
}

TEST(AdvertTable, EverySceneAsksForItsKindOnEveryEntry) {
    const auto expected = expectedKinds();
    ASSERT_EQ(expected.size(), 70u);
    int withStep = 0, fullScreen = 0, banner = 0;
    for (const auto& [scene, kind] : expected) {
        const auto step = app::advertKindOf(scene);
        EXPECT_EQ(step ? engine::advertKindName(*step) : "", kind) << scene;
        withStep += !kind.empty();
        fullScreen += kind == I;
        banner += kind == B;
    }
    // Start-up, no scene, is the 45th module with the step and the second full-screen one.
    EXPECT_EQ(withStep + 1, 45);
    EXPECT_EQ(fullScreen + 1, 2);
    EXPECT_EQ(banner, 43);
    for (const char* stranger : {"game_7_menu", "game_0_a", "game_menu_x", "game_1", "game__a"})
        EXPECT_FALSE(app::advertKindOf(stranger)) << stranger;

    // Entered as the game enters it: start-up's own request, then the scene's, carrying the
    // audience of a children's game.
    engine::SceneRegistry registry;
    app::registerAllScenes(registry);
    for (const std::string& scene : registry.names()) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(expected.count(scene)) << "a scene the game does not have";
        GameHarness game;
        game.startAt(scene);
        std::vector<std::string> want = {I};
        if (!expected.at(scene).empty()) want.push_back(expected.at(scene));
        EXPECT_EQ(requested(game), want);
        for (const auto& r : game.engine().adverts().requests()) {
            EXPECT_TRUE(r.childDirected);
            EXPECT_EQ(r.contentRating, "G");
            EXPECT_EQ(r.at.x, 0);
            EXPECT_EQ(r.at.y, 0);
        }
    }
}

TEST(AdvertTable, TheCaseBoardAsksForItsFullScreenAdvertOnEveryVisit) {
    GameHarness game;
    game.startAt("game_menu");
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(game.tapOn("back_btn.png"));
        game.wait(100);
        ASSERT_EQ(game.scene(), "main_menu");
        ASSERT_TRUE(game.tapOn("newgame.png") || game.tapOn("continue.png"));
        game.wait(500);
        ASSERT_EQ(game.scene(), "game_menu");
    }
    EXPECT_EQ(requested(game), (std::vector<std::string>{I, I, B, I, B, I}));
}

TEST(AdvertStartUp, AsksForTheFullScreenAdvertBeforeTheSplashIsBuilt) {
    GameHarness game;
    std::vector<std::string> atSplash;
    std::vector<std::string> linesAtSplash;
    game.addScene("splash", [&](engine::Engine& e) {
        atSplash = kindsOf(e.adverts().requests());
        linesAtSplash = e.console().lines();
        return std::make_unique<testing_support::StandInScene>(e, "splash");
    });
    game.start();
    EXPECT_EQ(atSplash, (std::vector<std::string>{I}));
    EXPECT_EQ(linesAtSplash, (std::vector<std::string>{"main"}));

    GameHarness real;
    real.start();
    real.wait(1000);
    EXPECT_EQ(requested(real), (std::vector<std::string>{I})) << "the splash asks for none";
}

// The request goes to the corner of the visible screen, which lies outside the content when the
// screen's shape is not the content's.
TEST(AdvertStartUp, RequestsGoToTheVisibleScreensCorner) {
    GameHarness game(withPublisher(kPublisher));
    game.engine().device().setScreenOrigin({-80, -12.5});
    game.startAt("main_menu");
    game.session().advertEvent({"no fill", true});
    const auto& requests = game.engine().adverts().requests();
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& r : requests) {
        EXPECT_EQ(r.at.x, -80);
        EXPECT_EQ(r.at.y, -12.5);
    }
}

TEST(AdvertSimulator, NoRequestAndOneNoticeOverEveryScreen) {
    HarnessSettings settings = withPublisher(kPublisher);
    settings.environment = "simulator";
    GameHarness game(settings);
    game.setRow(Table::GameOne, "intro_1", 0);
    game.startAt("game_menu");
    // Ten screens: the case board and case 1's menu, five times each.
    for (int visit = 0; visit < 5; ++visit) {
        ASSERT_TRUE(game.tapOn("game_1_btn.png"));
        game.wait(100);
        ASSERT_EQ(game.scene(), "game_1_menu");
        ASSERT_TRUE(game.tapOn("back_btn.png"));
        game.wait(300);
        ASSERT_EQ(game.scene(), "game_menu");
    }
    EXPECT_TRUE(game.engine().adverts().requests().empty());
    EXPECT_EQ(game.engine().adverts().initialisations().size(), 12u)
        << "the client is initialised before the environment is read";

    std::vector<engine::DisplayObject*> drawn;
    game.engine().root()->collect(drawn);
    std::vector<const engine::Text*> notices;
    for (auto* o : drawn)
        if (o->kind() == engine::DisplayObject::Kind::Text &&
            static_cast<engine::Text*>(o)->text() == app::kSimulatorNotice)
            notices.push_back(static_cast<engine::Text*>(o));
    ASSERT_EQ(notices.size(), 1u);
    const engine::Text& notice = *notices[0];
    EXPECT_EQ(&notice, drawn.back()) << "drawn above everything";
    EXPECT_EQ(notice.text(), "Please build for device or Xcode simulator to test this sample.");
    EXPECT_EQ(notice.style().size, 22);
    EXPECT_TRUE(notice.style().bold);
    EXPECT_EQ(notice.style().r + notice.style().g + notice.style().b, 3 * 255);
    const engine::Box box = notice.bounds();
    EXPECT_EQ(box.w, 290);
    EXPECT_EQ(box.h, 300);
    EXPECT_EQ(box.centre().x, 480);
    EXPECT_EQ(box.centre().y, 320);
    EXPECT_EQ(notice.effectiveAlpha(), 1);
}

// The service's events, delivered one after another on the game's thread after entering the
// main menu (start-up's full-screen request, then the menu's banner).
TEST(AdvertListener, WritesEveryEventAndAnswersAnErrorOncePerChain) {
    struct Event {
        bool isError;
        const char* response;
    };
    struct Case {
        const char* name;
        const char* enter;  // the scene entered after start-up; "" stays on the splash
        std::vector<Event> events;
        std::vector<std::string> requests;  // every request of the run
    };
    const Case cases[] = {
        {"ok", "main_menu", {{false, "loaded"}}, {I, B}},
        {"error", "main_menu", {{true, "no fill"}}, {I, B, B}},
        {"error answering start-up's full-screen request", "", {{true, "no fill"}}, {I, B}},
        {"error answering the case board's", "game_menu", {{true, "timeout"}}, {I, I, B}},
        {"a service failing every time",
         "main_menu",
         {{true, "no fill"}, {true, "no fill"}, {true, "no fill"}},
         {I, B, B}},
        {"ok after the answer, then an error",
         "main_menu",
         {{true, "no fill"}, {false, "loaded"}, {true, "no fill"}},
         {I, B, B}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game(withPublisher(kPublisher));
        if (*c.enter)
            game.startAt(c.enter);
        else
            game.start();
        std::vector<std::string> lines;
        for (const Event& e : c.events) {
            game.session().advertEvent({e.response, e.isError});
            lines.push_back(e.response);
        }
        EXPECT_EQ(listenerLines(game), lines);
        EXPECT_EQ(requested(game), c.requests);
        for (const auto& r : game.engine().adverts().requests()) EXPECT_TRUE(r.childDirected);
    }
}

TEST(AdvertListener, EachScreensRequestStartsAChainOfItsOwn) {
    GameHarness game(withPublisher(kPublisher));
    game.startAt("main_menu");
    game.session().advertEvent({"no fill", true});
    game.session().advertEvent({"no fill", true});
    ASSERT_TRUE(game.tapOn("newgame.png"));
    game.wait(500);
    ASSERT_EQ(game.scene(), "game_menu");
    game.session().advertEvent({"no fill", true});
    game.session().advertEvent({"no fill", true});
    EXPECT_EQ(requested(game), (std::vector<std::string>{I, B, B, I, B}));
    EXPECT_EQ(listenerLines(game).size(), 4u);
}

// The service posts from its own thread; the game hears of it in its next frame, never between.
TEST(AdvertListener, PostedEventsWaitForTheNextFrame) {
    GameHarness game(withPublisher(kPublisher));
    game.startAt("main_menu");
    game.engine().adverts().post({"no fill", true});
    EXPECT_TRUE(listenerLines(game).empty());
    game.wait(34);
    EXPECT_EQ(listenerLines(game), (std::vector<std::string>{"no fill"}));
    EXPECT_EQ(requested(game), (std::vector<std::string>{I, B, B}));
}

TEST(AdvertClientSetUp, InitialisedWithThePublisherOnEveryStepOrNeverWithoutOne) {
    struct Case {
        const char* publisher;
        std::size_t initialisations;
    };
    for (const Case& c : {Case{"", 0}, Case{kPublisher, 2}}) {
        SCOPED_TRACE(c.publisher);
        GameHarness game(withPublisher(c.publisher));
        game.startAt("main_menu");
        const auto& inits = game.engine().adverts().initialisations();
        ASSERT_EQ(inits.size(), c.initialisations);
        for (const auto& init : inits) {
            EXPECT_EQ(init.provider, "admob");
            EXPECT_EQ(init.publisherId, c.publisher);
        }
        // Without a client initialised, nobody listens: the event goes nowhere.
        game.session().advertEvent({"no fill", true});
        EXPECT_EQ(listenerLines(game).size(), c.initialisations ? 1u : 0u);
        EXPECT_EQ(requested(game).size(), c.initialisations ? 3u : 2u);
    }
}

// A long run asks at nearly every switch: the client keeps the latest requests in order and a
// count of all, and the dump says both, so memory stays flat however long the run.
TEST(AdvertRequests, OnlyTheLatestAreKeptWithACountOfAll) {
    GameHarness game;
    game.startAt("template");
    engine::AdvertClient& client = game.engine().adverts();
    const std::size_t kept = engine::AdvertClient::kRequestsKept, made = kept + 44;
    const std::size_t before = client.requestCount();  // start-up's own
    for (std::size_t i = 0; i < made; ++i)
        client.show({engine::AdvertKind::Banner, {static_cast<double>(i), 0}});
    ASSERT_EQ(client.requests().size(), kept);
    EXPECT_EQ(client.requestCount(), before + made);
    EXPECT_EQ(client.requests().front().at.x, 44);
    EXPECT_EQ(client.requests().back().at.x, made - 1);
    const auto dump = engine::dumpState(game.engine());
    EXPECT_EQ(dump["adverts"].size(), kept);
    EXPECT_EQ(dump["adverts"].back()["x"], made - 1);
    EXPECT_EQ(dump["advert_count"], before + made);
}

}  // namespace
