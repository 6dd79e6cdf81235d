/*
 * Paints the controls and overlays of a game screen with cairo, from buttons and title plates to
 * hearts, a padlock and a loading bar. Functions that take only a canvas and a look measure it and
 * lay out their picture from its width and height, while drawIcon and drawHand take a position and
 * size, so they can be placed inside a larger picture. Buttons, dialogs, titles and the try-again
 * panel share slab as their body, and labelStyle gives the white outlined lettering that some
 * callers recolour. Nothing is kept between calls. Later shapes cover earlier ones, so the order
 * of drawing within a function is part of its design.
 */
#include "draw_controls.h"

#include <cmath>

#include "palette.h"

namespace assetgen {

using namespace palette;

namespace {

// A glossy rounded slab: the shared body of buttons, dialogs and titles.
void slab(const Canvas& c, double x, double y, double w, double h, double r, const Rgba& colour) {
    cairo_t* cr = c.cr();
    // soft drop shadow
    c.roundedRect(x + 3, y + 6, w, h, r);
    // The shadow ends 3 to the right of the body and 6 below it, further than the outline's half
    // width of 2.5. Callers therefore pass a body smaller than their canvas.
    c.fillWith(kInk.withAlpha(0.25));
    c.roundedRect(x, y, w, h, r);
    // Gradient points are in the same coordinates as the shape, not relative to it, so they have
    // to run from y to y + h for the shading to span the body. The stops take no alpha: the slab
    // is opaque whatever alpha the colour has.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    Rgba top = colour.mix(kWhite, 0.35), bottom = colour.mix(kInk, 0.15);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the source pattern, so this gives up only ours.
    cairo_pattern_destroy(p);
    c.strokeWith(kInk, 5);
    // gloss along the top
    c.roundedRect(x + r * 0.5, y + 6, w - r, h * 0.32, h * 0.16);
    c.fillWith(kWhite.withAlpha(0.35));
}

// Only adds the outline to the path; the caller fills or strokes it. The ten points lie 36 degrees
// apart and alternate between outer and inner radius, which gives five tips. With turn 0 the first
// tip points straight up, as y grows downwards, and a positive turn in radians rotates the star
// clockwise.
void star(const Canvas& c, double cx, double cy, double outer, double inner, double turn) {
    cairo_t* cr = c.cr();
    // Without a current point the first cairo_line_to acts as a move, so no stray line leads into
    // the star.
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        double a = turn - M_PI / 2 + i * M_PI / 5;
        double r = i % 2 ? inner : outer;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// The outline grows with the letters: size 72 gets 12. Callers adjust the returned copy where they
// need another colour or a thinner outline.
TextStyle labelStyle(double size) {
    TextStyle s;
    s.size = size;
    s.colour = kWhite;
    s.outline = size / 6;
    s.outlineColour = kInk;
    return s;
}

}  // namespace

// All shapes are multiples of r around (cx, cy), so an icon keeps its proportions at any size. r
// is a nominal radius rather than a strict bound, since some shapes reach a little beyond it.
void drawIcon(const Canvas& c, Icon icon, double cx, double cy, double r, const Rgba& ink) {
    cairo_t* cr = c.cr();
    Saved saved(c);
    cairo_set_line_width(cr, r * 0.22);
    c.setColour(ink);
    switch (icon) {
        // Square buttons pass their icon on without checking for None, so this case has to draw
        // nothing.
        case Icon::None:
            break;
        case Icon::Play:
        case Icon::Continue:
            cairo_move_to(cr, cx - r * 0.55, cy - r * 0.75);
            cairo_line_to(cr, cx + r * 0.8, cy);
            cairo_line_to(cr, cx - r * 0.55, cy + r * 0.75);
            cairo_close_path(cr);
            cairo_fill(cr);
            if (icon == Icon::Continue) {
                // The bar ends at 0.7 r left of the centre and the triangle starts at 0.55 r,
                // which leaves a gap of 0.15 r between them.
                cairo_rectangle(cr, cx - r * 0.95, cy - r * 0.75, r * 0.25, r * 1.5);
                cairo_fill(cr);
            }
            break;
        case Icon::SoundOn:
        case Icon::SoundOff:
            cairo_move_to(cr, cx - r * 0.9, cy - r * 0.3);
            cairo_line_to(cr, cx - r * 0.5, cy - r * 0.3);
            cairo_line_to(cr, cx - r * 0.05, cy - r * 0.75);
            cairo_line_to(cr, cx - r * 0.05, cy + r * 0.75);
            cairo_line_to(cr, cx - r * 0.5, cy + r * 0.3);
            cairo_line_to(cr, cx - r * 0.9, cy + r * 0.3);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_set_line_width(cr, r * 0.16);
            if (icon == Icon::SoundOn) {
                for (int i = 1; i <= 2; ++i) {
                    cairo_new_sub_path(cr);
                    // The two waves have radii 0.7 r and 1.05 r, so the outer one passes the
                    // nominal radius. Each opens about 46 degrees above and below the horizontal.
                    cairo_arc(cr, cx, cy, r * (0.35 + 0.35 * i), -0.8, 0.8);
                    cairo_stroke(cr);
                }
            } else {
                cairo_move_to(cr, cx + r * 0.25, cy - r * 0.4);
                cairo_line_to(cr, cx + r * 0.95, cy + r * 0.4);
                cairo_move_to(cr, cx + r * 0.95, cy - r * 0.4);
                cairo_line_to(cr, cx + r * 0.25, cy + r * 0.4);
                cairo_stroke(cr);
            }
            break;
        case Icon::Reset:
            cairo_new_sub_path(cr);
            // Runs clockwise from -54 to 261 degrees, leaving a gap of 45 degrees at the upper
            // right. The arrowhead sits there and points right, the way the arc is heading when it
            // ends.
            cairo_arc(cr, cx, cy, r * 0.62, -M_PI * 0.3, M_PI * 1.45);
            cairo_stroke(cr);
            cairo_move_to(cr, cx + r * 0.15, cy - r * 0.95);
            cairo_line_to(cr, cx + r * 0.75, cy - r * 0.55);
            cairo_line_to(cr, cx + r * 0.15, cy - r * 0.15);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case Icon::Yes:
            cairo_set_line_width(cr, r * 0.3);
            cairo_move_to(cr, cx - r * 0.65, cy);
            cairo_line_to(cr, cx - r * 0.15, cy + r * 0.5);
            cairo_line_to(cr, cx + r * 0.7, cy - r * 0.55);
            cairo_stroke(cr);
            break;
        case Icon::No:
        case Icon::Exit:
            cairo_set_line_width(cr, r * 0.3);
            cairo_move_to(cr, cx - r * 0.55, cy - r * 0.55);
            cairo_line_to(cr, cx + r * 0.55, cy + r * 0.55);
            cairo_move_to(cr, cx + r * 0.55, cy - r * 0.55);
            cairo_line_to(cr, cx - r * 0.55, cy + r * 0.55);
            cairo_stroke(cr);
            break;
        case Icon::Back:
            cairo_move_to(cr, cx - r * 0.85, cy);
            cairo_line_to(cr, cx - r * 0.1, cy - r * 0.7);
            cairo_line_to(cr, cx - r * 0.1, cy - r * 0.3);
            cairo_line_to(cr, cx + r * 0.8, cy - r * 0.3);
            cairo_line_to(cr, cx + r * 0.8, cy + r * 0.3);
            cairo_line_to(cr, cx - r * 0.1, cy + r * 0.3);
            cairo_line_to(cr, cx - r * 0.1, cy + r * 0.7);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case Icon::Intro:  // an open book
            cairo_move_to(cr, cx, cy - r * 0.45);
            cairo_curve_to(cr, cx - r * 0.4, cy - r * 0.7, cx - r * 0.8, cy - r * 0.6, cx - r * 0.9,
                           cy - r * 0.5);
            cairo_line_to(cr, cx - r * 0.9, cy + r * 0.6);
            cairo_curve_to(cr, cx - r * 0.6, cy + r * 0.45, cx - r * 0.3, cy + r * 0.5, cx,
                           cy + r * 0.7);
            cairo_curve_to(cr, cx + r * 0.3, cy + r * 0.5, cx + r * 0.6, cy + r * 0.45,
                           cx + r * 0.9, cy + r * 0.6);
            cairo_line_to(cr, cx + r * 0.9, cy - r * 0.5);
            cairo_curve_to(cr, cx + r * 0.8, cy - r * 0.6, cx + r * 0.4, cy - r * 0.7, cx,
                           cy - r * 0.45);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case Icon::Skip:
            for (int i = 0; i < 2; ++i) {
                // The first triangle spans -0.75 r to -0.05 r and the second -0.05 r to 0.65 r, so
                // each touches the next, and the bar starts exactly at the last tip.
                double ox = cx - r * 0.75 + i * r * 0.7;
                cairo_move_to(cr, ox, cy - r * 0.6);
                cairo_line_to(cr, ox + r * 0.7, cy);
                cairo_line_to(cr, ox, cy + r * 0.6);
                cairo_close_path(cr);
            }
            cairo_fill(cr);
            cairo_rectangle(cr, cx + r * 0.65, cy - r * 0.6, r * 0.2, r * 1.2);
            cairo_fill(cr);
            break;
        case Icon::Menu:  // a little house
            cairo_move_to(cr, cx - r * 0.9, cy - r * 0.05);
            cairo_line_to(cr, cx, cy - r * 0.85);
            cairo_line_to(cr, cx + r * 0.9, cy - r * 0.05);
            cairo_line_to(cr, cx + r * 0.62, cy - r * 0.05);
            cairo_line_to(cr, cx + r * 0.62, cy + r * 0.75);
            // The outline walks around the doorway instead of painting a door, so whatever lies
            // behind the icon shows through it.
            cairo_line_to(cr, cx + r * 0.18, cy + r * 0.75);
            cairo_line_to(cr, cx + r * 0.18, cy + r * 0.25);
            cairo_line_to(cr, cx - r * 0.18, cy + r * 0.25);
            cairo_line_to(cr, cx - r * 0.18, cy + r * 0.75);
            cairo_line_to(cr, cx - r * 0.62, cy + r * 0.75);
            cairo_line_to(cr, cx - r * 0.62, cy - r * 0.05);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case Icon::Preview:  // a magnifying glass
            cairo_set_line_width(cr, r * 0.22);
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx - r * 0.15, cy - r * 0.15, r * 0.5, 0, 2 * M_PI);
            cairo_stroke(cr);
            cairo_set_line_width(cr, r * 0.3);
            // On the diagonal the ring's outer edge lies about 0.28 r from the centre in x and y,
            // so a handle starting at 0.25 r joins it without a gap.
            cairo_move_to(cr, cx + r * 0.25, cy + r * 0.25);
            cairo_line_to(cr, cx + r * 0.75, cy + r * 0.75);
            cairo_stroke(cr);
            break;
    }
}

void drawButton(Canvas& c, const ButtonLook& look) {
    double w = c.width(), h = c.height();
    // Picks the layout: at a height of 100, a width of 149 still puts the icon above the label,
    // while 150 puts it to the left.
    bool square = w < h * 1.5;
    double m = 6;
    slab(c, m - 2, m - 4, w - 2 * m, h - 2 * m - 2, square ? (h - 2 * m) * 0.3 : (h - 2 * m) / 2.3,
         look.colour);
    if (square) {
        double iconR = look.label.empty() ? h * 0.28 : h * 0.2;
        double iconY = look.label.empty() ? h / 2 - 2 : h * 0.36;
        // The dark copy, 2 right and 2 down, must come first so that the white icon covers all but
        // its shadow.
        drawIcon(c, look.icon, w / 2 + 1, iconY + 2, iconR, kInk.withAlpha(0.35));
        drawIcon(c, look.icon, w / 2 - 1, iconY, iconR, kWhite);
        if (!look.label.empty())
            c.text(look.label, 8, h * 0.58, w - 16, h * 0.3, labelStyle(h * 0.22));
        return;
    }
    double textX = m + 10, textW = w - 2 * m - 20;
    if (look.icon != Icon::None) {
        double r = h * 0.22, cx = m + h * 0.42;
        c.ellipse(cx, h / 2 - 3, r * 1.45, r * 1.45);
        c.fillWith(kWhite.withAlpha(0.3));
        drawIcon(c, look.icon, cx, h / 2 - 3, r, kWhite);
        // The disc behind the icon has radius 1.45 r, so the text starts 0.15 r clear of it. For a
        // 300 by 100 button, r is 22 and cx 48: the text starts at 83.2 and is 198.8 wide, ending
        // 18 before the right edge.
        textX = cx + r * 1.6;
        textW = w - m - 12 - textX;
    }
    c.text(look.label, textX, 6, textW, h - 20, labelStyle(h * 0.38));
}

void drawDialog(Canvas& c, const std::string& question, const Rgba& colour) {
    double w = c.width(), h = c.height();
    slab(c, 6, 4, w - 14, h - 14, 36, kCream);
    c.roundedRect(22, 20, w - 46, h - 46, 26);
    // The frame lies 16 inside the cream slab on all four sides. It is the only part that takes
    // the caller's colour.
    c.strokeWith(colour, 6);
    TextStyle s;
    // The text box below ends at y 150, so it stays clear of the buttons.
    s.size = 44;
    s.colour = kInk;
    // the question sits above the yes and no buttons, which lie 161 points down
    c.text(question, 40, 30, w - 80, 120, s);
}

void drawTitle(Canvas& c, const std::string& text, const std::string& subtitle,
               const Rgba& colour) {
    double w = c.width(), h = c.height();
    // Low plates get smaller corners: a height of 90 gives 30, and from 120 upwards the radius
    // stays at 40.
    slab(c, 8, 6, w - 18, h - 18, std::min(40.0, h / 3), colour);
    // A subtitle shrinks the title to make room. At a height of 200 the title box covers y 12 to
    // 108 and the subtitle box 116 to 164.
    TextStyle s = labelStyle(subtitle.empty() ? h * 0.5 : h * 0.36);
    if (subtitle.empty()) {
        c.text(text, 24, 10, w - 48, h - 28, s);
        return;
    }
    c.text(text, 24, 12, w - 48, h * 0.48, s);
    TextStyle sub = labelStyle(h * 0.17);
    sub.colour = kYellow;
    c.text(subtitle, 24, h * 0.58, w - 48, h * 0.24, sub);
}

void drawHeart(Canvas& c, bool full) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    // Goes from the bottom tip over the left lobe to the notch, then back over the right one. Some
    // control points lie outside the canvas, but the curve only leans towards them: it stays about
    // 0.12 w from the sides and 0.14 h from the top.
    auto heart = [&](double dx, double dy) {
        cairo_new_path(cr);
        cairo_move_to(cr, w / 2 + dx, h * 0.9 + dy);
        cairo_curve_to(cr, w * -0.15 + dx, h * 0.45 + dy, w * 0.15 + dx, h * -0.1 + dy, w / 2 + dx,
                       h * 0.25 + dy);
        cairo_curve_to(cr, w * 0.85 + dx, h * -0.1 + dy, w * 1.15 + dx, h * 0.45 + dy, w / 2 + dx,
                       h * 0.9 + dy);
        cairo_close_path(cr);
    };
    heart(0, 0);
    if (full) {
        c.fillPreserve(kRed);
        c.strokeWith(kInk, 3.5);
        c.ellipse(w * 0.32, h * 0.3, w * 0.08, h * 0.07);
        c.fillWith(kWhite.withAlpha(0.7));
    } else {
        c.fillPreserve(hex(0xd9cfc4, 0.8));
        c.strokeWith(kInk.withAlpha(0.7), 3.5);
    }
}

