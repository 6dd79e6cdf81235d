// The generated assets folder holds exactly the files the game names.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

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
    std::set<std::string> expected = expectedNames(), missing = expected, extra;
    ASSERT_FALSE(expected.empty()) << "expected_assets.txt could not be read";
    // Folders (the voices') hold files of their own; the list names the files in them.
    for (const auto& entry : fs::recursive_directory_iterator(DETECTIVE_ASSET_DIR)) {
        if (entry.is_directory()) continue;
        std::string name = fs::relative(entry.path(), DETECTIVE_ASSET_DIR).generic_string();
        if (!missing.erase(name)) extra.insert(name);
    }
    EXPECT_TRUE(missing.empty()) << "not generated:" << joined(missing);
    EXPECT_TRUE(extra.empty()) << "generated but named nowhere:" << joined(extra);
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
    EXPECT_EQ(pictures, 491);
    EXPECT_EQ(sounds, 6);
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
