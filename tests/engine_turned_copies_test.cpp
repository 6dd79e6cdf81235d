// A picture turned in steps is drawn from a copy turned once and kept (where the renderer is
// SDL's software one). At its own size or smaller, as the pieces of a burst are, it must land
// where, as large and as mirrored as the picture drawn turned at once to the same step would:
// only the smoothing of its edges may differ.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/simulated_mixer.h"
#include "engine/engine.h"
#include "engine/render.h"
#include "picture_folder.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
constexpr int kW = engine::StageRenderer::kWidth, kH = engine::StageRenderer::kHeight;

constexpr Uint32 kQuarters[] = {0xe03020ff, 0x20c040ff, 0x3040e0ff, 0xf0e020ff};  // RGBA

// Four quarters of four colours, so that a turn, a mirror or a shift shows on every edge.
bool writeQuarters(const PictureFolder& folder, const std::string& file, int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888),
                 SDL_FreeSurface);
    for (int q = 0; q < 4; ++q) {
        const SDL_Rect r{(q % 2) * w / 2, (q / 2) * h / 2, w / 2, h / 2};
        SDL_FillRect(s.get(), &r, kQuarters[q]);
    }
    return IMG_SavePNG(s.get(), (folder.path / file).string().c_str()) == 0;
}

constexpr engine::Point kAt{400, 300};

struct Pose {
    const char* what;
    double rotation, turnStep, xScale, yScale;
};

// The stage drawn from nothing with one picture in the middle.
SurfacePtr drawn(const PictureFolder& folder, const Pose& pose) {
    engine::SceneRegistry registry;
    engine::SimulatedMixer mixer([](const std::string&) { return 1000; });
    engine::Engine engine(registry, mixer,
                          {"/nonexistent", folder.path.string(), "device", 0, 0, ""},
                          {false, {}, 0});
    auto picture = engine.newImage("quarters.png", 0);
    picture->anchor = engine::Anchor::Centre;
    picture->x = kAt.x;
    picture->y = kAt.y;
    picture->rotation = pose.rotation;
    picture->turnStep = pose.turnStep;
    picture->xScale = pose.xScale;
    picture->yScale = pose.yScale;
    engine.root()->insert(picture);
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888),
                   SDL_FreeSurface);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(out.get());
    engine::StageRenderer(renderer, engine).draw();
    SDL_DestroyRenderer(renderer);
    picture->removeSelf();
    return out;
}

// Where each quarter's colour lies, on average: a shift, a wrong size, turn or mirror moves
// them, while the smoothing of the edges hardly does.
std::vector<engine::Point> quarterCentres(const SDL_Surface& stage) {
    std::vector<engine::Point> centres;
    for (Uint32 colour : kQuarters) {
        double sx = 0, sy = 0, n = 0;
        for (int i = 0; i < kW * kH; ++i) {
            const Uint32 p = static_cast<const Uint32*>(stage.pixels)[i];
            bool near = true;
            for (int shift : {8, 16, 24})
                near = near && std::abs(static_cast<int>((p << 8 >> shift) & 0xff) -
                                        static_cast<int>((colour >> shift) & 0xff)) < 40;
            if (!near) continue;
            sx += i % kW;
            sy += i / kW;
            ++n;
        }
        centres.push_back({n > 0 ? sx / n : -1, n > 0 ? sy / n : -1});
    }
    return centres;
}

// Where the quarters' middles lie when the picture is mirrored, scaled, then turned `degrees`
// about its middle, in the pixels' own count (a pixel's middle is half a pixel past its index).
std::vector<engine::Point> expectedCentres(const Pose& pose, double degrees, int w, int h) {
    const double a = degrees * M_PI / 180;
    std::vector<engine::Point> centres;
    for (int q = 0; q < 4; ++q) {
        const double x = (q % 2 ? 1 : -1) * w / 4.0 * pose.xScale;
        const double y = (q / 2 ? 1 : -1) * h / 4.0 * pose.yScale;
        centres.push_back({kAt.x - 0.5 + x * std::cos(a) - y * std::sin(a),
                           kAt.y - 0.5 + x * std::sin(a) + y * std::cos(a)});
    }
    return centres;
}

double farthestApart(const std::vector<engine::Point>& a, const std::vector<engine::Point>& b) {
    double most = 0;
    for (std::size_t q = 0; q < a.size(); ++q)
        most = std::max(most, std::hypot(a[q].x - b[q].x, a[q].y - b[q].y));
    return most;
}

TEST(TurnedCopies, APictureTurnedInStepsLandsAsOneTurnedAtOnceToTheStep) {
    // Smoothed, as the window draws.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    PictureFolder folder("turned-copies");
    constexpr int kPictureW = 64, kPictureH = 40;
    ASSERT_TRUE(writeQuarters(folder, "quarters.png", kPictureW, kPictureH));
    struct Case {
        Pose stepped;   // drawn from a kept copy
        double atStep;  // the turn it is held to
    };
    const Case cases[] = {
        {{"turned, held to the step below", 34, 10, 1, 1}, 30},
        {{"turned and shrunk", 52, 15, 0.5, 0.5}, 45},
        {{"turned far and a little shrunk", 204, 10, 0.8, 0.8}, 200},
        {{"mirrored and turned", 64, 10, -0.9, 0.9}, 60},
        {{"mirrored, held upright", 4, 10, -1, 1}, 0},
        {{"turned against the clock, held to the step above", -26, 10, 1, 1}, -30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stepped.what);
        const auto expected = expectedCentres(c.stepped, c.atStep, kPictureW, kPictureH);
        const auto got = quarterCentres(*drawn(folder, c.stepped));
        Pose exact = c.stepped;
        exact.turnStep = 0;
        const auto turnedExactly = quarterCentres(*drawn(folder, exact));
        // Placed on whole pixels, as SDL places a picture turned at once; a shift by the copy's
        // room, a wrong size, turn or mirror moves it by many.
        EXPECT_LT(farthestApart(got, expected), 0.75);
        // And the step is kept: turned exactly, it lies elsewhere.
        EXPECT_GT(farthestApart(turnedExactly, expected), 1.0);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, nullptr);
}

}  // namespace
