#include "engine/still_layers.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render.h"

namespace engine {

std::size_t StillLayers::covers(const std::vector<std::uint64_t>& looks) const {
    if (!texture_ || looks.size() < held_.size()) return 0;
    return std::equal(held_.begin(), held_.end(), looks.begin()) ? held_.size() : 0;
}

void StillLayers::observe(const std::vector<std::uint64_t>& looks, std::size_t still,
                          const std::function<void(std::size_t count)>& drawRun) {
    if (texture_ && covers(looks) == 0) drop();
    // Nothing moved, or what moved lies at the very bottom or over a single layer: nothing to
    // gain.
    if (texture_ || still < 2 || still >= looks.size()) return;
    std::vector<std::uint64_t> run(looks.begin(), looks.begin() + static_cast<long>(still));
    // What stayed still through this change and the one before. Only that much: a layer that
    // moves now and then (the board's glow under a burst) would otherwise be composed with the
    // rest between its moves and break the texture at each, all of it composed again.
    const auto common = std::mismatch(run.begin(), run.end(), candidate_.begin(), candidate_.end());
    if (common.first - run.begin() >= 2)
        compose({run.begin(), common.first}, drawRun);
    else
        candidate_ = std::move(run);
}

void StillLayers::compose(std::vector<std::uint64_t> run,
                          const std::function<void(std::size_t count)>& drawRun) {
    if (!SDL_RenderTargetSupported(renderer_)) return;
    // Opaque, in the window's usual format: copied into the frame row by row, not pixel by
    // pixel.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                 StageRenderer::kWidth, StageRenderer::kHeight);
    if (!texture_) return;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, texture_) != 0) {
        drop();
        return;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawRun(run.size());
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    held_ = std::move(run);
    candidate_.clear();
}

void StillLayers::copy(const SDL_Rect& box) {
    // Copied pixel for pixel, no smoothing is needed, which costs a software driver; drawn
    // scaled into a window, it is smoothed as every picture is.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_SetTextureScaleMode(texture_,
                            sx == 1 && sy == 1 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(renderer_, texture_, &box, &box);
}

void StillLayers::drop() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    held_.clear();
    candidate_.clear();
}

}  // namespace engine
