// A picture stored trimmed to its content, with its full size and the content's place in the
// frame table, must look and behave on screen exactly as the same picture stored whole: where it
// lands, how it scales, turns, mirrors and fades, and where it takes taps.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/simulated_mixer.h"
#include "engine/engine.h"
#include "engine/headless/session.h"
#include "engine/picture_frames.h"
#include "engine/render.h"

namespace {

namespace fs = std::filesystem;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr rgbaSurface(int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32),
                 SDL_FreeSurface);
    SDL_FillRect(s.get(), nullptr, 0);
    return s;
}

std::uint32_t& pixel(SDL_Surface* s, int x, int y) {
    return static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
}

struct Rect {
    int x, y, w, h;
};

// A picture of its full size, transparent but for `content`, where red and green give each
// pixel's column and row (so a shot tells which pixel of the picture every screen pixel shows)
// and a band is half transparent (so blending shows).
SurfacePtr drawPicture(int w, int h, const Rect& content) {
    SurfacePtr s = rgbaSurface(w, h);
    for (int y = content.y; y < content.y + content.h; ++y)
        for (int x = content.x; x < content.x + content.w; ++x) {
            const Uint8 a = (x + y) % 9 < 3 ? 128 : 255;
            pixel(s.get(), x, y) = SDL_MapRGBA(s->format, Uint8(x), Uint8(y), 255, a);
        }
    return s;
}

bool save(SDL_Surface* s, const fs::path& path) { return IMG_SavePNG(s, path.c_str()) == 0; }

// The rectangle's pixels alone.
SurfacePtr cut(SDL_Surface* whole, const Rect& r) {
    SurfacePtr part = rgbaSurface(r.w, r.h);
    SDL_Rect from{r.x, r.y, r.w, r.h};
    SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(whole, &from, part.get(), nullptr);
    return part;
}

struct Folder {
    explicit Folder(const std::string& name)
        : path(fs::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

struct FixturePicture {
    const char* file;
    int w, h;
    Rect content;  // where the pixels with any opacity lie
    Rect stored;   // as the generator stores it: one transparent pixel round, where there is room
};

// Content off centre at odd places; content against the right and bottom edges of an odd size;
// nothing at all (stored as one transparent pixel).
const FixturePicture kPictures[] = {
    {"badge.png", 96, 72, {21, 13, 47, 37}, {20, 12, 49, 39}},
    {"corner.png", 75, 53, {40, 30, 35, 23}, {39, 29, 36, 24}},
    {"empty.png", 50, 40, {0, 0, 0, 0}, {0, 0, 1, 1}},
};

// The same pictures stored whole in one folder, trimmed with their table in the other.
struct PicturePair {
    PicturePair() {
        std::ofstream table(trimmed.path / engine::kPictureFrameTable);
        table << "# the fixture's pictures\n";
        for (const FixturePicture& p : kPictures) {
            SurfacePtr full = drawPicture(p.w, p.h, p.content);
            ok = ok && save(full.get(), whole.path / p.file) &&
                 save(cut(full.get(), p.stored).get(), trimmed.path / p.file);
            table << p.file << " " << p.w << " " << p.h << " " << p.stored.x << " " << p.stored.y
                  << " " << p.stored.w << " " << p.stored.h << "\n";
        }
    }
    Folder whole{"pictures-whole"}, trimmed{"pictures-trimmed"};
    bool ok = true;
};

// How a case places its picture: its own anchor, place, turn, scale and opacity, and those of a
// group around it.
struct Placement {
    const char* what;
    engine::Anchor anchor;
    double x, y, rotation, xScale, yScale, alpha;
    // 0: drawn exactly as the whole picture. Else the picture is resampled (scaled other than by
    // whole doublings, or turned off the right angles), and a screen pixel may show a picture
    // pixel this many away from the whole picture's: each resampling step (the scale, then the
    // turn) may take the neighbour one screen pixel over, ceil(1 / scale) picture pixels.
    int reach;
    double groupRotation = 0, groupScale = 1, groupAlpha = 1;
};

constexpr int kW = engine::StageRenderer::kWidth, kH = engine::StageRenderer::kHeight;

// One engine over one folder with one picture placed on its stage.
class Stage {
  public:
    Stage(const fs::path& folder, const std::string& file, const Placement& p)
        : engine_(registry_, mixer_, {"/nonexistent", folder.string(), "device", 0, 0, ""},
                  {false, {}, 0}),
          session_(engine_) {
        group_ = std::make_shared<engine::Group>(0);
        group_->x = 480;
        group_->y = 320;
        group_->rotation = p.groupRotation;
        group_->xScale = group_->yScale = p.groupScale;
        group_->alpha = p.groupAlpha;
        image_ = engine_.newImage(file, 0);
        image_->anchor = p.anchor;
        image_->x = p.x;
        image_->y = p.y;
        image_->rotation = p.rotation;
        image_->xScale = p.xScale;
        image_->yScale = p.yScale;
        image_->alpha = p.alpha;
        image_->setTapHandler([this](const engine::TapEvent&) { ++taps_; }, 0);
        group_->insert(image_);
        engine_.root()->insert(group_);
    }
    ~Stage() { group_->removeSelf(); }

    // The headless screenshot's pixels.
    std::vector<std::uint32_t> shot(const fs::path& path) {
        std::vector<std::uint32_t> pixels;
        if (!session_.shot(path.string())) return pixels;
        SDL_Surface* raw = IMG_Load(path.c_str());
        SurfacePtr s(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        SDL_FreeSurface(raw);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) pixels.push_back(pixel(s.get(), x, y));
        return pixels;
    }
    // Drawn by `renderer` as the window draws, read back.
    std::vector<std::uint32_t> drawn(SDL_Renderer* renderer) {
        std::vector<std::uint32_t> pixels(kW * kH);
        engine::StageRenderer stage(renderer, engine_);
        stage.draw();
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                                 kW * 4) != 0)
            pixels.clear();
        return pixels;
    }
    bool hits(double x, double y) {
        const int before = taps_;
        engine_.tap(x, y);
        return taps_ > before;
    }
    const engine::Image& image() const { return *image_; }

