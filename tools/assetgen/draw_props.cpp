/*
 * Draws small pictures of things with cairo paths, each in its own unit square, and dresses them
 * in one of several styles. drawProp chooses the style and hands a shrunken box to drawPlain,
 * which moves the origin to the box's centre, scales its shorter side to 100 units and calls the
 * routine that a table holds at the prop's enum value. The routines know nothing of the style;
 * they build a path, paint it and go on, so later parts cover earlier ones. They share one cairo
 * context, whose fill rule and line width carry over from step to step.
 */
#include "draw_props.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "palette.h"

namespace assetgen {

using namespace palette;

namespace {

// Draws one prop around (0, 0); the unit square is 100 across, and (hw, hh) is the half size of
// the space available, at least 50 each, so wide props may use more width.
struct PropPen {
    const Canvas& c;
    cairo_t* cr;
    double hw, hh;

    // Paints the path the caller has just built. The fill must keep the path, since the ink line
    // then follows the same one, and the ink comes second so that the fill does not hide the inner
    // half of it.
    void outlined(const Rgba& fill, double width = 3.5) const {
        c.fillPreserve(fill);
        c.strokeWith(kInk, width);
    }
    // Strokes everything on the current path, so the caller must have painted its own shape first.
    // The width is in units of the 100 square and grows with the prop.
    void line(double x1, double y1, double x2, double y2, double width, const Rgba& col) const {
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
        cairo_set_line_width(cr, width);
        c.setColour(col);
        cairo_stroke(cr);
    }
    // Only adds the outline to the path; the caller paints it. Corners alternate between r and r *
    // inner, starting straight up because y grows downwards and the first angle is a quarter turn
    // back. Five points give ten corners, 36 degrees apart; with r 44 and inner 0.45 the notches
    // lie at 19.8.
    void star(double cx, double cy, double r, double inner, int points = 5) const {
        std::vector<Point> corners;
        for (int i = 0; i < points * 2; ++i) {
            double a = -M_PI / 2 + i * M_PI / points, rr = i % 2 ? r * inner : r;
            corners.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
        }
        c.polygon(corners);
    }

