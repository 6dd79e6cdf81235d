#include <SDL.h>

#include "engine/engine.h"
#include "engine/render.h"
#include "engine/sdl/window_backend.h"

namespace engine {

// The caller waits for the loop here, so the owner needs no holding.
void Window::run(Engine& engine, std::shared_ptr<void>) {
    const Uint64 start = SDL_GetTicks64();
    std::int64_t frames = 0;
    while (step(engine)) {
        ++frames;
        present(engine);
        const Uint64 due =
            start + static_cast<Uint64>(frames * 1000 / FrameClock::kFramesPerSecond);
        const Uint64 now = SDL_GetTicks64();
        if (due > now) SDL_Delay(static_cast<Uint32>(due - now));
    }
    // The pictures on the renderer go before the engine they were drawn from.
    stage_.reset();
}

}  // namespace engine
