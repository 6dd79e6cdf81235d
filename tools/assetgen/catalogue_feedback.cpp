// The pictures that tell a young child how they are doing: the pointing hand for one who waits,
// the stars and confetti of a win, the glint on the things that hide a bomb, and the little
// pictures of the level counters, each drawn full (counted) and faint (still to come).

#include <cairo.h>

#include <cmath>
#include <string>

#include "catalogue.h"
#include "draw_controls.h"
#include "draw_props.h"
#include "draw_vehicles.h"
#include "palette.h"

namespace assetgen {

using namespace palette;

namespace {

inline constexpr Size kHand{160, 124};  // the fingertip at the middle of the top edge
inline constexpr Size kCheerStar{56, 56};
inline constexpr Size kConfetti{22, 12};
inline constexpr Size kGlint{56, 56};
inline constexpr Size kCounterIcon{30, 30};

void drawCheerStar(Canvas& c) {
    const double r = c.width() / 2.0;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double d = i % 2 ? r * 0.45 : r - 3;
        cairo_line_to(cr, r + d * std::cos(a), r + d * std::sin(a));
    }
    cairo_close_path(cr);
    c.fillPreserve(kYellow);
    c.strokeWith(kOrange, 3);
}

void drawConfetti(Canvas& c, const Rgba& colour) {
    c.roundedRect(1, 1, c.width() - 2, c.height() - 2, 3);
    c.fillPreserve(colour);
    c.strokeWith(colour.mix(kInk, 0.3), 1.5);
}

// A four-pointed sparkle: the wink of light on something worth a tap.
void drawGlint(Canvas& c) {
    const double m = c.width() / 2.0;
    c.polygon({{m, 2},
               {m + 6, m - 6},
               {c.width() - 2.0, m},
               {m + 6, m + 6},
               {m, c.height() - 2.0},
               {m - 6, m + 6},
               {2, m},
               {m - 6, m - 6}});
    c.fillPreserve(kWhite);
    c.strokeWith(kYellow, 2);
}

// The same picture faint, for a thing not yet counted.
template <typename Draw>
void faint(Canvas& c, Draw draw) {
    cairo_push_group(c.cr());
    draw(c);
    cairo_pop_group_to_source(c.cr());
    cairo_paint_with_alpha(c.cr(), 0.3);
}

void addCounterIcon(Catalogue& out, const std::string& thing, void (*draw)(Canvas&)) {
    out.add("count_" + thing + ".png", kCounterIcon, draw);
    out.add("count_" + thing + "_empty.png", kCounterIcon, [draw](Canvas& c) { faint(c, draw); });
}

Box wholeIcon() { return {0, 0, kCounterIcon.w, kCounterIcon.h}; }

}  // namespace

void addFeedbackPictures(Catalogue& out) {
    out.add("hand.png", kHand, [](Canvas& c) { drawHand(c, c.width() / 2.0, 4, 100); });
    out.add("cheer_star.png", kCheerStar, drawCheerStar);
    const Rgba colours[] = {kRed, kBlue, kGreen, kPink};
    for (int k = 0; k < 4; ++k)
        out.add("confetti_" + std::to_string(k + 1) + ".png", kConfetti,
                [colour = colours[k]](Canvas& c) { drawConfetti(c, colour); });
    out.add("glint.png", kGlint, drawGlint);
    addCounterIcon(out, "bomb",
                   [](Canvas& c) { drawProp(c, Prop::PaintBomb, wholeIcon(), PropStyle::Colour); });
    addCounterIcon(out, "egg",
                   [](Canvas& c) { drawProp(c, Prop::Egg, wholeIcon(), PropStyle::Colour); });
    addCounterIcon(out, "box", [](Canvas& c) { drawCrate(c, {3, 3, 24, 24}); });
    addCounterIcon(out, "rocket", [](Canvas& c) { drawRocket(c, {0, 8, 30, 14}); });
}

}  // namespace assetgen
