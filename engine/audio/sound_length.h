#pragma once
// The decoded length of a sound file, as SDL_mixer plays it (an MP3 decodes a little longer than
// it was encoded). Opens SDL's dummy audio driver when no audio device is open yet.

#include <cstdint>
#include <string>

namespace engine {

// Milliseconds, or -1 when the file cannot be decoded.
std::int64_t decodedSoundLengthMs(const std::string& path);

}  // namespace engine
