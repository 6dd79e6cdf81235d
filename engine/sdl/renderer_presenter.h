#pragma once
// Shows the stage through an SDL renderer on the window, which lays the content out in the
// window and maps the mouse onto it.

#include <memory>

#include "engine/sdl/presenter.h"

namespace engine {

std::unique_ptr<Presenter> rendererPresenter(SDL_Renderer* renderer);

}  // namespace engine
