#include "engine/audio/sdl_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <iterator>
#include <vector>

#include "engine/library_chatter.h"

namespace engine {

SdlMixer::SdlMixer(std::int64_t cacheBytes) : cacheBytes_(cacheBytes) {
    std::fill(std::begin(volumes_), std::end(volumes_), 1.0);
    std::fill(std::begin(applied_), std::end(applied_), MIX_MAX_VOLUME);
    LibraryChatter chatter;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        chatter.end();
        std::cerr << "no sound device (" << SDL_GetError() << "); the game plays silently\n";
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        chatter.end();
        std::cerr << "no sound device (" << Mix_GetError() << "); the game plays silently\n";
        // Leaves the audio subsystem free for the silent mixer's own decoder.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kVoiceChannel);
    ok_ = true;
}

SdlMixer::~SdlMixer() {
    if (!ok_) return;
    Mix_HaltChannel(-1);
    for (auto& [path, d] : decoded_) Mix_FreeChunk(d.chunk);
    Mix_CloseAudio();
    Mix_Quit();
}

SoundId SdlMixer::load(const std::string& path) {
    Sound sound;
    const auto slash = path.find_last_of('/');
    sound.name = slash == std::string::npos ? path : path.substr(slash + 1);
    sound.path = path;
    if (ok_) {
        auto known = decoded_.find(path);
        sound.chunk = known != decoded_.end() ? known->second.chunk : Mix_LoadWAV(path.c_str());
        if (sound.chunk) {
            Decoded& d = decoded_[path];
            d.chunk = sound.chunk;
            ++d.users;
            d.lastUse = ++uses_;
        } else {
            std::cerr << "cannot load sound " << path << " (" << Mix_GetError()
                      << "); it stays silent\n";
        }
    }
    const SoundId id = nextId_++;
    sounds_[id] = sound;
    return id;
}

void SdlMixer::free(SoundId sound) {
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) return;
    for (int c = 1; c <= kVoiceChannel; ++c)
        if (soundOn(c) == sound) stop(c);
    if (it->second.chunk) {
        Decoded& d = decoded_[it->second.path];
        --d.users;
        d.lastUse = ++uses_;
    }
    sounds_.erase(it);
    keepWithinBudget();
}

void SdlMixer::keepWithinBudget() {
    std::vector<std::map<std::string, Decoded>::iterator> unused;
    for (auto it = decoded_.begin(); it != decoded_.end(); ++it)
        if (it->second.users == 0) unused.push_back(it);
    std::sort(unused.begin(), unused.end(),
              [](auto a, auto b) { return a->second.lastUse > b->second.lastUse; });
    std::int64_t kept = 0;
    for (auto it : unused) {
        const std::int64_t bytes = it->second.chunk->alen;
        if (kept + bytes <= cacheBytes_) {
            kept += bytes;
            continue;
        }
        Mix_FreeChunk(it->second.chunk);
        decoded_.erase(it);
    }
}

std::int64_t SdlMixer::cachedBytes() const {
    std::int64_t bytes = 0;
    for (const auto& [path, d] : decoded_)
        if (d.users == 0) bytes += d.chunk->alen;
    return bytes;
}

int SdlMixer::play(SoundId sound, int channel, Plays plays) {
    auto it = sounds_.find(sound);
    if (!valid(channel) || it == sounds_.end() || !it->second.chunk) return 0;
    // SDL_mixer counts the plays after the first, -1 for without end.
    const int loops = plays.endless() ? -1 : plays.repeats();
    if (Mix_PlayChannel(channel - 1, it->second.chunk, loops) < 0) return 0;
    onChannel_[channel] = sound;
    applyLevels();
    return channel;
}

int SdlMixer::playOnFreeChannel(SoundId sound, int cutoffMs) {
    auto it = sounds_.find(sound);
    if (!ok_ || it == sounds_.end() || !it->second.chunk) return 0;
    const int channel = firstFreeChannel();
    if (channel == 0) return 0;
    if (Mix_PlayChannelTimed(channel - 1, it->second.chunk, 0, cutoffMs > 0 ? cutoffMs : -1) < 0)
        return 0;
    onChannel_[channel] = sound;
    applyLevels();
    return channel;
}

void SdlMixer::stop(int channel) {
    if (!valid(channel)) return;
    Mix_HaltChannel(channel - 1);
    onChannel_[channel] = 0;
    applyLevels();
}

void SdlMixer::pause(int channel) {
    if (!valid(channel)) return;
    Mix_Pause(channel - 1);
    applyLevels();
}

void SdlMixer::resume(int channel) {
    if (!valid(channel)) return;
    Mix_Resume(channel - 1);
    applyLevels();
}

void SdlMixer::setVolume(int channel, double volume) {
    if (!valid(channel)) return;
    // Kept in SDL_mixer's steps, as it was always read back.
    volumes_[channel] =
        std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME) / double(MIX_MAX_VOLUME);
    applyLevels();
}

double SdlMixer::volume(int channel) const { return valid(channel) ? volumes_[channel] : 0; }

double SdlMixer::heard(int channel) const {
    if (!valid(channel)) return 0;
    if (channel == kVoiceChannel) return volumes_[channel];
    return ducking_.heard(volumes_[channel], nowMs_);
}

void SdlMixer::advanceTo(std::int64_t nowMs) {
    nowMs_ = nowMs;
    applyLevels();
}

void SdlMixer::applyLevels() {
    if (!ok_) return;
    ducking_.follow(state(kVoiceChannel) == ChannelState::Playing, nowMs_);
    for (int c = 1; c <= kVoiceChannel; ++c) {
        const int level = static_cast<int>(std::lround(heard(c) * MIX_MAX_VOLUME));
        if (level == applied_[c]) continue;
        Mix_Volume(c - 1, level);
        applied_[c] = level;
    }
}

ChannelState SdlMixer::state(int channel) const {
    if (!valid(channel)) return ChannelState::Free;
    if (Mix_Paused(channel - 1)) return ChannelState::Paused;
    if (Mix_Playing(channel - 1)) return ChannelState::Playing;
    return ChannelState::Free;
}

SoundId SdlMixer::soundOn(int channel) const {
    return state(channel) == ChannelState::Free ? 0 : onChannel_[channel];
}

std::string SdlMixer::nameOf(SoundId sound) const {
    auto it = sounds_.find(sound);
    return it == sounds_.end() ? std::string() : it->second.name;
}

bool SdlMixer::isLoaded(SoundId sound) const { return sounds_.count(sound) > 0; }

}  // namespace engine
