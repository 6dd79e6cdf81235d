#include <SDL.h>
#include <SDL_image.h>

#include <iostream>

#include "engine/headless/session.h"
#include "engine/render.h"

namespace engine {

// Drawn by SDL's software renderer with the window's drawing code.
bool HeadlessSession::shot(const std::string& path) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, StageRenderer::kWidth, StageRenderer::kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    bool ok = false;
    if (renderer) {
        {
            StageRenderer stage(renderer, engine_);
            stage.draw();
            SDL_RenderPresent(renderer);
        }
        SDL_DestroyRenderer(renderer);
        ok = IMG_SavePNG(surface, path.c_str()) == 0;
        if (!ok) std::cerr << "cannot save " << path << ": " << IMG_GetError() << "\n";
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
