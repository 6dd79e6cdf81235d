/*
 * Paints landscape strips 1920 wide whose left and right edges match, so copies can stand side by
 * side without a seam, and two plain sea pictures that do not repeat. A table gives each Layer its
 * height and drawing function; layerStrip draws a strip the first time it is asked for and hands
 * out the same canvas from then on. The edges match because patterns repeat a whole number of
 * times across the width, and because single features near an edge go through wrapped().
 */
#include "draw_layers.h"

#include <cmath>
#include <functional>
#include <memory>
#include <mutex>

#include "draw_scenes.h"
#include "palette.h"
#include "sizes.h"

namespace assetgen {

using namespace palette;

namespace {

// The spacings below divide this width evenly, such as 5 clouds at 384, 8 trees at 240 and waves
// of 160. Changing it means changing them too, or the edges no longer meet.
constexpr int kStripWidth = 1920;

// Draws `feature` at x and again one strip width to the left and right, so that whatever
// crosses an edge comes back in on the other side.
void wrapped(double x, const std::function<void(double)>& feature) {
    // A feature at 1900 that reaches 50 to each side also lands at -20 and so fills 0 to 30 on the
    // left. The callback runs three times, so it must take its position from its argument and draw
    // the same each time.
    for (double dx : {-kStripWidth, 0, kStripWidth}) feature(x + dx);
}

// `bumps` must be whole: only then do both sines end at x 1920 on the value they had at 0. The
// ridge stays between baseY - 1.25 * height and baseY + 0.25 * height. The step of 8 divides the
// width, so the last point falls exactly on the edge.
void periodicHills(const Canvas& c, double baseY, double height, int bumps, double phase,
                   const Rgba& colour, int bottom) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 0, bottom);
    for (int x = 0; x <= kStripWidth; x += 8) {
        double t = 2 * M_PI * x / kStripWidth;
        double y = baseY - height * (0.5 + 0.5 * std::sin(bumps * t + phase)) -
                   height * 0.25 * std::sin(2 * bumps * t + phase * 2);
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, kStripWidth, bottom);
    cairo_close_path(cr);
    c.fillPreserve(colour);
    c.strokeWith(kInk.withAlpha(0.5), 3);
}

void drawHills(const Canvas& c) {
    cairo_rectangle(c.cr(), 0, 0, kStripWidth, 640);
    c.verticalGradient(0, 640, hex(0x8fd3f4), hex(0xe3f5fc));
    for (int i = 0; i < 5; ++i)
        wrapped(180 + i * 384, [&](double x) { drawCloud(c, x, 70 + (i % 2) * 50, 110); });
    // The paler, higher ridge goes first so that the nearer one covers its foot.
    periodicHills(c, 420, 150, 3, 0.5, hex(0xb5dd8a), 640);
    periodicHills(c, 500, 110, 5, 1.7, hex(0x93c85f), 640);
}

void drawTrees(const Canvas& c, bool pines) {
    for (int i = 0; i < 8; ++i) {
        double x = 120 + i * 240 + (i % 3) * 30;
        double size = 200 + (i % 3) * 50;
        wrapped(x, [&](double px) {
            if (!pines) {
                drawTree(c, px, 560, size, i % 2 ? kGreen : kGreen.mix(kTeal, 0.3));
                return;
            }
            cairo_t* cr = c.cr();
            c.roundedRect(px - 10, 560 - size * 0.3, 20, size * 0.3, 4);
            c.fillPreserve(kBrown);
            c.strokeWith(kInk, 3);
            // Tiers are drawn from the bottom up, each narrower and overlapping the one below. At
            // size 200 the tops are at 450, 410 and 370 and the half widths 72, 56 and 40; the
            // lowest tier ends at 510, covering the trunk's top at 500.
            for (int k = 0; k < 3; ++k) {
                double top = 560 - size * (0.55 + 0.2 * k), w = size * (0.36 - 0.08 * k);
                cairo_move_to(cr, px - w, top + size * 0.3);
                cairo_line_to(cr, px, top);
                cairo_line_to(cr, px + w, top + size * 0.3);
                cairo_close_path(cr);
                c.fillPreserve(kGreen.mix(kInk, 0.2 + 0.05 * k));
                c.strokeWith(kInk, 3);
            }
        });
    }
}

// The road the car drives on: its top is where the car's ground lies (y 601).
void drawRoad(const Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 596, kStripWidth, 44);
    c.fillWith(hex(0x8a8479));
    cairo_rectangle(cr, 0, 590, kStripWidth, 8);
    c.fillWith(hex(0x6d675e));
    // Each dash lies from 20 to 80 within its 120, so none crosses an edge and wrapped() is not
    // needed.
    for (int x = 0; x < kStripWidth; x += 120) {
        c.roundedRect(x + 20, 616, 60, 7, 3);
        c.fillWith(kWhite.withAlpha(0.9));
    }
}

