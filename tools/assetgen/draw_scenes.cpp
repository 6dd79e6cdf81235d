/*
 * Paints the places of the game and the picture of each case's story. drawPlace lays down wall or
 * sky and ground from a table of looks, then the furniture of the place unless a bare backdrop is
 * wanted. drawConversationPlace picks a view of it for a case and arranges the hen yard and the
 * harbour in its own way; drawCaseStory starts from the backdrop and puts its own things on top.
 * Positions are mostly shares of the area, so a scene follows the size it is given, and the order
 * of the calls decides what stands in front.
 */
#include "draw_scenes.h"

#include <cmath>
#include <utility>

#include "draw_characters.h"
#include "draw_props.h"
#include "draw_vehicles.h"
#include "palette.h"

namespace assetgen {

using namespace palette;

namespace {

struct PlaceLook {
    Rgba skyTop, skyBottom, ground;
    double horizon;        // share of the height where the ground starts
    double secondHorizon;  // the same in the place's second view
    bool indoor;
};

// The rows are found by the enum's value, so they must stay in the order of Place. The table is
// built once, on the first call, and lives until the program ends, so the reference stays valid.
const PlaceLook& lookOf(Place p) {
    static const PlaceLook looks[] = {
        {hex(0xf6dcae), hex(0xf2c98e), hex(0xb77b4a), 0.72, 0.72, true},  // office
        // the toy shop's workshop has a deep floor for the robots walking up to the player
        {hex(0xbfe3e0), hex(0x9fd3cf), hex(0xd9a066), 0.70, 0.50, true},   // toy shop
        {hex(0x8fd3f4), hex(0xd7f0fb), hex(0x8cc152), 0.62, 0.62, false},  // farm
        {hex(0xa7dcf6), hex(0xe4f5fc), hex(0x9ccc5a), 0.66, 0.66, false},  // hen yard
        {hex(0xf7d2dc), hex(0xf3bfcc), hex(0xc98b5a), 0.70, 0.70, true},   // Rhino's room
        {hex(0x7fcaf0), hex(0xcdeefb), hex(0x3f9fd6), 0.55, 0.55, false},  // harbour
        {hex(0x9fd7f2), hex(0xe2f4fb), hex(0xb9a38a), 0.68, 0.68, false},  // station
    };
    return looks[static_cast<int>(p)];
}

void outlined(const Canvas& c, const Rgba& fill, double width = 4) {
    c.fillPreserve(fill);
    c.strokeWith(kInk, width);
}

void window(const Canvas& c, double x, double y, double w, double h) {
    c.roundedRect(x, y, w, h, 10);
    outlined(c, kSky);
    drawCloud(c, x + w * 0.35, y + h * 0.4, w * 0.3);
    cairo_move_to(c.cr(), x + w / 2, y);
    cairo_line_to(c.cr(), x + w / 2, y + h);
    cairo_move_to(c.cr(), x, y + h / 2);
    cairo_line_to(c.cr(), x + w, y + h / 2);
    c.strokeWith(kInk, 5);
}

void shelf(const Canvas& c, double x, double y, double w) {
    c.roundedRect(x, y, w, 14, 4);
    outlined(c, kBrown, 3);
}

void sun(const Canvas& c, double cx, double cy, double r) {
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        cairo_move_to(c.cr(), cx + r * 1.2 * std::cos(a), cy + r * 1.2 * std::sin(a));
        cairo_line_to(c.cr(), cx + r * 1.55 * std::cos(a), cy + r * 1.55 * std::sin(a));
    }
    c.strokeWith(kYellow, 6);
    c.ellipse(cx, cy, r, r);
    outlined(c, kYellow, 3);
}

// y is the line between the humps. Each of the four curves has its control points 0.12 of the
// height above it, and such a curve climbs three quarters of the way, so the tops lie 0.09 above:
// about 58 in an area 640 high. The shape closes along the bottom of the area, and what is painted
// later hides the lower part.
void hills(const Canvas& c, Box a, double y, const Rgba& colour) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, a.x, a.bottom());
    cairo_line_to(cr, a.x, y);
    for (int i = 0; i < 4; ++i) {
        double x0 = a.x + a.w * i / 4.0, x1 = a.x + a.w * (i + 1) / 4.0;
        cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y - a.h * 0.12, x0 + (x1 - x0) * 0.7,
                       y - a.h * 0.12, x1, y);
    }
    cairo_line_to(cr, a.right(), a.bottom());
    cairo_close_path(cr);
    outlined(c, colour, 3);
}

// y is the line of the eaves, not the ground. With w 100, h is 80, the roof peaks 36 above y and
// the walls end 48 below it, so a caller has to raise y to set the barn on the ground.
void barn(const Canvas& c, double x, double y, double w) {
    cairo_t* cr = c.cr();
    double h = w * 0.8;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w / 2, y - h * 0.45);
    cairo_line_to(cr, x + w, y);
    cairo_close_path(cr);
    outlined(c, kInk.mix(kRed, 0.6));
    cairo_rectangle(cr, x + w * 0.05, y, w * 0.9, h * 0.6);
    outlined(c, kRed);
    cairo_rectangle(cr, x + w * 0.35, y + h * 0.2, w * 0.3, h * 0.4);
    outlined(c, kCream, 3);
}

