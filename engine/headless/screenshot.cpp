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
        // Closed here, not by the encoder: the buffered bytes reach a full disk only at the
        // close, and only its result says so.
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
        ok = file && IMG_SavePNG_RW(surface, file, 0) == 0;
        if (file && SDL_RWclose(file) != 0) ok = false;
        if (!ok) std::cerr << "cannot save " << path << ": " << SDL_GetError() << "\n";
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
