#include "engine/audio/sdl_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <iterator>
#include <vector>

#include "engine/audio/sound_length.h"
#include "engine/library_chatter.h"

namespace engine {

namespace {

// Every sound of the game is recorded in mono: mixed in mono, a decoded sound takes half the
// memory it would in stereo (the main menu's tune 2.9 MiB instead of 5.8), and SDL spreads the
// mix over the device's speakers. A stereo file would be heard folded to mono.
constexpr int kMixedChannels = 1;

}  // namespace

SdlMixer::SdlMixer(std::int64_t cacheBytes, bool worker) : cacheBytes_(cacheBytes) {
    std::fill(std::begin(volumes_), std::end(volumes_), 1.0);
    std::fill(std::begin(applied_), std::end(applied_), MIX_MAX_VOLUME);
    LibraryChatter chatter;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        chatter.end();
        std::cerr << "no sound device (" << SDL_GetError() << "); the game plays silently\n";
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    // The rate may follow the device; the channels stay as asked, since SDL converts them.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, kMixedChannels, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        chatter.end();
        std::cerr << "no sound device (" << Mix_GetError() << "); the game plays silently\n";
        // Leaves the audio subsystem free for the silent mixer's own decoder.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kVoiceChannel);
    ok_ = true;
    if (worker)
        decoder_ = std::make_unique<SoundDecoder>([](const std::string& path) {
            Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
            // SDL keeps an error for each thread: this one is said where it happened.
            if (!chunk)
                std::cerr << "cannot load sound " << path << " (" << Mix_GetError()
                          << "); it stays silent\n";
            return chunk;
        });
}

SdlMixer::~SdlMixer() {
    if (!ok_) return;
    decoder_.reset();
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
        if (known != decoded_.end() && !known->second.chunk && !decoder_) {
            // Its turn to be decoded ahead had not come: it is decoded now.
            std::erase(preparing_, path);
            decoded_.erase(known);
            known = decoded_.end();
        }
        if (known == decoded_.end() && decoder_) {
            // Decoded on the worker; a play asked for meanwhile starts when it is ready.
            known = decoded_.emplace(path, Decoded{}).first;
        } else if (known == decoded_.end()) {
            if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str()))
                known = decoded_.emplace(path, Decoded{chunk}).first;
            else
                std::cerr << "cannot load sound " << path << " (" << Mix_GetError()
                          << "); it stays silent\n";
        }
        // Still being decoded, maybe only ahead: loaded, it goes before what is only ahead.
        if (known != decoded_.end() && !known->second.chunk &&
            std::find(decoding_.begin(), decoding_.end(), path) == decoding_.end()) {
            decoding_.push_back(path);
            requestDecoding();
        }
        if (known != decoded_.end()) {
            sound.chunk = known->second.chunk;
            ++known->second.users;
            known->second.lastUse = ++uses_;
        }
    }
    const SoundId id = nextId_++;
    sounds_[id] = sound;
    return id;
}

void SdlMixer::requestDecoding() {
    std::vector<std::string> files = decoding_;
    for (const std::string& path : preparing_)
        if (std::find(files.begin(), files.end(), path) == files.end()) files.push_back(path);
    decoder_->request(files);
}

std::int64_t SdlMixer::expectedBytes(const std::string& path) const {
    const std::int64_t ms = soundLengthMs(path);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (ms < 0 || !Mix_QuerySpec(&freq, &format, &channels)) return -1;
    return ms * freq / 1000 * channels * (SDL_AUDIO_BITSIZE(format) / 8);
}

void SdlMixer::prepare(const std::vector<std::string>& paths) {
    if (!ok_) return;
    for (auto& [path, d] : decoded_) d.ahead = false;
    preparing_.clear();
    std::int64_t kept = 0;
    for (const std::string& path : paths) {
        auto known = decoded_.find(path);
        // One in use is held anyway; one named twice is counted once.
        if (known != decoded_.end() && (known->second.users > 0 || known->second.ahead)) continue;
        const std::int64_t bytes = known != decoded_.end() && known->second.chunk
                                       ? known->second.chunk->alen
                                       : expectedBytes(path);
        // An unreadable file is said when a screen loads it.
        if (bytes < 0 || kept + bytes > cacheBytes_) continue;
        kept += bytes;
        if (known == decoded_.end()) known = decoded_.emplace(path, Decoded{}).first;
        known->second.ahead = true;
        if (!known->second.chunk) preparing_.push_back(path);
    }
    // What waited to be decoded ahead and is no longer wanted is not decoded.
    std::erase_if(decoded_, [](const auto& named) {
        const Decoded& d = named.second;
        return !d.chunk && d.users == 0 && !d.ahead;
    });
    std::erase_if(decoding_, [this](const std::string& path) { return !decoded_.count(path); });
    if (decoder_) requestDecoding();
    keepWithinBudget();
}