void drawMark(Canvas& c, bool right) {
    double w = c.width(), h = c.height();
    double r = std::min(w, h) * 0.3;
    c.roundedRect(4, 4, w - 8, h - 8, 18);
    // The pen is 8 wide and centred 4 inside the edge, so the frame just reaches the canvas edge.
    // The middle stays unpainted.
    c.strokeWith(right ? kGreen : kRed, 8);
    // On a 200 by 200 canvas r is 60, so the badge has radius 45 around (146, 54) and keeps clear
    // of the top and right edges.
    double cx = w - r * 0.9, cy = r * 0.9;
    c.ellipse(cx, cy, r * 0.75, r * 0.75);
    c.fillPreserve(right ? kGreen : kRed);
    c.strokeWith(kWhite, 4);
    drawIcon(c, right ? Icon::Yes : Icon::No, cx, cy, r * 0.55, kWhite);
}

void drawHighlight(Canvas& c) {
    double w = c.width(), h = c.height();
    c.roundedRect(4, 4, w - 8, h - 8, 12);
    c.strokeWith(kYellow.withAlpha(0.6), 14);
    c.roundedRect(4, 4, w - 8, h - 8, 12);
    // Covers the band from 1 to 7 inside the edge, so the wider yellow line under it shows mainly
    // as a soft rim from 7 to 11.
    c.strokeWith(kOrange, 6);
}

