#pragma once
// The game's texts are set in Andika, a font made for young readers (Debian's fonts-sil-andika).

#include "engine/fonts.h"

namespace app {

// DETECTIVE_FONT_DIR names another folder that holds the family.
engine::FontFiles gameFont();

}  // namespace app
