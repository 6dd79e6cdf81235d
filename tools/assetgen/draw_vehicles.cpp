/*
 * Draws cartoon machines and a paint burst as layered cairo shapes. Later shapes cover earlier
 * ones, so the order of calls inside each function is part of the picture. Most functions work in
 * the fixed coordinates of their own design, which a Fit set up first maps into the caller's box;
 * the crate and the splat compute straight from the box instead. Nearly all shapes go through a
 * shared fill-and-ink helper, and wheels are shared by the car and the train.
 */
#include "draw_vehicles.h"

#include <cmath>

#include "palette.h"

namespace assetgen {

using namespace palette;

namespace {

// Paints and then inks the current path. The fill has to keep the path, since the stroke traces it
// again, and the ink comes second so that it lies over the edge of the fill.
void outlined(const Canvas& c, const Rgba& fill, double width = 4) {
    c.fillPreserve(fill);
    c.strokeWith(kInk, width);
}

void wheel(const Canvas& c, double cx, double cy, double r) {
    c.ellipse(cx, cy, r, r);
    outlined(c, hex(0x3b3340));
    c.ellipse(cx, cy, r * 0.45, r * 0.45);
    outlined(c, kGrey, 2.5);
}

// Maps a design drawn in a w x h unit box into `box`, keeping proportions and centring it.
struct Fit {
    // The `saved` member is initialised before the body runs, so it is in place before the
    // transform changes. Keep a Fit as a named local that lasts for the whole drawing.
    Fit(const Canvas& c, Box box, double w, double h) : saved(c) {
        // The smaller ratio wins, so the whole design fits. A 240 x 290 robot in a 120 x 290 box
        // gets s = 0.5 and is moved down by (290 - 145) / 2 = 72.5. An empty box gives 0.001,
        // because cairo goes into an error state on a zero scale and ignores later drawing.
        double s = std::max(1e-3, std::min(box.w / w, box.h / h));  // never a zero scale
        // Translate comes before scale, so the offset is in the caller's units.
        cairo_translate(c.cr(), box.x + (box.w - w * s) / 2, box.y + (box.h - h * s) / 2);
        cairo_scale(c.cr(), s, s);
    }
    Saved saved;
};

}  // namespace

void drawRobot(const Canvas& c, Box box, RobotState state) {
    cairo_t* cr = c.cr();
    Fit fit(c, box, 240, 290);
    if (state == RobotState::Popping) {
        // Painted before the tilt and the body, so the burst stays behind the robot.
        drawSplat(c, {0, 10, 240, 270}, kYellow);
    }
    double tilt = state == RobotState::Broken ? 0.18 : 0;
    // Turns about (120, 150), the middle of the design; a bare rotate would swing the robot around
    // its top-left corner. With no tilt the two translations cancel out.
    cairo_translate(cr, 120, 150);
    cairo_rotate(cr, tilt);
    cairo_translate(cr, -120, -150);
    Rgba metal = state == RobotState::Popping ? kTeal.mix(kWhite, 0.3) : kTeal;
    // antenna
    cairo_move_to(cr, 120, 46);
    cairo_line_to(cr, 120, 18);
    cairo_set_line_width(cr, 6);
    c.setColour(kInk);
    cairo_stroke(cr);
    c.ellipse(120, 16, 12, 12);
    outlined(c, state == RobotState::Broken ? kGrey : kRed);
    // head
    c.roundedRect(56, 44, 128, 90, 24);
    outlined(c, metal, 5);
    // One pass per side: s = -1 puts the eye at x = 90, s = 1 at x = 150. The ears touch the
    // head's edges at 56 and 184.
    for (int s = -1; s <= 1; s += 2) {
        double ex = 120 + s * 30;
        if (state == RobotState::Broken) {
            cairo_move_to(cr, ex - 11, 78);
            cairo_line_to(cr, ex + 11, 98);
            cairo_move_to(cr, ex + 11, 78);
            cairo_line_to(cr, ex - 11, 98);
            cairo_set_line_width(cr, 6);
            c.setColour(kInk);
            cairo_stroke(cr);
        } else {
            c.ellipse(ex, 88, 16, 16);
            outlined(c, kWhite, 3);
            c.ellipse(ex, 88, 8, 8);
            c.fillWith(kInk);
        }
        c.roundedRect(s < 0 ? 42 : 184, 74, 14, 30, 5);
        outlined(c, kOrange, 3);
    }
    cairo_new_sub_path(cr);
    // Angles grow clockwise on screen because y points down, so this arc passes through the
    // bottom, at y = 126, and makes a smile.
    cairo_arc(cr, 120, 108, 18, 0.3, M_PI - 0.3);
    cairo_set_line_width(cr, 5);
    c.setColour(kInk);
    cairo_stroke(cr);
    // body
    c.roundedRect(64, 140, 112, 96, 18);
    outlined(c, metal.mix(kBlue, 0.3), 5);
    c.roundedRect(86, 158, 68, 44, 10);
    outlined(c, kCream, 3);
    for (int i = 0; i < 3; ++i) {
        c.ellipse(100 + i * 20, 180, 6, 6);
        c.fillWith(i == 0 ? kRed : i == 1 ? kYellow : kGreen);
    }
    // arms and legs
    for (int s = -1; s <= 1; s += 2) {
        c.roundedRect(s < 0 ? 30 : 180, 150, 30, 70, 14);
        outlined(c, metal, 4);
        c.roundedRect(s < 0 ? 78 : 132, 236, 30, 30, 8);
        outlined(c, kGrey, 4);
        c.roundedRect(s < 0 ? 68 : 126, 262, 48, 20, 10);
        outlined(c, kOrange, 4);
    }
    if (state == RobotState::Broken) {  // a spring and a bolt sticking out
        cairo_move_to(cr, 176, 44);
        // Zigzags between x = 186 and 200 while climbing from y = 38 to 8.
        for (int i = 0; i < 6; ++i) cairo_line_to(cr, 186 + (i % 2) * 14, 38 - i * 6);
        cairo_set_line_width(cr, 4);
        c.setColour(kInk);
        cairo_stroke(cr);
    }
}

// Paint order seats the driver: cabin, window, face, then body. The face is placed at y = 26 +
// 44.88 = 70.88, below the body's top edge at 40, so the body hides its lower part. Without a
// driver the window stays plain.
void drawCar(const Canvas& c, Box box, const Rgba& body, const std::optional<Driver>& driver) {
    cairo_t* cr = c.cr();
    Fit fit(c, box, 170, 100);
    // cabin
    cairo_move_to(cr, 40, 44);
    cairo_line_to(cr, 58, 12);
    cairo_line_to(cr, 112, 12);
    cairo_line_to(cr, 134, 44);
    cairo_close_path(cr);
    outlined(c, body);
    cairo_move_to(cr, 62, 40);
    cairo_line_to(cr, 70, 20);
    cairo_line_to(cr, 100, 20);
    cairo_line_to(cr, 116, 40);
    cairo_close_path(cr);
    outlined(c, kSky, 3);
    // the driver's head fills the window, its hat under the roof's top, behind the door
    if (driver) drawCharacterFace(c, driver->who, 90, 26 + 0.66 * 68, 68, 1, driver->mood);
    // body
    c.roundedRect(6, 40, 158, 38, 16);
    outlined(c, body);
    c.ellipse(156, 54, 6, 5);
    c.fillWith(kYellow);
    c.roundedRect(2, 62, 14, 8, 3);
    outlined(c, kGrey, 2);
    wheel(c, 44, 78, 19);
    wheel(c, 128, 78, 19);
}

void drawBoat(const Canvas& c, Box box) {
    cairo_t* cr = c.cr();
    Fit fit(c, box, 170, 110);
    // sail
    cairo_move_to(cr, 86, 6);
    cairo_line_to(cr, 86, 66);
    cairo_line_to(cr, 140, 66);
    cairo_close_path(cr);
    outlined(c, kWhite);
    cairo_move_to(cr, 80, 14);
    cairo_line_to(cr, 80, 66);
    cairo_line_to(cr, 40, 66);
    cairo_close_path(cr);
    outlined(c, kYellow);
    // The mast fills the gap between the sails, x = 80 to 86, and its foot at y = 72 is covered by
    // the hull, which starts at 66.
    cairo_move_to(cr, 83, 4);
    cairo_line_to(cr, 83, 72);
    cairo_set_line_width(cr, 5);
    c.setColour(kInk);
    cairo_stroke(cr);
    // hull
    cairo_move_to(cr, 4, 66);
    cairo_line_to(cr, 166, 66);
    cairo_curve_to(cr, 156, 96, 140, 104, 120, 104);
    cairo_line_to(cr, 44, 104);
    cairo_curve_to(cr, 26, 104, 12, 92, 4, 66);
    cairo_close_path(cr);
    outlined(c, kRed);
    cairo_rectangle(cr, 10, 76, 150, 8);
    c.fillWith(kWhite);
    for (int i = 0; i < 3; ++i) {
        c.ellipse(50 + i * 34, 92, 5, 5);
        outlined(c, kSky, 2);
    }
}

// The cab is painted after the boiler and overlaps it from x = 170 to 180, hiding the join.
void drawTrain(const Canvas& c, Box box) {
    cairo_t* cr = c.cr();
    Fit fit(c, box, 310, 250);
    // chimney and steam
    for (int i = 0; i < 3; ++i) {
        // Each puff is further left, higher and larger than the last, so the steam trails back
        // from the chimney.
        c.ellipse(250 - i * 26, 24 - i * 6, 18 + i * 4, 14 + i * 3);
        c.fillWith(kWhite.withAlpha(0.85));
    }
    c.roundedRect(236, 40, 30, 50, 6);
    outlined(c, kInk.mix(kGrey, 0.5));
    // boiler
    c.roundedRect(170, 86, 132, 90, 30);
    outlined(c, kRed);
    c.ellipse(292, 131, 12, 40);
    outlined(c, kGrey);
    c.ellipse(292, 120, 8, 8);
    c.fillWith(kYellow);
    // cab
    c.roundedRect(20, 40, 160, 150, 14);
    outlined(c, kBlue);
    c.roundedRect(8, 28, 184, 22, 10);
    outlined(c, kBlue.mix(kInk, 0.3));
    c.roundedRect(50, 66, 90, 60, 10);
    outlined(c, kSky, 3);
    // the driver, a bear's head at the window
    c.ellipse(96, 100, 24, 22);
    outlined(c, kBrown, 3);
    c.ellipse(96, 108, 10, 7);
    c.fillWith(hex(0xe3b98a));
    c.ellipse(88, 96, 3, 3);
    c.fillWith(kInk);
    c.ellipse(104, 96, 3, 3);
    c.fillWith(kInk);
    // base and wheels
    c.roundedRect(10, 176, 296, 24, 8);
    outlined(c, kInk.mix(kGrey, 0.4));
    wheel(c, 64, 214, 32);
    wheel(c, 150, 214, 32);
    wheel(c, 248, 220, 24);
    // The rod comes after the wheels to lie over their hubs. It passes the middle wheel at about y
    // = 217, close to that wheel's centre at 214.
    cairo_move_to(cr, 64, 214);
    cairo_line_to(cr, 248, 220);
    cairo_set_line_width(cr, 6);
    c.setColour(kGrey);
    cairo_stroke(cr);
    // sweets on the roof, the cargo of the story
    for (int i = 0; i < 4; ++i) {
        // Centre 18 plus radius 10 rests each sweet on the roof's top edge at y = 28.
        c.ellipse(50 + i * 34, 18, 12, 10);
        outlined(c, i % 2 ? kPink : kYellow, 2.5);
    }
}

void drawRocket(const Canvas& c, Box box) {
    cairo_t* cr = c.cr();
    Fit fit(c, box, 96, 44);
    // a paint trail behind it
    for (int i = 0; i < 3; ++i) {
        c.ellipse(82 + i * 5, 22 + (i - 1) * 8, 7 - i, 5 - i);
        c.fillWith(i == 1 ? kPink : kYellow);
    }
    cairo_move_to(cr, 4, 22);
    cairo_line_to(cr, 24, 8);
    cairo_line_to(cr, 72, 8);
    cairo_line_to(cr, 72, 36);
    cairo_line_to(cr, 24, 36);
    cairo_close_path(cr);
    outlined(c, kPurple, 3);
    // Both fins are left open: cairo closes a path for filling but not for stroking, so no ink
    // line is drawn where a fin meets the body.
    cairo_move_to(cr, 60, 8);
    cairo_line_to(cr, 80, 2);
    cairo_line_to(cr, 72, 18);
    cairo_move_to(cr, 60, 36);
    cairo_line_to(cr, 80, 42);
    cairo_line_to(cr, 72, 26);
    outlined(c, kYellow, 2.5);
    c.ellipse(36, 22, 6, 6);
    outlined(c, kWhite, 2);
}

// There is no Fit here, so the line widths stay the same whatever the box size. The insets need a
// box wider and taller than 12.
void drawCrate(const Canvas& c, Box box) {
    cairo_t* cr = c.cr();
    c.roundedRect(box.x + 2, box.y + 2, box.w - 4, box.h - 4, 5);
    outlined(c, kBrown.mix(kYellow, 0.35), 3.5);
    cairo_move_to(cr, box.x + 6, box.y + 6);
    cairo_line_to(cr, box.right() - 6, box.bottom() - 6);
    cairo_move_to(cr, box.right() - 6, box.y + 6);
    cairo_line_to(cr, box.x + 6, box.bottom() - 6);
    cairo_set_line_width(cr, 4);
    c.setColour(kBrown.mix(kInk, 0.3));
    cairo_stroke(cr);
    // Strokes the frame again so its ink lies over the ends of the crossed boards.
    c.roundedRect(box.x + 2, box.y + 2, box.w - 4, box.h - 4, 5);
    c.strokeWith(kInk, 3.5);
}

void drawSplat(const Canvas& c, Box box, const Rgba& paint) {
    cairo_t* cr = c.cr();
    double cx = box.x + box.w / 2.0, cy = box.y + box.h / 2.0;
    double rx = box.w / 2.0 - 4, ry = box.h / 2.0 - 4;
    cairo_new_sub_path(cr);
    for (int i = 0; i < 24; ++i) {
        // Points are 15 degrees apart. Odd ones are valleys at 0.62 of the radius; even ones are
        // spikes, alternating 0.85 (i = 0, 4, ...) and 1.0 (i = 2, 6, ...).
        double a = i * M_PI / 12, k = i % 2 ? 0.62 : (i % 4 ? 1.0 : 0.85);
        cairo_line_to(cr, cx + rx * k * std::cos(a), cy + ry * k * std::sin(a));
    }
    cairo_close_path(cr);
    c.fillPreserve(paint);
    c.strokeWith(kInk, 3);
    c.ellipse(cx, cy, rx * 0.42, ry * 0.42);
    c.fillWith(kWhite.withAlpha(0.85));
    for (int i = 0; i < 6; ++i) {
        // Steps of 60 degrees match the spacing of the long spikes, so each dot sits in the same
        // spot beside one, just outside the outline.
        double a = i * M_PI / 3 + 0.3;
        c.ellipse(cx + rx * 0.8 * std::cos(a), cy + ry * 0.8 * std::sin(a), rx * 0.08, ry * 0.08);
        c.fillWith(i % 2 ? kPink : kTeal);
    }
}

}  // namespace assetgen
