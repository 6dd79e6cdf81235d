/*
 * Draws shapes, text and copied regions on the one cairo surface each canvas owns. Shape methods
 * only append to the current path; a fill or stroke then paints and clears it, except
 * fillPreserve, which keeps it for an outline. Colour, gradient and line width stay set on the
 * shared context until something changes or restores them. Drawing calls return no errors: cairo
 * remembers the first one, and healthy() reads it afterwards.
 */
#include "canvas.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <string>

namespace assetgen {

// Here t is not clamped, and alpha blends along with the colours: 0 gives this colour, 1 gives o,
// 0.25 a quarter of the way.
Rgba Rgba::mix(const Rgba& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

Rgba hex(unsigned rgb, double alpha) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

// surface_ must stay declared before cr_, which is built from it. If either creation fails, cairo
// hands back an object in an error state, not null, so the failure shows up in healthy().
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::setColour(const Rgba& c) const { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

void Canvas::roundedRect(double x, double y, double w, double h, double r) const {
    // Larger radii would make the corner arcs overlap. A 100 x 20 box asked for radius 30 gets 10,
    // giving half-round ends.
    r = std::min(r, std::min(w, h) / 2);
    // Without a new sub-path, the first arc would be joined by a line to whatever point the path
    // last reached.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

// The path keeps its shape after the restore, so a later stroke has an even width instead of one
// stretched by rx and ry. Neither radius may be 0: a zero scale puts the context in a lasting
// error state.
void Canvas::ellipse(double cx, double cy, double rx, double ry) const {
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr_);
}

void Canvas::polygon(const std::vector<Point>& corners) const {
    cairo_new_sub_path(cr_);
    for (const Point& p : corners) cairo_line_to(cr_, p.x, p.y);
    cairo_close_path(cr_);
}

void Canvas::fillWith(const Rgba& c) const {
    setColour(c);
    cairo_fill(cr_);
}

void Canvas::fillPreserve(const Rgba& c) const {
    setColour(c);
    cairo_fill_preserve(cr_);
}

void Canvas::strokeWith(const Rgba& c, double width) const {
    setColour(c);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

void Canvas::fillAll(const Rgba& c) const {
    cairo_save(cr_);
    setColour(c);
    // SOURCE replaces pixels, alpha included, so a translucent colour leaves the canvas
    // translucent instead of blending with what was there.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void Canvas::verticalGradient(double y, double h, const Rgba& top, const Rgba& bottom) const {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    // The context holds its own reference to the pattern, so this drops only ours.
    cairo_pattern_destroy(p);
}

namespace {

bool lastLineIsOneWord(PangoLayout* layout) {
    int lines = pango_layout_get_line_count(layout);
    if (lines < 2) return false;
    PangoLayoutLine* last = pango_layout_get_line_readonly(layout, lines - 1);
    // start_index and length count bytes, not characters, which suits std::string. A space byte
    // never occurs inside a longer UTF-8 character.
    std::string words(pango_layout_get_text(layout) + last->start_index, last->length);
    size_t b = words.find_first_not_of(' '), e = words.find_last_not_of(' ');
    return b == std::string::npos || words.substr(b, e - b + 1).find(' ') == std::string::npos;
}

// A word alone on the last line reads as an afterthought: narrow the lines until it has company,
// as long as the text still fits; otherwise keep the first wrapping. Gives how far the narrower
// lines move in to stay centred.
double keepLastLineCompany(PangoLayout* layout, double w, double h, int* height) {
    if (!lastLineIsOneWord(layout)) return 0;
    const int lines = pango_layout_get_line_count(layout);
    // For w = 500 this tries 480, 460, 440 and so on, never below 300.
    for (double narrower = w * 0.96; narrower >= w * 0.6; narrower -= w * 0.04) {
        pango_layout_set_width(layout, static_cast<int>(narrower * PANGO_SCALE));
        PangoRectangle logical;
        pango_layout_get_pixel_extents(layout, nullptr, &logical);
        // The line count must match, since narrowing can also push words onto an extra line.
        if (pango_layout_get_line_count(layout) == lines && !lastLineIsOneWord(layout) &&
            logical.height <= h) {
            *height = logical.height;
            return (w - narrower) / 2;
        }
    }
    // No width worked, so the full width returns; *height was never touched and still matches it.
    pango_layout_set_width(layout, static_cast<int>(w * PANGO_SCALE));
    return 0;
}

}  // namespace

void Canvas::text(const std::string& utf8, double x, double y, double w, double h,
                  TextStyle style) const {
    cairo_save(cr_);
    PangoLayout* layout = pango_cairo_create_layout(cr_);
    // Fixed font options keep the output the same on every machine and run.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    // The layout must be told that its context's font options changed.
    pango_layout_context_changed(layout);
    cairo_font_options_destroy(options);

    pango_layout_set_text(layout, utf8.c_str(), -1);
    pango_layout_set_width(layout, static_cast<int>(w * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    PangoFontDescription* font = pango_font_description_from_string("Andika");
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    int inkH = 0;
    // Stops at the first size that fits. If none does, the last size tried stays and the text
    // overflows the box. style.size must be at least 8 for a font to be set here.
    for (double size = style.size; size >= 8; size -= 1) {
        pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        PangoRectangle logical;
        pango_layout_get_pixel_extents(layout, nullptr, &logical);
        // Despite its name, inkH holds the logical height, line spacing included.
        inkH = logical.height;
        // Wrapping never splits a word, so one long word can be wider than the box; hence the
        // width test.
        if (logical.height <= h && logical.width <= w + 0.5) break;
    }
    x += keepLastLineCompany(layout, w, h, &inkH);
    cairo_move_to(cr_, x, y + (h - inkH) / 2);
    // The outline goes first and the glyphs cover its inner half: an outline of 6 shows about 3
    // outside each edge.
    if (style.outline > 0) {
        pango_cairo_layout_path(cr_, layout);
        setColour(style.outlineColour);
        cairo_set_line_width(cr_, style.outline);
        cairo_stroke(cr_);
        // The stroke cleared the path and with it the current point, which places the layout.
        cairo_move_to(cr_, x, y + (h - inkH) / 2);
    }
    setColour(style.colour);
    pango_cairo_show_layout(cr_, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_restore(cr_);
}

void Canvas::blitFrom(const Canvas& source, int sx, int sy) const {
    cairo_save(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    // The negative offset brings the source's (sx, sy) to this origin: with sx = 960, column 960
    // lands in column 0. Areas beyond the source's edge become transparent.
    cairo_set_source_surface(cr_, source.surface(), -sx, -sy);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

bool labelFontInstalled(std::string* error) {
    PangoFontMap* map = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(map);
    PangoFontDescription* wanted = pango_font_description_from_string("Andika 20");
    PangoFont* font = pango_font_map_load_font(map, context, wanted);
    std::string family;
    if (font) {
        PangoFontDescription* got = pango_font_describe(font);
        // The name belongs to got, so it is copied before got is freed. If no font loaded, family
        // stays empty and the check fails.
        if (const char* name = pango_font_description_get_family(got)) family = name;
        pango_font_description_free(got);
        g_object_unref(font);
    }
    pango_font_description_free(wanted);
    g_object_unref(context);
    g_object_unref(map);
    // Pango quietly falls back to another font, which would change every label.
    if (family == "Andika") return true;
    *error = "the font Andika is not installed (Debian package fonts-sil-andika)";
    return false;
}

bool Canvas::healthy(std::string* error) const {
    cairo_status_t status = cairo_status(cr_);
    if (status == CAIRO_STATUS_SUCCESS) return true;
    if (error) *error = cairo_status_to_string(status);
    return false;
}

// Reports surface and file errors only; ask healthy() about failed drawing steps. As there, error
// may be null.
bool Canvas::writePng(const std::string& path, std::string* error) const {
    cairo_surface_flush(surface_);
    cairo_status_t status = cairo_surface_write_to_png(surface_, path.c_str());
    if (status == CAIRO_STATUS_SUCCESS) return true;
    if (error) *error = path + ": " + cairo_status_to_string(status);
    return false;
}

}  // namespace assetgen
