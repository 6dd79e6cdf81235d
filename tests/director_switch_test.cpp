// What the director checks and shows on a switch: a screen that leaves something running fails
// the test that left it, and a fade lays a black veil over the new screen that thins out
// evenly over its 400 ms.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "game_harness.h"

namespace {

using testing_support::GameHarness;

// A screen that makes one thing of its own and leaves without its leave routine. Nothing it
// leaves may reach back into it, since it is freed after the switch.
class Untidy : public engine::Scene {
  public:
    using Leak = std::function<void(Untidy&)>;
    Untidy(engine::Engine& e, const Leak& leak) : engine::Scene(e) { leak(*this); }

    void leaveUntidily() { goTo("next"); }

    void timer() {
        every(100, [] {});
    }
    void tweenOf() {
        engine::TweenTo to;
        to.timeMs = 5000;
        to.x = 300;
        tween(image("back_btn.png", 0, 0), to);
    }
    void screenTap() {
        onScreenTap([](const engine::TapEvent&) {});
    }
    void frame() {
        onFrame([] {});
    }
    void playing() { mixer().play(loadSound("game_in_conv_end.mp3"), 1, engine::Plays::forever()); }
    void loaded() { loadSound("game_in_conv_end.mp3"); }
    void picture() { image("back_btn.png", 0, 0); }
};

TEST(LeftoverCheck, ALeftoverOfAnyKindFailsTheTestThatLeftIt) {
    struct Case {
        const char* what;
        Untidy::Leak leak;
    };
    const Case cases[] = {
        {"1 timer(s)", [](Untidy& s) { s.timer(); }},
        {"tween(s)", [](Untidy& s) { s.tweenOf(); }},
        {"1 screen tap listener(s)", [](Untidy& s) { s.screenTap(); }},
        {"1 frame listener(s)", [](Untidy& s) { s.frame(); }},
        {"1 playing sound(s)", [](Untidy& s) { s.playing(); }},
        {"1 loaded sound(s)", [](Untidy& s) { s.loaded(); }},
        {"1 display object(s)", [](Untidy& s) { s.picture(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness game;  // with the check every test runs under
        game.addScene("untidy", [&c](engine::Engine& e) {
            return std::unique_ptr<engine::Scene>(new Untidy(e, c.leak));
        });
        game.standIn("next");
        game.startAt("untidy");
        auto* screen = static_cast<Untidy*>(game.engine().director().current());
        EXPECT_NONFATAL_FAILURE(screen->leaveUntidily(), c.what);
        EXPECT_EQ(game.scene(), "next");
    }
}

// The brightest colour channel of the screen's centre as the runner's screenshot draws it.
int centreBrightness(GameHarness& game) {
    const std::string path = game.folder() + "/shot.png";
    if (!game.session().shot(path)) return -1;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
    const Uint8* centre = pixels + (rgba->h / 2) * rgba->pitch + (rgba->w / 2) * 4;
    const int brightest = std::max({centre[0], centre[1], centre[2]});
    SDL_FreeSurface(rgba);
    return brightest;
}

TEST(FadeSwitch, TheVeilThinsEvenlyOverFourHundredMillisecondsAndTheOldScreenGoesAfterIt) {
    GameHarness game;
    game.addScene("first", [](engine::Engine& e) { return std::make_unique<engine::Scene>(e); });
    game.addScene("second", [](engine::Engine& e) {
        struct Second : engine::Scene {
            // A picture that is not there shows the engine's light grey placeholder, a colour
            // no change of the game's art moves.
            explicit Second(engine::Engine& e) : engine::Scene(e) {
                image("no_such_picture.png", 448, 288);
            }
        };
        return std::unique_ptr<engine::Scene>(new Second(e));
    });
    game.startAt("first");
    ::testing::internal::CaptureStderr();
    game.engine().director().goTo("second", engine::Effect::Fade);
    ::testing::internal::GetCapturedStderr();
    const engine::Director& director = game.engine().director();
    struct Moment {
        int frames;   // since the switch
        double veil;  // its opacity
        bool fading;
    };
    const Moment moments[] = {
        {0, 1.0, true},       {3, 0.75, true}, {6, 0.5, true},
        {11, 1.0 / 12, true}, {12, 0, false},  {20, 0, false},
    };
    int frame = 0;
    std::vector<int> drawn;
    for (const Moment& m : moments) {
        for (; frame < m.frames; ++frame) game.engine().step();
        SCOPED_TRACE("frame " + std::to_string(m.frames) + " of the fade");
        EXPECT_NEAR(director.veil(), m.veil, 1e-9);
        EXPECT_EQ(director.fading(), m.fading);
        EXPECT_EQ(director.layer()->numChildren(), m.fading ? 2 : 1)
            << "the old screen's group stays under the veil until it is gone";
        drawn.push_back(centreBrightness(game));
    }
    const int unveiled = drawn.back();
    ASSERT_GT(unveiled, 200) << "a light picture shows the veil best";
    for (std::size_t k = 0; k < drawn.size(); ++k)
        EXPECT_NEAR(drawn[k], unveiled * (1 - moments[k].veil), 2)
            << "frame " << moments[k].frames << " of the fade";
}

TEST(FadeSwitch, APlainSwitchHasNoVeil) {
    GameHarness game;
    game.addScene("first", [](engine::Engine& e) { return std::make_unique<engine::Scene>(e); });
    game.standIn("second");
    game.startAt("first");
    game.engine().director().goTo("second", engine::Effect::None);
    EXPECT_EQ(game.engine().director().veil(), 0);
    EXPECT_FALSE(game.engine().director().fading());
    EXPECT_EQ(game.engine().director().layer()->numChildren(), 1);
}

}  // namespace
