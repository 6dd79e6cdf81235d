#pragma once
// The decoded length of a sound file, as SDL_mixer plays it (an MP3 decodes a little longer than
// it was encoded). The asset generator writes these lengths into a table beside the sounds, so a
// headless run need not open an audio device to learn them.

#include <cstdint>
#include <string>

namespace engine {

// The table's file name in the resource folder: one "NAME MS" a line, # starts a comment.
inline constexpr const char* kSoundLengthTable = "sound_lengths.txt";

// Milliseconds, or -1 when the file cannot be decoded. Opens SDL's dummy audio driver when no
// audio device is open yet.
std::int64_t decodedSoundLengthMs(const std::string& path);

// From the table beside the file, without decoding it; -1 when the file is not there. A sound
// the table does not list (or a folder without a table, said once on stderr) is decoded instead.
std::int64_t soundLengthMs(const std::string& path);

}  // namespace engine
