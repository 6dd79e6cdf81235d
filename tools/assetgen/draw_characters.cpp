/*
 * Draws cartoon animals from vector shapes, in a chosen mood and turned left or right. A table
 * gives a species its colours and its kinds of ears, face, hat and tail, and the methods of Figure
 * switch on those kinds. The two public drawing functions save the canvas state, move and scale
 * the canvas to the figure's own units, then call the part methods from back to front. That order
 * matters, because later shapes cover earlier ones and nothing else decides what is in front. The
 * parts share one cairo context and its current path, so a part must fill or stroke its path
 * before the next one starts.
 */
#include "draw_characters.h"

#include <cmath>
#include <map>

#include "palette.h"

namespace assetgen {

using namespace palette;

namespace {

// Pointy and Tufted share one drawing routine; Tufted ears just end 4 units lower.
enum class Ears { None, Pointy, Round, Floppy, Small, Tufted };
// The face also steers parts outside the head: Duck and Hen get orange legs and wings in place of
// arms, Pig and Bear get straps on their clothes. A new face needs its own case in head(), or it
// shows no more than a bare skull with eyes and cheeks.
enum class Face { Cat, Dog, Mole, Fox, Rat, Raccoon, Duck, Pig, Hen, Rhino, Bear };
// Some kinds are more than headwear. Scarf, Bandana and Bow sit at the neck, Deerstalker makes
// arms() add a magnifying glass, and PoliceCap makes body() add yellow buttons and a star.
enum class Hat {
    None,
    Deerstalker,
    PoliceCap,
    Glasses,
    Scarf,
    Cap,
    Bandana,
    Bow,
    Comb,
    Party,
    DriverCap
};
enum class Tail { None, Cat, Bushy, Thin, Ringed, Curly, Feathers, Stub };

// What sets one species apart from another; mood and direction are not here, since they change
// from drawing to drawing. The table in lookOf fills the fields by position, so a change in their
// order must be made there too.
struct Look {
    // Deerstalker, PoliceCap and Cap are coloured from the outfit as well, so a species with one
    // of these hats needs an outfit that is not transparent.
    Rgba fur, light, outfit;  // outfit alpha 0: no clothes, the fur shows
    Ears ears;
    Face face;
    Hat hat;
    Tail tail;
};

// The table is built on the first call and lives until the program ends, which is why a Figure can
// keep a reference to its entry. A species without an entry makes at() throw std::out_of_range.
const Look& lookOf(Species who) {
    static const std::map<Species, Look> looks = {
        {Species::Hero,
         {hex(0xf0a04b), hex(0xffe3bf), hex(0xc89a5e), Ears::Pointy, Face::Cat, Hat::Deerstalker,
          Tail::Cat}},
        {Species::Chief,
         {hex(0xd9b48a), hex(0xfff0dc), hex(0x3f6fb5), Ears::Floppy, Face::Dog, Hat::PoliceCap,
          Tail::Stub}},
        {Species::Mole,
         {hex(0x6f6470), hex(0xb7aab5), hex(0x7cc24e, 0), Ears::None, Face::Mole, Hat::Glasses,
          Tail::Stub}},
        {Species::Fox,
         {hex(0xee7a2c), hex(0xfff4e6), hex(0, 0), Ears::Pointy, Face::Fox, Hat::Scarf,
          Tail::Bushy}},
        {Species::Rat,
         {hex(0x9c9aa3), hex(0xe4dde6), hex(0xd8503f), Ears::Round, Face::Rat, Hat::Cap,
          Tail::Thin}},
        {Species::Raccoon,
         {hex(0x8f8a8c), hex(0xe9e4e0), hex(0, 0), Ears::Tufted, Face::Raccoon, Hat::Bandana,
          Tail::Ringed}},
        {Species::Duck,
         {hex(0xffd94d), hex(0xfff2a8), hex(0, 0), Ears::None, Face::Duck, Hat::Bow,
          Tail::Feathers}},
        {Species::Pig,
         {hex(0xf7a8bd), hex(0xffd3df), hex(0x4d9de0), Ears::Small, Face::Pig, Hat::None,
          Tail::Curly}},
        {Species::Hen,
         {hex(0xfffaf0), hex(0xffffff), hex(0, 0), Ears::None, Face::Hen, Hat::Comb,
          Tail::Feathers}},
        {Species::Rhino,
         {hex(0xa5afb8), hex(0xd4dbe0), hex(0, 0), Ears::Small, Face::Rhino, Hat::Party,
          Tail::Stub}},
        {Species::Bear,
         {hex(0xa86b3c), hex(0xe3b98a), hex(0x35b3a5), Ears::Round, Face::Bear, Hat::DriverCap,
          Tail::None}},
    };
    return looks.at(who);
}

// All parts are drawn in units of a 100-unit tall figure, feet at y 0 and the head centre at
// (0, -66); the caller's transform places and scales it.
struct Figure {
    // Canvas and look are held by reference, so a Figure must not outlive the canvas it draws on.
    // It is meant for use within one drawing call.
    const Canvas& c;
    cairo_t* cr;
    const Look& look;
    // Either 1 or -1, as placed() makes sure. Multiplying an x by it mirrors a part; parts that
    // are symmetrical leave it out.
    int facing;
    Mood mood;

