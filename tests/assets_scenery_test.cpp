// The scrolling levels' scenery pieces join without a seam: each layer's pictures A and B are one
// strip cut in two, so A's right edge runs on into B's left and B's right into A's left.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "assets_pixels.h"

namespace {

using asset_tests::Pixels;

// The mean difference, over every row and channel, between column `x` of one picture and column
// `y` of another.
double columnStep(const Pixels& a, int x, const Pixels& b, int y) {
    double sum = 0;
    for (int row = 0; row < a.height(); ++row) {
        const std::uint32_t p = a.at(x, row), q = b.at(y, row);
        for (int shift = 0; shift < 32; shift += 8)
            sum += std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff));
    }
    return sum / a.height();
}

TEST(AssetPixels, SceneryPiecesJoinWithoutASeamAtEveryWrap) {
    const std::vector<std::pair<const char*, const char*>> layers = {
        {"game_2_c_hill_1_bg.png", "game_2_c_hill_2_bg.png"},
        {"game_2_c_tree_1_bg.png", "game_2_c_tree_2_bg.png"},
        {"game_2_c_road_1_bg.png", "game_2_c_road_2_bg.png"},
        {"game_2_c_grass_1_bg.png", "game_2_c_grass_2_bg.png"},
        {"game_6_c_tree_1_bg.png", "game_6_c_tree_2_bg.png"},
        {"game_6_c_rail_1_bg.png", "game_6_c_rail_2_bg.png"},
        {"game_5_c_1_bg1.png", "game_5_c_2_bg1.png"},
        {"game_5_c_1_bg2.png", "game_5_c_2_bg2.png"},
    };
    for (const auto& [first, second] : layers) {
        SCOPED_TRACE(first);
        const Pixels a(first), b(second);
        ASSERT_TRUE(a.surface && b.surface);
        ASSERT_EQ(a.width(), 960);
        ASSERT_EQ(b.width(), 960);
        ASSERT_EQ(a.height(), b.height());
        // A join is no sharper than the sharpest step between neighbouring columns inside.
        double inside = 0;
        for (const Pixels* p : {&a, &b})
            for (int x = 0; x + 1 < p->width(); ++x)
                inside = std::max(inside, columnStep(*p, x, *p, x + 1));
        const double ab = columnStep(a, 959, b, 0), ba = columnStep(b, 959, a, 0);
        EXPECT_LE(ab, inside) << "A into B";
        EXPECT_LE(ba, inside) << "B into A";
    }
}

}  // namespace
