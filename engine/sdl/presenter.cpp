#include "engine/sdl/presenter.h"

#include <SDL.h>

#include <iostream>
#include <string>

#include "engine/sdl/renderer_presenter.h"
#ifndef __EMSCRIPTEN__
#include "engine/sdl/opengl_probe.h"
#include "engine/sdl/surface_presenter.h"
#endif

namespace engine {

namespace {

SDL_Renderer* createRenderer(SDL_Window* window) {
    // Vsync where the driver offers it; presenting then never tears and never outruns the screen.
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer;
}

}  // namespace

std::unique_ptr<Presenter> openPresenter(SDL_Window* window) {
    const char* asked = SDL_getenv("DETECTIVE_RENDERER");
    std::string way = asked ? asked : "";
    if (!way.empty() && way != "software" && way != "accelerated") {
        std::cerr << "DETECTIVE_RENDERER is software or accelerated, not " << way
                  << "; the game picks\n";
        way.clear();
    }
#ifndef __EMSCRIPTEN__
    // A page's canvas takes its pixels only whole, so a browser always goes through the renderer.
    if (way == "software" || (way.empty() && openGlDrawnByProcessor()))
        if (auto presenter = surfacePresenter(window)) return presenter;
#endif
    SDL_Renderer* renderer = createRenderer(window);
    if (!renderer) {
        std::cerr << "cannot draw in the window: " << SDL_GetError() << "\n";
        return nullptr;
    }
    return rendererPresenter(renderer);
}

}  // namespace engine
