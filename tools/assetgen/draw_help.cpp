/*
 * Paints one help picture in layers: a dotted background, a title, a demonstration box on the
 * left, a goal panel on the right and a line of instructions below. The table in pageOf gives, for
 * each HelpKind, the title, the function that acts out the level, the goal words and the function
 * that draws the goal. Demonstration functions work in kPanel coordinates, and drawHelp shrinks
 * and clips them into kDemo. Goal functions get no such transform and place themselves inside
 * goalArt(). Later drawing covers earlier drawing throughout, so the order of calls decides what
 * lies on top.
 */
#include "draw_help.h"

#include <cmath>
#include <functional>
#include <vector>

#include "draw_controls.h"
#include "draw_props.h"
#include "draw_scenes.h"
#include "draw_vehicles.h"
#include "palette.h"

namespace assetgen {

using namespace palette;

namespace {

// The demonstration panel where each help picture acts out its level.
constexpr Box kPanel{120, 150, 720, 360};
// Where the demonstration is drawn, left of the goal.
constexpr Box kDemo{40, 150, 612, 360};

// Both control points of the curve sit at (mx, my), so a curved arrow bows upwards and a straight
// one has them on the line itself. The head's tip lies 22 beyond (x2, y2), so callers should end
// the arrow a little short of what it points at.
void arrow(const Canvas& c, double x1, double y1, double x2, double y2, bool curved = true) {
    cairo_t* cr = c.cr();
    double mx = (x1 + x2) / 2, my = (y1 + y2) / 2 - (curved ? 60 : 0);
    cairo_move_to(cr, x1, y1);
    cairo_curve_to(cr, mx, my, mx, my, x2, y2);
    cairo_set_line_width(cr, 14);
    c.setColour(kInk);
    // The path is kept for a second, narrower stroke: 8 of orange over 14 of ink leaves an outline
    // 3 wide on each side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 8);
    c.setColour(kOrange);
    cairo_stroke(cr);
    // A curve arrives along the line from its last control point to its end, so the head turns by
    // that angle and not by the straight line from start to end.
    double a = std::atan2(y2 - my, x2 - mx);
    cairo_move_to(cr, x2 + 22 * std::cos(a), y2 + 22 * std::sin(a));
    cairo_line_to(cr, x2 + 22 * std::cos(a + 2.3), y2 + 22 * std::sin(a + 2.3));
    cairo_line_to(cr, x2 + 22 * std::cos(a - 2.3), y2 + 22 * std::sin(a - 2.3));
    cairo_close_path(cr);
    c.fillPreserve(kOrange);
    c.strokeWith(kInk, 4);
}

// The outer ring is fainter: radius 16 has alpha 0.7 and radius 32 has alpha 0.4.
void tapRings(const Canvas& c, double x, double y) {
    for (int i = 1; i <= 2; ++i) {
        c.ellipse(x, y, 16.0 * i, 16.0 * i);
        c.strokeWith(kYellow.withAlpha(1.0 - 0.3 * i), 5);
    }
}

// A hand tapping at (x, y): rings where the finger lands.
void tap(const Canvas& c, double x, double y) {
    // The rings come first so that the hand lies over them.
    tapRings(c, x, y);
    drawHand(c, x, y + 4, 110);
}

// The digits scale with the tile's height, so a tile 120 high gets text of size 60.
void tile(const Canvas& c, double x, double y, double w, double h, int number, const Rgba& col) {
    c.roundedRect(x, y, w, h, 10);
    c.fillPreserve(col);
    c.strokeWith(kInk, 4);
    TextStyle s;
    s.size = h * 0.5;
    s.colour = kWhite;
    s.outline = 4;
    s.outlineColour = kInk;
    c.text(std::to_string(number), x, y, w, h, s);
}

// The cells read 1 5 3 over 4 2 6, so only 5 and 2 are out of place, one above the other in the
// middle column. Colour goes with the number and not with the cell: 5 is purple wherever it lies.
// The numbers must stay within 1 to 6 to index cols.
void swapScene(const Canvas& c) {
    const Rgba cols[] = {kRed, kBlue, kGreen, kYellow, kPurple, kTeal};
    for (int i = 0; i < 6; ++i) {
        int order[] = {1, 5, 3, 4, 2, 6};
        tile(c, 180 + (i % 3) * 150, 190 + (i / 3) * 130, 140, 120, order[i], cols[order[i] - 1]);
    }
    // the first tap chose 5; the second, on 2, swaps them
    c.roundedRect(330, 190, 140, 120, 10);
    c.strokeWith(kOrange, 8);
    // The middle column spans x 330 to 470, so the two arrows run just outside it, down on the
    // right and up on the left, and leave the numbers readable.
    arrow(c, 485, 240, 485, 370, false);
    arrow(c, 315, 370, 315, 240, false);
    tap(c, 400, 390);
}

// Three pieces stand in a row and only the first is given a quarter turn. The finger and the
// turning arc both belong to that piece, centred at (250, 320).
void rotateScene(const Canvas& c) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < 3; ++i) {
        Saved s(c);
        cairo_translate(cr, 250 + i * 200, 320);
        cairo_rotate(cr, (i == 0 ? 1 : 0) * M_PI / 2);
        // things with a clear up and down, so the turned one plainly lies on its side
        const Prop pieces[] = {Prop::Lamp, Prop::Bottle, Prop::Lantern};
        // The box is centred on the origin, which the transform has moved to the piece's place, so
        // the piece turns about its own middle.
        drawProp(c, pieces[i], {-70, -70, 140, 140}, PropStyle::Icon);
    }
    // Without a new sub-path, the arc would be joined by a straight line to any current point left
    // on the path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 250, 320, 100, -2.4, -0.4);
    c.strokeWith(kOrange, 10);
    // The arc ends near (342, 281), and this short arrow puts its head there to show a clockwise
    // turn.
    arrow(c, 300, 230, 340, 270, false);
    tap(c, 250, 330);
}

