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

void StageRenderer::drawObject(const DisplayObject& object) {
    if (object.effectiveAlpha() <= 0) return;
    if (object.kind() == DisplayObject::Kind::Group) {
        for (const auto& child : static_cast<const Group&>(object).children()) drawObject(*child);
        return;
    }
    SDL_Texture* texture = object.kind() == DisplayObject::Kind::Image
                               ? imageTexture(static_cast<const Image&>(object).file())
                               : textTexture(static_cast<const Text&>(object));
    if (!texture) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // A text is drawn at its rendered size inside its box; a picture fills its own size.
    const double w = object.kind() == DisplayObject::Kind::Image ? object.width() : tw;
    const double h = object.kind() == DisplayObject::Kind::Image ? object.height() : th;

    const Affine t = object.worldTransform();
    const Point centre = t.apply(w / 2, h / 2);
    const double sx = std::hypot(t.a, t.b);
    const double sy = std::hypot(t.c, t.d);
    const bool mirrored = t.a * t.d - t.b * t.c < 0;
    const double angle = std::atan2(t.b, t.a) * 180.0 / M_PI;
    const SDL_FRect dst{static_cast<float>(centre.x - w * sx / 2),
                        static_cast<float>(centre.y - h * sy / 2), static_cast<float>(w * sx),
                        static_cast<float>(h * sy)};
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::lround(object.effectiveAlpha() * 255)));
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, angle, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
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
