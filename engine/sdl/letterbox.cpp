/*
 * Works out one scale and one centred rectangle for the content in a window, then uses that pair
 * for everything else. Points go from window to content, boxes from content to window, and pixels
 * are resampled through the same mapping. A caller turns a changed box into a window area first
 * and passes that area to the stretch, which relies on its clipping to stay inside the content's
 * place.
 */
#include "engine/sdl/letterbox.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

Letterbox Letterbox::of(int windowW, int windowH, int contentW, int contentH) {
    Letterbox l;
    const double want = static_cast<double>(contentW) / contentH;
    const double real = static_cast<double>(windowW) / std::max(1, windowH);
    if (std::fabs(want - real) < 0.0001) {
        l.scale = static_cast<double>(windowW) / contentW;
        l.viewport = {0, 0, windowW, windowH};
    } else if (want > real) {
        // Bars above and below.
        l.scale = static_cast<double>(windowW) / contentW;
        const int h = static_cast<int>(std::floor(contentH * l.scale));
        l.viewport = {0, (windowH - h) / 2, windowW, h};
    } else {
        // Bars left and right: 960 x 640 content in a 1920 x 1080 window gets scale 1.6875, width
        // 1620 and x = 150.
        l.scale = static_cast<double>(windowH) / contentH;
        const int w = static_cast<int>(std::floor(contentW * l.scale));
        l.viewport = {(windowW - w) / 2, 0, w, windowH};
    }
    return l;
}

Point Letterbox::toContent(double windowX, double windowY) const {
    return {(windowX - viewport.x) / scale, (windowY - viewport.y) / scale};
}

SDL_Rect Letterbox::windowArea(const Box& box) const {
    // A pixel more on each side: a smoothed stretch mixes each window pixel from its neighbours.
    const int margin = oneToOne() ? 0 : 1;
    // Rounds outwards so that partly covered pixels count. With scale 1.6875 and viewport.x 150, a
    // box at x 10 and 10 wide spans 166.875 to 183.75, giving 165 to 185 with the margin.
    const int x0 =
        std::max(viewport.x, static_cast<int>(std::floor(viewport.x + box.x * scale)) - margin);
    const int y0 =
        std::max(viewport.y, static_cast<int>(std::floor(viewport.y + box.y * scale)) - margin);
    const int x1 =
        std::min(viewport.x + viewport.w,
                 static_cast<int>(std::ceil(viewport.x + (box.x + box.w) * scale)) + margin);
    const int y1 =
        std::min(viewport.y + viewport.h,
                 static_cast<int>(std::ceil(viewport.y + (box.y + box.h) * scale)) + margin);
    // A box wholly outside the viewport would give a negative size; it becomes zero, which callers
    // can test for.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

namespace {

// One source coordinate's two neighbours and the weight of the second, in 1/256.
struct Tap {
    int lo, hi, weight;
};

// Position 2.25 gives neighbours 2 and 3 with weight 64. Clamping repeats the edge pixel, so
// neither index leaves the source.
Tap tapAt(double at, int size) {
    const double clamped = std::clamp(at, 0.0, static_cast<double>(size - 1));
    const int lo = static_cast<int>(clamped);
    return {lo, std::min(lo + 1, size - 1), static_cast<int>((clamped - lo) * 256)};
}

// Blends each 8-bit channel separately, so channel order doesn't matter. The weights add up to
// 256, so a result never spills into the next channel: 100 and 200 at weight 64 give 125.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, int weight) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int ca = (a >> shift) & 0xff, cb = (b >> shift) & 0xff;
        out |= static_cast<std::uint32_t>((ca * (256 - weight) + cb * weight) >> 8) << shift;
    }
    return out;
}

}  // namespace

void stretchInto(const SDL_Surface& content, SDL_Surface& window, const Letterbox& box,
                 const SDL_Rect& area) {
    auto row = [](const SDL_Surface& s, int y) {
        return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * s.pitch);
    };
    std::vector<Tap> columns;
    // Maps pixel centres, hence the halves: at scale 2, window pixel 1 of the viewport reads
    // content position 0.25. Counting from the viewport, not from the area, makes a partial
    // stretch match a whole one.
    for (int x = area.x; x < area.x + area.w; ++x)
        columns.push_back(tapAt((x - box.viewport.x + 0.5) / box.scale - 0.5, content.w));
    for (int y = area.y; y < area.y + area.h; ++y) {
        const Tap r = tapAt((y - box.viewport.y + 0.5) / box.scale - 0.5, content.h);
        const std::uint32_t* top = row(content, r.lo);
        const std::uint32_t* bottom = row(content, r.hi);
        auto* out = const_cast<std::uint32_t*>(row(window, y)) + area.x;
        for (const Tap& c : columns)
            *out++ = mix(mix(top[c.lo], top[c.hi], c.weight),
                         mix(bottom[c.lo], bottom[c.hi], c.weight), r.weight);
    }
}

}  // namespace engine
