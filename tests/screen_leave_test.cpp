// A screen is known by the name it is registered under; leaving for a scene that is not there yet
// keeps the screen whole instead of tearing it down with nowhere to go, and says so once.

#include <gtest/gtest.h>

#include "game/screen.h"
#include "game_harness.h"

namespace {

// A screen with music and one door that leads to a scene nobody registered.
class Hallway : public app::Screen {
  public:
    explicit Hallway(engine::Engine& e) : app::Screen(e) {
        app::AudioPlan plan;
        plan.music = "game_menu_conv_start.mp3";
        openAudio(plan);
        auto door = image("back_btn.png", 785, 540);
        enable(*door, [this](const engine::TapEvent&) { leave("attic"); });
    }
};

TEST(LeavingForAMissingScene, KeepsTheScreenWholeAndSaysSo) {
    testing_support::GameHarness game;
    app::registerScreen<Hallway>(game.registry(), "hallway", nullptr);
    game.startAt("hallway");
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(game.tapOn("back_btn.png"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(game.scene(), "hallway");
    EXPECT_EQ(game.playing(1), "game_menu_conv_start.mp3");
    EXPECT_NE(err.find("attic is not registered"), std::string::npos) << err;
    EXPECT_EQ(err.find("attic", err.find("attic") + 1), std::string::npos) << "said once: " << err;
    // The door still works once there is somewhere to go.
    game.standIn("attic");
    ASSERT_TRUE(game.tapOn("back_btn.png"));
    EXPECT_EQ(game.scene(), "attic");
    EXPECT_EQ(game.playing(1), "");
}

TEST(ScreenName, IsTheNameOfTheRegistrationItWasBuiltFrom) {
    testing_support::GameHarness game;
    for (const char* name : {"hallway", "corridor"})
        app::registerScreen<Hallway>(game.registry(), name, nullptr);
    game.startAt("corridor");
    EXPECT_EQ(game.console().back(), "corridor");
}

}  // namespace
