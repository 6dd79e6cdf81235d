#pragma once
// Reads a generated picture's pixels through SDL_image, for the tests of what pictures show. A
// picture stored trimmed is placed back into its full size, transparent around the stored part,
// so the tests see the picture the screens place.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/picture_frames.h"

namespace asset_tests {

inline std::string assetPath(const std::string& name) {
    return std::string(DETECTIVE_ASSET_DIR) + "/" + name;
}

inline const engine::PictureFrames& assetFrames() {
    static const engine::PictureFrames frames =
        engine::readPictureFrames(DETECTIVE_ASSET_DIR).value_or(engine::PictureFrames{});
    return frames;
}

struct Pixels {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, SDL_FreeSurface};
    explicit Pixels(const std::string& name) {
        SDL_Surface* raw = IMG_Load(assetPath(name).c_str());
        if (!raw) return;
        SDL_Surface* stored = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        const auto listed = assetFrames().find(name);
        if (!stored || listed == assetFrames().end()) {
            surface.reset(stored);
            return;
        }
        const engine::PictureFrame& f = listed->second;
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, f.w, f.h, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(surface.get(), nullptr, 0);
        SDL_SetSurfaceBlendMode(stored, SDL_BLENDMODE_NONE);
        SDL_Rect at{f.x, f.y, stored->w, stored->h};
        SDL_BlitSurface(stored, nullptr, surface.get(), &at);
        SDL_FreeSurface(stored);
    }
    int width() const { return surface->w; }
    int height() const { return surface->h; }
    uint32_t at(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
    }
    int alpha(int x, int y) const { return int(at(x, y) >> 24); }
};

}  // namespace asset_tests
