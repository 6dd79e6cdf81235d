#pragma once
// Reads a generated picture's pixels through SDL_image, for the tests of what pictures show.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <memory>
#include <string>

namespace asset_tests {

inline std::string assetPath(const std::string& name) {
    return std::string(DETECTIVE_ASSET_DIR) + "/" + name;
}

struct Pixels {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, SDL_FreeSurface};
    explicit Pixels(const std::string& name) {
        SDL_Surface* raw = IMG_Load(assetPath(name).c_str());
        if (raw) surface.reset(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(raw);
    }
    int width() const { return surface->w; }
    int height() const { return surface->h; }
    uint32_t at(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
    }
    int alpha(int x, int y) const { return int(at(x, y) >> 24); }
};

}  // namespace asset_tests
