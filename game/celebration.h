#pragma once
// The burst of stars and confetti that greets a win, drawn over whatever the screen shows: a
// screen calls `app::Screen::celebrate`. The pieces fly out from the middle and fade, then stay
// hidden until the screen is left. The sound of the win is the screen's own cheer.

#include <cstdint>

namespace app {

enum class Celebration {
    Win,             // a solved puzzle, a won quiz or action level
    AllCasesClosed,  // the last case closed: bigger and longer
};

inline constexpr const char* kCelebrationStar = "cheer_star.png";
// "confetti_1.png" to "confetti_4.png".
inline constexpr int kConfettiColours = 4;
// Every piece has faded by then, at either size.
inline constexpr std::int64_t kCelebrationMs = 2400;

}  // namespace app
