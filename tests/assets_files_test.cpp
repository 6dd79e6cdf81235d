// The generated assets folder holds exactly the files the game names.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/picture_frames.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> expectedNames() {
    std::ifstream list(std::string(DETECTIVE_SOURCE_DIR) + "/tools/assetgen/expected_assets.txt");
    std::set<std::string> names;
    for (std::string line; std::getline(list, line);)
        if (!line.empty()) names.insert(line);
    return names;
}

std::string joined(const std::set<std::string>& names) {
    std::string s;
    for (const auto& n : names) s += "\n  " + n;
    return s;
}

TEST(AssetsFolder, HoldsExactlyTheExpectedFiles) {
    std::set<std::string> expected = expectedNames();
    ASSERT_FALSE(expected.empty()) << "expected_assets.txt could not be read";
    // Beside the generator's files: the tables the game writes of what each scene shows and
    // loads at once.
    expected.insert("first_pictures.txt");
    expected.insert("first_sounds.txt");
    std::set<std::string> missing = expected, extra;
    // Folders (the voices') hold files of their own; the list names the files in them.
    for (const auto& entry : fs::recursive_directory_iterator(DETECTIVE_ASSET_DIR)) {
        if (entry.is_directory()) continue;
        std::string name = fs::relative(entry.path(), DETECTIVE_ASSET_DIR).generic_string();
        if (!missing.erase(name)) extra.insert(name);
    }
    EXPECT_TRUE(missing.empty()) << "not generated:" << joined(missing);
    EXPECT_TRUE(extra.empty()) << "generated but named nowhere:" << joined(extra);
}

// Every picture is stored trimmed to the pixels with any opacity plus one transparent pixel on
// each side, where the picture has room: the stored pixels' opaque box lies exactly one pixel in
// from each edge of what is stored, or at most one where that edge is the picture's own. A picture
// with nothing in it is stored as one transparent pixel.
TEST(AssetsFolder, PicturesAreStoredTrimmedAsTheFrameTableSays) {
    const auto frames = engine::readPictureFrames(DETECTIVE_ASSET_DIR);
    ASSERT_TRUE(frames) << "the generator writes " << engine::kPictureFrameTable;
    int listed = 0;
    for (const auto& name : expectedNames()) {
        if (fs::path(name).extension() != ".png") continue;
        SCOPED_TRACE(name);
        SDL_Surface* raw = IMG_Load((std::string(DETECTIVE_ASSET_DIR) + "/" + name).c_str());
        ASSERT_TRUE(raw);
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        int left = s->w, right = -1, top = s->h, bottom = -1;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                if ((static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] >> 24) ==
                    0)
                    continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        // Every picture is listed, the ones stored whole too, so a missing one keeps its size.
        const auto entry = frames->find(name);
        ASSERT_NE(entry, frames->end()) << "not in " << engine::kPictureFrameTable;
        ++listed;
        const engine::PictureFrame f = entry->second;
        EXPECT_EQ(s->w, f.cw);
        EXPECT_EQ(s->h, f.ch);
        SDL_FreeSurface(s);
        if (right < 0) {
            EXPECT_TRUE(f.cw == 1 && f.ch == 1) << "nothing in it, yet stored larger";
            continue;
        }
        // The margin between the opaque box and one edge of what is stored.
        auto margin = [](int gap, bool pictureEdge) { return pictureEdge ? gap <= 1 : gap == 1; };
        EXPECT_TRUE(margin(left, f.x == 0)) << "left " << left;
        EXPECT_TRUE(margin(top, f.y == 0)) << "top " << top;
        EXPECT_TRUE(margin(f.cw - 1 - right, f.x + f.cw == f.w)) << "right " << right;
        EXPECT_TRUE(margin(f.ch - 1 - bottom, f.y + f.ch == f.h)) << "bottom " << bottom;
    }
    EXPECT_EQ(listed, static_cast<int>(frames->size())) << "the table lists pictures not made";
}

TEST(AssetsFolder, ListNamesEveryPictureSoundAndTheSeed) {
    int pictures = 0, sounds = 0, seeds = 0;
    for (const auto& name : expectedNames()) {
        std::string ext = fs::path(name).extension().string();
        pictures += ext == ".png";
        // The spoken lines stand in a folder of their own; their number follows the story.
        sounds += ext == ".mp3" && name.rfind("voices/", 0) != 0;
        seeds += name == "brennik.sqlite";
    }
    EXPECT_EQ(pictures, 529);
    EXPECT_EQ(sounds, 7);
    EXPECT_EQ(seeds, 1);
}

TEST(AssetsFolder, NumberedRangesAreComplete) {
    std::set<std::string> names = expectedNames();
    struct Range {
        std::string prefix, suffix;
        int first, last;
    };
    const Range ranges[] = {
        {"game_1_a", ".png", 1, 9},          {"game_4_a", ".png", 1, 16},
        {"game_2_a_", ".png", 1, 8},         {"game_5_a_", ".png", 1, 8},
        {"game_3_a", ".png", 1, 9},          {"game_6_a", ".png", 1, 8},
        {"game_4_c_bomb_", ".png", 1, 10},   {"loading_", ".png", 1, 4},
        {"game_menu_glow_", ".png", 1, 4},   {"game_in_glow_", ".png", 1, 4},
        {"game_1_intro_d", ".png", 1, 5},    {"game_1_c_intro_d", ".png", 1, 7},
        {"game_4_b_d", ".png", 1, 7},        {"game_6_b_d", ".png", 1, 1},
        {"game_2_b_opt", "_icon.png", 1, 5}, {"game_5_b_opt", "_wr.png", 1, 7},
    };
    for (const Range& r : ranges)
        for (int k = r.first; k <= r.last; ++k)
            EXPECT_TRUE(names.count(r.prefix + std::to_string(k) + r.suffix))
                << r.prefix << k << r.suffix;
    // Case 6's option quiz has no file number 4.
    EXPECT_FALSE(names.count("game_6_b_opt4_bk.png"));
    EXPECT_TRUE(names.count("game_6_b_opt10_bk.png"));
}

}  // namespace
