#include "engine/audio/sound_length.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <mutex>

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

}  // namespace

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