    // Finishes the current path: the fill keeps the path so that the stroke can follow the same
    // edge. The width is in figure units and grows with the figure, so 1.6 becomes 3.2 pixels at a
    // height of 200.
    void outlined(const Rgba& fill, double width = 1.6) const {
        c.fillPreserve(fill);
        c.strokeWith(kInk, width);
    }

    // The minus before f puts the tail on the side away from the way the figure looks. It is drawn
    // before the body, which then hides its root.
    void tail() const {
        double f = facing;
        switch (look.tail) {
            case Tail::None:
                break;
            case Tail::Cat:
                cairo_move_to(cr, -f * 14, -14);
                cairo_curve_to(cr, -f * 34, -10, -f * 34, -36, -f * 26, -44);
                // The same curve is stroked twice, so the first stroke has to preserve the path.
                // Ink 6.5 wide under fur 4 wide leaves an edge of (6.5 - 4) / 2 = 1.25 on both
                // sides.
                cairo_set_line_width(cr, 6.5);
                c.setColour(kInk);
                cairo_stroke_preserve(cr);
                cairo_set_line_width(cr, 4);
                c.setColour(look.fur);
                cairo_stroke(cr);
                break;
            case Tail::Bushy:
                cairo_move_to(cr, -f * 12, -12);
                cairo_curve_to(cr, -f * 44, -6, -f * 46, -40, -f * 30, -50);
                cairo_curve_to(cr, -f * 30, -34, -f * 26, -22, -f * 12, -22);
                cairo_close_path(cr);
                outlined(look.fur);
                c.ellipse(-f * 31, -47, 5, 4);
                outlined(look.light, 1.2);
                break;
            case Tail::Thin:
                cairo_move_to(cr, -f * 12, -10);
                cairo_curve_to(cr, -f * 36, -4, -f * 30, -30, -f * 40, -34);
                cairo_set_line_width(cr, 2.2);
                c.setColour(hex(0xf2a5b0));
                cairo_stroke(cr);
                break;
            case Tail::Ringed:
                // Five overlapping ellipses climb from (16, -14) to (32, -36) on the tail's side
                // as t goes from 0 to 1. Those with odd i are dark, which gives two dark rings
                // between three light ones.
                for (int i = 0; i < 5; ++i) {
                    double t = i / 4.0;
                    c.ellipse(-f * (16 + 16 * t), -14 - 22 * t, 6.5 - t, 5.5);
                    outlined(i % 2 ? kInk.mix(look.fur, 0.3) : look.fur, 1.2);
                }
                break;
            case Tail::Curly:
                cairo_new_sub_path(cr);
                // The arc stops at 5 radians, short of the full 6.28, so the curl stays open.
                cairo_arc(cr, -f * 21, -22, 4, 0, 5);
                cairo_set_line_width(cr, 2.2);
                c.setColour(kInk);
                cairo_stroke(cr);
                break;
            case Tail::Feathers:
                // Three triangles fan out from one shared point, with tips at y -45, -38 and -31.
                // The hen has near-white fur, so her feathers take a colour of their own.
                for (int i = -1; i <= 1; ++i) {
                    cairo_move_to(cr, -f * 14, -24);
                    cairo_line_to(cr, -f * 28, -38 + i * 7);
                    cairo_line_to(cr, -f * 18, -20 + i * 3);
                    cairo_close_path(cr);
                    outlined(look.face == Face::Hen ? hex(0xc9572e) : look.fur, 1.2);
                }
                break;
            case Tail::Stub:
                c.ellipse(-f * 17, -16, 4, 3.5);
                outlined(look.fur, 1.2);
                break;
        }
    }

