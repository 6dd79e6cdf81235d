/*
 * Decides which objects a tap reaches. hitsAt walks the drawing list from the top down and asks
 * reach how far the point lies from each shown object: nothing for a miss, 0 on the drawn box,
 * more in the margin around it. Objects at 0 are all collected, while the others compete for a
 * single place. Pictures with a pixelTapShape pass a second test, nearVisiblePixel, made in the
 * picture's own coordinates.
 */
#include "engine/tap_targets.h"

#include <algorithm>
#include <cmath>

#include "engine/images.h"

namespace engine {

namespace {

// Each side grows by itself about the middle: with a minimum of 44, a box 20 wide at x 100 becomes
// 44 wide at x 88, and a side already long enough stays.
Box grownTo(const Box& b, double minimum) {
    const double w = std::max(b.w, minimum), h = std::max(b.h, minimum);
    return {b.x - (w - b.w) / 2, b.y - (h - b.h) / 2, w, h};
}

Box unite(const Box& a, const Box& b) {
    const double x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

// Straight-line distance to the nearest edge or corner: 3 to the right and 4 below gives 5.
double distanceOutside(const Box& b, double x, double y) {
    const double dx = std::max({b.x - x, 0.0, x - (b.x + b.w)});
    const double dy = std::max({b.y - y, 0.0, y - (b.y + b.h)});
    return std::hypot(dx, dy);
}

const Image* pixelShaped(const DisplayObject& o) {
    if (!o.pixelTapShape || o.kind() != DisplayObject::Kind::Image) return nullptr;
    return &static_cast<const Image&>(o);
}

// The box around a picture's drawn pixels, in its own points.
Box visiblePart(ImageLibrary& images, const Image& image) {
    const ImageLibrary::Opacity& o = images.opacityOf(image.file());
    return {double(o.visibleX), double(o.visibleY), double(o.visibleW), double(o.visibleH)};
}

Box coreOf(const Box& visible, double core) {
    const Point c = visible.centre();
    return {c.x - core / 2, c.y - core / 2, core, core};
}

}  // namespace

Box TapTargets::areaOf(const DisplayObject& object) const {
    const Box drawn = object.bounds();
    if (const Image* image = pixelShaped(object)) {
        const PixelTapShape& shape = *object.pixelTapShape;
        const Box visible = visiblePart(images_, *image);
        const Box grown = {visible.x - shape.margin, visible.y - shape.margin,
                           visible.w + 2 * shape.margin, visible.h + 2 * shape.margin};
        // The core can reach past the grown box of a small picture: 10 wide with a margin of 4
        // grows to 18, and a core of 30 still stands out 6 on each side.
        const Box local = unite(grown, coreOf(visible, shape.core));
        // Margin and core are in the picture's points, so on screen they scale and turn with it.
        return object.worldTransform().boundsOf(local.x, local.y, local.w, local.h);
    }
    if (!object.hasTapHandler()) return drawn;
    return grownTo(drawn, minimumSize_);
}

bool TapTargets::nearVisiblePixel(const Image& image, const PixelTapShape& shape, double x,
                                  double y) const {
    const Point p = image.worldTransform().inverse().apply(x, y);
    const Box visible = visiblePart(images_, image);
    // The core takes the tap whatever its pixels are, so a hole in the middle of a picture still
    // counts.
    if (coreOf(visible, shape.core).contains(p.x, p.y)) return true;
    const ImageLibrary::Opacity& o = images_.opacityOf(image.file());
    const double r = shape.margin;
    // Indices into the opacity map, whose corner lies at (o.x, o.y) in the picture. Only pixels
    // within the margin are scanned; a point too far off leaves an empty range, and so a miss.
    const int x0 = std::max(0, int(std::floor(p.x - r)) - o.x);
    const int x1 = std::min(o.w - 1, int(std::ceil(p.x + r)) - o.x);
    const int y0 = std::max(0, int(std::floor(p.y - r)) - o.y);
    const int y1 = std::min(o.h - 1, int(std::ceil(p.y + r)) - o.y);
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) {
            if (!o.drawn(px, py)) continue;
            // From the point to the nearest point of the pixel's square.
            const double dx = std::max({o.x + px - p.x, 0.0, p.x - (o.x + px + 1)});
            const double dy = std::max({o.y + py - p.y, 0.0, p.y - (o.y + py + 1)});
            if (dx * dx + dy * dy <= r * r) return true;
        }
    return false;
}

std::optional<double> TapTargets::reach(const DisplayObject& object, double x, double y) const {
    if (const Image* image = pixelShaped(object)) {
        // The cheap box tests come first, to spare the pixel scan for most distant points.
        if (!object.bounds().contains(x, y) && !areaOf(object).contains(x, y)) return {};
        if (!nearVisiblePixel(*image, *object.pixelTapShape, x, y)) return {};
        return distanceOutside(object.bounds(), x, y);
    }
    const Box drawn = object.bounds();
    if (drawn.contains(x, y)) return 0.0;
    if (!areaOf(object).contains(x, y)) return {};
    return distanceOutside(drawn, x, y);
}

std::vector<std::weak_ptr<DisplayObject>> TapTargets::hitsAt(const std::vector<DisplayObject*>& all,
                                                             double x, double y) const {
    std::vector<std::weak_ptr<DisplayObject>> hits;
    DisplayObject* nearest = nullptr;
    double nearestDistance = 0;
    std::size_t nearestAt = 0;
    bool onControl = false;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        DisplayObject* o = *it;
        if (!o->shown()) continue;
        const std::optional<double> d = reach(*o, x, y);
        if (!d) continue;
        if (*d == 0) {
            hits.push_back(o->weak_from_this());
            // Only an object with a tap handler counts here: a plain backdrop under the finger is
            // listed, but does not keep the tap from a small control nearby.
            onControl = onControl || o->hasTapHandler();
        } else if (!nearest || *d < nearestDistance) {
            nearest = o;
            nearestDistance = *d;
            // The number of hits above it, which is where it goes in to keep the list topmost
            // first. At equal distances the upper object stays, as the comparison is strict.
            nearestAt = hits.size();
        }
    }
    // A tap on a control's drawn box is nearest to that control. Otherwise, where only grown
    // areas took it, the nearest thing has it, in its place in the drawing order.
    if (nearest && !onControl) hits.insert(hits.begin() + nearestAt, nearest->weak_from_this());
    return hits;
}

}  // namespace engine
