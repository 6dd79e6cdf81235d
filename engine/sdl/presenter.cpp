#include "engine/sdl/presenter.h"

#include <SDL.h>

#include <iostream>
#include <string>

#include "engine/sdl/renderer_presenter.h"
#ifndef __EMSCRIPTEN__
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

#ifndef __EMSCRIPTEN__
// Whether OpenGL here is drawn by the processor after all (a driver such as Mesa's llvmpipe),
// or cannot be had at all, which leaves only SDL's software renderer. Asked of a hidden window
// of its own, so the driver is let go of again when the answer is yes.
bool openGlDrawnByProcessor() {
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) return true;
    SDL_GLContext context = SDL_GL_CreateContext(probe);
    std::string driver;
    if (context) {
        constexpr unsigned kGlRenderer = 0x1F01;
        using GetString = const unsigned char* (*)(unsigned);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
        if (name) driver = reinterpret_cast<const char*>(name);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    if (!context) return true;
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (driver.find(software) != std::string::npos) return true;
    return false;
}
#endif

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
