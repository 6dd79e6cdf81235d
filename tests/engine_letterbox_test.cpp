// A window that draws the content itself places it, and maps presses onto it, as SDL's renderer
// does with a logical size; and a changed box stretched alone shows what a stretch of the whole
// frame shows there, so sending the window only that box leaves no seam.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/sdl/letterbox.h"

namespace {

constexpr int kW = 960, kH = 640;

TEST(Letterbox, PlacesTheContentAndMapsPressesAsSdlDoes) {
    struct Case {
        int w, h;
        SDL_Rect viewport;
        double scale;
    } cases[] = {
        {960, 640, {0, 0, 960, 640}, 1},             // the window's own size
        {1920, 1280, {0, 0, 1920, 1280}, 2},         // the same shape, larger
        {1920, 1080, {150, 0, 1620, 1080}, 1.6875},  // wider: bars left and right
        {960, 900, {0, 130, 960, 640}, 1},           // taller: bars above and below
        {801, 600, {0, 33, 801, 534}, 801.0 / 960},  // an odd width rounds the content down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        const auto box = engine::Letterbox::of(c.w, c.h, kW, kH);
        EXPECT_DOUBLE_EQ(box.scale, c.scale);
        EXPECT_EQ(box.viewport.x, c.viewport.x);
        EXPECT_EQ(box.viewport.y, c.viewport.y);
        EXPECT_EQ(box.viewport.w, c.viewport.w);
        EXPECT_EQ(box.viewport.h, c.viewport.h);
        // The content's corners, and the window's corner on a bar, outside the content.
        const engine::Point top = box.toContent(c.viewport.x, c.viewport.y);
        EXPECT_NEAR(top.x, 0, 1e-9);
        EXPECT_NEAR(top.y, 0, 1e-9);
        const engine::Point far =
            box.toContent(c.viewport.x + c.viewport.w, c.viewport.y + c.viewport.h);
        EXPECT_NEAR(far.x, kW, 1.5);
        EXPECT_NEAR(far.y, kH, 1.5);
        const engine::Point corner = box.toContent(0, 0);
        EXPECT_EQ(corner.x < 0 || corner.y<0, c.viewport.x> 0 || c.viewport.y > 0);
    }
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr surface(int w, int h) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888),
                      SDL_FreeSurface);
}

std::uint32_t pixel(const SDL_Surface& s, int x, int y) {
    return static_cast<const std::uint32_t*>(s.pixels)[y * s.pitch / 4 + x];
}

TEST(Letterbox, AChangedBoxStretchedAloneShowsWhatTheWholeFrameWould) {
    // A pattern with an edge at every pixel, where any misplaced sample shows.
    SurfacePtr content = surface(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            static_cast<std::uint32_t*>(content->pixels)[y * content->pitch / 4 + x] =
                static_cast<std::uint32_t>((x * 37 + y * 91) & 0xff) * 0x010203u;
    for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{700, 700}, std::pair{1440, 960}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        const auto box = engine::Letterbox::of(w, h, kW, kH);
        SurfacePtr whole = surface(w, h), part = surface(w, h);
        engine::stretchInto(*content, *whole, box, box.viewport);
        const engine::Box changed{301.5, 200, 60, 45.25};
        const SDL_Rect area = box.windowArea(changed);
        engine::stretchInto(*content, *part, box, area);
        // The box covers every window pixel the changed content reaches.
        EXPECT_LE(area.x, box.viewport.x + changed.x * box.scale - 1);
        EXPECT_GE(area.x + area.w, box.viewport.x + (changed.x + changed.w) * box.scale + 1);
        int differ = 0;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x)
                differ += pixel(*whole, x, y) != pixel(*part, x, y);
        EXPECT_EQ(differ, 0);
        // Nothing outside it is written.
        EXPECT_EQ(pixel(*part, area.x - 1, area.y), 0u);
        EXPECT_EQ(pixel(*part, area.x, area.y + area.h), 0u);
    }
}

}  // namespace