  private:
    engine::SceneRegistry registry_;
    engine::SimulatedMixer mixer_{[](const std::string&) { return 1000; }};
    engine::Engine engine_;
    engine::HeadlessSession session_;
    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<engine::Image> image_;
    int taps_ = 0;
};

// What a screen pixel shows over the black background: nothing, or the picture's pixel at (x, y),
// exactly where the picture was opaque and fully shown (blue is 255), else to within a pixel.
struct Shown {
    bool covered = false, exact = false;
    int x = 0, y = 0;
};

Shown shown(std::uint32_t c) {
    Uint8 r, g, b, a;
    SDL_PixelFormat* format = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
    SDL_GetRGBA(c, format, &r, &g, &b, &a);
    SDL_FreeFormat(format);
    // A half transparent pixel shows its colour darkened by the same share as its blue.
    if (b == 0) return {};
    return {true, b == 255, (r * 255 + b / 2) / b, (g * 255 + b / 2) / b};
}

// Where the renderer resamples (a scale other than whole doublings, a turn off the right angles)
// SDL's software renderer picks the nearest pixel on a grid that starts at the destination
// rectangle's own corner, truncated to a whole pixel, with steps from its own whole-pixel size. A
// trimmed picture's rectangle starts at a fraction of a pixel elsewhere on the whole picture's
// grid, so a screen pixel may show the picture's pixel next to the one the whole picture showed
// there (see Placement::reach). The outline may move by two pixels: one from the corner's
// truncation, one from the size's. That much and no more is allowed: a picture that lands,
// scales or turns wrongly is many pixels off.
struct Resampled {
    int farthest = 0;    // in picture pixels, along either axis
    int offOutline = 0;  // covered in one shot only, yet more than two pixels inside that shot
};

