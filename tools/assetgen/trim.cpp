/*
 * Finds the part of a canvas that shows, writes that part as a PNG, and lists where each part
 * belongs in its full picture. The box from `contentBox` is meant for both `writeTrimmedPng` and
 * the table's `stored` field; the two must agree, or the picture would be put back in the wrong
 * place.
 */
#include "trim.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace assetgen {

Box contentBox(const Canvas& canvas) {
    // Cairo may still hold drawing back; its pixels may be read directly only after a flush.
    cairo_surface_flush(canvas.surface());
    const auto* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    const int w = canvas.width(), h = canvas.height();
    // Starting inside out lets the first visible pixel set all four sides, and `right` stays -1 if
    // there is none.
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            if ((row[x] >> 24) == 0) continue;  // cairo keeps alpha in the top byte
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {0, 0, 1, 1};
    const int x0 = std::max(0, left - 1), y0 = std::max(0, top - 1);
    // Right and bottom are inclusive, hence the 2. Content in columns 10 to 19 of a canvas 100
    // wide gives x0 = 9 and a width of 21 - 9 = 12.
    return {x0, y0, std::min(w, right + 2) - x0, std::min(h, bottom + 2) - y0};
}

bool writeTrimmedPng(const Canvas& canvas, const Box& box, const std::string& path,
                     std::string* error) {
    cairo_surface_flush(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    // A view of the box's pixels in place, no copy.
    unsigned char* first = cairo_image_surface_get_data(canvas.surface()) +
                           std::size_t(box.y) * stride + std::size_t(box.x) * 4;
    // The canvas's own stride makes each row skip the pixels beside the box. The memory stays the
    // canvas's, so this surface must go before the canvas does.
    cairo_surface_t* part =
        cairo_image_surface_create_for_data(first, CAIRO_FORMAT_ARGB32, box.w, box.h, stride);
    cairo_status_t status = cairo_surface_status(part);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(part, path.c_str());
    cairo_surface_destroy(part);
    if (status == CAIRO_STATUS_SUCCESS) return true;
    if (error) *error = path + ": " + cairo_status_to_string(status);
    return false;
}

bool writeFrameTable(const std::string& path, const std::vector<StoredPicture>& pictures,
                     std::string* error) {
    std::ofstream table(path);
    table
        << "# FILE W H X Y CW CH: a picture's full size, then the rectangle of it that is stored\n";
    for (const StoredPicture& p : pictures) {
        table << p.name << " " << p.full.w << " " << p.full.h << " " << p.stored.x << " "
              << p.stored.y << " " << p.stored.w << " " << p.stored.h << "\n";
    }
    // A stream keeps its failed state, so this one test also catches a file that did not open or
    // an earlier write that failed.
    if (table.flush()) return true;
    *error = path + ": cannot be written";
    return false;
}

}  // namespace assetgen