    // One routine a prop, in the order of the Prop enum.
    void gear() const {
        // The 32 corners are 11.25 degrees apart and take their radius in pairs: i = 0 and 1 lie
        // at 44, 2 and 3 at 34, 4 and 5 at 44 again. That makes eight flat teeth with eight gaps
        // between them.
        std::vector<Point> teeth;
        for (int i = 0; i < 32; ++i) {
            double a = i * M_PI / 16, r = (i / 2) % 2 ? 34 : 44;
            teeth.push_back({r * std::cos(a), r * std::sin(a)});
        }
        // the hole goes right through, so the shadow has it too
        c.polygon(teeth);
        c.ellipse(0, 0, 13, 13);
        // The circle is a second outline in the same path, and with the even-odd rule a spot
        // inside both outlines stays unfilled. The rule belongs to the cairo context, so it goes
        // back to winding right after the paint; otherwise later shapes with overlapping parts
        // could get holes.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        outlined(kGrey);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }

    void spanner() const {
        cairo_save(cr);
        cairo_rotate(cr, -0.7);
        c.roundedRect(-8, -30, 16, 70, 8);
        outlined(kGrey);
        // the head, open at the jaw: a gap, not a white patch, so its shadow shows the jaw too
        const double r = 18, half = 7, rim = std::sqrt(r * r - half * half);
        // The jaw is 14 wide. At 7 either side of the middle the rim of a circle of 18 lies
        // sqrt(324 - 49), about 16.6, above its centre, which gives the two angles. The arc starts
        // at the right lip, about -67 degrees, and runs clockwise under the head to the left lip
        // at about 247; the added 2 pi makes it go the long way round. Two lines at the height of
        // the centre then cut the slot.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, -36, r, std::atan2(-rim, half), std::atan2(-rim, -half) + 2 * M_PI);
        cairo_line_to(cr, -half, -36);
        cairo_line_to(cr, half, -36);
        cairo_close_path(cr);
        outlined(kGrey);
        cairo_restore(cr);
    }

    void battery() const {
        c.roundedRect(-22, -38, 44, 80, 8);
        outlined(kGreen);
        c.roundedRect(-22, -38, 44, 26, 8);
        outlined(kInk.mix(kGrey, 0.5));
        c.roundedRect(-8, -46, 16, 9, 3);
        outlined(kGrey);
        line(-8, 12, 8, 12, 4, kWhite);
        line(0, 4, 0, 20, 4, kWhite);
    }

    void bulb() const {
        c.ellipse(0, -12, 28, 30);
        outlined(kYellow);
        c.roundedRect(-14, 16, 28, 24, 5);
        outlined(kGrey);
        line(-14, 24, 14, 24, 2.5, kInk);
        line(-14, 32, 14, 32, 2.5, kInk);
        c.ellipse(-10, -22, 6, 9);
        c.fillWith(kWhite.withAlpha(0.7));
    }

    void magnet() const {
        // cairo_arc joins a current point to its own start with a straight line; a new sub-path
        // makes sure there is none. The other arcs that start a shape begin the same way.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, -4, 36, M_PI, 2 * M_PI);
        cairo_line_to(cr, 36, 40);
        cairo_line_to(cr, 16, 40);
        cairo_line_to(cr, 16, -4);
        // The inner curve is drawn backwards, from the right leg over the top to the left one. A
        // plain cairo_arc from 0 to pi would go underneath, since y grows downwards. The legs are
        // 36 - 16 = 20 wide, the width of the two grey tips painted over their ends.
        cairo_arc_negative(cr, 0, -4, 16, 0, M_PI);
        cairo_line_to(cr, -16, 40);
        cairo_line_to(cr, -36, 40);
        cairo_close_path(cr);
        outlined(kRed);
        cairo_rectangle(cr, -36, 26, 20, 14);
        cairo_rectangle(cr, 16, 26, 20, 14);
        outlined(kGrey);
    }

    void teddy() const {
        for (int s = -1; s <= 1; s += 2) {
            c.ellipse(s * 20, -36, 10, 10);
            outlined(kBrown);
        }
        c.ellipse(0, 16, 26, 26);
        outlined(kBrown);
        c.ellipse(0, -20, 22, 20);
        outlined(kBrown);
        c.ellipse(0, -13, 9, 7);
        outlined(kCream, 2);
        c.ellipse(-8, -25, 3, 3);
        c.fillWith(kInk);
        c.ellipse(8, -25, 3, 3);
        c.fillWith(kInk);
        c.ellipse(0, 16, 13, 13);
        c.fillWith(kCream);
    }

    // an alarm clock: bells and feet make its shadow its own
    void clock() const {
        for (int s = -1; s <= 1; s += 2) {
            c.ellipse(s * 28, -36, 13, 11);
            outlined(kYellow);
            line(s * 22, 30, s * 32, 46, 6, kInk);
        }
        c.ellipse(0, 0, 42, 42);
        outlined(kOrange);
        c.ellipse(0, 0, 33, 33);
        outlined(kCream, 2.5);
        line(0, 0, 0, -24, 4, kInk);
        line(0, 0, 16, 8, 4, kInk);
        for (int i = 0; i < 12; ++i) {
            double a = i * M_PI / 6;
            c.ellipse(27 * std::cos(a), 27 * std::sin(a), 2, 2);
            c.fillWith(kInk);
        }
    }

    void lamp() const {
        c.polygon({{-26, -10}, {-14, -44}, {14, -44}, {26, -10}});
        outlined(kPink);
        line(0, -10, 0, 34, 6, kInk);
        c.ellipse(0, 38, 24, 7);
        outlined(kBrown);
    }

    void vase() const {
        // a little lower than the middle, so the flowers stay inside the picture
        Saved lowered(c);
        // The flower tops reach y -55 with their outline, beyond the square's edge at -50; moved
        // down by 6 they end at -49.
        cairo_translate(cr, 0, 6);
        cairo_move_to(cr, -12, -40);
        cairo_curve_to(cr, -12, -24, -32, -14, -28, 12);
        cairo_curve_to(cr, -24, 40, 24, 40, 28, 12);
        cairo_curve_to(cr, 32, -14, 12, -24, 12, -40);
        cairo_close_path(cr);
        outlined(kTeal);
        line(-26, 8, 26, 8, 3, kYellow);
        for (int i = -1; i <= 1; ++i) {
            c.ellipse(i * 12, -47, 7, 7);
            outlined(i ? kRed : kYellow, 2);
        }
    }

    // An open book, its pages dipping to the spine, so even its shadow reads as a book.
    void book() const {
        cairo_move_to(cr, -36, -20);  // the cover under the pages
        cairo_curve_to(cr, -20, -28, -8, -26, 0, -16);
        cairo_curve_to(cr, 8, -26, 20, -28, 36, -20);
        cairo_line_to(cr, 36, 28);
        cairo_curve_to(cr, 20, 22, 8, 24, 0, 30);
        cairo_curve_to(cr, -8, 24, -20, 22, -36, 28);
        cairo_close_path(cr);
        outlined(kBlue);
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 0, -12);
            cairo_curve_to(cr, side * 8, -22, side * 20, -24, side * 32, -18);
            cairo_line_to(cr, side * 32, 22);
            cairo_curve_to(cr, side * 20, 18, side * 8, 18, 0, 24);
            cairo_close_path(cr);
            outlined(kCream, 2.5);
            for (int row = 0; row < 3; ++row)  // lines of print
                line(side * 8, -6 + row * 9, side * 26, -8 + row * 9, 2, kInk.withAlpha(0.4));
        }
    }

