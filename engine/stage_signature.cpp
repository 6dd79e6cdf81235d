/*
 * Walks the display tree from the root and folds a hash of each leaf that is not fully
 * transparent, then the veil's opacity, into one 64-bit number. Each leaf is first hashed on its
 * own by lookOf, so the whole stage and a single object are compared on the same fields. The hash
 * depends on order: the same leaves stacked differently give another number.
 */
#include "engine/stage_signature.h"

#include <cstring>
#include <string>

#include "engine/engine.h"

namespace engine {

namespace {

// FNV-1a over the bytes of what is drawn.
class Fingerprint {
  public:
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ ^= bytes[i];
            hash_ *= 1099511628211ull;
        }
    }
    void add(double value) { add(&value, sizeof value); }
    void add(std::int64_t value) { add(&value, sizeof value); }
    // The length goes in first, so where a text ends counts too: "ab" then "c" differs from "a"
    // then "bc".
    void add(const std::string& text) {
        add(static_cast<std::int64_t>(text.size()));
        add(text.data(), text.size());
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

void addObject(Fingerprint& f, const DisplayObject& object) {
    const double alpha = object.effectiveAlpha();
    // A group at 0 is skipped with all its children, so changes beneath it leave the number alone.
    if (alpha <= 0) return;
    if (object.kind() == DisplayObject::Kind::Group) {
        for (const auto& child : static_cast<const Group&>(object).children()) addObject(f, *child);
        return;
    }
    f.add(static_cast<std::int64_t>(lookOf(object, alpha)));
}

}  // namespace

std::uint64_t lookOf(const DisplayObject& object, double alpha) {
    Fingerprint f;
    f.add(static_cast<std::int64_t>(object.kind()));
    if (object.kind() == DisplayObject::Kind::Image) {
        f.add(static_cast<const Image&>(object).file());
    } else {
        // Whatever is not an Image is cast to Text, so a Group must never come here; addObject
        // descends into groups instead.
        const auto& text = static_cast<const Text&>(object);
        const TextStyle& s = text.style();
        f.add(text.text());
        // Widened to one type so that the array has no padding, whose stray bytes would otherwise
        // be hashed.
        const std::int64_t style[] = {s.size, s.bold, s.boxWidth, s.boxHeight, s.r, s.g, s.b};
        f.add(style, sizeof style);
    }
    const Affine t = object.worldTransform();
    for (double v : {t.a, t.b, t.c, t.d, t.tx, t.ty, object.width(), object.height(), alpha})
        f.add(v);
    return f.value();
}

std::uint64_t lookOfVeil(double veil) {
    Fingerprint f;
    f.add(std::string("veil"));
    f.add(veil);
    return f.value();
}

std::uint64_t stageSignature(Engine& engine) {
    Fingerprint f;
    addObject(f, *engine.root());
    f.add(engine.director().veil());
    return f.value();
}

}  // namespace engine
