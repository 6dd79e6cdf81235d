#pragma once
// Where a tap counts on an object. By default that is its drawn box, grown to the platform's
// smallest tap size around its middle when the box is smaller, so a small thing still takes a
// small finger. A picture may instead take taps only near its visible pixels, so a tap on the
// transparent margin of its box passes through. A tap on a drawn box reaches every object
// under the finger; a tap that lands only in the grown areas of several objects goes to the
// nearest of them alone.

#include <memory>
#include <optional>
#include <vector>

#include "engine/display.h"
#include "engine/geometry.h"

namespace engine {

class ImageLibrary;

class TapTargets {
  public:
    explicit TapTargets(ImageLibrary& images) : images_(images) {}

    // The smallest side, in content points, of the area where a tappable object takes taps;
    // 0 keeps every area to its drawn box.
    void setMinimumSize(double points) { minimumSize_ = points; }
    double minimumSize() const { return minimumSize_; }

    // The on-screen box within which `object` can take taps.
    Box areaOf(const DisplayObject& object) const;
    // Every shown object under the point that takes it, topmost first, from `all` (bottom to top).
    std::vector<std::weak_ptr<DisplayObject>> hitsAt(const std::vector<DisplayObject*>& all,
                                                     double x, double y) const;

  private:
    // How far the point lies outside the drawn box (0 on it), or none where the object does
    // not take it.
    std::optional<double> reach(const DisplayObject& object, double x, double y) const;
    bool nearVisiblePixel(const Image& image, const PixelTapShape& shape, double x, double y) const;

    ImageLibrary& images_;
    double minimumSize_ = 0;
};

}  // namespace engine