    void key() const {
        c.ellipse(-22, 0, 18, 18);
        outlined(kYellow);
        c.ellipse(-22, 0, 7, 7);
        c.fillWith(kWhite);
        c.roundedRect(-6, -6, 50, 12, 4);
        outlined(kYellow);
        cairo_rectangle(cr, 26, 6, 7, 12);
        cairo_rectangle(cr, 36, 6, 7, 9);
        outlined(kYellow, 2.5);
    }

    void cone() const {
        c.polygon({{-10, -42}, {10, -42}, {26, 32}, {-26, 32}});
        outlined(kOrange);
        cairo_rectangle(cr, -17, -6, 34, 12);
        c.fillWith(kWhite);
        c.roundedRect(-36, 30, 72, 12, 4);
        outlined(kOrange.mix(kInk, 0.2));
    }

    void fuelCan() const {
        c.polygon({{-28, -28}, {14, -28}, {28, -14}, {28, 40}, {-28, 40}});
        outlined(kRed);
        c.roundedRect(-20, -42, 26, 12, 4);
        outlined(kRed.mix(kInk, 0.2));
        cairo_move_to(cr, 0, -6);  // a drop of fuel on its side
        cairo_curve_to(cr, 14, 10, 12, 26, 0, 26);
        cairo_curve_to(cr, -12, 26, -14, 10, 0, -6);
        outlined(kYellow, 2.5);
    }

    void basket() const {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, -6, 30, M_PI, 2 * M_PI);
        cairo_set_line_width(cr, 7);
        c.setColour(kBrown);
        cairo_stroke(cr);
        c.polygon({{-40, -6}, {40, -6}, {30, 38}, {-30, 38}});
        outlined(kBrown.mix(kYellow, 0.4));
        for (int i = -1; i <= 1; ++i) line(i * 14, -4, i * 11, 36, 2.5, kInk.withAlpha(0.5));
        line(-36, 14, 36, 14, 2.5, kInk.withAlpha(0.5));
    }