void henHouse(const Canvas& c, double x, double y, double w) {
    cairo_t* cr = c.cr();
    double h = w * 0.7;
    cairo_move_to(cr, x - w * 0.08, y);
    cairo_line_to(cr, x + w / 2, y - h * 0.5);
    cairo_line_to(cr, x + w * 1.08, y);
    cairo_close_path(cr);
    outlined(c, kOrange);
    cairo_rectangle(cr, x, y, w, h * 0.7);
    outlined(c, kYellow.mix(kWhite, 0.3));
    c.ellipse(x + w / 2, y + h * 0.38, w * 0.14, h * 0.2);
    outlined(c, kInk.mix(kBrown, 0.4), 3);
    cairo_move_to(cr, x + w * 0.3, y + h * 0.7);
    cairo_line_to(cr, x + w * 0.18, y + h * 1.0);
    c.strokeWith(kBrown, 6);
}

// x is the middle and y the foot. The lamp room sits on top of h, so the whole tower is 1.18 h
// tall.
void lighthouse(const Canvas& c, double x, double y, double h) {
    cairo_t* cr = c.cr();
    double w = h * 0.3;
    cairo_move_to(cr, x - w / 2, y);
    cairo_line_to(cr, x - w * 0.32, y - h);
    cairo_line_to(cr, x + w * 0.32, y - h);
    cairo_line_to(cr, x + w / 2, y);
    cairo_close_path(cr);
    outlined(c, kWhite);
    for (int i = 1; i < 4; i += 2) {
        double y0 = y - h * i / 4.0, y1 = y - h * (i + 1) / 4.0;
        cairo_rectangle(cr, x - w * 0.45, y1, w * 0.9, (y0 - y1) * 0.5);
    }
    c.fillWith(kRed.withAlpha(0.9));
    c.roundedRect(x - w * 0.35, y - h - h * 0.18, w * 0.7, h * 0.18, 5);
    outlined(c, kYellow, 3);
}

void stationHouse(const Canvas& c, double x, double y, double w) {
    cairo_t* cr = c.cr();
    double h = w * 0.55;
    cairo_rectangle(cr, x, y - h, w, h);
    outlined(c, kCream);
    cairo_move_to(cr, x - 14, y - h);
    cairo_line_to(cr, x + w / 2, y - h * 1.5);
    cairo_line_to(cr, x + w + 14, y - h);
    cairo_close_path(cr);
    outlined(c, kTeal);
    drawProp(c, Prop::Clock, {int(x + w / 2 - 30), int(y - h * 1.35), 60, 60}, PropStyle::Colour);
    for (int i = 0; i < 3; ++i) {
        c.roundedRect(x + w * (0.1 + i * 0.3), y - h * 0.7, w * 0.2, h * 0.7, 8);
        outlined(c, i == 1 ? kBrown : kSky, 3);
    }
}

void rails(const Canvas& c, Box a, double y) {
    cairo_t* cr = c.cr();
    // Sleepers are 26 wide, one every 48, and start 20 before the left edge; in drawPlace the clip
    // trims them. They are gathered in one path and painted before the two rails, which lie over
    // them.
    for (double x = a.x - 20; x < a.right() + 20; x += 48) {
        cairo_rectangle(cr, x, y - 6, 26, 30);
    }
    c.fillWith(kBrown);
    cairo_rectangle(cr, a.x, y, a.w, 8);
    cairo_rectangle(cr, a.x, y + 12, a.w, 6);
    c.fillWith(kGrey.mix(kInk, 0.3));
}

void waves(const Canvas& c, Box a, double y, const Rgba& colour, double amp) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, a.x, a.bottom());
    cairo_line_to(cr, a.x, y);
    // One wave for about 80 units, and at least one, since a narrow area would otherwise divide by
    // zero. 876 / 80 gives 10 waves of 87.6. Each goes up first and then down, and leaves its end
    // with the slope it started with, so the waves join without a kink.
    int n = std::max(1, a.w / 80);
    for (int i = 0; i < n; ++i) {
        double x0 = a.x + a.w * i / double(n), x1 = a.x + a.w * (i + 1) / double(n);
        cairo_curve_to(cr, x0 + (x1 - x0) * 0.25, y - amp, x0 + (x1 - x0) * 0.75, y + amp, x1, y);
    }
    cairo_line_to(cr, a.right(), a.bottom());
    cairo_close_path(cr);
    c.fillWith(colour);
}

// An old paper map filling the area: a land or sea colour inside a paper border.
void paperMap(const Canvas& c, Box a, const Rgba& inside) {
    // The sheet covers the whole area, so the backdrop painted before it in drawCaseStory no
    // longer shows.
    cairo_rectangle(c.cr(), a.x, a.y, a.w, a.h);
    c.fillWith(hex(0xf1deb0));
    c.roundedRect(a.x + 16, a.y + 16, a.w - 32, a.h - 32, 18);
    c.fillPreserve(inside);
    c.strokeWith(kBrown, 4);
    c.roundedRect(a.x + 8, a.y + 8, a.w - 16, a.h - 16, 22);
    c.strokeWith(kBrown.withAlpha(0.5), 2);
}

// A dashed way across a map, through points given as shares of the area.
template <size_t N>
void mapPath(const Canvas& c, Box a, const std::pair<double, double> (&points)[N],
             const Rgba& colour) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, a.x + a.w * points[0].first, a.y + a.h * points[0].second);
    for (size_t i = 1; i < N; ++i)
        cairo_line_to(cr, a.x + a.w * points[i].first, a.y + a.h * points[i].second);
    // The dashes, 14 drawn and 10 left out, belong to the cairo context. They are switched off
    // after the stroke, or the outlines that follow would come out broken as well.
    const double dash[] = {14, 10};
    cairo_set_dash(cr, dash, 2, 0);
    c.strokeWith(colour, 6);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A compass rose with its N on top, all inside its disc: a map piece that shows which way is up.
