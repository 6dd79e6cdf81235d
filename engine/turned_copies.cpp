#include "engine/turned_copies.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A burst's five pictures at a step of 3 degrees take about 4 MiB; a picture turned in steps
// past this lets go of the oldest copies first.
constexpr std::size_t kBudgetBytes = 8u << 20;

// Room for the turned picture, its smoothed edge, and as much on each side, so that the
// picture lies in the middle on whole pixels.
int roomFor(int along, double turned) {
    return along + 2 * (static_cast<int>(std::ceil((turned - along) / 2)) + 1);
}

}  // namespace

TurnedCopies::Key TurnedCopies::keyOf(const std::string& file, double degrees, bool mirrored) {
    return {file, std::lround(degrees * 100), mirrored};
}

SDL_Texture* TurnedCopies::find(const std::string& file, double degrees, bool mirrored) const {
    const auto it = copies_.find(keyOf(file, degrees, mirrored));
    return it == copies_.end() ? nullptr : it->second;
}

SDL_Texture* TurnedCopies::of(const std::string& file, SDL_Texture* picture, double degrees,
                              bool mirrored) {
    const Key key = keyOf(file, degrees, mirrored);
    if (const auto it = copies_.find(key); it != copies_.end()) return it->second;
    // SDL turns a mirrored picture a pixel off where it also turns it; mirroring the picture
    // turned the other way, upright, lands it right.
    SDL_Texture* turnedBack =
        mirrored && degrees != 0 ? of(file, picture, -degrees, false) : nullptr;
    SDL_Texture* copy = turnedBack ? make(turnedBack, 0, true) : make(picture, degrees, mirrored);
    if (!copy) return nullptr;
    int w = 0, h = 0;
    SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
    const std::size_t bytes = static_cast<std::size_t>(w) * h * 4;
    while (!order_.empty() && bytes_ + bytes > kBudgetBytes) destroy(order_.front());
    copies_[key] = copy;
    order_.push_back(key);
    bytes_ += bytes;
    return copy;
}

SDL_Texture* TurnedCopies::make(SDL_Texture* picture, double degrees, bool mirrored) const {
    if (!SDL_RenderTargetSupported(renderer_)) return nullptr;
    int w = 0, h = 0;
    SDL_QueryTexture(picture, nullptr, nullptr, &w, &h);
    const double a = degrees * M_PI / 180;
    const double c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
    const int cw = roomFor(w, w * c + h * s), ch = roomFor(h, w * s + h * c);
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, cw, ch);
    if (!copy) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, copy) != 0) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Copied, not blended over the transparent room, so the edge keeps its own colours and only
    // its alpha fades; blended once more where it is drawn.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 alpha = 255;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    SDL_GetTextureBlendMode(picture, &blend);
    SDL_GetTextureAlphaMod(picture, &alpha);
    SDL_GetTextureScaleMode(picture, &scale);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(picture, 255);
    const SDL_Rect at{(cw - w) / 2, (ch - h) / 2, w, h};
    SDL_RenderCopyEx(renderer_, picture, nullptr, &at, degrees, nullptr,
                     mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    SDL_SetTextureBlendMode(picture, blend);
    SDL_SetTextureAlphaMod(picture, alpha);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy, scale);
    return copy;
}

void TurnedCopies::destroy(const Key& key) {
    if (const auto it = copies_.find(key); it != copies_.end()) {
        int w = 0, h = 0;
        SDL_QueryTexture(it->second, nullptr, nullptr, &w, &h);
        bytes_ -= static_cast<std::size_t>(w) * h * 4;
        SDL_DestroyTexture(it->second);
        copies_.erase(it);
    }
    order_.erase(std::find(order_.begin(), order_.end(), key));
}

void TurnedCopies::keepOnly(const std::function<bool(const std::string& file)>& held) {
    std::deque<Key> gone;
    for (const Key& key : order_)
        if (!held(std::get<0>(key))) gone.push_back(key);
    for (const Key& key : gone) destroy(key);
}

void TurnedCopies::clear() {
    for (auto& [key, copy] : copies_) SDL_DestroyTexture(copy);
    copies_.clear();
    order_.clear();
    bytes_ = 0;
}

}  // namespace engine
