#include "engine/sdl/presenter.h"

#include <SDL.h>

#include <cstring>
#include <iostream>
#include <string>

#include "engine/sdl/renderer_presenter.h"
#include "engine/sdl/surface_presenter.h"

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

// Whether the renderer's drawing is done by the processor after all: SDL's own software
// renderer, or OpenGL through a driver such as Mesa's llvmpipe.
bool drawnByProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if (std::strcmp(info.name, "software") == 0) return true;
    if (std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return false;
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string driver(reinterpret_cast<const char*>(name));
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (driver.find(software) != std::string::npos) return true;
    return false;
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
    if (way == "software")
        if (auto presenter = surfacePresenter(window)) return presenter;
#endif
    SDL_Renderer* renderer = createRenderer(window);
#ifndef __EMSCRIPTEN__
    if (renderer && way.empty() && drawnByProcessor(renderer)) {
        SDL_DestroyRenderer(renderer);
        if (auto presenter = surfacePresenter(window)) return presenter;
        renderer = createRenderer(window);
    }
#endif
    if (!renderer) {
        std::cerr << "cannot draw in the window: " << SDL_GetError() << "\n";
        return nullptr;
    }
    return rendererPresenter(renderer);
}

}  // namespace engine