    void bucket() const {
        c.polygon({{-34, -26}, {34, -26}, {26, 38}, {-26, 38}});
        outlined(kBlue);
        c.ellipse(0, -26, 34, 7);
        outlined(kBlue.mix(kInk, 0.3));
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, -26, 30, M_PI * 1.05, M_PI * 1.95);
        cairo_set_line_width(cr, 3.5);
        c.setColour(kInk);
        cairo_stroke(cr);
    }

    void sunflower() const {
        line(0, 6, 0, 46, 6, kGreen.mix(kInk, 0.2));
        for (int i = 0; i < 12; ++i) {
            double a = i * M_PI / 6;
            c.ellipse(24 * std::cos(a), -14 + 24 * std::sin(a), 10, 10);
            outlined(kYellow, 2);
        }
        c.ellipse(0, -14, 17, 17);
        outlined(kBrown);
    }

    void wateringCan() const {
        c.roundedRect(-30, -18, 46, 50, 8);
        outlined(kGreen);
        c.polygon({{14, 14}, {44, -20}, {48, -14}, {16, 24}});
        outlined(kGreen);
        cairo_new_sub_path(cr);
        cairo_arc(cr, -30, 6, 18, M_PI / 2, 3 * M_PI / 2);
        cairo_set_line_width(cr, 5);
        c.setColour(kInk);
        cairo_stroke(cr);
    }

    void boot() const {
        c.polygon({{-20, -42}, {10, -42}, {10, 14}, {40, 22}, {40, 40}, {-20, 40}});
        outlined(kYellow.mix(kOrange, 0.3));
        cairo_rectangle(cr, -20, 32, 60, 8);
        outlined(kInk.mix(kBrown, 0.5));
    }

    void umbrella() const {
        cairo_move_to(cr, -44, 0);
        cairo_curve_to(cr, -44, -50, 44, -50, 44, 0);
        // The lower edge runs back from right to left in four scallops of 22 units: i = 3 goes
        // from x 44 to 22, 1 to 0, -1 to -22 and -3 to -44, where the canopy began. The control
        // points at y -8 arch each one upwards.
        for (int i = 3; i >= -3; i -= 2)
            cairo_curve_to(cr, (i + 1) * 11, -8, (i)*11, -8, (i - 1) * 11 + 0.01, 0);
        cairo_close_path(cr);
        outlined(kRed);
        cairo_move_to(cr, 0, -34);
        cairo_line_to(cr, 0, 32);
        cairo_arc_negative(cr, -8, 32, 8, 0, M_PI);
        cairo_set_line_width(cr, 4);
        c.setColour(kInk);
        cairo_stroke(cr);
    }

    void anchor() const {
        c.ellipse(0, -34, 9, 9);
        c.strokeWith(kInk, 9);
        c.ellipse(0, -34, 9, 9);
        c.strokeWith(kGrey, 4);
        // Each bar is stroked twice, 9 wide in ink and 5 wide in grey on top, which leaves an ink
        // edge of 2 on both sides. The curved arms below do the same with one path, kept for the
        // second stroke.
        line(0, -25, 0, 40, 9, kInk);
        line(0, -25, 0, 40, 5, kGrey);
        line(-18, -12, 18, -12, 9, kInk);
        line(-18, -12, 18, -12, 5, kGrey);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 8, 34, 0.2, M_PI - 0.2);
        cairo_set_line_width(cr, 9);
        c.setColour(kInk);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 5);
        c.setColour(kGrey);
        cairo_stroke(cr);
    }

    void lifeRing() const {
        c.ellipse(0, 0, 42, 42);
        c.strokeWith(kInk, 26);
        for (int i = 0; i < 4; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 32, i * M_PI / 2, (i + 1) * M_PI / 2);
            cairo_set_line_width(cr, 20);
            c.setColour(i % 2 ? kWhite : kRed);
            cairo_stroke(cr);
        }
    }

    void fish() const {
        c.ellipse(-4, 0, 32, 20);
        outlined(kOrange);
        c.polygon({{24, 0}, {44, -18}, {44, 18}});
        outlined(kOrange);
        c.ellipse(-20, -4, 4, 4);
        c.fillWith(kInk);
    }

    void shell() const {
        cairo_move_to(cr, 0, 34);
        cairo_curve_to(cr, -60, 0, -30, -44, 0, -40);
        cairo_curve_to(cr, 30, -44, 60, 0, 0, 34);
        cairo_close_path(cr);
        outlined(kPink);
        for (int i = -2; i <= 2; ++i) line(0, 30, i * 12, -34, 2.5, kInk.withAlpha(0.5));
    }

    void starfish() const {
        star(0, 4, 44, 0.45);
        outlined(kOrange.mix(kRed, 0.3));
        for (int i = 0; i < 5; ++i) {
            double a = -M_PI / 2 + i * 2 * M_PI / 5;
            c.ellipse(24 * std::cos(a), 4 + 24 * std::sin(a), 2.5, 2.5);
            c.fillWith(kCream);
        }
    }

    void bottle() const {
        cairo_move_to(cr, -8, -44);
        cairo_line_to(cr, 8, -44);
        cairo_line_to(cr, 8, -24);
        cairo_curve_to(cr, 22, -18, 22, -10, 22, 0);
        cairo_line_to(cr, 22, 40);
        cairo_line_to(cr, -22, 40);
        cairo_line_to(cr, -22, 0);
        cairo_curve_to(cr, -22, -10, -22, -18, -8, -24);
        cairo_close_path(cr);
        outlined(kTeal.withAlpha(0.85));
        c.roundedRect(-14, -2, 28, 22, 3);
        outlined(kCream, 2);
    }

    void flag() const {
        line(-26, -44, -26, 44, 6, kBrown);
        cairo_move_to(cr, -23, -42);
        cairo_curve_to(cr, 0, -50, 10, -30, 40, -36);
        cairo_line_to(cr, 40, -4);
        cairo_curve_to(cr, 10, 2, 0, -18, -23, -10);
        cairo_close_path(cr);
        outlined(kYellow);
    }

    void suitcase() const {
        c.roundedRect(-40, -24, 80, 60, 8);
        outlined(kBrown);
        c.roundedRect(-14, -38, 28, 16, 6);
        c.strokeWith(kInk, 5);
        line(-20, -24, -20, 36, 4, kInk.withAlpha(0.6));
        line(20, -24, 20, 36, 4, kInk.withAlpha(0.6));
    }

    void ticket() const {
        // The one routine that uses hw and hh, to grow wider in a wide box. drawPlain passes at
        // least 50 for both, so w lies between 92 and 100 and h is 56 whatever the box. The holes
        // sit in the middle of four equal parts of the height, at y -21, -7, 7 and 21.
        double w = std::min(hw * 2 - 8, 100.0), h = std::min(hh * 2 - 8, 56.0);
        c.roundedRect(-w / 2, -h / 2, w, h, 6);
        outlined(kYellow);
        for (int i = 0; i < 4; ++i) {
            c.ellipse(w / 2 - 16, -h / 2 + h * (i + 0.5) / 4, 2.4, 2.4);
            c.fillWith(kInk);
        }
        c.roundedRect(-w / 2 + 10, -h / 4, w * 0.5, h / 2, 3);
        c.fillWith(kRed.withAlpha(0.8));
    }

    void lantern() const {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, -40, 10, M_PI, 2 * M_PI);
        cairo_set_line_width(cr, 4);
        c.setColour(kInk);
        cairo_stroke(cr);
        c.roundedRect(-22, -34, 44, 10, 4);
        outlined(kRed);
        c.roundedRect(-18, -24, 36, 50, 6);
        outlined(kYellow.mix(kWhite, 0.3));
        c.ellipse(0, 0, 7, 11);
        c.fillWith(kOrange);
        c.roundedRect(-24, 26, 48, 12, 4);
        outlined(kRed);
    }

    void whistle() const {
        c.ellipse(-8, 8, 28, 24);
        outlined(kGrey.mix(kWhite, 0.3));
        c.roundedRect(-8, -16, 52, 18, 5);
        outlined(kGrey.mix(kWhite, 0.3));
        c.ellipse(-8, 8, 9, 9);
        c.fillWith(kInk);
    }

    void ball() const {
        c.ellipse(0, 0, 42, 42);
        outlined(kWhite);
        for (int i = 0; i < 3; ++i) {
            cairo_new_sub_path(cr);
            // Three wedges of 60 degrees, starting at 0, 120 and 240, leave three white ones
            // between them. They reach the full radius and so paint over the inner half of the
            // outline, which is why the circle is stroked once more at the end.
            cairo_arc(cr, 0, 0, 42, i * 2 * M_PI / 3, i * 2 * M_PI / 3 + M_PI / 3);
            cairo_line_to(cr, 0, 0);
            cairo_close_path(cr);
            c.fillWith(i == 0 ? kRed : i == 1 ? kBlue : kYellow);
        }
        c.ellipse(0, 0, 42, 42);
        c.strokeWith(kInk, 3.5);
    }

    void hat() const {
        c.ellipse(0, 24, 46, 12);
        outlined(kPurple);
        c.roundedRect(-26, -30, 52, 56, 10);
        outlined(kPurple);
        cairo_rectangle(cr, -26, 8, 52, 10);
        outlined(kYellow, 2);
    }

    // A pot of paint, brimming over: bright, with splashes and no fuse, so it reads as a joke
    // and not as a real bomb; the handle and the drips give it an up and a down.
    void paintBomb() const {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, -14, 30, M_PI * 1.1, M_PI * 1.9);
        cairo_set_line_width(cr, 5);
        c.setColour(kInk);
        cairo_stroke(cr);
        c.polygon({{-32, -14}, {32, -14}, {26, 40}, {-26, 40}});
        outlined(kPurple);
        // pink paint over the rim, running down in drips
        cairo_move_to(cr, -34, -18);
        cairo_line_to(cr, 34, -18);
        cairo_line_to(cr, 32, -2);
        cairo_curve_to(cr, 26, 2, 24, 14, 18, 14);
        cairo_curve_to(cr, 12, 14, 14, -2, 6, -2);
        cairo_curve_to(cr, 0, -2, 2, 22, -6, 22);
        cairo_curve_to(cr, -14, 22, -12, -2, -18, -2);
        cairo_curve_to(cr, -24, -2, -24, 6, -30, 6);
        cairo_curve_to(cr, -34, 6, -33, -6, -33, -14);
        cairo_close_path(cr);
        outlined(kPink, 2.5);
        // Painted after the drips so that the oval surface of the paint hides their straight upper
        // edge at y -18.
        c.ellipse(0, -18, 34, 7);
        outlined(kPink.mix(kRed, 0.3), 2.5);
        star(28, 26, 9, 0.5, 6);
        c.fillWith(kYellow);
        c.ellipse(-40, 30, 6, 5);
        c.fillWith(kTeal);
        c.ellipse(42, -30, 5, 5);
        c.fillWith(kYellow);
    }

    void egg() const {
        cairo_move_to(cr, 0, -46);
        cairo_curve_to(cr, 32, -46, 38, 14, 36, 18);
        cairo_curve_to(cr, 34, 44, -34, 44, -36, 18);
        cairo_curve_to(cr, -38, 14, -32, -46, 0, -46);
        cairo_close_path(cr);
        outlined(kCream);
        c.ellipse(-14, -18, 6, 10);
        c.fillWith(kWhite.withAlpha(0.8));
        c.ellipse(8, 14, 5, 4);
        c.fillWith(kBrown.withAlpha(0.3));
    }

    void cheese() const {
        c.polygon({{-40, 24}, {40, 24}, {40, -10}, {-40, 0}});
        outlined(kYellow);
        c.ellipse(-10, 12, 6, 5);
        c.fillWith(kOrange.withAlpha(0.6));
        c.ellipse(20, 6, 5, 4);
        c.fillWith(kOrange.withAlpha(0.6));
    }

    void screw() const {
        c.roundedRect(-24, -40, 48, 14, 5);
        outlined(kRed);
        c.polygon({{-12, -26}, {12, -26}, {0, 40}});
        outlined(kRed);
        for (int i = 0; i < 4; ++i)
            line(-10 + i * 2, -16 + i * 14, 10 - i * 2, -10 + i * 14, 3, kInk);
    }
};

