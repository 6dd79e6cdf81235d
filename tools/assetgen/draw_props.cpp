#include "draw_props.h"

#include <cmath>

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

    void outlined(const Rgba& fill, double width = 3.5) const {
        c.fillPreserve(fill);
        c.strokeWith(kInk, width);
    }
    void line(double x1, double y1, double x2, double y2, double width, const Rgba& col) const {
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
        cairo_set_line_width(cr, width);
        c.setColour(col);
        cairo_stroke(cr);
    }
    void star(double cx, double cy, double r, double inner, int points = 5) const {
        cairo_new_sub_path(cr);
        for (int i = 0; i < points * 2; ++i) {
            double a = -M_PI / 2 + i * M_PI / points, rr = i % 2 ? r * inner : r;
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
        cairo_close_path(cr);
    }

    void draw(Prop prop) const {
        switch (prop) {
            case Prop::Gear:
                cairo_new_sub_path(cr);
                for (int i = 0; i < 32; ++i) {
                    double a = i * M_PI / 16, r = (i / 2) % 2 ? 34 : 44;
                    cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
                }
                cairo_close_path(cr);
                outlined(kGrey);
                c.ellipse(0, 0, 13, 13);
                outlined(kCream);
                break;
            case Prop::Spanner:
                cairo_save(cr);
                cairo_rotate(cr, -0.7);
                c.roundedRect(-8, -30, 16, 70, 8);
                outlined(kGrey);
                c.ellipse(0, -36, 18, 18);
                outlined(kGrey);
                cairo_rectangle(cr, -7, -58, 14, 22);
                c.fillWith(kWhite);
                cairo_restore(cr);
                break;
            case Prop::Battery:
                c.roundedRect(-22, -38, 44, 80, 8);
                outlined(kGreen);
                c.roundedRect(-22, -38, 44, 26, 8);
                outlined(kInk.mix(kGrey, 0.5));
                c.roundedRect(-8, -46, 16, 9, 3);
                outlined(kGrey);
                line(-8, 12, 8, 12, 4, kWhite);
                line(0, 4, 0, 20, 4, kWhite);
                break;
            case Prop::Bulb:
                c.ellipse(0, -12, 28, 30);
                outlined(kYellow);
                c.roundedRect(-14, 16, 28, 24, 5);
                outlined(kGrey);
                line(-14, 24, 14, 24, 2.5, kInk);
                line(-14, 32, 14, 32, 2.5, kInk);
                c.ellipse(-10, -22, 6, 9);
                c.fillWith(kWhite.withAlpha(0.7));
                break;
            case Prop::Magnet:
                cairo_new_sub_path(cr);
                cairo_arc(cr, 0, -4, 36, M_PI, 2 * M_PI);
                cairo_line_to(cr, 36, 40);
                cairo_line_to(cr, 16, 40);
                cairo_line_to(cr, 16, -4);
                cairo_arc_negative(cr, 0, -4, 16, 0, M_PI);
                cairo_line_to(cr, -16, 40);
                cairo_line_to(cr, -36, 40);
                cairo_close_path(cr);
                outlined(kRed);
                cairo_rectangle(cr, -36, 26, 20, 14);
                cairo_rectangle(cr, 16, 26, 20, 14);
                outlined(kGrey);
                break;
            case Prop::Teddy:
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
                break;
            case Prop::Clock:  // an alarm clock: bells and feet make its shadow its own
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
                break;
            case Prop::Lamp:
                cairo_move_to(cr, -26, -10);
                cairo_line_to(cr, -14, -44);
                cairo_line_to(cr, 14, -44);
                cairo_line_to(cr, 26, -10);
                cairo_close_path(cr);
                outlined(kPink);
                line(0, -10, 0, 34, 6, kInk);
                c.ellipse(0, 38, 24, 7);
                outlined(kBrown);
                break;
            case Prop::Vase:
                cairo_move_to(cr, -12, -40);
                cairo_curve_to(cr, -12, -24, -32, -14, -28, 12);
                cairo_curve_to(cr, -24, 40, 24, 40, 28, 12);
                cairo_curve_to(cr, 32, -14, 12, -24, 12, -40);
                cairo_close_path(cr);
                outlined(kTeal);
                line(-26, 8, 26, 8, 3, kYellow);
                for (int i = -1; i <= 1; ++i) {
                    c.ellipse(i * 12, -48, 7, 7);
                    outlined(i ? kRed : kYellow, 2);
                }
                break;
            case Prop::Book:
                c.roundedRect(-34, -26, 68, 52, 4);
                outlined(kBlue);
                cairo_rectangle(cr, -34, -26, 12, 52);
                outlined(kBlue.mix(kInk, 0.3));
                c.roundedRect(-12, -12, 38, 12, 3);
                c.fillWith(kCream);
                break;
            case Prop::Key:
                c.ellipse(-22, 0, 18, 18);
                outlined(kYellow);
                c.ellipse(-22, 0, 7, 7);
                c.fillWith(kWhite);
                c.roundedRect(-6, -6, 50, 12, 4);
                outlined(kYellow);
                cairo_rectangle(cr, 26, 6, 7, 12);
                cairo_rectangle(cr, 36, 6, 7, 9);
                outlined(kYellow, 2.5);
                break;
            case Prop::Cone:
                cairo_move_to(cr, -10, -42);
                cairo_line_to(cr, 10, -42);
                cairo_line_to(cr, 26, 32);
                cairo_line_to(cr, -26, 32);
                cairo_close_path(cr);
                outlined(kOrange);
                cairo_rectangle(cr, -17, -6, 34, 12);
                c.fillWith(kWhite);
                c.roundedRect(-36, 30, 72, 12, 4);
                outlined(kOrange.mix(kInk, 0.2));
                break;
            case Prop::FuelCan:
                cairo_move_to(cr, -28, -28);
                cairo_line_to(cr, 14, -28);
                cairo_line_to(cr, 28, -14);
                cairo_line_to(cr, 28, 40);
                cairo_line_to(cr, -28, 40);
                cairo_close_path(cr);
                outlined(kRed);
                c.roundedRect(-20, -42, 26, 12, 4);
                outlined(kRed.mix(kInk, 0.2));
                cairo_move_to(cr, 0, -6);  // a drop of fuel on its side
                cairo_curve_to(cr, 14, 10, 12, 26, 0, 26);
                cairo_curve_to(cr, -12, 26, -14, 10, 0, -6);
                outlined(kYellow, 2.5);
                break;
            case Prop::Basket:
                cairo_new_sub_path(cr);
                cairo_arc(cr, 0, -6, 30, M_PI, 2 * M_PI);
                cairo_set_line_width(cr, 7);
                c.setColour(kBrown);
                cairo_stroke(cr);
                cairo_move_to(cr, -40, -6);
                cairo_line_to(cr, 40, -6);
                cairo_line_to(cr, 30, 38);
                cairo_line_to(cr, -30, 38);
                cairo_close_path(cr);
                outlined(kBrown.mix(kYellow, 0.4));
                for (int i = -1; i <= 1; ++i)
                    line(i * 14, -4, i * 11, 36, 2.5, kInk.withAlpha(0.5));
                line(-36, 14, 36, 14, 2.5, kInk.withAlpha(0.5));
                break;
            case Prop::Bucket:
                cairo_move_to(cr, -34, -26);
                cairo_line_to(cr, 34, -26);
                cairo_line_to(cr, 26, 38);
                cairo_line_to(cr, -26, 38);
                cairo_close_path(cr);
                outlined(kBlue);
                c.ellipse(0, -26, 34, 7);
                outlined(kBlue.mix(kInk, 0.3));
                cairo_new_sub_path(cr);
                cairo_arc(cr, 0, -26, 30, M_PI * 1.05, M_PI * 1.95);
                cairo_set_line_width(cr, 3.5);
                c.setColour(kInk);
                cairo_stroke(cr);
                break;
            case Prop::Sunflower:
                line(0, 6, 0, 46, 6, kGreen.mix(kInk, 0.2));
                for (int i = 0; i < 12; ++i) {
                    double a = i * M_PI / 6;
                    c.ellipse(24 * std::cos(a), -14 + 24 * std::sin(a), 10, 10);
                    outlined(kYellow, 2);
                }
                c.ellipse(0, -14, 17, 17);
                outlined(kBrown);
                break;
            case Prop::WateringCan:
                c.roundedRect(-30, -18, 46, 50, 8);
                outlined(kGreen);
                cairo_move_to(cr, 14, 14);
                cairo_line_to(cr, 44, -20);
                cairo_line_to(cr, 48, -14);
                cairo_line_to(cr, 16, 24);
                cairo_close_path(cr);
                outlined(kGreen);
                cairo_new_sub_path(cr);
                cairo_arc(cr, -30, 6, 18, M_PI / 2, 3 * M_PI / 2);
                cairo_set_line_width(cr, 5);
                c.setColour(kInk);
                cairo_stroke(cr);
                break;
            case Prop::Boot:
                cairo_move_to(cr, -20, -42);
                cairo_line_to(cr, 10, -42);
                cairo_line_to(cr, 10, 14);
                cairo_line_to(cr, 40, 22);
                cairo_line_to(cr, 40, 40);
                cairo_line_to(cr, -20, 40);
                cairo_close_path(cr);
                outlined(kYellow.mix(kOrange, 0.3));
                cairo_rectangle(cr, -20, 32, 60, 8);
                outlined(kInk.mix(kBrown, 0.5));
                break;
            case Prop::Umbrella:
                cairo_move_to(cr, -44, 0);
                cairo_curve_to(cr, -44, -50, 44, -50, 44, 0);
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
                break;
            case Prop::Anchor:
                c.ellipse(0, -34, 9, 9);
                c.strokeWith(kInk, 9);
                c.ellipse(0, -34, 9, 9);
                c.strokeWith(kGrey, 4);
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
                break;
            case Prop::LifeRing:
                c.ellipse(0, 0, 42, 42);
                c.strokeWith(kInk, 26);
                for (int i = 0; i < 4; ++i) {
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, 0, 0, 32, i * M_PI / 2, (i + 1) * M_PI / 2);
                    cairo_set_line_width(cr, 20);
                    c.setColour(i % 2 ? kWhite : kRed);
                    cairo_stroke(cr);
                }
                break;
            case Prop::Fish:
                c.ellipse(-4, 0, 32, 20);
                outlined(kOrange);
                cairo_move_to(cr, 24, 0);
                cairo_line_to(cr, 44, -18);
                cairo_line_to(cr, 44, 18);
                cairo_close_path(cr);
                outlined(kOrange);
                c.ellipse(-20, -4, 4, 4);
                c.fillWith(kInk);
                break;
            case Prop::Shell:
                cairo_move_to(cr, 0, 34);
                cairo_curve_to(cr, -60, 0, -30, -44, 0, -40);
                cairo_curve_to(cr, 30, -44, 60, 0, 0, 34);
                cairo_close_path(cr);
                outlined(kPink);
                for (int i = -2; i <= 2; ++i) line(0, 30, i * 12, -34, 2.5, kInk.withAlpha(0.5));
                break;
            case Prop::Starfish:
                star(0, 4, 44, 0.45);
                outlined(kOrange.mix(kRed, 0.3));
                for (int i = 0; i < 5; ++i) {
                    double a = -M_PI / 2 + i * 2 * M_PI / 5;
                    c.ellipse(24 * std::cos(a), 4 + 24 * std::sin(a), 2.5, 2.5);
                    c.fillWith(kCream);
                }
                break;
            case Prop::Bottle:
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
                break;
            case Prop::Flag:
                line(-26, -44, -26, 44, 6, kBrown);
                cairo_move_to(cr, -23, -42);
                cairo_curve_to(cr, 0, -50, 10, -30, 40, -36);
                cairo_line_to(cr, 40, -4);
                cairo_curve_to(cr, 10, 2, 0, -18, -23, -10);
                cairo_close_path(cr);
                outlined(kYellow);
                break;
            case Prop::Suitcase:
                c.roundedRect(-40, -24, 80, 60, 8);
                outlined(kBrown);
                c.roundedRect(-14, -38, 28, 16, 6);
                c.strokeWith(kInk, 5);
                line(-20, -24, -20, 36, 4, kInk.withAlpha(0.6));
                line(20, -24, 20, 36, 4, kInk.withAlpha(0.6));
                break;
            case Prop::Ticket: {
                double w = std::min(hw * 2 - 8, 100.0), h = std::min(hh * 2 - 8, 56.0);
                c.roundedRect(-w / 2, -h / 2, w, h, 6);
                outlined(kYellow);
                for (int i = 0; i < 4; ++i) {
                    c.ellipse(w / 2 - 16, -h / 2 + h * (i + 0.5) / 4, 2.4, 2.4);
                    c.fillWith(kInk);
                }
                c.roundedRect(-w / 2 + 10, -h / 4, w * 0.5, h / 2, 3);
                c.fillWith(kRed.withAlpha(0.8));
                break;
            }
            case Prop::Lantern:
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
                break;
            case Prop::Whistle:
                c.ellipse(-8, 8, 28, 24);
                outlined(kGrey.mix(kWhite, 0.3));
                c.roundedRect(-8, -16, 52, 18, 5);
                outlined(kGrey.mix(kWhite, 0.3));
                c.ellipse(-8, 8, 9, 9);
                c.fillWith(kInk);
                break;
            case Prop::Ball:
                c.ellipse(0, 0, 42, 42);
                outlined(kWhite);
                for (int i = 0; i < 3; ++i) {
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, 0, 0, 42, i * 2 * M_PI / 3, i * 2 * M_PI / 3 + M_PI / 3);
                    cairo_line_to(cr, 0, 0);
                    cairo_close_path(cr);
                    c.fillWith(i == 0 ? kRed : i == 1 ? kBlue : kYellow);
                }
                c.ellipse(0, 0, 42, 42);
                c.strokeWith(kInk, 3.5);
                break;
            case Prop::Hat:
                c.ellipse(0, 24, 46, 12);
                outlined(kPurple);
                c.roundedRect(-26, -30, 52, 56, 10);
                outlined(kPurple);
                cairo_rectangle(cr, -26, 8, 52, 10);
                outlined(kYellow, 2);
                break;
            case Prop::PaintBomb:
                c.ellipse(0, 8, 36, 36);
                outlined(hex(0x3c3448));
                c.roundedRect(-10, -36, 20, 12, 3);
                outlined(kGrey);
                cairo_move_to(cr, 0, -36);
                cairo_curve_to(cr, 4, -48, 14, -44, 16, -52);
                cairo_set_line_width(cr, 3);
                c.setColour(kBrown);
                cairo_stroke(cr);
                star(17, -53, 8, 0.4, 6);
                c.fillWith(kYellow);
                // paint splashes tell it is only a paint bomb
                c.ellipse(-12, 4, 7, 6);
                c.fillWith(kPink);
                c.ellipse(10, 18, 6, 5);
                c.fillWith(kTeal);
                c.ellipse(-14, -10, 5, 8);
                c.fillWith(kWhite.withAlpha(0.35));
                break;
            case Prop::Egg:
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
                break;
            case Prop::Cheese:
                cairo_move_to(cr, -40, 24);
                cairo_line_to(cr, 40, 24);
                cairo_line_to(cr, 40, -10);
                cairo_line_to(cr, -40, 0);
                cairo_close_path(cr);
                outlined(kYellow);
                c.ellipse(-10, 12, 6, 5);
                c.fillWith(kOrange.withAlpha(0.6));
                c.ellipse(20, 6, 5, 4);
                c.fillWith(kOrange.withAlpha(0.6));
                break;
            case Prop::Screw:
                c.roundedRect(-24, -40, 48, 14, 5);
                outlined(kRed);
                cairo_move_to(cr, -12, -26);
                cairo_line_to(cr, 12, -26);
                cairo_line_to(cr, 0, 40);
                cairo_close_path(cr);
                outlined(kRed);
                for (int i = 0; i < 4; ++i)
                    line(-10 + i * 2, -16 + i * 14, 10 - i * 2, -10 + i * 14, 3, kInk);
                break;
        }
    }
};

void drawPlain(const Canvas& c, Prop prop, Box box) {
    if (box.w <= 0 || box.h <= 0) return;  // too small to show; a zero scale would break cairo
    cairo_t* cr = c.cr();
    Saved saved(c);
    double s = std::min(box.w, box.h) / 100.0;
    cairo_translate(cr, box.x + box.w / 2.0, box.y + box.h / 2.0);
    cairo_scale(cr, s, s);
    PropPen pen{c, cr, std::max(50.0, box.w / s / 2), std::max(50.0, box.h / s / 2)};
    pen.draw(prop);
}

}  // namespace

void drawProp(const Canvas& c, Prop prop, Box box, PropStyle style) {
    cairo_t* cr = c.cr();
    Box inner{box.x + 4, box.y + 4, box.w - 8, box.h - 8};
    switch (style) {
        case PropStyle::Colour:
            drawPlain(c, prop, inner);
            break;
        case PropStyle::Shadow: {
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
            drawPlain(c, prop, {box.x + 14, box.y + 14, box.w - 28, box.h - 28});
            break;
    }
}

}  // namespace assetgen