    // Has to run before head(), because the skull covers the bases of the ears. The loops over s =
    // -1 and 1 draw the left and the right ear from the same numbers.
    void ears() const {
        const Rgba inner = hex(0xf7b3b8);
        switch (look.ears) {
            case Ears::None:
                break;
            case Ears::Pointy:
            case Ears::Tufted:
                for (int s = -1; s <= 1; s += 2) {
                    // Kept positive and negated where it is used, since y grows downwards and the
                    // head lies at negative y. The inner triangle ends 5 units lower, at -93 for a
                    // tip of 98, so a rim of fur stays visible.
                    double tip = look.ears == Ears::Tufted ? 94 : 98;
                    cairo_move_to(cr, s * 8, -86);
                    cairo_line_to(cr, s * 21, -tip);
                    cairo_line_to(cr, s * 23, -76);
                    cairo_close_path(cr);
                    outlined(look.face == Face::Fox ? look.fur : look.fur);
                    cairo_move_to(cr, s * 12, -84);
                    cairo_line_to(cr, s * 20, -tip + 5);
                    cairo_line_to(cr, s * 21, -80);
                    cairo_close_path(cr);
                    c.fillWith(look.face == Face::Fox || look.face == Face::Raccoon
                                   ? kInk.mix(look.fur, 0.4)
                                   : inner);
                }
                break;
            case Ears::Round:
                for (int s = -1; s <= 1; s += 2) {
                    double r = look.face == Face::Rat ? 10 : 8;
                    c.ellipse(s * 19, -86, r, r);
                    outlined(look.fur);
                    c.ellipse(s * 19, -86, r * 0.6, r * 0.6);
                    c.fillWith(look.face == Face::Rat ? inner : look.light);
                }
                break;
            case Ears::Floppy:
                for (int s = -1; s <= 1; s += 2) {
                    // The ellipse is built in a turned frame around the ear's centre.
                    // cairo_restore brings back the transform but does not drop the path, so the
                    // turned shape can still be filled and stroked afterwards.
                    cairo_save(cr);
                    cairo_translate(cr, s * 22, -70);
                    cairo_rotate(cr, s * 0.25);
                    c.ellipse(0, 0, 7, 16);
                    cairo_restore(cr);
                    outlined(look.fur.mix(kInk, 0.35));
                }
                break;
            case Ears::Small:
                for (int s = -1; s <= 1; s += 2) {
                    cairo_move_to(cr, s * 10, -86);
                    cairo_line_to(cr, s * 20, -95);
                    cairo_line_to(cr, s * 21, -80);
                    cairo_close_path(cr);
                    outlined(look.fur);
                }
                break;
        }
    }

    // Legs come first so that the torso, which reaches down to y -10, covers their tops at y -16.
    // The outfit's alpha decides between a coat with buttons and bare fur with a light belly.
    void body() const {
        bool dressed = look.outfit.a > 0;
        // legs and feet
        for (int s = -1; s <= 1; s += 2) {
            c.roundedRect(s * 9 - 5, -16, 10, 14, 4);
            outlined(look.face == Face::Duck || look.face == Face::Hen ? kOrange : look.fur);
            c.ellipse(s * 10, -3, 9, 4.5);
            outlined(look.face == Face::Duck || look.face == Face::Hen ? kOrange
                     : dressed                                         ? kInk.mix(kBrown, 0.5)
                                                                       : look.fur.mix(kInk, 0.15));
        }
        // body
        cairo_move_to(cr, -13, -46);
        // The curve is pulled towards its control points without reaching them. Halfway down the
        // side x is (13 + 3 * 24 + 3 * 25 + 17) / 8, about 22, so the belly is wider than both
        // neck and hips.
        cairo_curve_to(cr, -24, -40, -25, -14, -17, -10);
        cairo_line_to(cr, 17, -10);
        cairo_curve_to(cr, 25, -14, 24, -40, 13, -46);
        cairo_close_path(cr);
        outlined(dressed ? look.outfit : look.fur);
        if (!dressed) {
            c.ellipse(0, -25, 10, 13);
            c.fillWith(look.light);
        } else {
            // buttons down the front of the coat or uniform
            for (int i = 0; i < 3; ++i) {
                c.ellipse(0, -38 + i * 9, 1.6, 1.6);
                c.fillWith(look.hat == Hat::PoliceCap ? kYellow : kInk);
            }
            if (look.hat == Hat::PoliceCap) {
                star(-9, -36, 4);
                c.fillWith(kYellow);
            }
            // The straps are picked by face, but this branch runs for dressed figures alone, so a
            // Pig or Bear without an outfit would have none.
            if (look.face == Face::Pig || look.face == Face::Bear) {  // overalls straps
                cairo_rectangle(cr, -12, -44, 4, 14);
                cairo_rectangle(cr, 8, -44, 4, 14);
                c.fillWith(look.outfit.mix(kInk, 0.3));
            }
        }
    }

