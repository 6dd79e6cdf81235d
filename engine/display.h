#pragma once
// The display list: images, text and groups. A group draws its children in insertion order, so
// later children lie on top. Positions are in content points (960 x 640, y downwards).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/handle.h"

namespace engine {

class Group;

enum class Anchor { TopLeft, Centre };

struct TapEvent {
    double x = 0;
    double y = 0;
};

using TapFn = std::function<void(const TapEvent&)>;

// For a picture that takes taps only where it is drawn: within `margin` points of a visible
// pixel, or inside the square `core` points across around the middle of its visible pixels.
struct PixelTapShape {
    double margin = 0;
    double core = 0;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
  public:
    enum class Kind { Image, Text, Group };

    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    Kind kind() const { return kind_; }

    // (x, y) is where the anchor point lies in the parent's coordinates.
    double x = 0;
    double y = 0;
    Anchor anchor = Anchor::TopLeft;
    double rotation = 0;  // degrees, clockwise, about the anchor point
    double xScale = 1;
    double yScale = 1;
    double alpha = 1;

    // Size before scale and rotation.
    virtual double width() const = 0;
    virtual double height() const = 0;

    Group* parent() const { return parent_; }
    // Takes the object out of its group (it is freed once nothing else holds it).
    void removeSelf();

    // Opacity after the groups above it; 0 means hidden, and hidden objects are never hit.
    double effectiveAlpha() const;
    bool shown() const { return effectiveAlpha() > 0; }

    Affine localTransform() const;
    Affine worldTransform() const;
    // The on-screen bounding box after anchor, scale and rotation of it and its groups.
    virtual Box bounds() const;

    // A control is enabled while it has a tap handler.
    const TapFn& tapHandler() const { return tap_; }
    void setTapHandler(TapFn fn, Owner owner) {
        tap_ = std::move(fn);
        tapOwner_ = owner;
    }
    void clearTapHandler() { tap_ = nullptr; }
    bool hasTapHandler() const { return static_cast<bool>(tap_); }
    Owner tapOwner() const { return tapOwner_; }
    // None: taps count on the drawn box, grown to the smallest tap size (engine/tap_targets.h).
    std::optional<PixelTapShape> pixelTapShape;

    Owner owner() const { return owner_; }

  protected:
    DisplayObject(Kind kind, Owner owner) : kind_(kind), owner_(owner) {}

  private:
    friend class Group;
    Kind kind_;
    Owner owner_;
    Group* parent_ = nullptr;
    TapFn tap_;
    Owner tapOwner_ = 0;
};

class Image : public DisplayObject {
  public:
    Image(std::string file, int w, int h, Owner owner)
        : DisplayObject(Kind::Image, owner), file_(std::move(file)), w_(w), h_(h) {}
    const std::string& file() const { return file_; }
    double width() const override { return w_; }
    double height() const override { return h_; }

  private:
    std::string file_;
    int w_;
    int h_;
};

struct TextStyle {
    int size = 22;
    bool bold = false;
    int boxWidth = 0;  // 0: as wide as the text
    int boxHeight = 0;
    unsigned char r = 255, g = 255, b = 255;
};

class Text : public DisplayObject {
  public:
    Text(std::string text, TextStyle style, int w, int h, Owner owner)
        : DisplayObject(Kind::Text, owner), text_(std::move(text)), style_(style), w_(w), h_(h) {}
    const std::string& text() const { return text_; }
    const TextStyle& style() const { return style_; }
    double width() const override { return w_; }
    double height() const override { return h_; }

  private:
    std::string text_;
    TextStyle style_;
    int w_;
    int h_;
};

class Group : public DisplayObject {
  public:
    explicit Group(Owner owner) : DisplayObject(Kind::Group, owner) {}
    ~Group() override;

    // Appends on top; an object already in a group moves here.
    void insert(std::shared_ptr<DisplayObject> child);
    void remove(DisplayObject* child);
    void clear();
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }

    // A group's size is that of what it holds.
    double width() const override { return bounds().w; }
    double height() const override { return bounds().h; }
    Box bounds() const override;

    // Every object below this group, bottom to top, groups flattened (the groups not included).
    void collect(std::vector<DisplayObject*>& out) const;

  private:
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace engine
