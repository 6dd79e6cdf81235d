#pragma once
// A picture being drawn: a cairo ARGB surface with the few shape and text helpers every routine
// uses.

#include <cairo.h>

#include <string>
#include <vector>

namespace assetgen {

struct Rgba {
    double r, g, b, a = 1.0;
    Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
    Rgba mix(const Rgba& other, double t) const;
};

// Builds a colour from 0xRRGGBB.
Rgba hex(unsigned rgb, double alpha = 1.0);

struct Point {
    double x, y;
};

struct TextStyle {
    double size = 32;  // pixel height of the font
    Rgba colour{0.2, 0.15, 0.1};
    bool bold = true;
    double outline = 0;  // width of a light outline around the glyphs, 0 for none
    Rgba outlineColour{1, 1, 1};
};

class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    void setColour(const Rgba& c) const;
    void roundedRect(double x, double y, double w, double h, double r) const;
    void ellipse(double cx, double cy, double rx, double ry) const;
    // A closed path through the corners in order.
    void polygon(const std::vector<Point>& corners) const;
    void fillWith(const Rgba& c) const;  // fills the current path, keeps nothing
    void strokeWith(const Rgba& c, double width) const;
    void fillPreserve(const Rgba& c) const;  // fills and keeps the path for an outline
    void fillAll(const Rgba& c) const;
    // Fills the current path with a gradient from `top` at y down to `bottom` at y + h.
    void verticalGradient(double y, double h, const Rgba& top, const Rgba& bottom) const;

    // Lays out centred text inside the box, wrapping and shrinking until it fits.
    void text(const std::string& utf8, double x, double y, double w, double h,
              TextStyle style) const;

    // Copies a region of another canvas (same pixel scale) to (0, 0) of this one.
    void blitFrom(const Canvas& source, int sx, int sy) const;

    // False with a message once a drawing step has put cairo in an error state.
    bool healthy(std::string* error) const;
    bool writePng(const std::string& path, std::string* error) const;

  private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// True when the font the labels are set in is installed; otherwise says which package brings it.
bool labelFontInstalled(std::string* error);

// Saves and restores the cairo state around a scope.
class Saved {
  public:
    explicit Saved(const Canvas& c) : cr_(c.cr()) { cairo_save(cr_); }
    ~Saved() { cairo_restore(cr_); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

  private:
    cairo_t* cr_;
};

}  // namespace assetgen
