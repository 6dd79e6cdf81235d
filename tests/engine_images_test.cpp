// Pictures are kept while a screen shows them, and of the rest only what fits the cache's
// budget, so a long session does not pile up every picture of the game in memory.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>

#include "engine/audio/simulated_mixer.h"
#include "engine/engine.h"
#include "engine/picture_frames.h"
#include "picture_folder.h"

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
    engine::DeviceSettings device{"/nonexistent", "/nonexistent", "device", 0, true, ""};
    // Without a cache, a picture goes as soon as no screen shows it.
    engine::Engine e(registry, mixer, device, {false, {}, 0});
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

// A picture's size comes from its header, so a run that only places pictures decodes none; a
// file that is no PNG still gets its message and the placeholder.
TEST(PictureSize, ReadFromTheHeaderAndDecodedOnlyWhenDrawn) {
    const PictureFolder pictures("picture-size");
    const auto& folder = pictures.path;
    ASSERT_TRUE(pictures.write("small.png", 7, 5));
    std::ifstream whole(folder / "small.png", std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(whole)), {});
    std::ofstream(folder / "header_only.png", std::ios::binary) << png.substr(0, 33);
    std::ofstream(folder / "cut_header.png", std::ios::binary) << png.substr(0, 20);
    std::ofstream(folder / "text.png") << "not a picture at all, but long enough to have a header";
    std::string huge = png.substr(0, 24);
    huge[16] = '\x7f';  // a width of about two thousand million points
    std::ofstream(folder / "huge.png", std::ios::binary) << huge;
    // A valid picture of more pixels than may be decoded (one byte each, so the file is small).
    const int tall = 4096, wide = engine::ImageLibrary::kMostPixels / tall + 1;
    SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, wide, tall, 8, SDL_PIXELFORMAT_INDEX8);
    ASSERT_TRUE(big);
    ASSERT_EQ(IMG_SavePNG(big, (folder / "oversized.png").string().c_str()), 0);
    SDL_FreeSurface(big);

    const int p = engine::ImageLibrary::kPlaceholderSize;
    struct Case {
        const char* file;
        int w, h;
        bool decodedToSize;  // a placeholder stands in at once
    };
    const Case cases[] = {
        {"small.png", 7, 5, false},     {"header_only.png", 7, 5, false},
        {"cut_header.png", p, p, true}, {"text.png", p, p, true},
        {"huge.png", p, p, true},       {"missing.png", p, p, true},
        {"../small.png", p, p, true},   {"oversized.png", wide, tall, false},
    };
    engine::ImageLibrary library(folder.string(), 0);  // no cache: what is let go goes
    for (const Case& c : cases) {
        int w = 0, h = 0;
        library.sizeOf(c.file, w, h);
        EXPECT_EQ(w, c.w) << c.file;
        EXPECT_EQ(h, c.h) << c.file;
        EXPECT_EQ(library.decoded(c.file), c.decodedToSize) << c.file;
        EXPECT_TRUE(library.holds(c.file)) << c.file;
    }
    // Drawn: the good one decodes to its header's size; the damaged one shows the placeholder.
    EXPECT_EQ(library.surface("small.png")->w, 7);
    EXPECT_EQ(library.surface("header_only.png")->w, p);
    testing::internal::CaptureStderr();
    EXPECT_EQ(library.surface("oversized.png")->w, p) << "refused, not decoded";
    EXPECT_NE(testing::internal::GetCapturedStderr().find("more than the 16777216 pixels"),
              std::string::npos);
    library.releaseAllBut({"small.png"});
    EXPECT_TRUE(library.holds("small.png"));
    EXPECT_FALSE(library.holds("header_only.png")) << "a known size is let go with its picture";
}

// Pictures left behind by a screen stay for a return, the latest first, within the budget; a
// picture in use is never let go, whatever it costs.
TEST(PictureCache, KeepsTheLatestUnusedPicturesWithinItsBudget) {
    const PictureFolder pictures("picture-cache");
    // Bytes decoded: a 400, b 800, c 200, big 6400.
    for (auto [name, w, h] : {std::tuple{"a.png", 10, 10}, std::tuple{"b.png", 20, 10},
                              std::tuple{"c.png", 10, 5}, std::tuple{"big.png", 40, 40}})
        ASSERT_TRUE(pictures.write(name, w, h));
    struct Step {
        std::set<std::string> shown;  // decoded and in use on this screen
        std::set<std::string> held;   // everything held after the switch
    };
    const Step steps[] = {
        {{"a.png"}, {"a.png"}},
        {{"b.png"}, {"a.png", "b.png"}},
        {{"c.png"}, {"b.png", "c.png"}},               // a is the oldest and does not fit
        {{"a.png"}, {"a.png", "b.png", "c.png"}},      // 200 + 800 fit exactly
        {{"big.png"}, {"a.png", "c.png", "big.png"}},  // in use, whatever it costs; b oldest
        {{}, {"a.png", "c.png"}},                      // big never fits in the cache
    };
    engine::ImageLibrary library(pictures.path.string(), 1000);
    int n = 0;
    for (const Step& step : steps) {
        ++n;
        for (const auto& file : step.shown) library.surface(file);
        library.releaseAllBut(step.shown);
        EXPECT_LE(library.cachedBytes(), library.cacheBudget()) << "step " << n;
        for (const char* file : {"a.png", "b.png", "c.png", "big.png"})
            EXPECT_EQ(library.holds(file), step.held.count(file) > 0)
                << "step " << n << " " << file;
    }
}

