#include "icon.h"

#include <cmath>
#include <filesystem>

#include "canvas.h"
#include "draw_characters.h"

namespace assetgen {

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
constexpr double kDesign = 256;  // the icon is drawn in a 256-unit square, then scaled

void drawIcon(const Canvas& c) {
    Saved saved(c);
    cairo_scale(c.cr(), c.width() / kDesign, c.height() / kDesign);
    // The tile, a little inside the square as icon themes expect.
    c.roundedRect(8, 8, 240, 240, 44);
    c.verticalGradient(8, 240, hex(0x8fd3ff), hex(0x4aa8e8));
    c.roundedRect(8, 8, 240, 240, 44);
    c.strokeWith(hex(0x2a6fa8), 6);
    // The magnifying glass behind the detective: its lens top right, its handle to the corner.
    cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
    cairo_move_to(c.cr(), 196, 112);
    cairo_line_to(c.cr(), 232, 150);
    c.strokeWith(hex(0x6b3f1d), 18);
    c.ellipse(168, 82, 46, 46);
    c.fillPreserve(hex(0xffffff, 0.55));
    c.strokeWith(hex(0x333333), 12);
    drawCharacter(c, Species::Hero, 108, 238, 200);
}

}  // namespace

bool writeIcons(const std::string& dir, const std::string& id, std::string* error) {
    namespace fs = std::filesystem;
    for (int size : kSizes) {
        const std::string edge = std::to_string(size);
        const fs::path folder = fs::path(dir) / "hicolor" / (edge + "x" + edge) / "apps";
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) {
            *error = folder.string() + ": " + ec.message();
            return false;
        }
        Canvas canvas(size, size);
        drawIcon(canvas);
        if (!canvas.healthy(error) || !canvas.writePng((folder / (id + ".png")).string(), error))
            return false;
    }
    return true;
}

}  // namespace assetgen
