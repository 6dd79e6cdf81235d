#include "engine/render.h"

#include <SDL.h>

#include <cmath>

#include "engine/engine.h"

namespace engine {

StageRenderer::StageRenderer(SDL_Renderer* renderer, Engine& engine, Surfaces surfaces)
    : renderer_(renderer), engine_(engine), surfaces_(surfaces) {}

StageRenderer::~StageRenderer() {
    for (auto& [key, t] : textures_)
        if (t) SDL_DestroyTexture(t);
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
Box StageRenderer::storedPart(const Image& image) {
    const PictureFrame f = engine_.images().frameOf(image.file());
    const double kx = image.width() / f.w, ky = image.height() / f.h;
    return {f.x * kx, f.y * ky, f.cw * kx, f.ch * ky};
}

void StageRenderer::drawObject(const DisplayObject& object) {
    if (object.effectiveAlpha() <= 0) return;
    if (object.kind() == DisplayObject::Kind::Group) {
        for (const auto& child : static_cast<const Group&>(object).children()) drawObject(*child);
        return;
    }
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
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::lround(object.effectiveAlpha() * 255)));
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

void StageRenderer::draw() {
    dropReleasedTextures();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const auto& layer = engine_.director().layer();
    for (const auto& child : engine_.root()->children()) {
        drawObject(*child);
        if (child == layer && engine_.director().veil() > 0) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(
                renderer_, 0, 0, 0,
                static_cast<Uint8>(std::lround(engine_.director().veil() * 255)));
            const SDL_Rect all{0, 0, kWidth, kHeight};
            SDL_RenderFillRect(renderer_, &all);
        }
    }
}

}  // namespace engine
