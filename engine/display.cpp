/*
 * Keeps the tree of drawn objects linked and works out where each one lies and how opaque it is. A
 * group holds its children by shared pointer and a child points back with a bare one, so a change
 * to children_ has to update parent_ as well. Transforms, opacity and boxes are not stored but
 * found afresh on each call through those links.
 */
#include "engine/display.h"

#include <algorithm>

namespace engine {

DisplayObject::~DisplayObject() = default;

void DisplayObject::removeSelf() {
    if (parent_) parent_->remove(this);
}

double DisplayObject::effectiveAlpha() const {
    double a = alpha;
    for (const Group* g = parent_; g; g = g->parent()) a *= g->alpha;
    return std::clamp(a, 0.0, 1.0);
}

Affine DisplayObject::localTransform() const {
    Affine t =
        Affine::translate(x, y) * Affine::rotateDegrees(rotation) * Affine::scale(xScale, yScale);
    // The shift is the rightmost factor, so it acts before scaling: a 100 x 40 image moves by
    // (-50, -20) and its middle lands on (x, y). A group must stay out, as its width() asks its
    // children's bounds, which ask for this transform again, without end.
    if (anchor == Anchor::Centre && kind_ != Kind::Group) {
        t = t * Affine::translate(-width() / 2, -height() / 2);
    }
    return t;
}

Affine DisplayObject::worldTransform() const {
    Affine t = localTransform();
    for (const Group* g = parent_; g; g = g->parent()) t = g->localTransform() * t;
    return t;
}

Box DisplayObject::bounds() const { return worldTransform().boundsOf(0, 0, width(), height()); }

Group::~Group() {
    // A child still held elsewhere outlives the group and must not keep a pointer to it.
    for (auto& child : children_) child->parent_ = nullptr;
}

void Group::insert(std::shared_ptr<DisplayObject> child) {
    if (!child || child.get() == this) return;
    auto keep = child;  // removing from the old group must not free it
    child->removeSelf();
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void Group::remove(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    auto keep = *it;  // the child may hold the last reference to its own caller
    keep->parent_ = nullptr;
    children_.erase(it);
}

void Group::clear() {
    auto keep = std::move(children_);
    children_.clear();
    for (auto& child : keep) child->parent_ = nullptr;
}

Box Group::bounds() const {
    bool any = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const auto& child : children_) {
        const Box b = child->bounds();
        // An empty group reports a zero box at the origin, which would stretch the union out to
        // (0, 0).
        if (child->kind() == Kind::Group && b.w == 0 && b.h == 0) continue;
        if (!any) {
            minX = b.x, minY = b.y, maxX = b.x + b.w, maxY = b.y + b.h;
            any = true;
        } else {
            minX = std::min(minX, b.x);
            minY = std::min(minY, b.y);
            maxX = std::max(maxX, b.x + b.w);
            maxY = std::max(maxY, b.y + b.h);
        }
    }
    if (!any) return {};
    return {minX, minY, maxX - minX, maxY - minY};
}

void Group::collect(std::vector<DisplayObject*>& out) const {
    for (const auto& child : children_) {
        if (child->kind() == Kind::Group) {
            static_cast<const Group&>(*child).collect(out);
        } else {
            out.push_back(child.get());
        }
    }
}

}  // namespace engine