// The frame table gives a trimmed picture its full size; a line the table cannot mean, or an
// entry the file no longer matches, is reported and leaves the picture as it is stored.
TEST(PictureFrameTable, BadLinesAndStaleEntriesLeaveThePictureAsStored) {
    const PictureFolder pictures("picture-frames");
    for (const char* file : {"good.png", "short.png", "extra.png", "word.png", "outside.png",
                             "negative.png", "huge.png", "far.png", "unlisted.png"})
        ASSERT_TRUE(pictures.write(file, 10, 8));
    ASSERT_TRUE(pictures.write("stale.png", 12, 8));
    std::ofstream(pictures.path / engine::kPictureFrameTable) << "# FILE W H X Y CW CH\n"
                                                                 "good.png 40 30 5 6 10 8\n"
                                                                 "short.png 40 30 5 6\n"
                                                                 "extra.png 40 30 5 6 10 8 9\n"
                                                                 "word.png 40 thirty 5 6 10 8\n"
                                                                 "outside.png 40 30 35 6 10 8\n"
                                                                 "negative.png 40 30 -1 6 10 8\n"
                                                                 "huge.png 40000 30 0 0 10 8\n"
                                                                 "far.png 40 30 2147483647 0 10 8\n"
                                                                 "\n"
                                                                 "stale.png 40 30 5 6 10 8\n"
                                                                 "missing.png 40 30 5 6 10 8\n";
    testing::internal::CaptureStderr();
    engine::ImageLibrary library(pictures.path.string(), 1 << 20);
    const int p = engine::ImageLibrary::kPlaceholderSize;
    struct Case {
        const char* file;
        engine::PictureFrame frame;
    };
    const Case cases[] = {
        {"good.png", {40, 30, 5, 6, 10, 8}},
        {"short.png", {10, 8, 0, 0, 10, 8}},
        {"extra.png", {10, 8, 0, 0, 10, 8}},
        {"word.png", {10, 8, 0, 0, 10, 8}},
        {"outside.png", {10, 8, 0, 0, 10, 8}},
        {"negative.png", {10, 8, 0, 0, 10, 8}},
        {"huge.png", {10, 8, 0, 0, 10, 8}},
        {"far.png", {10, 8, 0, 0, 10, 8}},
        {"unlisted.png", {10, 8, 0, 0, 10, 8}},
        {"stale.png", {12, 8, 0, 0, 12, 8}},  // the file is not what the table says
        // A missing picture's placeholder takes the full size the table knows, whole.
        {"missing.png", {40, 30, 0, 0, 40, 30}},
        {"absent.png", {p, p, 0, 0, p, p}},  // and a fixed one where the table is silent
    };
    for (const Case& c : cases) {
        const engine::PictureFrame f = library.frameOf(c.file);
        int w = 0, h = 0;
        library.sizeOf(c.file, w, h);
        EXPECT_EQ(std::tie(w, h), std::tie(c.frame.w, c.frame.h)) << c.file;
        EXPECT_EQ(std::tie(f.w, f.h, f.x, f.y, f.cw, f.ch),
                  std::tie(c.frame.w, c.frame.h, c.frame.x, c.frame.y, c.frame.cw, c.frame.ch))
            << c.file;
        // What is decoded is the stored rectangle, whatever the table said.
        EXPECT_EQ(library.surface(c.file)->w, c.frame.cw) << c.file;
        EXPECT_EQ(library.surface(c.file)->h, c.frame.ch) << c.file;
    }
    // The cache counts what is decoded: the trimmed picture's 10 x 8, not its full 40 x 30.
    engine::ImageLibrary alone(pictures.path.string(), 1 << 20);
    alone.surface("good.png");
    alone.releaseAllBut({});
    EXPECT_EQ(alone.cachedBytes(), 10 * 8 * 4);
    const std::string told = testing::internal::GetCapturedStderr();
    for (int line = 3; line <= 9; ++line)
        EXPECT_NE(told.find(" line " + std::to_string(line) + " "), std::string::npos) << told;
    for (int line : {1, 2, 10, 11, 12})
        EXPECT_EQ(told.find(" line " + std::to_string(line) + " "), std::string::npos) << told;
    EXPECT_NE(told.find("stale.png"), std::string::npos) << told;
}

// In the window the texture keeps the pixels: the surface goes, the picture stays held and
// counted, and a surface asked for again is decoded again.
TEST(PictureCache, ASurfaceLetGoStaysHeldAndCounted) {
    const PictureFolder pictures("picture-let-go");
    ASSERT_TRUE(pictures.write("a.png", 10, 10));
    engine::ImageLibrary library(pictures.path.string(), 300);
    library.surface("a.png");
    library.letGoOfSurface("a.png");
    EXPECT_TRUE(library.decoded("a.png"));
    library.releaseAllBut({});
    EXPECT_FALSE(library.holds("a.png")) << "its 400 bytes live in a texture, over the budget";
    library.surface("a.png");
    library.letGoOfSurface("a.png");
    EXPECT_EQ(library.surface("a.png")->w, 10);
}

}  // namespace