void compass(const Canvas& c, double cx, double cy, double r) {
    cairo_t* cr = c.cr();
    c.ellipse(cx, cy, r, r);
    outlined(c, kCream, 3);
    // The red half is the shorter, 0.55 r against 0.65 r, because the N takes the space above it.
    // Both halves share the base line at 0.15 r below the centre.
    cairo_move_to(cr, cx, cy - r * 0.4);
    cairo_line_to(cr, cx + r * 0.2, cy + r * 0.15);
    cairo_line_to(cr, cx - r * 0.2, cy + r * 0.15);
    cairo_close_path(cr);
    outlined(c, kRed, 2);
    cairo_move_to(cr, cx, cy + r * 0.8);
    cairo_line_to(cr, cx + r * 0.2, cy + r * 0.15);
    cairo_line_to(cr, cx - r * 0.2, cy + r * 0.15);
    cairo_close_path(cr);
    outlined(c, kWhite, 2);
    TextStyle n;
    n.size = r * 0.6;
    n.colour = kInk;
    c.text("N", cx - r * 0.5, cy - r * 0.95, r, r * 0.58, n);
}

// Where Pig's car stood: its outline in dashes and a question mark.
void emptyParkingPlace(const Canvas& c, Box b) {
    cairo_t* cr = c.cr();
    c.roundedRect(b.x, b.y + b.h * 0.3, b.w, b.h * 0.5, 10);
    const double dash[] = {8, 6};
    cairo_set_dash(cr, dash, 2, 0);
    c.strokeWith(kInk.withAlpha(0.7), 3);
    cairo_set_dash(cr, nullptr, 0, 0);
    TextStyle q;
    q.size = b.h * 0.5;
    q.colour = kRed;
    q.outline = 4;
    q.outlineColour = kWhite;
    c.text("?", b.x, b.y + b.h * 0.2, b.w, b.h * 0.7, q);
}

}  // namespace

// Cases count from 1 and the places repeat after six: 6 is the station, 7 the toy shop again. n
// must be at least 1, since 0 would give the index -1. The office belongs to no case.
Place placeOfCase(int n) {
    static const Place places[] = {Place::ToyShop, Place::Farm,    Place::HenYard,
                                   Place::Room,    Place::Harbour, Place::Station};
    return places[(n - 1) % 6];
}

void drawCloud(const Canvas& c, double cx, double cy, double size) {
    // Each row holds a puff's offset and radius as shares of size. The cloud reaches from 0.8 size
    // left of cx to 0.76 right of it, so it is about one and a half times as wide as size says.
    const double puffs[5][3] = {{-0.5, 0.1, 0.3},
                                {-0.18, -0.12, 0.38},
                                {0.2, -0.05, 0.34},
                                {0.5, 0.12, 0.26},
                                {0, 0.15, 0.3}};
    for (auto& p : puffs)
        c.ellipse(cx + p[0] * size, cy + p[1] * size, p[2] * size, p[2] * size * 0.85);
    // One fill for all puffs: filled one by one, the slightly clear white would show where they
    // overlap.
    c.fillWith(kWhite.withAlpha(0.92));
}

// groundY is the foot of the trunk. The crown's centre is 0.72 size up and its upright radius
// 0.34, so the tree is 1.06 times as tall as size, and the crown is painted over the top of the
// trunk.
void drawTree(const Canvas& c, double x, double groundY, double size, const Rgba& leaves) {
    c.roundedRect(x - size * 0.09, groundY - size * 0.55, size * 0.18, size * 0.55, 6);
    outlined(c, kBrown, 3);
    c.ellipse(x, groundY - size * 0.72, size * 0.38, size * 0.34);
    outlined(c, leaves, 3);
    c.ellipse(x - size * 0.12, groundY - size * 0.8, size * 0.1, size * 0.08);
    c.fillWith(kWhite.withAlpha(0.3));
}