Resampled compareResampled(const std::vector<std::uint32_t>& got,
                           const std::vector<std::uint32_t>& expected) {
    Resampled r;
    auto coveredAt = [](const std::vector<std::uint32_t>& shot, int x, int y) {
        return x >= 0 && y >= 0 && x < kW && y < kH && shown(shot[y * kW + x]).covered;
    };
    auto onOutline = [&](const std::vector<std::uint32_t>& shot, int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (!coveredAt(shot, x + dx, y + dy)) return true;
        return false;
    };
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Shown g = shown(got[y * kW + x]), e = shown(expected[y * kW + x]);
            if (g.covered != e.covered) {
                r.offOutline += !onOutline(g.covered ? got : expected, x, y);
            } else if (g.exact && e.exact) {
                r.farthest = std::max({r.farthest, std::abs(g.x - e.x), std::abs(g.y - e.y)});
            }
        }
    return r;
}

using engine::Anchor;

const Placement kPlacements[] = {
    {"at a whole point", Anchor::TopLeft, -300, -200, 0, 1, 1, 1, 0},
    {"between points", Anchor::TopLeft, -290.5, -180.25, 0, 1, 1, 1, 0},
    {"centred", Anchor::Centre, 0, 0, 0, 1, 1, 1, 0},
    {"faded", Anchor::Centre, 10, 20, 0, 1, 1, 0.45, 0},
    {"in a faded group", Anchor::TopLeft, 0, 0, 0, 1, 1, 1, 0, 0, 1, 0.6},
    {"turned a quarter", Anchor::Centre, 0, 0, 90, 1, 1, 1, 0},
    {"turned a half", Anchor::TopLeft, 0, 0, 180, 1, 1, 1, 0},
    {"mirrored", Anchor::Centre, 0, 0, 0, -1, 1, 1, 0},
    {"upside down", Anchor::Centre, 0, 0, 0, 1, -1, 1, 0},
    {"mirrored and turned a quarter", Anchor::TopLeft, 0, 0, 90, -1, 1, 1, 0},
    {"doubled", Anchor::Centre, 0, 0, 0, 2, 2, 1, 0},
    {"halved", Anchor::TopLeft, -100, -50, 0, 0.5, 0.5, 1, 2},
    {"grown a little", Anchor::Centre, 0, 0, 0, 1.37, 1.37, 1, 1},
    {"stretched", Anchor::Centre, 3.5, 0, 0, 1.5, 0.75, 1, 2},
    {"tilted", Anchor::Centre, 0, 0, -10, 1, 1, 1, 1},
    {"tilted a little", Anchor::TopLeft, 0, 0, 2, 1, 1, 1, 1},
    {"turned and grown in a turned group", Anchor::Centre, 20, 10, 33, 1.2, 1.2, 1, 4, 15, 0.8},
    {"mirrored, tilted and halved", Anchor::Centre, 0, 0, 25, -0.5, 0.5, 1, 4},
};

// Runs `check` for every fixture picture in every placement, on a stage over each folder.
template <typename Check>
void everyCase(const PicturePair& pair, Check check) {
    for (const FixturePicture& picture : kPictures)
        for (const Placement& p : kPlacements) {
            SCOPED_TRACE(std::string(picture.file) + " " + p.what);
            Stage whole(pair.whole.path, picture.file, p),
                trimmed(pair.trimmed.path, picture.file, p);
            check(picture, p, whole, trimmed);
        }
}

TEST(TrimmedPicture, DrawnAndTappedExactlyAsTheWholeOne) {
    const PicturePair pair;
    ASSERT_TRUE(pair.ok);
    everyCase(
        pair, [&](const FixturePicture& picture, const Placement& p, Stage& whole, Stage& trimmed) {
            EXPECT_EQ(trimmed.image().width(), picture.w) << "placed at its full size";
            EXPECT_EQ(trimmed.image().height(), picture.h);
            const auto expected = whole.shot(pair.whole.path / "shot.png");
            const auto got = trimmed.shot(pair.trimmed.path / "shot.png");
            ASSERT_EQ(expected.size(), std::size_t(kW * kH));
            ASSERT_EQ(got.size(), expected.size());
            int differing = 0;
            for (std::size_t i = 0; i < got.size(); ++i) differing += got[i] != expected[i];
            const Resampled r = compareResampled(got, expected);
            if (p.reach > 0) {
                EXPECT_LE(r.farthest, p.reach) << "a pixel shows a picture pixel farther away";
                EXPECT_EQ(r.offOutline, 0) << "the outline moved more than two pixels";
            } else {
                EXPECT_EQ(differing, 0);
            }
            // Taps go by the full box, transparent margins included, exactly as before.
            int tapsDiffering = 0, hits = 0;
            for (int y = 0; y < kH; y += 3)
                for (int x = 0; x < kW; x += 3) {
                    const bool hit = whole.hits(x, y);
                    hits += hit;
                    tapsDiffering += hit != trimmed.hits(x, y);
                }
            EXPECT_GT(hits, 0);
            EXPECT_EQ(tapsDiffering, 0);
        });
}