// prop is there for the compile time check below; drawing goes by index alone and does not read
// it.
struct PropRoutine {
    Prop prop;
    void (PropPen::*draw)() const;
};

// Looked up by enum value, so a new prop needs its row at the same position as in the enum.
constexpr PropRoutine kRoutines[] = {
    {Prop::Gear, &PropPen::gear},
    {Prop::Spanner, &PropPen::spanner},
    {Prop::Battery, &PropPen::battery},
    {Prop::Bulb, &PropPen::bulb},
    {Prop::Magnet, &PropPen::magnet},
    {Prop::Teddy, &PropPen::teddy},
    {Prop::Clock, &PropPen::clock},
    {Prop::Lamp, &PropPen::lamp},
    {Prop::Vase, &PropPen::vase},
    {Prop::Book, &PropPen::book},
    {Prop::Key, &PropPen::key},
    {Prop::Cone, &PropPen::cone},
    {Prop::FuelCan, &PropPen::fuelCan},
    {Prop::Basket, &PropPen::basket},
    {Prop::Bucket, &PropPen::bucket},
    {Prop::Sunflower, &PropPen::sunflower},
    {Prop::WateringCan, &PropPen::wateringCan},
    {Prop::Boot, &PropPen::boot},
    {Prop::Umbrella, &PropPen::umbrella},
    {Prop::Anchor, &PropPen::anchor},
    {Prop::LifeRing, &PropPen::lifeRing},
    {Prop::Fish, &PropPen::fish},
    {Prop::Shell, &PropPen::shell},
    {Prop::Starfish, &PropPen::starfish},
    {Prop::Bottle, &PropPen::bottle},
    {Prop::Flag, &PropPen::flag},
    {Prop::Suitcase, &PropPen::suitcase},
    {Prop::Ticket, &PropPen::ticket},
    {Prop::Lantern, &PropPen::lantern},
    {Prop::Whistle, &PropPen::whistle},
    {Prop::Ball, &PropPen::ball},
    {Prop::Hat, &PropPen::hat},
    {Prop::PaintBomb, &PropPen::paintBomb},
    {Prop::Egg, &PropPen::egg},
    {Prop::Cheese, &PropPen::cheese},
    {Prop::Screw, &PropPen::screw},
};