// Zero marks the empty cell. The cells read 1 2 3 over 4 0 5, so sliding 5 one cell left puts the
// numbers in order, which is the move the arrow and the finger show.
void arrangeScene(const Canvas& c) {
    const Rgba cols[] = {kRed, kBlue, kGreen, kYellow, kPurple};
    int cells[] = {1, 2, 3, 4, 0, 5};
    for (int i = 0; i < 6; ++i) {
        double x = 240 + (i % 3) * 160, y = 180 + (i / 3) * 150;
        // The gap must be dealt with before tile() is reached, because a zero would index cols at
        // -1.
        if (cells[i] == 0) {
            c.roundedRect(x, y, 150, 140, 10);
            c.fillPreserve(kCream.mix(kInk, 0.1));
            c.strokeWith(kInk.withAlpha(0.5), 3);
            continue;
        }
        tile(c, x, y, 150, 140, cells[i], cols[cells[i] - 1]);
    }
    arrow(c, 620, 400, 480, 400, false);
    tap(c, 640, 400);
}

// The gear's shadow is on top and the gear is the middle one of the three choices, so the arrow
// rises from the choice to the shadow. Reordering opts means moving the arrow and the finger too.
void shadowSelectScene(const Canvas& c) {
    drawProp(c, Prop::Gear, {390, 160, 180, 150}, PropStyle::Shadow);
    const Prop opts[] = {Prop::Bulb, Prop::Gear, Prop::Magnet};
    for (int i = 0; i < 3; ++i)
        drawProp(c, opts[i], {200 + i * 200, 350, 150, 130}, PropStyle::Icon);
    arrow(c, 470, 360, 470, 300, false);
    tap(c, 475, 430);
}

// Shared by four cases, so it shows a plain park of no case's place.
void shadowClickScene(const Canvas& c) {
    drawPlace(c, Place::Farm, {150, 165, 460, 330}, View::Backdrop);
    drawTree(c, 520, 420, 160, kGreen);
    drawProp(c, Prop::Ball, {200, 340, 110, 110}, PropStyle::Shadow);
    drawProp(c, Prop::Umbrella, {400, 210, 110, 110}, PropStyle::Shadow);
    // The ball to look for lies to the right of the place, which ends at x 610, and the arrow
    // leads from it to its shadow. The umbrella's shadow has no such partner here.
    drawProp(c, Prop::Ball, {660, 250, 150, 130}, PropStyle::Icon);
    arrow(c, 660, 300, 320, 370);
    tap(c, 260, 400);
}

// A little robot grows while nobody taps it; the finger taps the little one, as the words say.
void robotScene(const Canvas& c) {
    // The scale runs 0.35, 0.55, 0.75. Taking 290 * s off 470 for the top keeps the feet near y
    // 470 while the robots grow upwards.
    for (int i = 0; i < 3; ++i) {
        double s = 0.35 + 0.2 * i;
        drawRobot(c, {int(200 + i * 200), int(470 - 290 * s), int(240 * s), int(290 * s)},
                  RobotState::Happy);
    }
    arrow(c, 260, 330, 560, 250, true);
    tap(c, 242, 420);
}