void drawGlow(Canvas& c, int frame) {
    double w = c.width(), h = c.height();
    // The ring swells and fades over the four frames.
    double strength = 0.55 + 0.15 * (frame == 3 ? 3 : frame == 2 || frame == 4 ? 2 : 1);
    // Frames count from 1, with strengths 0.7, 0.85, 1 and 0.85. The rings go from the innermost,
    // 17 wide at a sixth of the strength, to the outermost, 7 wide at full strength, so the glow
    // fades inwards.
    for (int i = 6; i >= 1; --i) {
        double inset = 2 + i * 2.5;
        c.roundedRect(inset, inset, w - 2 * inset, h - 2 * inset, 26);
        c.strokeWith(kYellow.withAlpha(strength / i), 5 + i * 2.0);
    }
    // sparkles travel around the corners
    const double corners[4][2] = {{0.1, 0.08}, {0.9, 0.08}, {0.9, 0.92}, {0.1, 0.92}};
    for (int k = 0; k < 4; ++k) {
        // The largest star is at the top right in frame 1, then bottom right, bottom left and top
        // left, with the others spread over the remaining corners. The frame must not be negative,
        // or the remainder could index before the table.
        int at = (k + frame) % 4;
        star(c, w * corners[at][0], h * corners[at][1], 14 - k * 2, 5 - k * 0.6, 0.2 * frame);
        c.fillPreserve(kWhite);
        c.strokeWith(kOrange, 2);
    }
}