constexpr bool routinesInEnumOrder() {
    for (std::size_t i = 0; i < std::size(kRoutines); ++i)
        if (static_cast<std::size_t>(kRoutines[i].prop) != i) return false;
    return true;
}
// The order check alone would accept a table that ends too early, hence the count as well. It
// takes Screw as the last prop, so one added after it has to replace it here.
static_assert(routinesInEnumOrder() && std::size(kRoutines) == std::size_t(Prop::Screw) + 1,
              "every prop has its routine, at the index of its enum value");

void drawPlain(const Canvas& c, Prop prop, Box box) {
    if (box.w <= 0 || box.h <= 0) return;  // too small to show; a zero scale would break cairo
    cairo_t* cr = c.cr();
    Saved saved(c);
    double s = std::min(box.w, box.h) / 100.0;
    // Move first, then scale: the other way round the offset would be multiplied by s as well.
    // Both stay on the cairo context, so without the guard above they would add up from one prop
    // to the next.
    cairo_translate(cr, box.x + box.w / 2.0, box.y + box.h / 2.0);
    cairo_scale(cr, s, s);
    // A box of 192 by 92 gives s 0.92, so the space is 96 / 0.92, about 104, to either side and 50
    // up and down. The max keeps rounding from taking the short side below 50.
    PropPen pen{c, cr, std::max(50.0, box.w / s / 2), std::max(50.0, box.h / s / 2)};
    (pen.*kRoutines[static_cast<std::size_t>(prop)].draw)();
}

}  // namespace

