#pragma once
// Draws the stage with SDL's software renderer into a surface of its own, which keeps the last
// frame, and copies only what changed into the window's pixels, sending the display just that
// rectangle. Under a software OpenGL driver this is far cheaper than a whole frame through it.

#include <memory>

#include "engine/sdl/presenter.h"

namespace engine {

// Null when the window's pixels cannot be had in a 32-bit format.
std::unique_ptr<Presenter> surfacePresenter(SDL_Window* window);

}  // namespace engine
