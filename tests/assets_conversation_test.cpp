// Conversation screens as the player sees them: whatever the screen draws over the skip button
// leaves the button whole, at every step of every conversation.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assets_pixels.h"
#include "case/conversation.h"

namespace {

using asset_tests::Pixels;

constexpr int kSkipW = 150, kSkipH = 80;

// Pixels of `picture`, placed at (px, py), more than half opaque inside the rectangle.
int coveringPixels(const Pixels& picture, double px, double py, double x, double y) {
    int covered = 0;
    for (int sy = int(y); sy < int(y) + kSkipH; ++sy)
        for (int sx = int(x); sx < int(x) + kSkipW; ++sx) {
            int ix = sx - int(px), iy = sy - int(py);
            if (ix < 0 || iy < 0 || ix >= picture.width() || iy >= picture.height()) continue;
            covered += picture.alpha(ix, iy) > 127;
        }
    return covered;
}

TEST(ConversationPictures, NothingShownOverTheSkipButtonCoversIt) {
    std::map<std::string, Pixels> loaded;
    auto pixels = [&](const std::string& file) -> const Pixels& {
        return loaded.try_emplace(file, file).first->second;
    };
    int checked = 0;
    for (const auto& script : cases::allConversations()) {
        const auto pictures = cases::picturesOf(script);
        size_t skip = 0;
        while (skip < pictures.size() && pictures[skip].layer != cases::Layer::Skip) ++skip;
        ASSERT_LT(skip, pictures.size()) << script.scene << " has no skip button";
        for (const cases::Step& step : cases::stepsSeen(script))
            for (size_t i = skip + 1; i < pictures.size(); ++i) {
                const auto& over = pictures[i];
                // The shade is a light veil over the whole screen by design.
                if (over.layer == cases::Layer::Shade || !cases::shownAt(over, step)) continue;
                const Pixels& p = pixels(over.file);
                ASSERT_TRUE(p.surface) << over.file << ": " << IMG_GetError();
                ++checked;
                EXPECT_EQ(coveringPixels(p, over.x, over.y, pictures[skip].x, pictures[skip].y), 0)
                    << script.scene << " at line " << step.line << ": " << over.file
                    << " covers the skip button";
            }
    }
    // The end screens after level C put the cast over the button; they must have been looked at.
    EXPECT_GT(checked, 0);
}

}  // namespace