void drawLock(Canvas& c) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    c.roundedRect(6, 6, w - 12, h - 12, 26);
    c.fillWith(hex(0x5b4a6e, 0.72));
    double bw = std::min(w, h) * 0.46, bh = bw * 0.8;
    // The body starts above the middle by a quarter of its height, yet lock and shackle together
    // end up roughly centred. On a 200 by 200 canvas they span about y 48 to 155.
    double bx = (w - bw) / 2, by = h * 0.5 - bh * 0.25;
    cairo_set_line_width(cr, bw * 0.14);
    c.setColour(kGrey.mix(kWhite, 0.3));
    cairo_new_sub_path(cr);
    // An end angle below the start is raised by a full turn, so this runs from pi to 2 pi, over
    // the top. The body is drawn afterwards and covers the open ends.
    cairo_arc(cr, w / 2, by, bw * 0.3, M_PI, 0);
    cairo_stroke(cr);
    c.roundedRect(bx, by, bw, bh, 12);
    c.fillPreserve(kYellow);
    c.strokeWith(kInk, 4);
    c.ellipse(w / 2, by + bh * 0.42, bw * 0.09, bw * 0.09);
    c.fillWith(kInk);
    cairo_rectangle(cr, w / 2 - bw * 0.04, by + bh * 0.45, bw * 0.08, bh * 0.3);
    c.fillWith(kInk);
}