void carScene(const Canvas& c) {
    cairo_rectangle(c.cr(), kPanel.x, 440, kPanel.w, 70);
    c.fillWith(hex(0x8b8b8b));
    drawCar(c, {180, 350, 170, 100}, kBlue, Driver{Species::Hero});
    drawCrate(c, {540, 380, 60, 70});
    // The curve's highest point is near y 290, well above the crate's top at 380, so the arrow
    // reads as a jump over it.
    arrow(c, 290, 330, 660, 340, true);
    tap(c, 265, 410);
}

void eggScene(const Canvas& c) {
    // white eggs fall against a blue sky, so they stand out
    cairo_rectangle(c.cr(), kPanel.x, kPanel.y, kPanel.w, 460 - kPanel.y);
    c.verticalGradient(kPanel.y, 460 - kPanel.y, kSky.mix(kBlue, 0.2), kSky);
    cairo_rectangle(c.cr(), kPanel.x, 460, kPanel.w, 50);
    c.fillWith(kGreen);
    // Each egg is 200 further right and 70 lower than the one before, with its arrow starting 16
    // below it. The finger is on the middle egg, whose centre is (460, 302).
    for (int i = 0; i < 3; ++i) {
        drawProp(c, Prop::Egg, {220 + i * 200, 180 + i * 70, 80, 104}, PropStyle::Colour);
        arrow(c, 260 + i * 200, 300 + i * 70, 260 + i * 200, 350 + i * 70, false);
    }
    tap(c, 460, 300);
}

void bombScene(const Canvas& c) {
    drawPlace(c, Place::Room, {150, 165, 660, 330});
    drawProp(c, Prop::PaintBomb, {260, 380, 80, 80}, PropStyle::Colour);
    c.roundedRect(480, 420, 220, 60, 20);
    c.fillPreserve(kRed.mix(kYellow, 0.4));
    c.strokeWith(kInk, 4);
    drawProp(c, Prop::PaintBomb, {560, 340, 70, 70}, PropStyle::Colour);
    // The arrow rises from the red box to the bomb above it, while the finger goes to the other
    // bomb, which lies in the open.
    arrow(c, 590, 420, 595, 350, false);
    tap(c, 300, 430);
}

void boatScene(const Canvas& c) {
    drawPlace(c, Place::Harbour, {150, 165, 660, 330});
    // the finger taps the sea below the boat, where it is to go, clear of the bomb
    drawBoat(c, {190, 300, 150, 96});
    drawProp(c, Prop::PaintBomb, {580, 320, 70, 70}, PropStyle::Colour);
    arrow(c, 300, 392, 392, 424, false);
    tap(c, 430, 430);
}

void trainScene(const Canvas& c) {
    drawTrain(c, {160, 260, 250, 200});
    drawRocket(c, {560, 300, 140, 64});
    // The arrow comes in from the right, above the rocket, and points towards the train's side of
    // the picture.
    arrow(c, 720, 250, 600, 270, false);
    tap(c, 625, 340);
}

// The goal panel: what the level asks for, with a big tick.
constexpr Box kGoal{672, 150, 228, 360};

// The space left for art is 180 x 170 at (696, 220), below the "Goal" heading and ending at y 390,
// just above the goal words at 396.
Box goalArt() { return {kGoal.x + 24, kGoal.y + 70, kGoal.w - 48, 170}; }

// Each puzzle help page serves two cases: its goal shows both their pictures whole, one laid
// over the other like two photos, with thin lines where the puzzle's pieces meet.
void pieceLines(const Canvas& c, Box a, int columns, int rows) {
    // Only inner lines are drawn: three columns need two. Multiplying before dividing keeps the
    // rounding small, as a height of 110 in three rows gives 36 and 73, where dividing first would
    // give 36 and 72.
    cairo_t* cr = c.cr();
    for (int col = 1; col < columns; ++col) {
        cairo_move_to(cr, a.x + a.w * col / columns, a.y);
        cairo_line_to(cr, a.x + a.w * col / columns, a.bottom());
    }
    for (int row = 1; row < rows; ++row) {
        cairo_move_to(cr, a.x, a.y + a.h * row / rows);
        cairo_line_to(cr, a.right(), a.y + a.h * row / rows);
    }
    c.strokeWith(kInk.withAlpha(0.5), 1.5);
}