void drawPlace(const Canvas& c, Place place, Box a, View view) {
    const bool secondView = view == View::Action;
    cairo_t* cr = c.cr();
    Saved saved(c);
    // cairo_clip can only narrow the clip, so the state saved just before is what gives the rest
    // of the canvas back afterwards. The clip lets boards, pickets and tall trees below run over
    // the edge of the area.
    cairo_rectangle(cr, a.x, a.y, a.w, a.h);
    cairo_clip(cr);
    const PlaceLook& look = lookOf(place);
    // The line between wall or sky and ground, from which many of the things below are placed. In
    // an area 640 high at y 0 the toy shop's floor starts at 448, or at 320 in the second view.
    double gy = a.y + a.h * (secondView ? look.secondHorizon : look.horizon);
    cairo_rectangle(cr, a.x, a.y, a.w, gy - a.y);
    c.verticalGradient(a.y, gy - a.y, look.skyTop, look.skyBottom);
    if (look.indoor) {
        // wallpaper dots
        for (double y = a.y + 30; y < gy; y += 60)
            for (double x = a.x + 30 + (int((y - a.y) / 60) % 2) * 30; x < a.right(); x += 60) {
                // Every second row is shifted by 30. Rows lie 60 apart from y 30 on, so the row at
                // 30 gives int(30 / 60) = 0 and the one at 90 gives int(90 / 60) = 1. Dots that
                // reach below gy are covered by the floor painted next.
                c.ellipse(x, y, 5, 5);
                c.fillWith(kWhite.withAlpha(0.35));
            }
        cairo_rectangle(cr, a.x, gy, a.w, a.bottom() - gy);
        c.fillWith(look.ground);
        for (double x = a.x; x < a.right(); x += 90) {
            cairo_move_to(cr, x, gy);
            cairo_line_to(cr, x - 40, a.bottom());
        }
        c.strokeWith(kInk.withAlpha(0.15), 3);
        cairo_rectangle(cr, a.x, gy - 10, a.w, 12);
        c.fillWith(kInk.withAlpha(0.25));
    } else {
        // The bare backdrop gets no sun or clouds, so that callers can place their own, as the hen
        // yard and cases 3 and 6 do.
        if (view != View::Backdrop) {
            // the sun and the small cloud change places where the corner is taken
            const bool cornerFree = view == View::CornerFree;
            const double sunX = cornerFree ? 0.58 : 0.86, cloudX = cornerFree ? 0.86 : 0.58;
            sun(c, a.x + a.w * sunX, a.y + a.h * 0.15, a.h * 0.07);
            drawCloud(c, a.x + a.w * 0.2, a.y + a.h * 0.14, a.h * 0.2);
            drawCloud(c, a.x + a.w * cloudX, a.y + a.h * 0.1, a.h * 0.15);
        }
        if (place == Place::Harbour) {
            // Each band of water fills everything down to the bottom, so the far one must come
            // first and the nearer ones, starting 0.12 and 0.26 of the height lower and with
            // higher waves, are laid over it.
            waves(c, a, gy, look.ground, 8);
            waves(c, a, gy + a.h * 0.12, look.ground.mix(kBlue, 0.4), 10);
            waves(c, a, gy + a.h * 0.26, look.ground.mix(kInk, 0.15), 12);
        } else {
            hills(c, a, gy - a.h * 0.02, look.ground.mix(kWhite, 0.25));
            cairo_rectangle(cr, a.x, gy, a.w, a.bottom() - gy);
            c.fillWith(look.ground);
        }
    }
    if (view == View::Backdrop) return;
    // 1 in an area 640 high. Only the office uses it, for the lines and pins of its map that must
    // grow with the picture.
    double s = a.h / 640.0;
    switch (place) {
        case Place::Office: {
            window(c, a.x + a.w * 0.06, a.y + a.h * 0.12, a.w * 0.18, a.h * 0.3);
            // the town map with the cases pinned on it, joined by red string
            Box map{int(a.x + a.w * 0.7), int(a.y + a.h * 0.08), int(a.w * 0.25), int(a.h * 0.32)};
            c.roundedRect(map.x, map.y, map.w, map.h, 8);
            outlined(c, hex(0xe9f4d8));
            cairo_move_to(cr, map.x, map.y + map.h * 0.6);
            cairo_line_to(cr, map.right(), map.y + map.h * 0.45);
            cairo_move_to(cr, map.x + map.w * 0.4, map.y);
            cairo_line_to(cr, map.x + map.w * 0.5, map.bottom());
            c.strokeWith(kWhite, 7 * s);
            c.ellipse(map.x + map.w * 0.75, map.y + map.h * 0.78, map.w * 0.16, map.h * 0.12);
            c.fillWith(kSky);
            const double pins[4][2] = {{0.2, 0.25}, {0.7, 0.2}, {0.3, 0.8}, {0.8, 0.62}};
            // The string follows the pins in the order of the table and is painted first, so the
            // pins sit on its corners. The loop's first line ends where it starts and adds nothing
            // to see.
            cairo_move_to(cr, map.x + map.w * pins[0][0], map.y + map.h * pins[0][1]);
            for (auto& p : pins) cairo_line_to(cr, map.x + map.w * p[0], map.y + map.h * p[1]);
            c.strokeWith(kRed, 2.5 * s);
            for (int i = 0; i < 4; ++i) {
                c.ellipse(map.x + map.w * pins[i][0], map.y + map.h * pins[i][1], 7 * s, 7 * s);
                outlined(c, i % 2 ? kRed : kBlue, 2);
            }
            // a bookcase in the corner and a plant by the window
            Box shelfBox{int(a.x + a.w * 0.83), int(gy - a.h * 0.3), int(a.w * 0.14),
                         int(a.h * 0.36)};
            c.roundedRect(shelfBox.x, shelfBox.y, shelfBox.w, shelfBox.h, 6);
            outlined(c, kBrown);
            for (int row = 0; row < 3; ++row) {
                double y = shelfBox.y + shelfBox.h * (0.08 + row * 0.3);
                for (int b = 0; b < 4; ++b) {
                    const Rgba cols[] = {kRed, kBlue, kGreen, kYellow};
                    c.roundedRect(shelfBox.x + shelfBox.w * (0.1 + b * 0.2), y, shelfBox.w * 0.16,
                                  shelfBox.h * 0.22, 2);
                    outlined(c, cols[(b + row) % 4], 2);
                }
            }
            c.roundedRect(a.x + a.w * 0.04, gy + a.h * 0.02, a.w * 0.1, a.h * 0.1, 8);
            outlined(c, kOrange);
            for (int l = -2; l <= 2; ++l) {
                c.ellipse(a.x + a.w * (0.09 + l * 0.02),
                          gy - a.h * (0.04 + 0.02 * (2 - std::abs(l))), a.w * 0.02, a.h * 0.06);
                outlined(c, kGreen, 2);
            }
            break;
        }
        case Place::ToyShop:
            if (secondView) {
                // the workshop: the big robot at the back, making little robots
                // (the level's hearts sit top left, so the left wall stays low and plain)
                for (int i = 0; i < 2; ++i) {
                    double y = a.y + a.h * (0.18 + i * 0.16);
                    shelf(c, a.x + a.w * 0.4, y, a.w * 0.3);
                    const Prop parts[] = {Prop::Gear, Prop::Battery, Prop::Bulb, Prop::Spanner};
                    // The box ends at y, so the part stands on the shelf. Each shelf takes three
                    // of the four parts, the lower one starting one later: gear, battery, bulb,
                    // then battery, bulb, spanner.
                    for (int k = 0; k < 3; ++k) {
                        int sz = int(a.h * 0.09);
                        drawProp(c, parts[(i + k) % 4],
                                 {int(a.x + a.w * (0.42 + k * 0.09)), int(y - sz), sz, sz},
                                 PropStyle::Colour);
                    }
                }
                // The robot stands a little way onto the floor: in an area 640 high it is 268 tall
                // and its box ends about 11 below gy. This branch leaves the case early, so the
                // shop's own shelves are not drawn in it.
                int rh = int(a.h * 0.42);
                drawRobot(c, {int(a.x + a.w * 0.79), int(gy - rh * 0.96), int(rh * 0.83), rh},
                          RobotState::Broken);
                window(c, a.x + a.w * 0.06, a.y + a.h * 0.24, a.w * 0.16, a.h * 0.22);
                break;
            }
            for (int i = 0; i < 2; ++i) {
                double y = a.y + a.h * (0.25 + i * 0.2);
                shelf(c, a.x + a.w * 0.05, y, a.w * 0.3);
                shelf(c, a.x + a.w * 0.65, y, a.w * 0.3);
                const Prop toys[] = {Prop::Ball, Prop::Teddy, Prop::Gear, Prop::Book};
                // The right shelf starts one toy further on than the left, so the two do not show
                // the same three: ball, teddy, gear against teddy, gear, book on the upper row.
                for (int k = 0; k < 3; ++k) {
                    int sz = int(a.h * 0.1);
                    drawProp(c, toys[(i + k) % 4],
                             {int(a.x + a.w * (0.07 + k * 0.09)), int(y - sz), sz, sz},
                             PropStyle::Colour);
                    drawProp(c, toys[(i + k + 1) % 4],
                             {int(a.x + a.w * (0.67 + k * 0.09)), int(y - sz), sz, sz},
                             PropStyle::Colour);
                }
            }
            break;
        case Place::Farm:
            barn(c, a.x + a.w * 0.08, gy - a.h * 0.2, a.w * 0.18);
            if (secondView) {  // the hill road, with Pig's red car far along it
                int cw = int(a.w * 0.12);
                drawCar(c, {int(a.x + a.w * 0.47), int(gy - cw * 0.45), cw, int(cw * 0.6)}, kRed);
            }
            drawTree(c, a.x + a.w * 0.8, gy + a.h * 0.02, a.h * 0.35, kGreen.mix(kInk, 0.1));
            cairo_move_to(cr, a.x + a.w * 0.45, gy);
            cairo_line_to(cr, a.x + a.w * 0.55, gy);
            cairo_line_to(cr, a.x + a.w * 0.75, a.bottom());
            cairo_line_to(cr, a.x + a.w * 0.25, a.bottom());
            cairo_close_path(cr);
            c.fillWith(hex(0xd9c19a));
            break;
        case Place::HenYard:
            henHouse(c, a.x + a.w * 0.1, gy - a.h * 0.22, a.w * 0.22);
            // In the second view the tree is 0.75 of the height in size, so its top would lie
            // about a tenth above the picture; the clip cuts the crown off there.
            drawTree(c, a.x + a.w * 0.78, gy + a.h * 0.04, a.h * (secondView ? 0.75 : 0.45),
                     kGreen);
            for (double x = a.x; x < a.right(); x += 40) {
                cairo_rectangle(cr, x, gy - a.h * 0.06, 12, a.h * 0.1);
            }
            outlined(c, kCream, 2.5);
            break;
        case Place::Room:
            window(c, a.x + a.w * 0.7, a.y + a.h * 0.12, a.w * 0.2, a.h * 0.3);
            if (secondView) {  // ready for Rhino's party: balloons tied to a present on the floor,
                               // between the speakers and under the bubbles
                const double knotX = a.x + a.w * 0.52, knotY = gy + a.h * 0.06;
                for (int i = 0; i < 3; ++i) {
                    double bx = a.x + a.w * (0.45 + i * 0.07),
                           by = a.y + a.h * (0.44 + (i % 2) * 0.06);
                    // Each string starts at the lower tip of its balloon and is painted before it.
                    // They all end at the knot on top of the present, which is drawn after the
                    // loop and covers the ends.
                    cairo_move_to(cr, bx, by + a.h * 0.07);
                    cairo_line_to(cr, knotX, knotY);
                    c.strokeWith(kInk, 2);
                    c.ellipse(bx, by, a.w * 0.03, a.h * 0.07);
                    outlined(c, i == 0 ? kRed : i == 1 ? kYellow : kTeal, 3);
                }
                c.roundedRect(knotX - a.w * 0.035, knotY, a.w * 0.07, a.h * 0.08, 6);
                outlined(c, kPink, 3);
                cairo_rectangle(cr, knotX - a.w * 0.007, knotY, a.w * 0.014, a.h * 0.08);
                c.fillWith(kYellow);
            }
            c.roundedRect(a.x + a.w * 0.05, gy - a.h * 0.16, a.w * 0.3, a.h * 0.18, 20);
            outlined(c, kPurple);
            c.roundedRect(a.x + a.w * 0.03, gy - a.h * 0.22, a.w * 0.06, a.h * 0.24, 12);
            outlined(c, kPurple);
            c.roundedRect(a.x + a.w * 0.31, gy - a.h * 0.22, a.w * 0.06, a.h * 0.24, 12);
            outlined(c, kPurple);
            break;
        case Place::Harbour:
            lighthouse(c, a.x + a.w * 0.12, gy + a.h * 0.02, a.h * 0.3);
            if (secondView) {
                int bw = int(a.w * 0.22);
                drawBoat(c, {int(a.x + a.w * 0.55), int(gy - bw * 0.4), bw, int(bw * 0.65)});
            }
            break;
        case Place::Station:
            stationHouse(c, a.x + a.w * 0.08, gy, a.w * 0.3);
            // The rails lie at a fixed 0.86 of the height, not at gy, and the train below is
            // placed by the same number. With a train 270 wide, its box is 216 high and ends about
            // 13 below the top of the rails, so it stands on them.
            rails(c, a, a.y + a.h * 0.86);
            if (secondView) {  // the train between the speakers, where nobody stands in front of it
                int tw = int(a.w * 0.27);
                drawTrain(c, {int(a.x + a.w * 0.4), int(a.y + a.h * 0.86 - tw * 0.75), tw,
                              int(tw * 0.8)});
            }
            break;
    }
}