void drawProp(const Canvas& c, Prop prop, Box box, PropStyle style) {
    cairo_t* cr = c.cr();
    // A margin of 4 on each side, for the styles that draw the plain prop straight into the box. A
    // box 8 wide or less leaves nothing inside, and drawPlain then returns without drawing.
    Box inner{box.x + 4, box.y + 4, box.w - 8, box.h - 8};
    switch (style) {
        case PropStyle::Colour:
            drawPlain(c, prop, inner);
            break;
        case PropStyle::Shadow: {
            // The prop is drawn on a group of its own, and the mask then uses only how opaque each
            // spot of it is, not its colour. So overlapping parts merge into one even shape
            // instead of darkening each other. cairo_pop_group hands over the pattern, which has
            // to be destroyed here.
            cairo_push_group(cr);
            drawPlain(c, prop, inner);
            cairo_pattern_t* shape = cairo_pop_group(cr);
            c.setColour(kShadow.withAlpha(0.88));
            cairo_mask(cr, shape);
            cairo_pattern_destroy(shape);
            break;
        }
        case PropStyle::Found: {
            // the glow fades out inside the picture, so its edges never show
            cairo_pattern_t* glow = cairo_pattern_create_radial(
                box.x + box.w / 2.0, box.y + box.h / 2.0, 0, box.x + box.w / 2.0,
                box.y + box.h / 2.0, std::min(box.w, box.h) / 2.0);
            // Beyond the last stop cairo carries on with that stop's colour, here fully clear, so
            // painting the whole surface changes nothing outside the circle. The context holds its
            // own reference to the source, so the pattern can be released after the paint.
            cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.6, 0.95);
            cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.6, 0);
            cairo_set_source(cr, glow);
            cairo_paint(cr);
            cairo_pattern_destroy(glow);
            drawPlain(c, prop, inner);
            break;
        }
        case PropStyle::Wrong: {
            c.roundedRect(box.x + 2, box.y + 2, box.w - 4, box.h - 4, 14);
            c.fillWith(kRed.withAlpha(0.35));
            c.roundedRect(box.x + 2, box.y + 2, box.w - 4, box.h - 4, 14);
            c.strokeWith(kRed, 4);
            double r = std::min(box.w, box.h) * 0.3;
            double cx = box.x + box.w / 2.0, cy = box.y + box.h / 2.0;
            cairo_set_line_width(cr, r * 0.35);
            c.setColour(kWhite);
            cairo_move_to(cr, cx - r, cy - r);
            cairo_line_to(cr, cx + r, cy + r);
            cairo_move_to(cr, cx + r, cy - r);
            cairo_line_to(cr, cx - r, cy + r);
            // One path, two strokes: white first at 0.35 r and red on top at 0.2 r. In a box of
            // 100, r is 30, so the lines are 10.5 and 6 wide and a white rim of 2.25 shows along
            // each side.
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, r * 0.2);
            c.setColour(kRed);
            cairo_stroke(cr);
            break;
        }
        case PropStyle::Icon:
            c.roundedRect(box.x + 4, box.y + 4, box.w - 8, box.h - 8, 20);
            c.fillPreserve(kCream);
            c.strokeWith(kOrange, 6);
            // The card's edge lies 4 in and its frame, 6 wide, reaches to 7, so an inset of 14
            // keeps the prop clear of it. A side of 28 or less shows the card alone.
            drawPlain(c, prop, {box.x + 14, box.y + 14, box.w - 28, box.h - 28});
            break;
    }
}

}  // namespace assetgen
