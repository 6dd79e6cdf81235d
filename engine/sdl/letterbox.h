#pragma once
// Where the 960 x 640 content lies in a window of any size: scaled to fit, keeping its shape,
// centred between bars, the way SDL places a renderer's logical size, so a window that draws
// the content itself lays it out and maps taps exactly as one drawn through SDL's renderer.

#include <SDL.h>

#include "engine/geometry.h"

namespace engine {

struct Letterbox {
    // The content's place in a window of `windowW` x `windowH` pixels.
    static Letterbox of(int windowW, int windowH, int contentW, int contentH);

    // A window pixel's position in content points; the bars lie outside the content.
    Point toContent(double windowX, double windowY) const;
    // The window pixels that show the content inside `box`, and those that a smoothed
    // stretch of its edge pixels reaches; clipped to the content's place.
    SDL_Rect windowArea(const Box& box) const;
    bool oneToOne() const { return scale == 1; }

    double scale = 1;
    SDL_Rect viewport{0, 0, 0, 0};  // in window pixels
};

// Writes the window pixels of `area` (inside the viewport) from `content`, scaled by bilinear
// smoothing; any part of the window is written with the pixels a stretch of the whole content
// would give it, so a changed box can be shown alone. Both surfaces are 32 bits a pixel, in
// one format.
void stretchInto(const SDL_Surface& content, SDL_Surface& window, const Letterbox& box,
                 const SDL_Rect& area);

}  // namespace engine