void drawClosedStamp(Canvas& c) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    Saved saved(c);
    // With the origin moved to the middle before turning, the stamp rotates about its own centre,
    // about 17 degrees anticlockwise, and the rest is laid out around (0, 0).
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -0.3);
    double sw = w * 0.95, sh = h * 0.34;
    c.roundedRect(-sw / 2, -sh / 2, sw, sh, 14);
    c.fillPreserve(kWhite.withAlpha(0.75));
    c.strokeWith(kRed, 7);
    c.roundedRect(-sw / 2 + 8, -sh / 2 + 8, sw - 16, sh - 16, 9);
    c.strokeWith(kRed, 3);
    TextStyle s;
    s.size = sh * 0.55;
    s.colour = kRed;
    c.text("CLOSED", -sw / 2 + 12, -sh / 2 + 6, sw - 24, sh - 12, s);
}

void drawHand(const Canvas& c, double x, double y, double size) {
    cairo_t* cr = c.cr();
    Saved saved(c);
    // The pointing finger's tip is at the origin, so it stays on (x, y) whatever the lean and
    // size. The shapes below use units of size / 100, pen widths included.
    cairo_translate(cr, x, y);
    double s = size / 100.0;
    cairo_scale(cr, s, s);
    cairo_rotate(cr, -0.45);  // a pointing hand leans, so it reads as pointing
    const Rgba skin = hex(0xffd9b8);
    // the three folded fingers, then the palm, the pointing finger and the thumb over them
    for (int i = 0; i < 3; ++i) {
        // The palm later covers these up to x 20, leaving only the last 14 units of each finger
        // visible.
        c.roundedRect(4, 34 + i * 15, 30, 16, 8);
        c.fillPreserve(skin);
        c.strokeWith(kInk, 3.5);
    }
    c.roundedRect(-22, 34, 42, 58, 16);
    c.fillPreserve(skin);
    c.strokeWith(kInk, 4);
    c.roundedRect(-9, 0, 18, 56, 9);
    c.fillPreserve(skin);
    c.strokeWith(kInk, 4);
    c.ellipse(0, 7, 5, 4);
    c.fillWith(kWhite.withAlpha(0.7));
    cairo_save(cr);
    cairo_translate(cr, -24, 56);
    cairo_rotate(cr, 0.6);
    c.roundedRect(-8, -22, 16, 38, 8);
    // Restoring undoes the thumb's own turn but keeps the path, which is already placed. The fill
    // and stroke below still see the tilted thumb.
    cairo_restore(cr);
    c.fillPreserve(skin);
    c.strokeWith(kInk, 4);
    // Drawn last so that the cuff hides the lower edge of the palm, which reaches 4 units into it.
    c.roundedRect(-24, 88, 46, 18, 6);
    c.fillPreserve(kBlue);
    c.strokeWith(kInk, 4);
}

