#pragma once
// How the window shows the stage once it is drawn. Through SDL's renderer on the window (the
// graphics card's OpenGL, or the page's canvas in a browser) every frame goes out whole; where
// OpenGL itself would be drawn by the processor, the stage is drawn into pixels of its own that
// stay from frame to frame, and the window is sent only the part that changed.

#include <memory>
#include <vector>

#include "engine/geometry.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Presenter {
  public:
    virtual ~Presenter() = default;
    // What the stage is drawn with.
    virtual SDL_Renderer* renderer() const = 0;
    // Whether what that renderer drew stays there for the next frame.
    virtual bool keepsPixels() const = 0;
    // Shows the frame drawn; only the `changed` boxes (content points) differ from what the
    // window shows, unless `whole` (the window was uncovered or resized).
    virtual void show(const std::vector<Box>& changed, bool whole) = 0;
    // A mouse press as SDL reports it, and a finger's (0 to 1 across), in content points.
    virtual Point mouseToContent(int x, int y) const = 0;
    virtual Point fingerToContent(float x, float y) const = 0;
    // The window's top-left corner in content points (left of or above the content with bars).
    virtual Point screenOrigin() const = 0;
};

// Null, with the reason on stderr, when nothing can draw in the window.
// DETECTIVE_RENDERER=software or =accelerated picks a way instead of the one that suits the
// driver, to compare them.
std::unique_ptr<Presenter> openPresenter(SDL_Window* window);

}  // namespace engine
