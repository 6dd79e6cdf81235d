#include <SDL.h>

#include "engine/engine.h"
#include "engine/render.h"
#include "engine/sdl/window_backend.h"

namespace engine {

void Window::answerInputUntil(Engine& engine, std::uint64_t dueMs) {
    // The clock moves only in the frame's step: a tap between frames is an extra drawing, not an
    // extra tick, so no level runs faster for being touched.
    for (Uint64 now = SDL_GetTicks64(); now < dueMs && !engine.exited(); now = SDL_GetTicks64()) {
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, static_cast<int>(dueMs - now))) continue;
        const bool handled = handleEvent(engine, event);
        if ((handlePendingEvents(engine) || handled) && !engine.exited()) redraw(engine);
    }
}

// The caller waits for the loop here, so the owner needs no holding.
void Window::run(Engine& engine, std::shared_ptr<void>) {
    const Uint64 start = SDL_GetTicks64();
    std::int64_t frames = 0;
    while (step(engine)) {
        ++frames;
        present(engine);
        const Uint64 due =
            start + static_cast<Uint64>(frames * 1000 / FrameClock::kFramesPerSecond);
        answerInputUntil(engine, due);
    }
    // The pictures on the renderer go before the engine they were drawn from.
    stage_.reset();
}

}  // namespace engine
