#include "engine/audio/sound_length.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/table_lines.h"

namespace engine {

namespace {

bool ensureDecoderOpen() {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&freq, &format, &channels)) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    }
    Mix_Init(MIX_INIT_MP3);
    return Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
}

// Far beyond any sound of the game, and small enough that no sum or product of lengths and
// plays the mixer forms can overflow.
constexpr std::int64_t kLongestMs = 24 * 60 * 60 * 1000;

// NAME -> MS from the folder's table; empty when there is none. A malformed line is skipped
// with a message.
std::map<std::string, std::int64_t> readTable(const std::string& folder) {
    std::map<std::string, std::int64_t> lengths;
    const std::string path = folder + "/" + kSoundLengthTable;
    std::ifstream in(path);
    if (!in) {
        std::cerr << "no sound length table " << path << "; decoding the sounds to learn them\n";
        return lengths;
    }
    forEachTableLine(in, [&](int number, std::istringstream& fields) {
        std::string name, rest;
        std::int64_t ms = -1;
        if (!(fields >> name >> ms) || ms < 0 || ms > kLongestMs || (fields >> rest)) {
            std::cerr << path << " line " << number << " is not NAME MS with MS from 0 to "
                      << kLongestMs << "; skipped\n";
            return;
        }
        lengths[name] = ms;
    });
    return lengths;
}

}  // namespace

std::int64_t soundLengthMs(const std::string& path) {
    static std::mutex mutex;
    static std::map<std::string, std::map<std::string, std::int64_t>> tables;
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto table = tables.find(folder);
        if (table == tables.end()) table = tables.emplace(folder, readTable(folder)).first;
        if (auto it = table->second.find(name); it != table->second.end()) {
            // Listed is not there: a file gone since the table was written is as silent as in
            // a window, and the mixer says so.
            return ::access(path.c_str(), R_OK) == 0 ? it->second : -1;
        }
    }
    return decodedSoundLengthMs(path);
}

std::int64_t decodedSoundLengthMs(const std::string& path) {
    static std::mutex mutex;
    static std::map<std::string, std::int64_t> known;
    std::lock_guard<std::mutex> lock(mutex);
    if (auto it = known.find(path); it != known.end()) return it->second;
    std::int64_t length = -1;
    if (ensureDecoderOpen()) {
        if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) {
            int freq = 0, channels = 0;
            Uint16 format = 0;
            Mix_QuerySpec(&freq, &format, &channels);
            const std::int64_t frameBytes = channels * (SDL_AUDIO_BITSIZE(format) / 8);
            if (freq > 0 && frameBytes > 0)
                length = static_cast<std::int64_t>(chunk->alen) * 1000 / (frameBytes * freq);
            Mix_FreeChunk(chunk);
        }
    }
    known[path] = length;
    return length;
}

}  // namespace engine