// Moving to the centre, turning and moving back turns the photo about its own middle, while
// everything after it can still use the plain coordinates of `a`. The white frame is drawn before
// the clip, which would otherwise cut it off; the piece lines come last so they lie on the story
// and tilt with it.
void photo(const Canvas& c, Box a, double turn, int caseNumber, int columns, int rows) {
    Saved s(c);
    cairo_translate(c.cr(), a.x + a.w / 2.0, a.y + a.h / 2.0);
    cairo_rotate(c.cr(), turn);
    cairo_translate(c.cr(), -a.x - a.w / 2.0, -a.y - a.h / 2.0);
    c.roundedRect(a.x - 6, a.y - 6, a.w + 12, a.h + 12, 8);
    c.fillPreserve(kWhite);
    c.strokeWith(kInk, 3);
    cairo_rectangle(c.cr(), a.x, a.y, a.w, a.h);
    cairo_clip(c.cr());
    drawCaseStory(c, caseNumber, a);
    pieceLines(c, a, columns, rows);
}

void solvedPicturesGoal(const Canvas& c, int firstCase, int secondCase, int columns, int rows) {
    const Box a = goalArt();
    const Box picture{a.x + 10, a.y + 26, a.w - 20, a.h - 60};
    // The second case goes down first and so lies behind, 12 to the right of the first and 28
    // lower, tilted the other way so that both can be told apart.
    photo(c, {picture.x + 8, picture.y + 22, picture.w, picture.h}, 0.1, secondCase, columns, rows);
    photo(c, {picture.x - 4, picture.y - 6, picture.w, picture.h}, -0.05, firstCase, columns, rows);
}

void propGoal(const Canvas& c, Prop prop, PropStyle style) { drawProp(c, prop, goalArt(), style); }

void swapGoal(const Canvas& c) { solvedPicturesGoal(c, 1, 4, 3, 3); }
void rotateGoal(const Canvas& c) { solvedPicturesGoal(c, 2, 5, 3, 2); }
void arrangeGoal(const Canvas& c) { solvedPicturesGoal(c, 3, 6, 3, 3); }
// Five stars for five matched shadows: no thing of any one case.
void shadowSelectGoal(const Canvas& c) {
    Box a = goalArt();
    for (int i = 0; i < 5; ++i) {
        // Three stars stand at 0.2, 0.5 and 0.8 of the width, and the two below at 0.35 and 0.65,
        // midway between those above.
        double cx = a.x + a.w * (0.2 + 0.3 * (i % 3) + (i >= 3 ? 0.15 : 0)),
               cy = a.y + a.h * (i < 3 ? 0.3 : 0.72), r = 30;
        std::vector<Point> corners;
        for (int k = 0; k < 10; ++k) {
            // Ten corners alternate between the full radius and 0.45 of it, starting straight up,
            // which gives five points.
            double t = -M_PI / 2 + k * M_PI / 5, rr = k % 2 ? r * 0.45 : r;
            corners.push_back({cx + rr * std::cos(t), cy + rr * std::sin(t)});
        }
        c.polygon(corners);
        c.fillPreserve(kYellow);
        c.strokeWith(kInk, 3);
    }
}
void shadowClickGoal(const Canvas& c) { propGoal(c, Prop::Ball, PropStyle::Found); }
void robotGoal(const Canvas& c) {
    Box a = goalArt();
    drawRobot(c, {a.x + 40, a.y, a.w - 80, a.h}, RobotState::Broken);
}
void carGoal(const Canvas& c) { propGoal(c, Prop::Flag, PropStyle::Colour); }
void eggGoal(const Canvas& c) {
    Box a = goalArt();
    // The basket comes first because the eggs, which reach 26 below its top, must lie over it.
    drawProp(c, Prop::Basket, {a.x + 20, a.y + 60, a.w - 40, a.h - 60}, PropStyle::Colour);
    for (int i = 0; i < 3; ++i)
        drawProp(c, Prop::Egg, {a.x + 40 + i * 36, a.y + 30, 44, 56}, PropStyle::Colour);
}
void bombGoal(const Canvas& c) {
    Box a = goalArt();
    // Rows of four, four and two make ten; the count must agree with the "Find all ten" on the
    // page.
    for (int i = 0; i < 10; ++i)
        drawProp(c, Prop::PaintBomb, {a.x + (i % 4) * 45, a.y + 10 + (i / 4) * 52, 46, 46},
                 PropStyle::Colour);
}
void boatGoal(const Canvas& c) {
    Box a = goalArt();
    drawBoat(c, {a.x, a.y + 40, a.w, a.h - 60});
}
void trainGoal(const Canvas& c) {
    Box a = goalArt();
    drawTrain(c, {a.x, a.y + 20, a.w, a.h - 30});
}

