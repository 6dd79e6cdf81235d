#pragma once
// The game's colours: warm, bright and the same on every screen.

#include "canvas.h"

namespace assetgen::palette {

inline const Rgba kInk = hex(0x4a2f23);    // outlines and dark text
inline const Rgba kCream = hex(0xfff3d6);  // paper, bubbles
inline const Rgba kWhite = hex(0xffffff);
inline const Rgba kOrange = hex(0xf7a23b);
inline const Rgba kRed = hex(0xe8553f);
inline const Rgba kYellow = hex(0xffd44f);
inline const Rgba kGreen = hex(0x7cc24e);
inline const Rgba kTeal = hex(0x35b3a5);
inline const Rgba kBlue = hex(0x4d9de0);
inline const Rgba kSky = hex(0x9ad8f5);
inline const Rgba kPurple = hex(0xa883e0);
inline const Rgba kPink = hex(0xf59bb6);
inline const Rgba kBrown = hex(0xa8703e);
inline const Rgba kGrey = hex(0x9aa3a8);
inline const Rgba kShadow = hex(0x2e2340);  // quiz silhouettes

}  // namespace assetgen::palette
