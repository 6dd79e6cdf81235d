// Where taps count: small controls take a finger-wide area around them and, where two such
// areas overlap, only the nearer control takes the tap; a picture shaped by its pixels takes taps
// where it is drawn and over a finger-wide square around its middle, and lets the rest of its box
// through.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/simulated_mixer.h"
#include "engine/engine.h"
#include "picture_folder.h"

namespace {

std::vector<std::string> calls;

// A transparent picture with one opaque rectangle drawn in it.
bool writeDrawn(const PictureFolder& folder, const std::string& file, int w, int h,
                SDL_Rect drawn) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, &drawn, SDL_MapRGBA(s->format, 40, 40, 40, 255));
    const bool ok = IMG_SavePNG(s, (folder.path / file).string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// Two small buttons 20 points apart, and a 200-point picture laid at (400, 100) in which only a
// thin bar is drawn, 90 by 4 points from (100, 150).
class Board : public engine::Scene {
  public:
    explicit Board(engine::Engine& e) : engine::Scene(e) {
        left = image("small.png", 100, 100);
        right = image("small.png", 160, 100);
        shape = image("corner.png", 400, 100);
        shape->pixelTapShape = engine::PixelTapShape{6, 64};
        enable(*left, [](const engine::TapEvent&) { calls.push_back("left"); });
        enable(*right, [](const engine::TapEvent&) { calls.push_back("right"); });
        enable(*shape, [](const engine::TapEvent&) { calls.push_back("shape"); });
    }
    ~Board() override { teardown(); }
    std::shared_ptr<engine::Image> left, right, shape;
};

struct TapTargets : ::testing::Test {
    PictureFolder folder{"detective-tap-targets"};
    engine::SceneRegistry registry;
    engine::SimulatedMixer mixer{[](const std::string&) { return 1000; }};
    std::unique_ptr<engine::Engine> e;
    Board* board = nullptr;
    void SetUp() override {
        calls.clear();
        ASSERT_TRUE(folder.write("small.png", 40, 30));
        ASSERT_TRUE(writeDrawn(folder, "corner.png", 200, 200, {100, 150, 90, 4}));
        registry.add("board", {nullptr, [this](engine::Engine& en) {
                                   auto b = std::make_unique<Board>(en);
                                   board = b.get();
                                   return b;
                               }});
        engine::DeviceSettings device{"/nonexistent", folder.path.string(), "device", 0, true, ""};
        e = std::make_unique<engine::Engine>(registry, mixer, device,
                                             engine::EngineConfig{false, {}});
        e->tapTargets().setMinimumSize(64);
        e->director().goTo("board", engine::Effect::None);
    }
    std::vector<std::string> tapAt(double x, double y) {
        calls.clear();
        e->tap(x, y);
        return calls;
    }
};

using Calls = std::vector<std::string>;

TEST_F(TapTargets, SmallControlsTakeAFingerWideAreaAndTheNearerOneWinsWhereTheyMeet) {
    // The buttons are 40 x 30: their areas are 64 x 64 around their middles, (88..152, 83..147)
    // and (148..212, 83..147).
    const engine::Box area = e->tapTargets().areaOf(*board->left);
    EXPECT_DOUBLE_EQ(area.x, 88);
    EXPECT_DOUBLE_EQ(area.y, 83);
    EXPECT_DOUBLE_EQ(area.w, 64);
    EXPECT_DOUBLE_EQ(area.h, 64);
    struct Case {
        double x, y;
        Calls expected;
    };
    const Case cases[] = {
        {120, 115, {"left"}},   // on its drawn box
        {120, 140, {"left"}},   // below it, inside the grown area
        {120, 150, {}},         // beyond the grown area
        {145, 115, {"left"}},   // between the two, nearer the left one
        {151, 115, {"right"}},  // in both grown areas, nearer the right one
        {150, 90, {"right"}},   // in both, as near to each: the upper in the drawing order
        {162, 115, {"right"}},  // on the right one's drawn box, inside the left one's area
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(tapAt(c.x, c.y), c.expected);
    }
}

TEST_F(TapTargets, APictureShapedByItsPixelsTakesTapsOnlyNearWhatIsDrawn) {
    // Drawn over (500..590, 250..254) on screen; its middle is (545, 252), so the finger-wide
    // core reaches from 513 to 577 across and 220 to 284 down; the margin adds 6 points around
    // the bar.
    struct Case {
        double x, y;
        Calls expected;
    };
    const Case cases[] = {
        {545, 252, {"shape"}},  // on the drawing
        {595, 252, {"shape"}},  // past its end, within the margin
        {545, 280, {"shape"}},  // in the core, beyond the margin
        {545, 290, {}},         // below the core
        {592, 270, {}},         // beside the drawing, beyond the margin
        {450, 150, {}},         // on the box's transparent margin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(tapAt(c.x, c.y), c.expected);
    }
    const engine::Box area = e->tapTargets().areaOf(*board->shape);
    EXPECT_DOUBLE_EQ(area.x, 494);
    EXPECT_DOUBLE_EQ(area.y, 220);
    EXPECT_DOUBLE_EQ(area.w, 102);
    EXPECT_DOUBLE_EQ(area.h, 64);
}

TEST_F(TapTargets, AHiddenOrDisabledControlTakesNoTapInItsGrownArea) {
    board->left->alpha = 0;
    EXPECT_EQ(tapAt(120, 140), Calls{});
    board->left->alpha = 1;
    board->left->clearTapHandler();
    EXPECT_EQ(e->tapTargets().areaOf(*board->left).h, 30) << "a picture that takes no taps";
    EXPECT_EQ(tapAt(151, 115), Calls{"right"}) << "the nearest that takes taps";
    EXPECT_EQ(tapAt(145, 115), Calls{}) << "in no area that takes taps";
}

}  // namespace