// The art is called after the panel is filled, or the panel would hide it. The tick is last, since
// its circle shares the top right corner with the heading's box.
void drawGoal(const Canvas& c, const char* words, const std::function<void(const Canvas&)>& art) {
    c.roundedRect(kGoal.x, kGoal.y, kGoal.w, kGoal.h, 30);
    c.fillPreserve(kCream);
    c.strokeWith(kInk, 6);
    TextStyle head;
    head.size = 40;
    head.colour = kGreen.mix(kInk, 0.3);
    c.text("Goal", kGoal.x + 10, kGoal.y + 12, kGoal.w - 20, 50, head);
    art(c);
    TextStyle s;
    s.size = 30;
    s.colour = kInk;
    c.text(words, kGoal.x + 14, kGoal.y + 246, kGoal.w - 28, 64, s);
    double cx = kGoal.right() - 34, cy = kGoal.y + 36;
    c.ellipse(cx, cy, 26, 26);
    c.fillPreserve(kGreen);
    c.strokeWith(kInk, 4);
    drawIcon(c, Icon::Yes, cx, cy, 18, kWhite);
}

// `scene` draws in kPanel coordinates, while `goalArt` draws in those of the whole picture.
struct HelpPage {
    const char* title;
    std::function<void(const Canvas&)> scene;
    const char* goal;
    std::function<void(const Canvas&)> goalArt;
};

// The kind's number is the index, so the rows must stand in the order of HelpKind, and a new kind
// needs its row at the same position. The table is built on the first call and lasts, so the
// returned reference stays valid.
const HelpPage& pageOf(HelpKind kind) {
    static const HelpPage pages[] = {
        {"Swap the pictures", swapScene, "The whole picture", swapGoal},
        {"Turn the pieces", rotateScene, "Every piece stands straight", rotateGoal},
        {"Slide the pieces", arrangeScene, "The whole picture", arrangeGoal},
        {"Match the shadow", shadowSelectScene, "Five shadows matched", shadowSelectGoal},
        {"Find the shadow", shadowClickScene, "Find them all", shadowClickGoal},
        {"Stop the robots", robotScene, "Stop every robot", robotGoal},
        {"Jump the boxes", carScene, "Drive to the end", carGoal},
        {"Catch the eggs", eggScene, "Catch all the eggs", eggGoal},
        {"Find ten bombs", bombScene, "Find all ten", bombGoal},
        {"Steer the boat", boatScene, "Sail home safely", boatGoal},
        {"Stop the rockets", trainScene, "Keep the train safe", trainGoal},
    };
    return pages[static_cast<int>(kind)];
}

}  // namespace

void drawHelp(Canvas& c, HelpKind kind) {
    const HelpPage& page = pageOf(kind);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, c.width(), c.height());
    c.verticalGradient(0, c.height(), hex(0xffe6a8), hex(0xf7c873));
    for (int i = 0; i < 14; ++i) {
        c.ellipse(40 + i * 70, 30 + (i % 3) * 14, 8, 8);
        c.fillWith(kWhite.withAlpha(0.4));
    }
    TextStyle title;
    title.size = 56;
    title.colour = kWhite;
    title.outline = 9;
    title.outlineColour = kInk;
    c.text(page.title, 40, 30, 880, 80, title);
    c.roundedRect(kDemo.x, kDemo.y, kDemo.w, kDemo.h, 30);
    c.fillPreserve(kCream);
    c.strokeWith(kInk, 6);
    {
        // the scenes are laid out for the full panel and shrunk into the demonstration box
        Saved s(c);
        // The clip is set before the scaling, so it follows the box as drawn on the canvas and
        // cuts off whatever a scene draws beyond it.
        c.roundedRect(kDemo.x, kDemo.y, kDemo.w, kDemo.h, 30);
        cairo_clip(cr);
        // The factor is 612 / 720 = 0.85, which makes the panel 306 high and leaves 27 above and
        // below it. Cairo applies the last transform first: the panel's corner goes to the origin,
        // is scaled and then moved, so (120, 150) lands on (40, 177) and (840, 510) on (652, 483).
        double k = double(kDemo.w) / kPanel.w;
        cairo_translate(cr, kDemo.x, kDemo.y + (kDemo.h - kPanel.h * k) / 2);
        cairo_scale(cr, k, k);
        cairo_translate(cr, -kPanel.x, -kPanel.y);
        page.scene(c);
    }
    // This must stay outside the block above, so that the goal is neither shrunk nor clipped.
    drawGoal(c, page.goal, page.goalArt);
    TextStyle how;
    how.size = 36;
    how.colour = kInk;
    c.text(helpInstruction(kind), 60, 520, 840, 80, how);
}

}  // namespace assetgen
