/*
 * Shrinks pictures and lays the small copies out in a grid on one PNG, ten to a row, with name and
 * full size beneath. The work has two steps: makeThumbnail reduces a drawn picture, and
 * writeContactSheet places the copies at the size they have, without scaling again. The copies
 * must therefore already fit the thumbnail area.
 */
#include "contact_sheet.h"

#include <algorithm>

#include "palette.h"

namespace assetgen {

namespace {

// Of a cell's height of 170, the picture takes 124; 10 above it and 36 below for two lines of text
// use up the rest.
constexpr int kCellW = 200, kCellH = 170, kThumbW = 184, kThumbH = 124, kColumns = 10;

}  // namespace

std::unique_ptr<Canvas> makeThumbnail(const Canvas& picture) {
    // The smallest ratio fits both sides, and 1.0 keeps small pictures from growing: 368 x 124
    // gives min(0.5, 1, 1), so 184 x 62.
    double s =
        std::min({double(kThumbW) / picture.width(), double(kThumbH) / picture.height(), 1.0});
    int w = std::max(1, int(picture.width() * s)), h = std::max(1, int(picture.height() * s));
    auto thumb = std::make_unique<Canvas>(w, h);
    cairo_t* cr = thumb->cr();
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, picture.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    return thumb;
}

bool writeContactSheet(const std::string& path, const std::vector<Thumbnail>& thumbs,
                       std::string* error) {
    // Rounds up, so 11 pictures take (11 + 9) / 10 = 2 rows.
    int rows = (int(thumbs.size()) + kColumns - 1) / kColumns;
    Canvas sheet(kColumns * kCellW, rows * kCellH + 20);
    sheet.fillAll(hex(0xf4efe6));
    cairo_t* cr = sheet.cr();
    for (size_t i = 0; i < thumbs.size(); ++i) {
        const Thumbnail& t = thumbs[i];
        double x = (i % kColumns) * kCellW + (kCellW - kThumbW) / 2.0;
        double y = (i / kColumns) * kCellH + 10;
        int w = t.image->width(), h = t.image->height();
        double ox = x + (kThumbW - w) / 2.0, oy = y + (kThumbH - h) / 2.0;
        // a checkerboard shows which parts are transparent
        for (int cy = 0; cy < h; cy += 8)
            for (int cx = 0; cx < w; cx += 8) {
                cairo_rectangle(cr, ox + cx, oy + cy, std::min(8, w - cx), std::min(8, h - cy));
                sheet.setColour((cx / 8 + cy / 8) % 2 ? hex(0xcccccc) : hex(0xffffff));
                cairo_fill(cr);
            }
        cairo_set_source_surface(cr, t.image->surface(), ox, oy);
        cairo_paint(cr);
        cairo_rectangle(cr, ox - 0.5, oy - 0.5, w + 1, h + 1);
        sheet.strokeWith(palette::kInk.withAlpha(0.4), 1);
        TextStyle s;
        s.size = 13;
        s.bold = false;
        s.colour = palette::kInk;
        sheet.text(t.name, x - 6, y + kThumbH + 2, kThumbW + 12, 18, s);
        s.colour = palette::kInk.withAlpha(0.6);
        sheet.text(std::to_string(t.size.w) + " x " + std::to_string(t.size.h), x, y + kThumbH + 20,
                   kThumbW, 16, s);
    }
    return sheet.writePng(path, error);
}

}  // namespace assetgen
