// The window redraws only when the stage's fingerprint changes, so every change a player can
// see must change it, and a frame where nothing visible moved must leave it as it was.

#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/simulated_mixer.h"
#include "engine/engine.h"
#include "engine/stage_signature.h"

namespace {

// A scene with what the cases need: a picture on show, one that starts hidden, and a label. Its
// pointers are public so that a test can change or replace an object from outside, and its running
// timer stands for work that must not count as a visible change.
class Still : public engine::Scene {
  public:
    explicit Still(engine::Engine& e) : engine::Scene(e) {
        picture = image("a.png", 100, 100);
        hidden = image("b.png", 300, 100, false);
        label = text("Hello", {}, 10, 10);
        every(100, [] {});  // a timer that changes nothing shown
    }
    // After leaveFor() this calls teardown() a second time on the same scene, so teardown() must
    // bear being repeated.
    ~Still() override { teardown(); }
    void leaveFor(engine::Effect effect) {
        teardown();
        goTo("other", effect);
    }
    std::shared_ptr<engine::Image> picture;
    std::shared_ptr<engine::Image> hidden;
    std::shared_ptr<engine::Text> label;
};

// An engine standing on the "still" scene with one frame already stepped, so a signature taken
// from it is of a shown stage. The engine is built from the registry, mixer and device, so they
// are declared before it and outlive it. The factory captures this, so a Stage must not be copied
// or moved.
struct Stage {
    Stage() {
        registry.add("still", {nullptr, [this](engine::Engine& e) {
                                   auto s = std::make_unique<Still>(e);
                                   // Taken before ownership leaves with the returned pointer; the
                                   // tests reach the scene's objects through it.
                                   scene = s.get();
                                   return s;
                               }});
        // An empty scene: it has no picture, text or timer of its own, so once a fade to it is
        // over nothing is left to change the signature.
        registry.add("other", {nullptr, [](engine::Engine& e) {
                                   return std::make_unique<engine::Scene>(e);
                               }});
        e.director().goTo("still", engine::Effect::None);
        e.step();
    }
    engine::SceneRegistry registry;
    engine::SimulatedMixer mixer{[](const std::string&) { return 1000; }};
    engine::DeviceSettings device{"/nonexistent", "/nonexistent", "device", 0, true, ""};
    engine::Engine e{registry, mixer, device, {false, {}}};
    // Does not own the scene, so it must not be used once the director has let the Still go, as
    // after a change to "other".
    Still* scene = nullptr;
};

TEST(StageSignature, ChangesWithEverythingShownAndOnlyWithThat) {
    struct Case {
        const char* what;
        std::function<void(Stage&)> change;
        // Whether the signature must differ after the change; false demands that it stays equal.
        bool visible;
    };
    const Case cases[] = {
        {"frames with only a timer running", [](Stage& s) { s.e.step(); }, false},
        {"a move", [](Stage& s) { s.scene->picture->x += 1; }, true},
        {"a sub-point move", [](Stage& s) { s.scene->picture->y += 0.25; }, true},
        {"a rotation", [](Stage& s) { s.scene->picture->rotation = 10; }, true},
        {"a scale", [](Stage& s) { s.scene->picture->xScale = 2; }, true},
        {"a fade of the object", [](Stage& s) { s.scene->picture->alpha = 0.5; }, true},
        {"a fade of its group", [](Stage& s) { s.scene->view()->alpha = 0.9; }, true},
        {"an anchor", [](Stage& s) { s.scene->picture->anchor = engine::Anchor::Centre; }, true},
        {"a hidden picture shown", [](Stage& s) { s.scene->hidden->alpha = 1; }, true},
        {"a hidden picture moved", [](Stage& s) { s.scene->hidden->x = 0; }, false},
        {"a picture taken away", [](Stage& s) { s.scene->picture->removeSelf(); }, true},
        {"a tap handler added",
         [](Stage& s) { s.scene->picture->setTapHandler([](const engine::TapEvent&) {}, 0); },
         false},
        {"an overlay", [](Stage& s) { s.e.overlays()->insert(s.e.newImage("c.png", 0)); }, true},
        {"a new scene",
         [](Stage& s) {
             s.scene->leaveFor(engine::Effect::None);
             s.e.step();
         },
         true},
        {"a fade to a new scene, one frame in",
         [](Stage& s) { s.scene->leaveFor(engine::Effect::Fade); }, true},
    };
    // Each case gets a new Stage, so no change carries over into the next comparison.
    for (const Case& c : cases) {
        Stage stage;
        const std::uint64_t before = engine::stageSignature(stage.e);
        c.change(stage);
        // Comparing the two booleans catches both failures: a visible change that would not be
        // redrawn and an invisible one that would cost a redraw.
        EXPECT_EQ(engine::stageSignature(stage.e) != before, c.visible) << c.what;
    }
}

TEST(StageSignature, FollowsATextAndItsStyle) {
    Stage stage;
    // Copied, not referred to: the first replacement frees the original label.
    const engine::TextStyle style = stage.scene->label->style();
    const double x = stage.scene->label->x, y = stage.scene->label->y;
    const std::uint64_t before = engine::stageSignature(stage.e);
    engine::TextStyle red = style;
    red.r = 10;
    // The first label differs from the original by one letter only, the second by its red
    // component only, so the text and the style are each tested alone.
    for (auto label : {stage.e.newText("Hellp", style, 0), stage.e.newText("Hello", red, 0)}) {
        // With the original's position, a different signature cannot come from the label having
        // moved.
        label->x = x;
        label->y = y;
        stage.scene->view()->remove(stage.scene->label.get());
        stage.scene->view()->insert(label);
        // Remembered so that the next pass removes this label; otherwise it would stay in the view
        // beside the second one.
        stage.scene->label = label;
        EXPECT_NE(engine::stageSignature(stage.e), before) << label->text();
    }
}

TEST(StageSignature, EveryFrameOfAFadeDiffersUntilItEnds) {
    Stage stage;
    stage.scene->leaveFor(engine::Effect::Fade);
    std::uint64_t last = engine::stageSignature(stage.e);
    // Each frame is compared with the one before it, including the frame on which the fade ends,
    // whose signature is then the one that must hold still.
    while (stage.e.director().fading()) {
        stage.e.step();
        const std::uint64_t now = engine::stageSignature(stage.e);
        EXPECT_NE(now, last) << "frame " << stage.e.clock().frame();
        last = now;
    }
    stage.e.step();
    EXPECT_EQ(engine::stageSignature(stage.e), last) << "still once the fade is over";
}

}  // namespace
