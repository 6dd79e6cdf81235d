// The renderer keeps the last frame, in a texture or in a surface of its own that keeps its
// pixels, and draws again only the part of the screen where something changed. Whatever changes
// where, frame after frame, the kept renderer's pixels are those of a renderer drawing the same
// stage from nothing.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/simulated_mixer.h"
#include "engine/engine.h"
#include "engine/picture_frames.h"
#include "engine/render.h"
#include "picture_folder.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
constexpr int kW = engine::StageRenderer::kWidth, kH = engine::StageRenderer::kHeight;

bool writeColoured(const PictureFolder& folder, const std::string& file, int w, int h,
                   Uint32 rgba) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888),
                 SDL_FreeSurface);
    SDL_FillRect(s.get(), nullptr, rgba);
    return IMG_SavePNG(s.get(), (folder.path / file).string().c_str()) == 0;
}

// A software renderer on a surface of the stage's size, as the window's but readable.
struct Canvas {
    Canvas()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888),
                  SDL_FreeSurface),
          renderer(SDL_CreateSoftwareRenderer(surface.get())) {}
    ~Canvas() { SDL_DestroyRenderer(renderer); }
    // The colour of each pixel; the alpha a screen does not show is left out. The format is the
    // kept texture's, so both blend with the same arithmetic.
    std::vector<std::uint32_t> pixels() const {
        std::vector<std::uint32_t> out;
        for (int i = 0; i < kW * kH; ++i)
            out.push_back(static_cast<const std::uint32_t*>(surface->pixels)[i] & 0x00ffffffu);
        return out;
    }
    SurfacePtr surface;
    SDL_Renderer* renderer;
};

class KeptStage : public testing::TestWithParam<engine::StageRenderer::Pixels> {};

TEST_P(KeptStage, EveryFrameShowsWhatAFreshDrawingShows) {
    PictureFolder folder("kept-stage");
    ASSERT_TRUE(writeColoured(folder, "back.png", kW, kH, 0xc04020ff));
    ASSERT_TRUE(writeColoured(folder, "pane.png", 300, 200, 0x20c04080));  // half seen through
    ASSERT_TRUE(writeColoured(folder, "mover.png", 60, 60, 0x2040e0ff));
    ASSERT_TRUE(writeColoured(folder, "cover.png", 200, 100, 0xffffff60));
    // A figure drawn on the whole screen, stored trimmed to its content, as the game's are.
    ASSERT_TRUE(writeColoured(folder, "figure.png", 100, 150, 0x208020c0));
    std::ofstream(folder.path / engine::kPictureFrameTable)
        << "figure.png 960 640 600 300 100 150\n";
    engine::SceneRegistry registry;
    engine::SimulatedMixer mixer([](const std::string&) { return 1000; });
    engine::Engine engine(registry, mixer,
                          {"/nonexistent", folder.path.string(), "device", 0, 0, ""},
                          {false, {}, 0});
    auto layer = std::make_shared<engine::Group>(0);
    auto place = [&](const std::string& file, double x, double y) {
        auto image = engine.newImage(file, 0);
        image->x = x;
        image->y = y;
        layer->insert(image);
        return image;
    };
    auto back = place("back.png", 0, 0);
    auto pane = place("pane.png", 100, 100);
    auto mover = place("mover.png", 150, 150);
    auto cover = place("cover.png", 120, 160);
    auto figure = place("figure.png", 0, 0);
    engine.root()->insert(layer);

    struct Change {
        const char* what;
        std::function<void()> apply;
        bool small = false;  // the window is sent little more than the moved pictures
    };
    const Change changes[] = {
        {"the first frame", [] {}},
        {"the moving picture moves", [&] { mover->x += 40; }},
        {"and moves again, over what is kept", [&] { mover->y += 30; }},
        {"and grows a little, about its middle",
         [&] {
             mover->anchor = engine::Anchor::Centre;
             mover->xScale = mover->yScale = 1.37;
         }},
        {"a picture under what is kept fades", [&] { pane->alpha = 0.3; }},
        {"the moving picture moves over the new bottom", [&] { mover->x -= 70; }},
        {"nothing changes", [] {}},
        {"the bottom picture turns", [&] { back->rotation = 3; }},
        {"a picture is put at the very bottom",
         [&] {
             auto under = engine.newImage("mover.png", 0);
             layer->insert(under);
             layer->remove(under.get());
             back->x = 5;
         }},
        {"the moving picture is taken away", [&] { mover->removeSelf(); }},
        {"a picture is raised over another, neither changed", [&] { layer->insert(pane); }},
        {"and the other over it again", [&] { layer->insert(cover); }},
        {"the trimmed figure rises", [&] { figure->y -= 7; }, true},
        {"and settles half a point lower", [&] { figure->y += 7.5; }, true},
        {"a picture at the bottom and one at the top move, far apart, under and over the "
         "still ones between",
         [&] {
             cover->x -= 20;
             figure->x -= 40;
         },
         true},
    };
    Canvas kept;
    std::vector<std::uint32_t> before = kept.pixels();
    engine::StageRenderer keeping(kept.renderer, engine, engine::StageRenderer::Surfaces::Keep,
                                  GetParam());
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        const std::vector<engine::Box> changed = keeping.draw();
        Canvas fresh;
        engine::StageRenderer(fresh.renderer, engine).draw();
        const auto want = fresh.pixels(), got = kept.pixels();
        int differ = 0, first = -1;
        for (int i = 0; i < kW * kH; ++i)
            if (got[i] != want[i] && differ++ == 0) first = i;
        EXPECT_EQ(differ, 0) << "first at (" << first % kW << ", " << first / kW
                             << "): " << std::hex << got[first] << " instead of " << want[first];
        // What the window is sent: every pixel that differs from the frame before lies in it.
        if (GetParam() == engine::StageRenderer::Pixels::Kept) {
            if (change.small) {
                EXPECT_LT(engine::areaOf(changed), kW * kH / 8);
            }
            for (int i = 0; i < kW * kH; ++i) {
                const int x = i % kW, y = i / kW;
                const bool inside = std::any_of(changed.begin(), changed.end(), [&](auto& b) {
                    return x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h;
                });
                if (!inside && got[i] != before[i]) {
                    ADD_FAILURE() << "(" << x << ", " << y << ") changed outside the boxes";
                    break;
                }
            }
        }
        before = got;
    }
    layer->removeSelf();
}

INSTANTIATE_TEST_SUITE_P(Pixels, KeptStage,
                         testing::Values(engine::StageRenderer::Pixels::Lost,
                                         engine::StageRenderer::Pixels::Kept),
                         [](const auto& info) {
                             return info.param == engine::StageRenderer::Pixels::Kept
                                        ? "KeptByTheRenderer"
                                        : "KeptInATexture";
                         });

}  // namespace