void drawGrass(const Canvas& c) {
    cairo_t* cr = c.cr();
    // Blade heights go 14, 20, 26 and repeat every 48, which fits the strip 40 times. All blades
    // gather in one path and are filled together.
    for (int x = 0; x < kStripWidth; x += 16) {
        double h = 14 + (x / 16 % 3) * 6;
        cairo_move_to(cr, x, 640);
        cairo_line_to(cr, x + 8, 640 - h);
        cairo_line_to(cr, x + 16, 640);
    }
    cairo_close_path(cr);
    c.fillWith(kGreen.mix(kInk, 0.15));
    for (int i = 0; i < 12; ++i)
        wrapped(60 + i * 160, [&](double x) {
            c.ellipse(x, 628, 7, 7);
            c.fillWith(i % 2 ? kYellow : kPink);
        });
}

// The rails the train stands on; the train's wheels end near y 579.
void drawRails(const Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 586, kStripWidth, 54);
    c.fillWith(hex(0xc9b08a));
    // The sleepers are filled before the rail, which then covers their top edge from 578 to 582.
    for (int x = 0; x < kStripWidth; x += 48) cairo_rectangle(cr, x + 6, 578, 28, 22);
    c.fillWith(kBrown);
    cairo_rectangle(cr, 0, 574, kStripWidth, 8);
    c.fillWith(kGrey.mix(kInk, 0.35));
}

void drawSeaUpper(const Canvas& c) {
    // far islands and clouds above the water line at 150
    for (int i = 0; i < 4; ++i)
        wrapped(240 + i * 480, [&](double x) { drawCloud(c, x, 50 + (i % 2) * 30, 100); });
    for (int i = 0; i < 3; ++i)
        wrapped(300 + i * 640, [&](double x) {
            c.ellipse(x, 160, 130, 40);
            c.fillPreserve(hex(0xd9c08a));
            c.strokeWith(kInk.withAlpha(0.5), 3);
            // The tree's foot at 130 is a little below the island's edge there, about 121, so it
            // stands on the land and not above it.
            drawTree(c, x + 30, 130, 90, kGreen);
        });
}

void drawSeaLower(const Canvas& c) {
    cairo_t* cr = c.cr();
    // waves in the front of the sea, rising from the bottom
    for (int row = 0; row < 3; ++row) {
        // The rows start at 120, 154 and 188, each over the one before, and adding `row` to the
        // sine shifts its crests so the rows do not line up.
        double y = 120 + row * 34;
        cairo_move_to(cr, 0, 213);
        for (int x = 0; x <= kStripWidth; x += 8)
            cairo_line_to(cr, x, y + 10 * std::sin(2 * M_PI * x / 160.0 + row));
        cairo_line_to(cr, kStripWidth, 213);
        cairo_close_path(cr);
        c.fillWith(hex(0x2f86c4).mix(hex(0x1d5f99), row / 3.0).withAlpha(0.85));
    }
    for (int i = 0; i < 10; ++i)
        wrapped(90 + i * 192, [&](double x) {
            c.ellipse(x, 112, 16, 5);
            c.fillWith(kWhite.withAlpha(0.8));
        });
}

struct LayerInfo {
    int height;
    std::function<void(const Canvas&)> draw;
};

// Rows must follow the order of Layer, since its value is the index.
const LayerInfo& infoOf(Layer layer) {
    static const LayerInfo infos[] = {
        {640, drawHills},
        {640, [](const Canvas& c) { drawTrees(c, false); }},
        {640, drawRoad},
        {640, drawGrass},
        {640, [](const Canvas& c) { drawTrees(c, true); }},
        {640, drawRails},
        {sizes::kUpperBand.h, drawSeaUpper},
        {sizes::kLowerBand.h, drawSeaLower},
    };
    return infos[static_cast<int>(layer)];
}

}  // namespace

int layerHeight(Layer layer) { return infoOf(layer).height; }

// Callers share one canvas per layer, which lives until the program ends. call_once makes threads
// that ask for the same layer wait until it is fully drawn, while different layers can be drawn at
// the same time. Both arrays need a slot for each row of the table in infoOf.
const Canvas& layerStrip(Layer layer) {
    static std::once_flag once[8];
    static std::unique_ptr<Canvas> strips[8];
    int i = static_cast<int>(layer);
    std::call_once(once[i], [&] {
        strips[i] = std::make_unique<Canvas>(kStripWidth, infoOf(layer).height);
        infoOf(layer).draw(*strips[i]);
    });
    return *strips[i];
}

// Sky and water meet at y 150, the same water line that drawSeaUpper places its islands around.
void drawSea(Canvas& c) {
    cairo_rectangle(c.cr(), 0, 0, 960, 150);
    c.verticalGradient(0, 150, hex(0x8fd3f4), hex(0xd7f0fb));
    cairo_rectangle(c.cr(), 0, 150, 960, 490);
    c.verticalGradient(150, 490, hex(0x5cb8e6), hex(0x2a78b8));
}

void drawSeaMiddle(Canvas& c) {
    for (int i = 0; i < 14; ++i) {
        // Multiplying by 37 and taking the remainder scatters the glints yet gives the same
        // picture each time: y runs 30, 67, 104, 141, 178, 65 and stays below 180.
        double x = 40 + i * 68, y = 30 + (i * 37) % 150;
        c.ellipse(x, y, 18, 3.5);
        c.fillWith(kWhite.withAlpha(0.45));
    }
}

}  // namespace assetgen
