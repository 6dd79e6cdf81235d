#pragma once
// The "Tap to go on" hint that every screen waiting for a tap shows, and where it stands: along
// the bottom, clear of the screen's last rows, which a phone's rounded corners and gesture bar
// can hide.

#include "engine/geometry.h"

namespace app {

inline constexpr const char* kTapHintPicture = "tap.png";
inline constexpr engine::Point kTapHintAt{0, 598};

}  // namespace app