    // Leaves a closed path and paints nothing; the caller must fill or outline it at once. Ten
    // points 36 degrees apart switch between r and 0.45 r, starting straight up: for r = 4 the
    // first is 4 above the centre and the next lies 1.8 from it.
    void star(double cx, double cy, double r) const {
        cairo_new_sub_path(cr);
        for (int i = 0; i < 10; ++i) {
            double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
        cairo_close_path(cr);
    }

    // Runs after body(), so the arms lie over the torso. Bare arms and wings take the colour of
    // the fur.
    void arms() const {
        Rgba sleeve = look.outfit.a > 0 ? look.outfit : look.fur;
        bool wings = look.face == Face::Duck || look.face == Face::Hen;
        for (int s = -1; s <= 1; s += 2) {
            cairo_save(cr);
            cairo_translate(cr, s * 19, -34);
            // The turn is about the shoulder, and its sign follows the side so that both lower
            // ends swing outwards. On the right an arm ends near (24, -20), and the hand at (22,
            // -24) covers that end.
            cairo_rotate(cr, s * (wings ? -0.5 : -0.35));
            c.ellipse(0, 4, wings ? 6 : 5, wings ? 12 : 11);
            cairo_restore(cr);
            outlined(sleeve);
            if (!wings) {
                c.ellipse(s * 22, -24, 4.2, 4.2);
                outlined(look.face == Face::Rat || look.face == Face::Mole ? hex(0xf2b4b8)
                                                                           : look.light);
            }
        }
        if (look.hat == Hat::Deerstalker) {  // the detective's magnifying glass
            // The handle starts at the hand on the side the figure faces. With facing 1 it runs
            // from (23, -25) to (29, -38), and the lens is centred at (33, -46). The lens is
            // filled half transparent, so whatever is behind it shows through.
            double hx = facing * 23, hy = -25;
            cairo_move_to(cr, hx, hy);
            cairo_line_to(cr, hx + facing * 6, hy - 13);
            cairo_set_line_width(cr, 3.5);
            c.setColour(kBrown.mix(kInk, 0.4));
            cairo_stroke(cr);
            c.ellipse(hx + facing * 10, hy - 21, 8, 8);
            c.fillPreserve(kSky.withAlpha(0.55));
            c.strokeWith(kInk, 2.4);
            c.ellipse(hx + facing * 8, hy - 23, 2.5, 2);
            c.fillWith(kWhite.withAlpha(0.9));
        }
    }

    // The product x * facing is negative for the eye on the side turned away: with facing 1 the
    // eye at x -9 winks and the one at 9 stays open. brows() relies on the same choice when it
    // lifts one brow.
    void eye(double x, double y, double r) const {
        if (mood == Mood::Cheeky && x * facing < 0) {  // the wink: the far eye shut
            cairo_move_to(cr, x - r, y + r * 0.1);
            cairo_curve_to(cr, x - r * 0.4, y - r * 0.7, x + r * 0.4, y - r * 0.7, x + r,
                           y + r * 0.1);
            cairo_set_line_width(cr, 1.6);
            c.setColour(kInk);
            cairo_stroke(cr);
            return;
        }
        c.ellipse(x, y, r, r * 1.2);
        outlined(kWhite, 1.2);
        // The pupil moves a quarter of the radius towards the facing side, 1.3 units for r = 5.2,
        // and this is what makes the figure look that way. The white glint goes on last, or the
        // pupil would cover it.
        c.ellipse(x + facing * r * 0.25, y + r * 0.1, r * 0.55, r * 0.7);
        c.fillWith(kInk);
        c.ellipse(x + facing * r * 0.05, y - r * 0.2, r * 0.2, r * 0.2);
        c.fillWith(kWhite);
    }

    // Six lines gathered in one path and stroked together. They fan out because the spacing grows
    // from 1.5 at the muzzle to 3.5 at the tips.
    void whiskers(double y) const {
        cairo_set_line_width(cr, 0.8);
        c.setColour(kInk);
        for (int s = -1; s <= 1; s += 2)
            for (int i = -1; i <= 1; ++i) {
                cairo_move_to(cr, s * 8, y + i * 1.5);
                cairo_line_to(cr, s * 22, y + i * 3.5);
            }
        cairo_stroke(cr);
    }

    // Draws the mouth around height y with a half width of about w. Happy, Sad and Worried just
    // build a path and share the stroke at the end; Surprised and Cheeky paint their own shapes
    // and return, so that stroke must not be reached with an empty path in mind. Rat, Duck and Hen
    // never call this, and show their mood by eyes and brows.
    void smile(double y, double w) const {
        switch (mood) {
            case Mood::Happy:
                cairo_new_sub_path(cr);
                // With y growing downwards, angles between 0 and pi trace the lower half of a
                // circle, which reads as a smile. For smile(-55, 4) the centre is at -56.6 and the
                // lowest point at -52.6.
                cairo_arc(cr, 0, y - w * 0.4, w, 0.5, M_PI - 0.5);
                break;
            case Mood::Sad:
                cairo_new_sub_path(cr);
                // The upper half of a circle centred below the mouth, so the corners turn down.
                // For smile(-55, 4) the centre is at -50.6 and the top at -54.6.
                cairo_arc(cr, 0, y + w * 1.1, w, M_PI + 0.6, 2 * M_PI - 0.6);
                break;
            case Mood::Worried:
                cairo_move_to(cr, -w, y + w * 0.2);
                cairo_curve_to(cr, -w * 0.4, y - w * 0.4, w * 0.4, y + w * 0.6, w, y);
                break;
            case Mood::Surprised:
                c.ellipse(0, y + w * 0.2, w * 0.45, w * 0.6);
                c.fillWith(kInk);
                return;
            case Mood::Cheeky:  // a grin up to one side, the tongue out at the other
                cairo_move_to(cr, -w * 1.1, y - w * 0.1);
                cairo_curve_to(cr, -w * 0.4, y + w * 0.9, w * 0.6, y + w * 0.8, w * 1.3,
                               y - w * 0.5);
                cairo_set_line_width(cr, 1.5);
                c.setColour(kInk);
                cairo_stroke(cr);
                c.ellipse(-w * 0.3, y + w * 0.75, w * 0.35, w * 0.4);
                c.fillPreserve(hex(0xf26b7a));
                c.strokeWith(kInk, 0.8);
                return;
        }
        cairo_set_line_width(cr, 1.5);
        c.setColour(kInk);
        cairo_stroke(cr);
    }

    // Brows tell the mood from afar: raised at the middle when sad or worried, high when
    // surprised; a happy face needs none. Drawn after the hat, so a brim never hides them.
    void brows() const {
        if (mood == Mood::Happy) return;
        // A brow runs from 4 to 14 units off the middle, centred over the usual eye position of 9.
        const double y = -78.5, dx = 9, half = 5;
        for (int s = -1; s <= 1; s += 2) {
            double outer = s * (dx + half), inner = s * (dx - half);
            if (mood == Mood::Cheeky) {  // one brow up, over the open eye
                // s * facing is positive on the side that eye() leaves open, so the two tests must
                // stay opposite to each other.
                const double lift = s * facing > 0 ? 3 : 0;
                cairo_move_to(cr, outer, y - lift);
                cairo_line_to(cr, inner, y - lift - 0.5);
            } else if (mood == Mood::Surprised) {
                cairo_move_to(cr, outer, y - 1);
                cairo_curve_to(cr, outer, y - 5, inner, y - 5, inner, y - 1);
            } else {
                // The inner end goes up and the outer end down: when sad the line rises from -78
                // to -82, when worried to -81, which looks a little milder.
                cairo_move_to(cr, outer, y + 0.5);
                cairo_line_to(cr, inner, y - (mood == Mood::Sad ? 3.5 : 2.5));
            }
        }
        cairo_set_line_width(cr, 1.8);
        c.setColour(kInk);
        cairo_stroke(cr);
        if (mood != Mood::Sad) return;
        // The brows have to be stroked before this path begins, or they would be filled and
        // outlined along with the tear. The drop starts just below the eye and stays on the right
        // whichever way the figure faces.
        cairo_move_to(cr, 10, -66);  // a tear under one eye
        cairo_curve_to(cr, 13, -61, 12.5, -58, 10, -58);
        cairo_curve_to(cr, 7.5, -58, 7, -61, 10, -66);
        c.fillPreserve(kSky);
        c.strokeWith(kBlue, 0.8);
    }

    // Paints the skull, then the features of the face, then eyes and cheeks on top. The mouth is
    // drawn inside the cases, since its height and width depend on the muzzle.
    void head() const {
        double f = facing;
        // head shape
        if (look.face == Face::Mole || look.face == Face::Rat) {
            c.ellipse(0, -68, 22, 20);
        } else if (look.face == Face::Rhino) {
            c.ellipse(0, -67, 24, 20);
        } else {
            c.ellipse(0, -68, 23, 21);
        }
        outlined(look.fur);
        // Defaults that a case may change, because the eyes are drawn after the switch. Mole
        // shrinks them to 2.4, and Rhino sets all three values.
        double eyeY = -72, eyeDx = 9, eyeR = 5.2;
        switch (look.face) {
            case Face::Cat:
                // tabby stripes on the forehead
                for (int i = -1; i <= 1; ++i) {
                    cairo_move_to(cr, i * 6, -88);
                    cairo_line_to(cr, i * 5, -81);
                }
                cairo_set_line_width(cr, 2.2);
                c.setColour(look.fur.mix(kInk, 0.4));
                cairo_stroke(cr);
                c.ellipse(-8, -58, 8, 6);
                c.fillWith(look.light);
                c.ellipse(8, -58, 8, 6);
                c.fillWith(look.light);
                whiskers(-58);
                cairo_move_to(cr, -2.5, -62);
                cairo_line_to(cr, 2.5, -62);
                cairo_line_to(cr, 0, -59);
                cairo_close_path(cr);
                c.fillWith(hex(0xe8677a));
                smile(-55, 4);
                break;
            case Face::Dog:
            case Face::Bear:
                c.ellipse(0, -58, 12, 9);
                outlined(look.light, 1.2);
                c.ellipse(0, -63, 4.5, 3.2);
                c.fillWith(kInk);
                smile(-54, 4);
                break;
            case Face::Mole:
                eyeR = 2.4;
                // The nose is shifted 2 units towards the facing side, which hints at a turned
                // head without a second set of shapes. Rat, Duck and Hen use the same trick.
                c.ellipse(f * 2, -60, 7, 5.5);
                outlined(hex(0xf28aa0), 1.2);
                smile(-52, 3);
                break;
            case Face::Fox:
                cairo_move_to(cr, -22, -66);
                // The light mask is one closed shape: the first two curves follow the jaw down to
                // y -52, and the next two come back along the top, where they meet above the nose.
                cairo_curve_to(cr, -14, -56, -6, -52, 0, -52);
                cairo_curve_to(cr, 6, -52, 14, -56, 22, -66);
                cairo_curve_to(cr, 12, -62, 4, -66, 0, -62);
                cairo_curve_to(cr, -4, -66, -12, -62, -22, -66);
                cairo_close_path(cr);
                c.fillWith(look.light);
                c.ellipse(0, -60, 3.8, 2.8);
                c.fillWith(kInk);
                smile(-54, 3.5);
                break;
            case Face::Rat:
                c.ellipse(f * 3, -57, 8, 6);
                c.fillWith(look.light);
                c.ellipse(f * 8, -58, 3, 2.5);
                c.fillWith(hex(0xe8677a));
                whiskers(-57);
                // Two units of tooth edge on either side of the shifted middle stand in for a
                // mouth.
                cairo_rectangle(cr, f * 2 - 2, -53, 4, 3);
                outlined(kWhite, 0.8);
                break;
            case Face::Raccoon:
                for (int s = -1; s <= 1; s += 2) {
                    // The dark patches are wider than the eyes, 9 against 5.2, and are painted
                    // before them, so a dark ring remains around the white.
                    c.ellipse(s * 9, -71, 9, 7);
                    c.fillWith(kInk.mix(look.fur, 0.2));
                }
                c.ellipse(0, -58, 10, 7);
                c.fillWith(look.light);
                c.ellipse(0, -62, 3.8, 2.8);
                c.fillWith(kInk);
                smile(-54, 3.5);
                break;
            case Face::Duck:
                c.ellipse(f * 2, -58, 12, 5.5);
                outlined(kOrange, 1.3);
                cairo_move_to(cr, f * 2 - 10, -58);
                cairo_line_to(cr, f * 2 + 10, -58);
                cairo_set_line_width(cr, 1);
                c.setColour(kInk);
                cairo_stroke(cr);
                break;
            case Face::Pig:
                c.ellipse(0, -60, 9, 6.5);
                outlined(hex(0xf48aa8), 1.3);
                c.ellipse(-3, -60, 1.6, 2.2);
                c.fillWith(kInk);
                c.ellipse(3, -60, 1.6, 2.2);
                c.fillWith(kInk);
                smile(-51, 4);
                break;
            case Face::Hen:
                // The beak is a triangle with its point at 9 on the facing side and its base at 4
                // on the other side.
                cairo_move_to(cr, f * -4, -63);
                cairo_line_to(cr, f * 9, -59);
                cairo_line_to(cr, f * -4, -55);
                cairo_close_path(cr);
                outlined(kYellow.mix(kOrange, 0.4), 1.2);
                c.ellipse(f * 1, -50, 3, 4.5);
                c.fillWith(kRed);
                break;
            case Face::Rhino:
                c.ellipse(0, -57, 15, 9);
                outlined(look.light, 1.2);
                cairo_move_to(cr, -5, -63);
                cairo_curve_to(cr, -3, -72, 0, -78, 3, -82);
                cairo_curve_to(cr, 4, -74, 6, -68, 6, -63);
                cairo_close_path(cr);
                outlined(kCream);
                c.ellipse(-5, -56, 1.5, 2);
                c.fillWith(kInk);
                c.ellipse(5, -56, 1.5, 2);
                c.fillWith(kInk);
                smile(-50, 3.5);
                // The horn fills the middle of the face, up to 6 units from the centre line. Eyes
                // at 12 with radius 4.2 begin at 7.8 and clear it; the default 9 and 5.2 would
                // begin at 3.8 and cover part of it.
                eyeY = -74;
                eyeDx = 12;
                eyeR = 4.2;
                break;
        }
        eye(-eyeDx, eyeY, eyeR);
        eye(eyeDx, eyeY, eyeR);
        // rosy cheeks for everyone
        c.ellipse(-15, -61, 3.5, 2.3);
        c.fillWith(hex(0xff7b8a, 0.45));
        c.ellipse(15, -61, 3.5, 2.3);
        c.fillWith(hex(0xff7b8a, 0.45));
    }

    // Goes after head() so that caps lie over the forehead and glasses over the eyes.
    // drawCharacterFace calls it too, so neckwear shows even when no body is drawn.
    void hat() const {
        switch (look.hat) {
            case Hat::None:
                break;
            case Hat::Deerstalker: {
                cairo_move_to(cr, -22, -80);
                // The top of the dome is lower than its control points: (-80 - 300 - 300 - 80) / 8
                // = -95. The button centred at -98 with radius 3 therefore rests right on it. The
                // other domed caps are built in the same way.
                cairo_curve_to(cr, -20, -100, 20, -100, 22, -80);
                cairo_close_path(cr);
                outlined(look.outfit.mix(kBrown, 0.4));
                // checks on the cap
                cairo_set_line_width(cr, 1);
                c.setColour(kInk.withAlpha(0.35));
                for (int i = -2; i <= 2; ++i) {
                    cairo_move_to(cr, i * 7, -96);
                    cairo_line_to(cr, i * 8, -80);
                }
                cairo_move_to(cr, -21, -87);
                cairo_line_to(cr, 21, -87);
                cairo_stroke(cr);
                // The brim spans y -83 to -75 and is painted after the checks, which end at -80,
                // so it hides their lower ends and the edge of the dome.
                c.ellipse(0, -79, 26, 4);
                outlined(look.outfit.mix(kBrown, 0.55));
                c.ellipse(0, -98, 3, 3);
                outlined(look.outfit.mix(kBrown, 0.55));
                break;
            }
            case Hat::PoliceCap:
                cairo_move_to(cr, -22, -85);
                cairo_curve_to(cr, -26, -103, 26, -103, 22, -85);
                cairo_close_path(cr);
                outlined(look.outfit);
                // Band, peak and badge follow the crown in this order, as they overlap it and one
                // another.
                cairo_rectangle(cr, -21, -89, 42, 5);
                outlined(kInk.mix(look.outfit, 0.3), 1.2);
                c.ellipse(0, -84, 15, 3);
                outlined(kInk);
                star(0, -95, 4.5);
                outlined(kYellow, 1);
                break;
            case Hat::Glasses:
                for (int s = -1; s <= 1; s += 2) {
                    // The lenses are filled at 0.3 alpha so the eyes stay visible. An eye at 9
                    // with radius 2.4 reaches 11.4, well inside a lens that ends at 14.5.
                    c.ellipse(s * 8, -71, 6.5, 6.5);
                    c.fillPreserve(kSky.withAlpha(0.3));
                    c.strokeWith(kInk, 1.8);
                }
                cairo_move_to(cr, -2, -71);
                cairo_line_to(cr, 2, -71);
                cairo_set_line_width(cr, 1.8);
                c.setColour(kInk);
                cairo_stroke(cr);
                // a miner's helmet, for a digging mole
                cairo_move_to(cr, -21, -80);
                cairo_curve_to(cr, -20, -98, 20, -98, 21, -80);
                cairo_close_path(cr);
                outlined(kYellow);
                c.ellipse(0, -90, 4, 3.5);
                outlined(kWhite, 1.2);
                break;
            case Hat::Scarf:
                c.roundedRect(-16, -50, 32, 7, 3.5);
                outlined(kGreen);
                c.roundedRect(6, -46, 7, 16, 3);
                outlined(kGreen);
                break;
            case Hat::Cap:
                cairo_move_to(cr, -19, -82);
                cairo_curve_to(cr, -18, -98, 18, -98, 19, -82);
                cairo_close_path(cr);
                outlined(look.outfit);
                // The minus puts the peak at the back of the head, so this cap is worn the wrong
                // way round; DriverCap has its peak on the facing side.
                c.ellipse(-facing * 22, -82, 11, 3.2);
                outlined(look.outfit.mix(kInk, 0.2));
                break;
            case Hat::Bandana:
                c.roundedRect(-15, -50, 30, 6, 3);
                outlined(kPurple);
                cairo_move_to(cr, -8, -46);
                cairo_line_to(cr, 0, -36);
                cairo_line_to(cr, 8, -46);
                cairo_close_path(cr);
                outlined(kPurple);
                break;
            case Hat::Bow:
                for (int s = -1; s <= 1; s += 2) {
                    cairo_move_to(cr, 0, -47);
                    cairo_line_to(cr, s * 9, -52);
                    cairo_line_to(cr, s * 9, -42);
                    cairo_close_path(cr);
                    outlined(kBlue, 1.2);
                }
                c.ellipse(0, -47, 2.5, 2.5);
                outlined(kBlue, 1);
                break;
            case Hat::Comb:
                for (int i = -1; i <= 1; ++i) {
                    // The middle lobe stands 3 units higher than its neighbours, centred at -93
                    // against -90.
                    c.ellipse(i * 6, -90 - (i == 0 ? 3 : 0), 4.5, 6);
                    outlined(kRed, 1.2);
                }
                break;
            case Hat::Party:
                cairo_move_to(cr, -10, -86);
                cairo_line_to(cr, 0, -106);
                cairo_line_to(cr, 10, -86);
                cairo_close_path(cr);
                outlined(kPink);
                // The pompom reaches y -109, beyond the nominal 100 units. Leave room above the
                // figure: at a height of 200 this hat stands 18 pixels over it, plus the outline.
                c.ellipse(0, -106, 3, 3);
                outlined(kYellow, 1);
                break;
            case Hat::DriverCap:
                cairo_move_to(cr, -21, -82);
                cairo_curve_to(cr, -22, -99, 22, -99, 21, -82);
                cairo_close_path(cr);
                outlined(kBlue);
                cairo_set_line_width(cr, 1.6);
                c.setColour(kWhite);
                for (int i = -1; i <= 1; ++i) {
                    cairo_move_to(cr, i * 8, -95);
                    cairo_line_to(cr, i * 9, -83);
                }
                cairo_stroke(cr);
                c.ellipse(facing * 8, -81, 16, 3.2);
                outlined(kBlue.mix(kInk, 0.3));
                break;
        }
    }
};

}  // namespace

// Looks for an exact match, case included, and several names may lead to one species. On an
// unknown name it returns false and leaves *out as it was, so the caller must test the result
// before using it.
bool speciesFromName(const std::string& name, Species* out) {
    static const std::map<std::string, Species> names = {
        {"hero", Species::Hero},       {"murek", Species::Hero},  {"chief", Species::Chief},
        {"mole", Species::Mole},       {"fox", Species::Fox},     {"rat", Species::Rat},
        {"raccoon", Species::Raccoon}, {"duck", Species::Duck},   {"pig", Species::Pig},
        {"hen", Species::Hen},         {"rhino", Species::Rhino}, {"rino", Species::Rhino},
        {"bear", Species::Bear}};
    auto it = names.find(name);
    if (it == names.end()) return false;
    *out = it->second;
    return true;
}

namespace {

// The figure's units placed on the canvas: feet at (x, footY), `height` tall.
Figure placed(const Canvas& c, Species who, double x, double footY, double height, int facing,
              Mood mood) {
    // Translating before scaling keeps x and footY in the caller's units. At a height of 200 the
    // scale is 2, so the head centre at -66 lands 132 above footY. The height must not be 0, as
    // cairo rejects a scale that cannot be inverted. The transform stays changed on return, so the
    // caller has to save the state first.
    cairo_translate(c.cr(), x, footY);
    cairo_scale(c.cr(), height / 100.0, height / 100.0);
    return Figure{c, c.cr(), lookOf(who), facing >= 0 ? 1 : -1, mood};
}

}  // namespace

void drawCharacter(const Canvas& c, Species who, double x, double footY, double height, int facing,
                   Mood mood) {
    // Comes before placed() so that the state being saved is the one without the figure's
    // transform.
    Saved saved(c);
    Figure f = placed(c, who, x, footY, height, facing, mood);
    // a soft shadow on the ground
    c.ellipse(0, -1, 26, 4.5);
    c.fillWith(kInk.withAlpha(0.18));
    // Back to front: the tail goes behind the body, the arms over it, and the ears behind the
    // head. Moving a call changes what hides what.
    f.tail();
    f.body();
    f.arms();
    f.ears();
    f.head();
    f.hat();
    f.brows();
}

// Leaves out the ground shadow, tail, body and arms, but x, footY and height still describe the
// whole figure. To centre the head at a given y, pass footY = y + 0.66 * height: for y 100 and
// height 150 that is 199.
void drawCharacterFace(const Canvas& c, Species who, double x, double footY, double height,
                       int facing, Mood mood) {
    Saved saved(c);
    Figure f = placed(c, who, x, footY, height, facing, mood);
    f.ears();
    f.head();
    f.hat();
    f.brows();
}

}  // namespace assetgen