// A mirrored picture is drawn mirrored, not turned upside down: each case's screen point, off the
// centre of a centred picture, shows the picture pixel the transform maps there.
TEST(TrimmedPicture, MirroredAndTurnedPicturesShowEachPixelWhereTheTransformPutsIt) {
    const PicturePair pair;
    ASSERT_TRUE(pair.ok);
    struct Case {
        const char* what;
        double rotation, xScale, yScale;
        int px, py;  // the picture pixel shown 8 left of and 6 above the centre
    };
    const Case cases[] = {
        {"upright", 0, 1, 1, 40, 30},           {"mirrored", 0, -1, 1, 55, 30},
        {"upside down", 0, 1, -1, 40, 41},      {"both", 0, -1, -1, 55, 41},
        {"turned a quarter", 90, 1, 1, 42, 43}, {"mirrored, turned a quarter", 90, -1, 1, 53, 43},
    };
    for (const char* folder : {"whole", "trimmed"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(folder) + " " + c.what);
            const fs::path& path =
                folder == std::string("whole") ? pair.whole.path : pair.trimmed.path;
            Stage stage(path, "badge.png",
                        {c.what, Anchor::Centre, 0, 0, c.rotation, c.xScale, c.yScale, 1, 0});
            const auto pixels = stage.shot(path / "shot.png");
            ASSERT_EQ(pixels.size(), std::size_t(kW * kH));
            const Shown s = shown(pixels[(320 - 6) * kW + 480 - 8]);
            ASSERT_TRUE(s.covered);
            EXPECT_NEAR(s.x, c.px, 1);
            EXPECT_NEAR(s.y, c.py, 1);
        }
}

// The window's own renderer (OpenGL where there is a display) draws with linear filtering, which
// blends each edge pixel with its neighbour: the transparent pixel stored round a trimmed
// picture's content is what that neighbour was in the whole picture. Drawn exactly as the whole
// picture wherever the software renderer draws exactly; where it resamples, the turned or scaled
// rectangle's texture coordinates round by at most one level. Runs under a display only (the
// suite runs it under a virtual X server: window_trimmed_pictures).
TEST(TrimmedPictureInWindow, DrawnAsTheWholeOne) {
    const char* driver = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
    if (!driver || std::string(driver) == "dummy" || std::string(driver) == "offscreen")
        GTEST_SKIP() << "no display";
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // as the window sets it
    SDL_Window* window = SDL_CreateWindow("trimmed", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        if (window) SDL_DestroyWindow(window);
        GTEST_SKIP() << "no renderer for a window: " << SDL_GetError();
    }
    const PicturePair pair;
    ASSERT_TRUE(pair.ok);
    everyCase(pair, [&](const FixturePicture&, const Placement& p, Stage& whole, Stage& trimmed) {
        const auto expected = whole.drawn(renderer);
        const auto got = trimmed.drawn(renderer);
        ASSERT_EQ(expected.size(), std::size_t(kW * kH));
        ASSERT_EQ(got.size(), expected.size());
        int differing = 0, most = 0;
        for (std::size_t i = 0; i < got.size(); ++i) {
            differing += got[i] != expected[i];
            for (int shift = 0; shift < 32; shift += 8)
                most = std::max(most, std::abs(int((got[i] >> shift) & 255) -
                                               int((expected[i] >> shift) & 255)));
        }
        if (p.reach == 0)
            EXPECT_EQ(differing, 0);
        else
            EXPECT_LE(most, 1) << differing << " pixels differ";
    });
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

}  // namespace