// A strip above the screen's bottom edge: the words fill its height, and the pill's outline
// stays inside it.
void drawTapHint(Canvas& c) {
    double w = c.width(), h = c.height();
    double pw = 340;
    c.roundedRect((w - pw) / 2, 1.5, pw, h - 3, (h - 3) / 2);
    c.fillPreserve(kOrange);
    c.strokeWith(kInk, 2.5);
    TextStyle s = labelStyle(h * 0.84);
    // Thinner than the usual sixth of the size, which at a height of 40 would be 5.6 and crowd
    // such tightly fitted letters.
    s.outline = 3;
    c.text("Tap to go on", (w - pw) / 2 + 12, -4, pw - 24, h + 4, s);
}

void drawTryAgain(Canvas& c) {
    double w = c.width(), h = c.height();
    // Dims the whole canvas first; the opaque panel then stands out at full brightness.
    c.fillAll(kInk.withAlpha(0.25));
    double sw = 520, sh = 260;
    double x = (w - sw) / 2, y = (h - sh) / 2 - 20;
    slab(c, x, y, sw, sh, 40, kOrange);
    TextStyle s = labelStyle(72);
    c.text("Try again!", x + 20, y + 20, sw - 40, 120, s);
    TextStyle sub = labelStyle(34);
    sub.colour = kCream;
    c.text("Tap to go back to the case", x + 20, y + 150, sw - 40, 70, sub);
}

void drawLoadingBar(Canvas& c, int frame) {
    double w = c.width(), h = c.height();
    c.roundedRect(4, 4, w - 8, h - 8, (h - 8) / 2);
    c.fillPreserve(kCream);
    c.strokeWith(kInk, 4);
    double inner = w - 24;
    // Each frame fills one more quarter, up to 4. With a width of 424, frame 1 fills 100 of 400
    // and its star sits at x 62, the middle of that quarter.
    double filled = inner * frame / 4.0;
    c.roundedRect(12, 12, filled, h - 24, (h - 24) / 2);
    c.fillWith(kGreen);
    for (int i = 0; i < frame; ++i) {
        double cx = 12 + inner * (i + 0.5) / 4.0;
        star(c, cx, h / 2, (h - 24) * 0.4, (h - 24) * 0.18, 0);
        c.fillWith(kYellow);
    }
}

void drawShade(Canvas& c) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    // Clear within 0.45 h of the centre, then darker up to 0.62 w; beyond that the last stop's
    // colour carries on. Both stops share one colour, so only the alpha changes. On 1000 by 600
    // the middle of the top edge gets about 0.02 and the corners 0.22.
    cairo_pattern_t* p =
        cairo_pattern_create_radial(w / 2, h / 2, h * 0.45, w / 2, h / 2, w * 0.62);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.15, 0.08, 0.1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.15, 0.08, 0.1, 0.25);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

}  // namespace assetgen
