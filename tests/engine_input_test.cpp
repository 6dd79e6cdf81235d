// Tap delivery: topmost first, then the screen-wide handlers; hidden objects are never hit; a
// handler removed earlier in the same tap is not called; a tap that switches scenes reaches the
// new scene's screen-wide handler.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/simulated_mixer.h"
#include "engine/engine.h"

namespace {

// Drives taps and back keys through an engine with two small scenes and checks which handlers ran
// and in what order. Each tap handler appends a label to this shared list, so one comparison
// covers both who was called and the sequence. The fixture builds a fresh engine showing the board
// before each test; a test then sets flags on the board, taps and compares. The list outlives
// every engine, so it is emptied at set-up and again between taps that are compared separately.
std::vector<std::string> calls;

// Two overlapping controls, a hidden one on top of them, and a screen-wide handler.
class Board : public engine::Scene {
  public:
    explicit Board(engine::Engine& e) : engine::Scene(e) {
        lower = image("lower.png", 0, 0);
        // Offset so that a tap at (40, 40) falls on both visible controls, while (10, 10) misses
        // this one and falls on the lower.
        upper = image("upper.png", 32, 32);
        hidden = image("hidden.png", 0, 0, false);
        enable(*lower, [](const engine::TapEvent&) { calls.push_back("lower"); });
        enable(*upper, [this](const engine::TapEvent&) {
            calls.push_back("upper");
            if (removeLowerOnTap) disable(*lower);
            if (switchOnTap) {
                // Runs before the switch so that the board's own handlers are gone: the lower
                // control and the board's screen-wide handler, both due for this tap, stay silent.
                teardown();
                goTo("next");
            }
        });
        enable(*hidden, [](const engine::TapEvent&) { calls.push_back("hidden"); });
        onScreenTap([this](const engine::TapEvent&) {
            calls.push_back("board screen");
            if (switchOnScreenTap) {
                teardown();
                goTo("next");
            }
        });
    }
    std::shared_ptr<engine::Image> lower, upper, hidden;
    // The handlers read these flags when a tap arrives, so a test can set them after the scene is
    // built.
    bool removeLowerOnTap = false;
    bool switchOnTap = false;
    bool switchOnScreenTap = false;
};

class Next : public engine::Scene {
  public:
    explicit Next(engine::Engine& e) : engine::Scene(e) {
        onScreenTap([](const engine::TapEvent& t) {
            // The x coordinate in the label shows which tap arrived, so a tap handed on from the
            // board can be told from a later one.
            calls.push_back("next screen " + std::to_string(int(t.x)));
        });
    }
    ~Next() override { teardown(); }
};

struct TapDelivery : ::testing::Test {
    engine::SceneRegistry registry;
    engine::SimulatedMixer mixer{[](const std::string&) { return 1000; }};
    engine::DeviceSettings device{"/nonexistent", "/nonexistent", "device", 0, true, ""};
    // Declared after the registry, mixer and device it is built from, so it is destroyed before
    // them.
    std::unique_ptr<engine::Engine> e;
    Board* board = nullptr;
    void SetUp() override {
        calls.clear();
        registry.add("board", {nullptr, [this](engine::Engine& en) {
                                   auto b = std::make_unique<Board>(en);
                                   // Taken before ownership leaves with the returned pointer. It
                                   // is a borrowed pointer, used by the tests only until they
                                   // switch scenes.
                                   board = b.get();
                                   return b;
                               }});
        registry.add("next",
                     {nullptr, [](engine::Engine& en) { return std::make_unique<Next>(en); }});
        e = std::make_unique<engine::Engine>(registry, mixer, device,
                                             engine::EngineConfig{false, {}});
        e->director().goTo("board", engine::Effect::None);
    }
};

TEST_F(TapDelivery, TopmostFirstThenScreenWideAndHiddenNeverHit) {
    e->tap(40, 40);
    EXPECT_EQ(calls, (std::vector<std::string>{"upper", "lower", "board screen"}));
    calls.clear();
    e->tap(10, 10);  // only under the lower control and the hidden one
    EXPECT_EQ(calls, (std::vector<std::string>{"lower", "board screen"}));
}

TEST_F(TapDelivery, HandlerRemovedEarlierInTheSameTapIsNotCalled) {
    board->removeLowerOnTap = true;
    e->tap(40, 40);
    EXPECT_EQ(calls, (std::vector<std::string>{"upper", "board screen"}));
}

TEST_F(TapDelivery, SwitchingSceneHandsTheSameTapToTheNewScreenWideHandler) {
    board->switchOnTap = true;
    e->tap(40, 40);
    EXPECT_EQ(calls, (std::vector<std::string>{"upper", "next screen 40"}));
    EXPECT_EQ(e->director().currentName(), "next");
}

TEST_F(TapDelivery, SwitchingFromAScreenWideHandlerHandsTheSameTapOnAsWell) {
    board->switchOnScreenTap = true;
    e->tap(10, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"lower", "board screen", "next screen 10"}));
    EXPECT_EQ(e->director().currentName(), "next");
    calls.clear();
    e->tap(20, 20);
    EXPECT_EQ(calls, (std::vector<std::string>{"next screen 20"})) << "and only once";
}

TEST_F(TapDelivery, HitBoxFollowsScaleRotationAndCentreAnchor) {
    board->upper->anchor = engine::Anchor::Centre;
    board->upper->x = 500;
    board->upper->y = 300;
    board->upper->xScale = 2;
    board->upper->rotation = 90;  // 128 wide becomes 128 high
    const engine::Box b = board->upper->bounds();
    EXPECT_NEAR(b.x, 500 - 32, 1e-9);
    EXPECT_NEAR(b.y, 300 - 64, 1e-9);
    EXPECT_NEAR(b.w, 64, 1e-9);
    EXPECT_NEAR(b.h, 128, 1e-9);
    // The box spans x 468 to 532 and y 236 to 364. Without the rotation it would end at y 332, so
    // this tap hits only if the turn is counted.
    e->tap(500, 360);
    EXPECT_EQ(calls, (std::vector<std::string>{"upper", "board screen"}));
}

TEST_F(TapDelivery, UnconsumedBackKeyEndsTheAppAndAConsumedOneDoesNot) {
    // Returning true consumes the key; once the handle is cancelled, the next back key finds no
    // taker.
    auto consume = e->keys().add([](const engine::KeyEvent&) { return true; }, 0);
    e->key("back");
    EXPECT_FALSE(e->exited());
    consume.cancel();
    e->key("back");
    EXPECT_TRUE(e->exited());
}

TEST_F(TapDelivery, UnconsumedBackKeyOnAPlatformThatStaysOnBackLeavesTheAppRunning) {
    e->device().setBackEndsApp(false);
    e->key("back");
    EXPECT_FALSE(e->exited());
    EXPECT_EQ(e->director().currentName(), "board");
}

TEST_F(TapDelivery, UnknownSceneLeavesTheCurrentOneInPlace) {
    // Only "board" and "next" are registered, so the lookup fails and the refusal is reported
    // through the return value.
    EXPECT_FALSE(e->director().goTo("nowhere", engine::Effect::None));
    EXPECT_EQ(e->director().currentName(), "board");
}

}  // namespace