void SdlMixer::decodeOneAhead() {
    if (preparing_.empty()) return;
    const std::string path = preparing_.front();
    preparing_.erase(preparing_.begin());
    // A file that cannot be read is said when a screen loads it.
    adopt(path, Mix_LoadWAV(path.c_str()));
    keepWithinBudget();
}

void SdlMixer::collectDecoded() {
    if (!decoder_ || (decoding_.empty() && preparing_.empty())) return;
    for (auto& [path, chunk] : decoder_->takeFinished()) {
        std::erase(decoding_, path);
        std::erase(preparing_, path);
        adopt(path, chunk);
    }
    keepWithinBudget();
}

void SdlMixer::adopt(const std::string& path, Mix_Chunk* chunk) {
    auto known = decoded_.find(path);
    if (known == decoded_.end()) {
        // Decoded ahead for a screen that is no longer next.
        if (chunk) Mix_FreeChunk(chunk);
        return;
    }
    if (!chunk) {
        // Silent from now on, like a file that could not be read at its load.
        decoded_.erase(known);
        for (int c = 1; c <= kVoiceChannel; ++c)
            if (late_[c].sound && sounds_[late_[c].sound].path == path) late_[c] = {};
        return;
    }
    known->second.chunk = chunk;
    for (auto& [id, sound] : sounds_)
        if (sound.path == path) sound.chunk = chunk;
    for (int c = 1; c <= kVoiceChannel; ++c) {
        const LatePlay play = late_[c];
        if (!play.sound || sounds_[play.sound].path != path) continue;
        late_[c] = {};
        if (Mix_PlayChannelTimed(c - 1, chunk, play.loops, play.cutoffMs) < 0) continue;
        if (play.paused) Mix_Pause(c - 1);
    }
}

void SdlMixer::waitForDecoding() {
    if (!decoder_) return;
    decoder_->waitUntilIdle();
    collectDecoded();
}

bool SdlMixer::decoded(const std::string& path) const {
    auto it = decoded_.find(path);
    return it != decoded_.end() && it->second.chunk;
}

void SdlMixer::free(SoundId sound) {
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) return;
    for (int c = 1; c <= kVoiceChannel; ++c)
        if (soundOn(c) == sound) stop(c);
    if (auto d = decoded_.find(it->second.path); d != decoded_.end()) {
        --d->second.users;
        d->second.lastUse = ++uses_;
    }
    sounds_.erase(it);
    keepWithinBudget();
}

void SdlMixer::keepWithinBudget() {
    std::vector<std::map<std::string, Decoded>::iterator> unused;
    // One still being decoded is weighed once it is there.
    for (auto it = decoded_.begin(); it != decoded_.end(); ++it)
        if (it->second.users == 0 && it->second.chunk) unused.push_back(it);
    // What the next screens will load first, then the most recently used.
    std::sort(unused.begin(), unused.end(), [](auto a, auto b) {
        if (a->second.ahead != b->second.ahead) return a->second.ahead;
        return a->second.lastUse > b->second.lastUse;
    });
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
        if (d.users == 0 && d.chunk) bytes += d.chunk->alen;
    return bytes;
}

int SdlMixer::start(SoundId sound, int channel, int loops, int cutoffMs) {
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) return 0;
    const bool late = !it->second.chunk && decoded_.count(it->second.path);
    if (!it->second.chunk && !late) return 0;
    Mix_HaltChannel(channel - 1);
    late_[channel] = {};
    if (late) {
        late_[channel] = {sound, loops, cutoffMs, false};
    } else if (Mix_PlayChannelTimed(channel - 1, it->second.chunk, loops, cutoffMs) < 0) {
        return 0;
    }
    onChannel_[channel] = sound;
    applyLevels();
    return channel;
}

int SdlMixer::play(SoundId sound, int channel, Plays plays) {
    if (!valid(channel)) return 0;
    // SDL_mixer counts the plays after the first, -1 for without end.
    return start(sound, channel, plays.endless() ? -1 : plays.repeats(), -1);
}

int SdlMixer::playOnFreeChannel(SoundId sound, int cutoffMs) {
    if (!ok_) return 0;
    const int channel = firstFreeChannel();
    if (channel == 0) return 0;
    return start(sound, channel, 0, cutoffMs > 0 ? cutoffMs : -1);
}

void SdlMixer::stop(int channel) {
    if (!valid(channel)) return;
    Mix_HaltChannel(channel - 1);
    late_[channel] = {};
    onChannel_[channel] = 0;
    applyLevels();
}

void SdlMixer::pause(int channel) {
    if (!valid(channel)) return;
    Mix_Pause(channel - 1);
    late_[channel].paused = late_[channel].sound != 0;
    applyLevels();
}

void SdlMixer::resume(int channel) {
    if (!valid(channel)) return;
    Mix_Resume(channel - 1);
    late_[channel].paused = false;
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
    if (decoder_)
        collectDecoded();
    else
        decodeOneAhead();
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
    if (late_[channel].sound)
        return late_[channel].paused ? ChannelState::Paused : ChannelState::Playing;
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