void drawConversationPlace(const Canvas& c, int caseNumber, bool levelC, Box a) {
    const Place place = placeOfCase(caseNumber);
    cairo_t* cr = c.cr();
    // The hen yard looks the same whatever levelC says, since this branch returns before it is
    // read.
    if (place == Place::HenYard) {
        // The tree stands at the right, its crown above the hero and clear of the bubbles that
        // point at the speakers on the left; the hen house and the fence stay low.
        drawPlace(c, place, a, View::Backdrop);
        // 0.66 is the hen yard's horizon in lookOf; if one changes, the other has to follow, or
        // the house, tree and fence leave the ground line.
        const double gy = a.y + a.h * 0.66;
        sun(c, a.x + a.w * 0.1, a.y + a.h * 0.45, a.h * 0.05);
        henHouse(c, a.x + a.w * 0.36, gy - a.h * 0.16, a.w * 0.16);
        drawTree(c, a.x + a.w * 0.86, gy + a.h * 0.02, a.h * 0.55, kGreen);
        for (double x = a.x; x < a.right(); x += 40)
            cairo_rectangle(cr, x, gy - a.h * 0.06, 12, a.h * 0.1);
        outlined(c, kCream, 2.5);
        return;
    }
    drawPlace(c, place, a, levelC ? View::Action : View::Usual);
    if (place == Place::Harbour) {
        // a sandy beach in front, where the cast stands, and a rock the lighthouse stands on
        cairo_new_sub_path(cr);  // the rock rises from the water, flat where the sea meets it
        // A half circle of radius 1 is stretched into the rock's shape. The scale is undone before
        // the outline is drawn, or the line would be stretched too; the path itself survives
        // cairo_restore. The rock reaches from 0.55 to 0.6 of the height, so it covers the foot of
        // the lighthouse at 0.57.
        cairo_save(cr);
        cairo_translate(cr, a.x + a.w * 0.12, a.y + a.h * 0.6);
        cairo_scale(cr, a.w * 0.065, a.h * 0.05);
        cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
        cairo_restore(cr);
        cairo_close_path(cr);
        outlined(c, kGrey.mix(kInk, 0.2), 3);
        cairo_move_to(cr, a.x, a.bottom());
        cairo_line_to(cr, a.x, a.y + a.h * 0.84);
        cairo_curve_to(cr, a.x + a.w * 0.3, a.y + a.h * 0.78, a.x + a.w * 0.7, a.y + a.h * 0.8,
                       a.right(), a.y + a.h * 0.76);
        cairo_line_to(cr, a.right(), a.bottom());
        cairo_close_path(cr);
        outlined(c, hex(0xf3d9a0), 3);
        for (int i = 0; i < 14; ++i) {
            c.ellipse(a.x + a.w * (0.05 + i * 0.07), a.y + a.h * (0.9 + (i % 3) * 0.03), 3, 2);
            c.fillWith(kBrown.withAlpha(0.35));
        }
    }
}

