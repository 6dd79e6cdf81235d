/*
 * Plays sounds as bookkeeping: a channel holds a sound, a state and an end time on a clock that
 * moves only in advanceTo. Both ways of playing work out a duration and hand it to start, and
 * advanceTo stops the channels whose end has come. Changes of state also tell the ducking whether
 * the voice channel is playing, from which heard works out the level of the other channels.
 */
#include "engine/audio/simulated_mixer.h"

#include <algorithm>
#include <iostream>

#include "engine/audio/sound_length.h"

namespace engine {

namespace {
std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

SimulatedMixer::SimulatedMixer() : SimulatedMixer(soundLengthMs) {}

SimulatedMixer::SimulatedMixer(LengthProbe probe) : probe_(std::move(probe)) {}

SoundId SimulatedMixer::load(const std::string& path) {
    std::int64_t length = probe_(path);
    if (length < 0) {
        std::cerr << "cannot load sound " << path << "; it stays silent\n";
        // The sound still gets an id and counts as loaded; with length 0, a play of it ends as
        // soon as it starts.
        length = 0;
    }
    const SoundId id = nextId_++;
    sounds_[id] = {baseName(path), length};
    return id;
}

void SimulatedMixer::free(SoundId sound) {
    // Channels are stopped before the entry goes, so none is left naming an erased sound.
    for (int c = 1; c <= kVoiceChannel; ++c)
        if (channels_[c].sound == sound) stop(c);
    sounds_.erase(sound);
}

void SimulatedMixer::start(int channel, SoundId sound, std::int64_t durationMs) {
    Channel& ch = channels_[channel];
    ch.sound = sound;
    ch.state = ChannelState::Playing;
    // Started at 1000 for 250 ms, a play ends at 1250; a negative duration has no end.
    ch.endMs = durationMs < 0 ? -1 : nowMs_ + durationMs;
    ch.leftMs = -1;
    // A silent (missing) sound ends at once, as a zero-length chunk would.
    if (durationMs == 0) stop(channel);
    followVoice();
}

void SimulatedMixer::followVoice() {
    ducking_.follow(channels_[kVoiceChannel].state == ChannelState::Playing, nowMs_);
}

int SimulatedMixer::play(SoundId sound, int channel, Plays plays) {
    if (!valid(channel) || !isLoaded(sound)) return 0;
    const std::int64_t length = sounds_.at(sound).lengthMs;
    // A 400 ms sound with 2 repeats lasts 400 * 3 = 1200 ms. An endless play of an empty sound
    // gets 0 instead of -1, or it would hold its channel until stopped.
    start(channel, sound, plays.endless() ? (length > 0 ? -1 : 0) : length * (plays.repeats() + 1));
    return channel;
}

int SimulatedMixer::playOnFreeChannel(SoundId sound, int cutoffMs) {
    if (!isLoaded(sound)) return 0;
    const int channel = firstFreeChannel();
    if (channel == 0) return 0;
    std::int64_t duration = sounds_.at(sound).lengthMs;
    // A cutoff only shortens: 500 leaves a 300 ms sound at 300.
    if (cutoffMs > 0) duration = std::min<std::int64_t>(duration, cutoffMs);
    start(channel, sound, duration);
    return channel;
}

void SimulatedMixer::stop(int channel) {
    if (!valid(channel)) return;
    Channel& ch = channels_[channel];
    ch.sound = 0;
    ch.state = ChannelState::Free;
    ch.endMs = ch.leftMs = -1;
    followVoice();
}

void SimulatedMixer::pause(int channel) {
    if (!valid(channel) || channels_[channel].state != ChannelState::Playing) return;
    Channel& ch = channels_[channel];
    ch.state = ChannelState::Paused;
    // An end at 5000 paused at 4200 leaves 800 ms; resumed at 9000, the play ends at 9800.
    ch.leftMs = ch.endMs < 0 ? -1 : ch.endMs - nowMs_;
    followVoice();
}

void SimulatedMixer::resume(int channel) {
    if (!valid(channel) || channels_[channel].state != ChannelState::Paused) return;
    Channel& ch = channels_[channel];
    ch.state = ChannelState::Playing;
    ch.endMs = ch.leftMs < 0 ? -1 : nowMs_ + ch.leftMs;
    ch.leftMs = -1;
    followVoice();
}

void SimulatedMixer::setVolume(int channel, double volume) {
    if (valid(channel)) channels_[channel].volume = std::clamp(volume, 0.0, 1.0);
}

double SimulatedMixer::volume(int channel) const {
    return valid(channel) ? channels_[channel].volume : 0.0;
}

double SimulatedMixer::heard(int channel) const {
    if (channel == kVoiceChannel) return volume(channel);
    return ducking_.heard(volume(channel), nowMs_);
}

ChannelState SimulatedMixer::state(int channel) const {
    return valid(channel) ? channels_[channel].state : ChannelState::Free;
}

SoundId SimulatedMixer::soundOn(int channel) const {
    return valid(channel) ? channels_[channel].sound : 0;
}

std::string SimulatedMixer::nameOf(SoundId sound) const {
    auto it = sounds_.find(sound);
    return it == sounds_.end() ? std::string() : it->second.name;
}

bool SimulatedMixer::isLoaded(SoundId sound) const { return sounds_.count(sound) > 0; }

std::int64_t SimulatedMixer::lengthOf(SoundId sound) const {
    auto it = sounds_.find(sound);
    return it == sounds_.end() ? 0 : it->second.lengthMs;
}

void SimulatedMixer::advanceTo(std::int64_t nowMs) {
    nowMs_ = nowMs;
    for (int c = 1; c <= kVoiceChannel; ++c) {
        Channel& ch = channels_[c];
        // Paused channels are passed over, since their endMs is out of date until resume sets it
        // anew.
        if (ch.state == ChannelState::Playing && ch.endMs >= 0 && ch.endMs <= nowMs_) stop(c);
    }
    // Needed even when no channel ended, so that the ducking learns the new time.
    followVoice();
}

}  // namespace engine
