#pragma once
// The folder of sounds the sound checks read: the build's, or another copy of the same sounds
// (the web page's re-encoded one) named by DETECTIVE_SOUND_DIR, so one set of checks covers both.

#include <cstdlib>
#include <string>

inline std::string soundFolder() {
    const char* other = std::getenv("DETECTIVE_SOUND_DIR");
    return other && *other ? other : DETECTIVE_ASSET_DIR;
}