void drawCaseStory(const Canvas& c, int n, Box a) {
    // Each picture brings its own things onto a bare backdrop and puts a different one into every
    // piece its puzzle cuts (a grid of thirds, of quarters in case 4; the rotation pieces of cases
    // 2 and 5 lie on a checkerboard with centres at x 0.2 to 0.8 and y 0.22, 0.5, 0.78), so that
    // no two pieces look alike and every turned piece shows its turn.
    drawPlace(c, placeOfCase(n), a, View::Backdrop);
    // 1 for an area of 876 by 484, and used for sizes that are not shares of the area, such as the
    // height of the characters. The height decides unless the area is narrow: at 438 by 484 it is
    // min(1, 0.65) = 0.65, which keeps the figures from filling the width.
    double s = std::min(a.h / 484.0, a.w / 876.0 * 1.3);
    auto box = [&](double fx, double fy, double fw, double fh) {
        return Box{int(a.x + a.w * fx), int(a.y + a.h * fy), int(a.w * fw), int(a.h * fh)};
    };
    auto prop = [&](Prop p, double fx, double fy, double fw, double fh) {
        drawProp(c, p, box(fx, fy, fw, fh), PropStyle::Colour);
    };
    auto who = [&](Species sp, double fx, double fy, double height, int facing) {
        drawCharacter(c, sp, a.x + a.w * fx, a.y + a.h * fy, height * s, facing);
    };
    auto at = [&](double fx, double fy) { return std::pair{a.x + a.w * fx, a.y + a.h * fy}; };
    // A case number beyond 6 matches nothing here and leaves the bare backdrop of its place.
    switch (n) {
        case 1: {  // the big robot, broken, in the toy shop; Duck took the photo
            shelf(c, a.x + a.w * 0.03, a.y + a.h * 0.24, a.w * 0.27);
            // Shelves come before what stands on them, and the boxes end at the shelf's edge: 0.10
            // + 0.14 = 0.24. The book and the gear do the same at 0.56 on the other side.
            prop(Prop::Ball, 0.06, 0.1, 0.08, 0.14);
            prop(Prop::Teddy, 0.17, 0.1, 0.08, 0.14);
            window(c, a.x + a.w * 0.42, a.y + a.h * 0.04, a.w * 0.16, a.h * 0.24);
            prop(Prop::Clock, 0.78, 0.05, 0.1, 0.22);
            drawRobot(c, box(0.38, 0.36, 0.24, 0.6), RobotState::Broken);
            who(Species::Duck, 0.16, 0.95, 230, 1);
            shelf(c, a.x + a.w * 0.7, a.y + a.h * 0.56, a.w * 0.27);
            prop(Prop::Book, 0.73, 0.44, 0.09, 0.12);
            prop(Prop::Gear, 0.85, 0.42, 0.08, 0.14);
            prop(Prop::Ball, 0.78, 0.8, 0.1, 0.16);
            prop(Prop::Screw, 0.9, 0.84, 0.04, 0.12);
            prop(Prop::Cheese, 0.27, 0.84, 0.06, 0.1);
            break;
        }
        case 2: {  // Pig's farm map: the place where his car stood is empty
            paperMap(c, a, kGreen.mix(kCream, 0.55));
            const std::pair<double, double> road[] = {
                {0.02, 0.36}, {0.35, 0.5}, {0.65, 0.5}, {0.98, 0.64}};
            mapPath(c, a, road, kBrown.mix(kCream, 0.3));
            c.ellipse(a.x + a.w * 0.5, a.y + a.h * 0.5, a.w * 0.06, a.h * 0.06);  // the pond
            outlined(c, kSky, 3);
            barn(c, a.x + a.w * 0.15, a.y + a.h * 0.26, a.w * 0.1);
            // the tree's crown stays inside its turning piece
            drawTree(c, a.x + a.w * 0.5, a.y + a.h * 0.33, a.h * 0.2, kGreen);
            for (int i = 0; i < 3; ++i) {
                c.ellipse(a.x + a.w * (0.48 + 0.02 * i), a.y + a.h * (0.17 + 0.03 * (i % 2)), 5 * s,
                          5 * s);
                outlined(c, kRed, 2);
            }
            compass(c, a.x + a.w * 0.8, a.y + a.h * 0.22, a.h * 0.1);
            drawCharacter(c, Species::Pig, a.x + a.w * 0.35, a.y + a.h * 0.61, 110 * s, 1,
                          Mood::Sad);
            // Centred on the turning piece at x 0.65, y 0.5, as Pig is placed at x 0.35 for the
            // one to the left. The three props below sit on the bottom row in the same way: the
            // cone's box has its middle at 0.16 + 0.04 = 0.2 and 0.69 + 0.09 = 0.78.
            emptyParkingPlace(c, box(0.6, 0.43, 0.1, 0.14));
            prop(Prop::Cone, 0.16, 0.69, 0.08, 0.18);
            prop(Prop::Basket, 0.45, 0.69, 0.1, 0.18);
            prop(Prop::FuelCan, 0.76, 0.69, 0.08, 0.18);
            break;
        }
        case 3: {  // the hen, sad by her empty basket; an orange tail hangs from the tree
            auto [sx, sy] = at(0.17, 0.15);
            sun(c, sx, sy, a.h * 0.08);
            drawCloud(c, a.x + a.w * 0.5, a.y + a.h * 0.14, a.h * 0.2);
            drawTree(c, a.x + a.w * 0.83, a.y + a.h * 0.62, a.h * 0.62, kGreen);
            henHouse(c, a.x + a.w * 0.06, a.y + a.h * 0.48, a.w * 0.22);
            drawProp(c, Prop::Basket, box(0.38, 0.46, 0.26, 0.2), PropStyle::Colour);  // empty
            // The tail is one curve stroked twice, 22 wide in ink and then 15 wide in orange,
            // which leaves an ink edge of 3.5 on both sides, all times s. It comes after the tree
            // so that it hangs in front of it.
            for (int pass = 0; pass < 2; ++pass) {
                cairo_move_to(c.cr(), a.x + a.w * 0.9, a.y + a.h * 0.36);
                cairo_curve_to(c.cr(), a.x + a.w * 0.94, a.y + a.h * 0.46, a.x + a.w * 0.88,
                               a.y + a.h * 0.52, a.x + a.w * 0.92, a.y + a.h * 0.6);
                c.strokeWith(pass ? kOrange : kInk, (pass ? 15 : 22) * s);
            }
            prop(Prop::Sunflower, 0.06, 0.7, 0.12, 0.28);
            prop(Prop::Bucket, 0.18, 0.8, 0.1, 0.16);
            drawCharacter(c, Species::Hen, a.x + a.w * 0.5, a.y + a.h * 0.97, 200 * s, 1,
                          Mood::Sad);
            break;
        }
        case 4:  // Rhino's room with paint bombs about; what stands on the wall stands on shelves
            shelf(c, a.x + a.w * 0.03, a.y + a.h * 0.22, a.w * 0.67);
            // The boxes end at 0.23, slightly below the shelf's edge at 0.22, because these props
            // do not reach the bottom of their square; with the box at the edge they would float.
            prop(Prop::Vase, 0.06, 0.03, 0.12, 0.2);
            prop(Prop::PaintBomb, 0.32, 0.08, 0.08, 0.15);
            prop(Prop::Clock, 0.55, 0.03, 0.12, 0.2);
            window(c, a.x + a.w * 0.77, a.y + a.h * 0.08, a.w * 0.18, a.h * 0.34);
            shelf(c, a.x + a.w * 0.03, a.y + a.h * 0.46, a.w * 0.4);
            prop(Prop::Book, 0.06, 0.34, 0.12, 0.13);
            prop(Prop::Flag, 0.3, 0.28, 0.1, 0.2);
            who(Species::Rhino, 0.53, 0.97, 290, -1);
            c.roundedRect(a.x + a.w * 0.03, a.y + a.h * 0.58, a.w * 0.36, a.h * 0.16, 16 * s);
            outlined(c, kPurple);
            prop(Prop::Teddy, 0.28, 0.5, 0.08, 0.14);
            prop(Prop::Lamp, 0.76, 0.52, 0.12, 0.22);
            prop(Prop::PaintBomb, 0.05, 0.78, 0.1, 0.18);
            prop(Prop::Basket, 0.3, 0.8, 0.12, 0.17);
            prop(Prop::Ball, 0.82, 0.8, 0.1, 0.17);
            break;
        case 5: {  // the sea map: Fox's boat, the paint bombs, and the safe way home
            paperMap(c, a, kSky.mix(kBlue, 0.2));
            // islands, each whole inside its turning piece
            for (auto [fx, fy] : {std::pair{0.2, 0.26}, {0.5, 0.26}, {0.8, 0.82}}) {
                c.ellipse(a.x + a.w * fx, a.y + a.h * fy, a.w * 0.058, a.h * 0.055);
                outlined(c, hex(0xf3d9a0), 3);
            }
            const std::pair<double, double> route[] = {
                {0.35, 0.5}, {0.5, 0.62}, {0.35, 0.72}, {0.2, 0.32}};
            // The way leads from the boat at 0.35, 0.5 round to the foot of the lighthouse and
            // keeps left of the paint bomb at 0.65. It comes after the islands, to cross them, and
            // before the boat, which covers its start.
            mapPath(c, a, route, kRed);
            lighthouse(c, a.x + a.w * 0.2, a.y + a.h * 0.3, a.h * 0.16);
            prop(Prop::Flag, 0.46, 0.07, 0.08, 0.2);
            compass(c, a.x + a.w * 0.8, a.y + a.h * 0.22, a.h * 0.1);
            drawBoat(c, box(0.3, 0.43, 0.1, 0.14));
            prop(Prop::PaintBomb, 0.61, 0.42, 0.08, 0.16);
            prop(Prop::Anchor, 0.16, 0.69, 0.08, 0.18);
            prop(Prop::Bottle, 0.46, 0.69, 0.08, 0.18);
            prop(Prop::Shell, 0.76, 0.7, 0.08, 0.16);
            break;
        }
        case 6: {  // Bear's train with its sweets, and a paint rocket flying in
            auto [sx, sy] = at(0.5, 0.14);
            sun(c, sx, sy, a.h * 0.08);
            drawCloud(c, a.x + a.w * 0.16, a.y + a.h * 0.16, a.h * 0.2);
            drawRocket(c, box(0.7, 0.12, 0.26, 0.12));
            // The rails come before the train, whose box ends at 0.88, just below their upper edge
            // at 0.86, so its lowest part lies over them.
            rails(c, a, a.y + a.h * 0.86);
            drawTrain(c, box(0.04, 0.3, 0.6, 0.58));
            drawTree(c, a.x + a.w * 0.86, a.y + a.h * 0.62, a.h * 0.26, kGreen);
            prop(Prop::Suitcase, 0.68, 0.57, 0.1, 0.12);  // on the platform, by the rails
            prop(Prop::Lantern, 0.05, 0.76, 0.06, 0.12);
            break;
        }
    }
}

}  // namespace assetgen
