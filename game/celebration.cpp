#include "game/celebration.h"

#include <cmath>
#include <string>

#include "game/screen.h"

namespace app {

namespace {

struct Burst {
    int rings;    // each ring sets off a little later and flies further than the one before
    int perRing;  // stars and confetti taking turns
    double reach;
    std::int64_t flightMs;
};

constexpr Burst kWin{2, 12, 170, 900};
constexpr Burst kAllCasesClosed{4, 16, 200, 1400};
constexpr std::int64_t kRingDelayMs = 250;
constexpr double kRingReach = 90;
constexpr engine::Point kFrom{480, 300};

std::string pieceOf(int k, int ring) {
    if (k % 2 == 0) return kCelebrationStar;
    return "confetti_" + std::to_string(1 + (k / 2 + ring) % kConfettiColours) + ".png";
}

}  // namespace

void Screen::celebrate(Celebration kind) {
    const Burst& burst = kind == Celebration::Win ? kWin : kAllCasesClosed;
    // A fixed pattern, not the app's random numbers, from which some levels draw their courses.
    for (int ring = 0; ring < burst.rings; ++ring)
        for (int k = 0; k < burst.perRing; ++k) {
            const double angle = 2 * M_PI * (k + 0.5 * (ring % 2)) / burst.perRing;
            const double reach = burst.reach + ring * kRingReach;
            const std::int64_t delay = ring * kRingDelayMs;
            const std::string file = pieceOf(k, ring);
            auto piece = image(file, kFrom.x, kFrom.y, false);
            piece->anchor = engine::Anchor::Centre;
            piece->xScale = piece->yScale = 0.4;
            // It shows as it sets off, flies out growing, and fades over the last third of its
            // flight. The confetti flutter, turning; the stars fly upright, as turning a picture
            // costs a window without a graphics card most of a burst's frame.
            engine::TweenTo appear;
            appear.alpha = 1;
            appear.delayMs = delay;
            appear.timeMs = 1;
            tween(piece, appear);
            engine::TweenTo fly;
            fly.x = kFrom.x + reach * std::cos(angle);
            fly.y = kFrom.y + reach * std::sin(angle);
            if (file != kCelebrationStar) fly.rotation = 360 * angle / M_PI;
            fly.xScale = fly.yScale = 1;
            fly.delayMs = delay;
            fly.timeMs = burst.flightMs;
            tween(piece, fly);
            engine::TweenTo fade;
            fade.alpha = 0;
            fade.delayMs = delay + burst.flightMs * 2 / 3;
            fade.timeMs = burst.flightMs - burst.flightMs * 2 / 3;
            tween(piece, fade);
        }
}

}  // namespace app
