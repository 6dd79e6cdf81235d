// Pictures are kept only while a screen shows them, so a long session does not pile up every
// picture of the game in memory.

#include <gtest/gtest.h>

#include "engine/audio/simulated_mixer.h"
#include "engine/engine.h"

namespace {

class Showing : public engine::Scene {
  public:
    Showing(engine::Engine& e, const std::string& file) : engine::Scene(e) {
        image(file, 0, 0);
        image("shared.png", 10, 10, false);
    }
    ~Showing() override { teardown(); }
    void leaveFor(const std::string& next) {
        teardown();
        goTo(next);
    }
};

TEST(PictureMemory, ReleasedOnceNoScreenShowsThemAndKeptWhileOneDoes) {
    engine::SceneRegistry registry;
    Showing* current = nullptr;
    for (const char* name : {"first", "second"}) {
        registry.add(name, {nullptr, [&current, name](engine::Engine& e) {
                                auto s = std::make_unique<Showing>(e, std::string(name) + ".png");
                                current = s.get();
                                return s;
                            }});
    }
    engine::SimulatedMixer mixer([](const std::string&) { return 1000; });
    engine::DeviceSettings device{"/nonexistent", "/nonexistent", "device", 0, true};
    engine::Engine e(registry, mixer, device, {false, {}});
    e.director().goTo("first", engine::Effect::None);
    e.step();
    EXPECT_TRUE(e.images().holds("first.png"));

    current->leaveFor("second");
    e.step();
    EXPECT_FALSE(e.images().holds("first.png"));
    EXPECT_TRUE(e.images().holds("second.png"));
    EXPECT_TRUE(e.images().holds("shared.png")) << "a hidden picture is still in use";

    current->leaveFor("first");
    for (int i = 0; i < 12; ++i) e.step();
    EXPECT_TRUE(e.images().holds("first.png")) << "loaded again when shown again";
    EXPECT_FALSE(e.images().holds("second.png"));
}

}  // namespace
