/*
 * Draws the props of single conversation lines straight onto the canvas at fixed stage points,
 * with y growing downwards. Small helpers for dust, speed lines and arrows serve several scenes.
 * Nothing is kept between calls; what is drawn later covers what was drawn earlier, so the order
 * inside a scene matters.
 */
#include "line_things.h"

#include <cmath>
#include <vector>

#include "draw_props.h"
#include "draw_vehicles.h"
#include "palette.h"

namespace assetgen {

using namespace palette;

namespace {

// Each puff sits 0.9 r further left and is smaller than the last, with the middle one raised. For
// r = 14 the half-widths are 14, 11.2 and 8.4.
void dustPuff(const Canvas& c, double x, double y, double r) {
    for (int i = 0; i < 3; ++i) {
        c.ellipse(x - i * r * 0.9, y - (i % 2) * r * 0.4, r * (1 - i * 0.2), r * (0.8 - i * 0.15));
        c.fillPreserve(kCream.mix(kBrown, 0.25));
        c.strokeWith(kInk.withAlpha(0.4), 2);
    }
}

void speedLines(const Canvas& c, double x, double y, double length) {
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(c.cr(), x - i * 6, y + i * 14);
        cairo_line_to(c.cr(), x - length - i * 6, y + i * 14);
    }
    // All three lines are gathered into one path and stroked once.
    c.strokeWith(kInk.withAlpha(0.55), 4);
}

// `top` must be the smaller y. The head's barbs end 10 below the tip and 9 to either side.
void upArrow(const Canvas& c, double x, double bottom, double top) {
    cairo_move_to(c.cr(), x, bottom);
    cairo_line_to(c.cr(), x, top);
    cairo_move_to(c.cr(), x - 9, top + 10);
    cairo_line_to(c.cr(), x, top);
    cairo_line_to(c.cr(), x + 9, top + 10);
    c.strokeWith(kOrange.mix(kInk, 0.2), 5);
}

}  // namespace

void cheeseCrumbs(const Canvas& c, double x, double y) {
    drawProp(c, Prop::Cheese, {int(x - 30), int(y - 34), 60, 40}, PropStyle::Colour);
    const double spots[][2] = {{-58, 4}, {-44, -6}, {-36, 10}, {40, 6}, {52, -4},
                               {64, 10}, {-70, 12}, {76, 0},   {24, 14}};
    // The offsets keep every crumb outside the cheese's box, which spans x - 30 to x + 30 and ends
    // at y + 6.
    for (const auto& s : spots) {
        c.ellipse(x + s[0], y + s[1], 5, 4);
        c.fillPreserve(kYellow);
        c.strokeWith(kInk, 1.5);
    }
}

void redScrewInPaw(const Canvas& c, bool givingBack) {
    // the left character's paw is at about (341, 521) under its picture: the screw shows just
    // beside it, and held out it reaches towards the hero
    const Box screw = givingBack ? Box{376, 396, 84, 120} : Box{352, 432, 72, 104};
    drawProp(c, Prop::Screw, screw, PropStyle::Colour);
    if (!givingBack) return;
    for (int i = 0; i < 3; ++i) {  // a little shine says: here it is
        // The rays fan out from (418, 430), on the held-out screw's middle line, at -0.9, -0.3 and
        // 0.3 radians. Negative angles point up, so the shine leans up and to the right.
        const double a = -0.9 + i * 0.6;
        cairo_move_to(c.cr(), 418 + 50 * std::cos(a), 430 + 50 * std::sin(a));
        cairo_line_to(c.cr(), 418 + 72 * std::cos(a), 430 + 72 * std::sin(a));
    }
    c.strokeWith(kYellow.mix(kOrange, 0.3), 5);
}

void robotsGrowing(const Canvas& c) {
    // Each box ends at y 600 (538 + 62, 506 + 94, 462 + 138), so all three stand on the same
    // floor. The arrows at x 432 and 534 fit the gaps between them; moving a box means moving its
    // arrow.
    const Box robots[] = {{372, 538, 50, 62}, {446, 506, 76, 94}, {544, 462, 110, 138}};
    for (const Box& b : robots) drawRobot(c, b, RobotState::Happy);
    upArrow(c, 432, 560, 520);
    upArrow(c, 534, 540, 480);
}

void carDrivingAway(const Canvas& c) {
    drawCar(c, {448, 362, 104, 60}, kRed, Driver{Species::Raccoon, Mood::Cheeky});
    dustPuff(c, 446, 416, 14);
}

// Draws no car: the dust and lines trail left from about x 448, where the car must already be in
// the picture.
void carRacingOff(const Canvas& c) {
    dustPuff(c, 448, 398, 16);
    speedLines(c, 444, 362, 50);
}

void detectivesCar(const Canvas& c) { drawCar(c, {376, 452, 236, 140}, kBlue); }

// The farther crate is smaller and higher; it ends at y 494, above the nearer one's top at 500.
void boxesOnTheRoad(const Canvas& c) {
    drawCrate(c, {446, 436, 58, 58});
    drawCrate(c, {502, 500, 78, 78});
}

void tenBombsPiled(const Canvas& c) {
    constexpr int kSize = 52;
    int row = 0;
    for (int inRow = 4; inRow >= 1; --inRow, ++row)
        for (int i = 0; i < inRow; ++i) {
            // Rows of 4, 3, 2 and 1 make ten. Each row starts half a bomb further right and rises
            // 44, overlapping the row below by 8; the base ends at 548 + 52 = 600 and the top bomb
            // starts at x 462, centred over it.
            const int x = 384 + row * kSize / 2 + i * kSize, y = 548 - row * (kSize - 8);
            drawProp(c, Prop::PaintBomb, {x, y, kSize, kSize}, PropStyle::Colour);
        }
}

void sailingHome(const Canvas& c) {
    cairo_move_to(c.cr(), 560, 392);  // the wake, from the boat towards home on the left
    cairo_curve_to(c.cr(), 500, 420, 440, 360, 360, 384);
    cairo_set_dash(c.cr(), std::vector<double>{18, 14}.data(), 2, 0);
    c.strokeWith(kWhite, 6);
    // The dash pattern stays in the cairo context until changed, so it is cleared here to keep the
    // wind curls solid.
    cairo_set_dash(c.cr(), nullptr, 0, 0);
    for (int i = 0; i < 2; ++i) {  // wind curls blowing into the sail
        const double y = 300 + i * 30;
        cairo_move_to(c.cr(), 470, y);
        cairo_curve_to(c.cr(), 500, y - 14, 520, y + 10, 548, y - 2);
    }
    c.strokeWith(kWhite.withAlpha(0.9), 4);
}

}  // namespace assetgen
