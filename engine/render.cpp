#include "engine/render.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/stage_signature.h"

namespace engine {

StageRenderer::StageRenderer(SDL_Renderer* renderer, Engine& engine, Surfaces surfaces,
                             Pixels pixels)
    : renderer_(renderer),
      engine_(engine),
      surfaces_(surfaces),
      pixels_(pixels),
      still_(renderer) {}

StageRenderer::~StageRenderer() {
    for (auto& [key, t] : textures_)
        if (t) SDL_DestroyTexture(t);
    if (frame_) SDL_DestroyTexture(frame_);
}

SDL_Texture* StageRenderer::imageTexture(const std::string& file) {
    const std::string key = "image:" + file;
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, engine_.images().surface(file));
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    if (t && surfaces_ == Surfaces::LetGo) engine_.images().letGoOfSurface(file);
    textures_[key] = t;
    return t;
}

SDL_Texture* StageRenderer::textTexture(const Text& text) {
    const TextStyle& s = text.style();
    const std::string key = "text:" + std::to_string(s.size) + (s.bold ? "b" : "r") + ":" +
                            std::to_string(s.boxWidth) + ":" + std::to_string(s.r) + "," +
                            std::to_string(s.g) + "," + std::to_string(s.b) + ":" + text.text();
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    SDL_Texture* t = nullptr;
    if (SDL_Surface* surface = engine_.fonts().render(text.text(), s)) {
        t = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    textures_[key] = t;
    return t;
}

namespace {

// How SDL places a texture in its destination: mirrored across its upright axis, scaled, then
// turned about its centre. Taken from the object's world transform.
struct Orientation {
    explicit Orientation(const Affine& t)
        : sx(std::hypot(t.a, t.b)), sy(std::hypot(t.c, t.d)), mirrored(t.a * t.d - t.b * t.c < 0) {
        // A mirrored transform's first axis points against the turn's.
        angle = mirrored ? std::atan2(-t.b, -t.a) : std::atan2(t.b, t.a);
    }
    // Where an offset from a texture's centre, in the object's own points, lands on screen
    // relative to the drawn centre.
    Point map(double dx, double dy) const {
        const double u = (mirrored ? -dx : dx) * sx, v = dy * sy;
        return {u * std::cos(angle) - v * std::sin(angle),
                u * std::sin(angle) + v * std::cos(angle)};
    }
    double degrees() const { return angle * 180.0 / M_PI; }
    double sx, sy, angle = 0;
    bool mirrored;
};

}  // namespace

// The part of the image's box its stored pixels cover, in the image's own points: a picture
// stored trimmed covers only its content's rectangle, scaled with the box.
Box StageRenderer::storedPart(const Image& image) const {
    const PictureFrame f = engine_.images().frameOf(image.file());
    const double kx = image.width() / f.w, ky = image.height() / f.h;
    return {f.x * kx, f.y * ky, f.cw * kx, f.ch * ky};
}

void StageRenderer::drawLeaf(const DisplayObject& object, double alpha) {
    const bool image = object.kind() == DisplayObject::Kind::Image;
    SDL_Texture* texture = image ? imageTexture(static_cast<const Image&>(object).file())
                                 : textTexture(static_cast<const Text&>(object));
    if (!texture) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // A text is drawn at its rendered size inside its box; a picture fills its own size.
    const double w = image ? object.width() : tw;
    const double h = image ? object.height() : th;
    const Box part = image ? storedPart(static_cast<const Image&>(object)) : Box{0, 0, w, h};

    // The part's centre goes where the whole box's drawing would have put it.
    const Affine t = object.worldTransform();
    const Orientation o(t);
    const Point centre = t.apply(w / 2, h / 2);
    const Point offset = o.map(part.x + part.w / 2 - w / 2, part.y + part.h / 2 - h / 2);
    const double dw = part.w * o.sx, dh = part.h * o.sy;
    const SDL_FRect dst{static_cast<float>(centre.x + offset.x - dw / 2),
                        static_cast<float>(centre.y + offset.y - dh / 2), static_cast<float>(dw),
                        static_cast<float>(dh)};
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::lround(alpha * 255)));
    // Upright and unmirrored, a plain copy: SDL's software renderer turns even an unturned
    // picture through a scratch copy of the whole of it, whatever little of it is drawn.
    if (o.angle == 0 && !o.mirrored)
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    else
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, o.degrees(), nullptr,
                          o.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void StageRenderer::dropReleasedTextures() {
    if (imageGeneration_ == engine_.images().generation()) return;
    imageGeneration_ = engine_.images().generation();
    for (auto it = textures_.begin(); it != textures_.end();) {
        const std::string& key = it->first;
        const bool image = key.rfind("image:", 0) == 0;
        if (image && engine_.images().holds(key.substr(6))) {
            ++it;
            continue;
        }
        if (it->second) SDL_DestroyTexture(it->second);
        it = textures_.erase(it);
    }
}

