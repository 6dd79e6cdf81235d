/*
 * Joins one folder, from the environment or else the system's font path, with two file names.
 */
#include "game/game_font.h"

#include <cstdlib>
#include <string>

namespace app {

engine::FontFiles gameFont() {
    const char* dir = std::getenv("DETECTIVE_FONT_DIR");
    const std::string base = dir ? dir : "/usr/share/fonts/truetype/andika";
    return {base + "/Andika-Regular.ttf", base + "/Andika-Bold.ttf"};
}

}  // namespace app
