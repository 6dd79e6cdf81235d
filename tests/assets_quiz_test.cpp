// The option quiz pictures against the rules that depend on their sizes: a tap reaches every
// shadow whose box holds the point, so each shadow must lie inside its case picture, be big
// enough for a small finger, keep a part of its own that no other shadow's box reaches, and draw
// nothing where another shadow would take the tap as well.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets_pixels.h"
#include "quiz_support.h"

namespace {

using asset_tests::Pixels;
using quiz_support::OptionQuizCase;
using quiz_support::optionQuizzes;

constexpr int kFinger = 60;

struct Rect {
    int x, y, w, h;
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    bool contains(int px, int py) const {
        return px >= x && px < right() && py >= y && py < bottom();
    }
    bool overlaps(const Rect& o) const {
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    bool inside(const Rect& o) const {
        return x >= o.x && y >= o.y && right() <= o.right() && bottom() <= o.bottom();
    }
};

std::string str(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.w) +
           " x " + std::to_string(r.h);
}

Rect placed(const Pixels& p, const quiz_support::Corner& at) {
    return {static_cast<int>(at.x), static_cast<int>(at.y), p.width(), p.height()};
}

// Whether some finger-sized square inside `box` stays clear of every box in `others`.
bool holdsOwnSquare(const Rect& box, const std::vector<Rect>& others) {
    for (int y = box.y; y + kFinger <= box.bottom(); ++y)
        for (int x = box.x; x + kFinger <= box.right(); ++x) {
            const Rect square{x, y, kFinger, kFinger};
            bool clear = true;
            for (const Rect& o : others) clear = clear && !square.overlaps(o);
            if (clear) return true;
        }
    return false;
}

TEST(QuizPictures, EveryShadowOfAnOptionQuizIsAFairDistinctTarget) {
    for (const OptionQuizCase& q : optionQuizzes()) {
        SCOPED_TRACE(q.scene);
        Pixels picture(q.scene + "_bg.png");
        ASSERT_TRUE(picture.surface);
        const Rect pictureBox = placed(picture, q.pictureAt);
        EXPECT_TRUE(pictureBox.inside({42, 42, 876, 484})) << str(pictureBox);

        std::vector<Rect> boxes;
        for (int k = 1; k <= q.count(); ++k) {
            Pixels shadow(q.shadow(k));
            ASSERT_TRUE(shadow.surface) << q.shadow(k);
            boxes.push_back(placed(shadow, q.places[k - 1]));
        }
        Pixels icon(q.icon(1));
        ASSERT_TRUE(icon.surface);
        const Rect prompt = placed(icon, q.prompt);
        EXPECT_TRUE(prompt.inside({0, 0, 960, 640}));

        for (int k = 1; k <= q.count(); ++k) {
            const Rect& box = boxes[k - 1];
            SCOPED_TRACE(q.shadow(k) + " at " + str(box));
            EXPECT_TRUE(box.inside(pictureBox));
            EXPECT_GE(box.w, kFinger);
            EXPECT_GE(box.h, kFinger);
            EXPECT_FALSE(box.overlaps(prompt)) << "the prompt icon covers it";
            std::vector<Rect> others = boxes;
            others.erase(others.begin() + (k - 1));
            EXPECT_TRUE(holdsOwnSquare(box, others))
                << "no " << kFinger << " x " << kFinger << " part of its own";

            // What the shadow, and the found or wrong picture over it, show lies where a tap
            // reaches this option alone.
            for (const std::string& file : {q.shadow(k), q.found(k), q.wrong(k)}) {
                Pixels p(file);
                ASSERT_TRUE(p.surface) << file;
                EXPECT_EQ(p.width(), box.w) << file;
                EXPECT_EQ(p.height(), box.h) << file;
                int shared = 0;
                for (int y = 0; y < p.height(); ++y)
                    for (int x = 0; x < p.width(); ++x) {
                        if (p.alpha(x, y) == 0) continue;
                        for (const Rect& o : others) shared += o.contains(box.x + x, box.y + y);
                    }
                EXPECT_EQ(shared, 0) << file << " draws where another shadow takes the tap too";
            }
        }
    }
}

}  // namespace