void StageRenderer::prepareTextures(double sliceMs) {
    for (std::string& file : engine_.images().collectPrepared())
        toUpload_.push_back(std::move(file));
    const Uint64 start = SDL_GetPerformanceCounter();
    const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000;
    while (!toUpload_.empty()) {
        const std::string file = std::move(toUpload_.front());
        toUpload_.pop_front();
        // One let go of since, or drawn already, needs nothing; asking would decode it here.
        if (!engine_.images().decoded(file) || textures_.count("image:" + file)) continue;
        imageTexture(file);
        if (static_cast<double>(SDL_GetPerformanceCounter() - start) >= sliceMs * ticksPerMs) break;
    }
}

void StageRenderer::collectItems(const DisplayObject& object, std::vector<Item>& out) const {
    const double alpha = object.effectiveAlpha();
    if (alpha <= 0) return;
    if (object.kind() != DisplayObject::Kind::Group) {
        out.push_back({&object, alpha, lookOf(object, alpha), boxOf(object)});
        return;
    }
    for (const auto& child : static_cast<const Group&>(object).children()) {
        const double veil = engine_.director().veil();
        // Under a veil of full black nothing of the scenes shows: the first frame of a fade
        // draws only what lies over it.
        if (child != engine_.director().layer() || veil < 1) collectItems(*child, out);
        if (child == engine_.director().layer() && veil > 0)
            out.push_back({nullptr, veil, lookOfVeil(veil), {0, 0, kWidth, kHeight}});
    }
}

std::vector<StageRenderer::Item> StageRenderer::items() const {
    std::vector<Item> out;
    collectItems(*engine_.root(), out);
    return out;
}

void StageRenderer::drawItem(const Item& item) {
    if (item.object) return drawLeaf(*item.object, item.alpha);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, static_cast<Uint8>(std::lround(item.alpha * 255)));
    const SDL_Rect all{0, 0, kWidth, kHeight};
    SDL_RenderFillRect(renderer_, &all);
}

Box StageRenderer::boxOf(const DisplayObject& leaf) const {
    if (leaf.kind() != DisplayObject::Kind::Image) return leaf.bounds();
    const Box part = storedPart(static_cast<const Image&>(leaf));
    return leaf.worldTransform().boundsOf(part.x, part.y, part.w, part.h);
}

void StageRenderer::drawInto(const Box& area, const std::vector<Item>& shown) {
    const SDL_Rect box{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w),
                       static_cast<int>(area.h)};
    SDL_RenderSetClipRect(renderer_, &box);
    if (fromStill_ > 0) {
        still_.copy(box);
    } else {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &box);
    }
    const SDL_FRect within{static_cast<float>(box.x), static_cast<float>(box.y),
                           static_cast<float>(box.w), static_cast<float>(box.h)};
    for (std::size_t i = fromStill_; i < shown.size(); ++i) {
        const Item& item = shown[i];
        const Box& b = item.box;
        const SDL_FRect itemBox{static_cast<float>(b.x), static_cast<float>(b.y),
                                static_cast<float>(b.w) + 1, static_cast<float>(b.h) + 1};
        if (SDL_HasIntersectionF(&within, &itemBox)) drawItem(item);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

std::vector<Box> StageRenderer::draw() {
    dropReleasedTextures();
    const std::vector<Item> shown = items();
    Frame now;
    for (const Item& item : shown) {
        now.looks.push_back(item.look);
        now.boxes.push_back(item.box);
    }
    const Change change = changedRegion(last_, now, kWidth, kHeight);
    last_ = std::move(now);
    if (!change.boxes.empty())
        still_.observe(last_.looks, change.alikeBelow, [&](std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) drawItem(shown[i]);
        });
    fromStill_ = still_.covers(last_.looks);
    const std::vector<Box> all{{0, 0, kWidth, kHeight}};
    // A change over most of the screen (a new screen, a fade, a scrolling level) is drawn
    // whole; where the renderer's pixels are lost, straight, as keeping it would cost a copy
    // more.
    const bool small = areaOf(change.boxes) * 2 < kWidth * kHeight;
    if (pixels_ == Pixels::Kept) {
        const std::vector<Box>& boxes = frameKept_ && small ? change.boxes : all;
        for (const Box& box : boxes) drawInto(box, shown);
        frameKept_ = true;
        return boxes;
    }
    if (small && !frame_ && SDL_RenderTargetSupported(renderer_))
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   kWidth, kHeight);
    const bool keep = small && frame_ && SDL_SetRenderTarget(renderer_, frame_) == 0;
    if (keep) {
        // The first small change after a large one draws the whole frame into the texture.
        for (const Box& box : frameKept_ ? change.boxes : all) drawInto(box, shown);
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    frameKept_ = keep;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (!keep) {
        drawInto(all.front(), shown);
        return all;
    }
    const SDL_Rect whole{0, 0, kWidth, kHeight};
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    // Shown pixel for pixel, the copy needs no smoothing, which costs a software driver.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_SetTextureScaleMode(frame_,
                            sx == 1 && sy == 1 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(renderer_, frame_, nullptr, &whole);
    return all;
}

}  // namespace engine
