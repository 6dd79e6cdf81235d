#pragma once
// The sound mixer as the game sees it: numbered channels from 1, each with a volume that outlives
// scenes. A paused channel is busy; the first free channel is the lowest one neither playing nor
// paused. Past the screens' channels stands the voice channel, which reads the story aloud: no
// first-free search reaches it and no screen's volume or pause rule names it.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

using SoundId = int;  // 0 is no sound

enum class ChannelState { Free, Playing, Paused };

// How often a sound plays on its channel: once and then a number of repeats, or without end. A
// type of its own, so that a timer's count cannot be handed to the mixer by mistake.
class Plays {
  public:
    static constexpr Plays once() { return Plays(0); }
    static constexpr Plays repeated(int more) { return Plays(more < 0 ? 0 : more); }
    static constexpr Plays forever() { return Plays(kEndless); }
    constexpr bool endless() const { return repeats_ == kEndless; }
    // The plays after the first; only for a sound that does not play without end.
    constexpr int repeats() const { return repeats_; }
    constexpr bool operator==(const Plays&) const = default;

  private:
    static constexpr int kEndless = -1;
    explicit constexpr Plays(int repeats) : repeats_(repeats) {}
    int repeats_;
};

class Mixer {
  public:
    // The channels the screens' rules use, 1 to kChannels.
    static constexpr int kChannels = 8;
    // The voice's own channel, after them; its volume is never set, so it stays full.
    static constexpr int kVoiceChannel = kChannels + 1;

    virtual ~Mixer() = default;

    // A missing or unreadable file still gives a (silent) sound, with a message on stderr.
    virtual SoundId load(const std::string& path) = 0;
    virtual void free(SoundId sound) = 0;

    // Plays on `channel` (1 to kVoiceChannel), stopping what was there. Returns the channel, or 0
    // when nothing could be played.
    virtual int play(SoundId sound, int channel, Plays plays) = 0;
    // Plays once on the first free channel, cut off after `cutoffMs` (0: not cut off).
    virtual int playOnFreeChannel(SoundId sound, int cutoffMs) = 0;

    virtual void stop(int channel) = 0;
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
    virtual void setVolume(int channel, double volume) = 0;  // 0 to 1
    // The level the screens set, whatever the voice does to what is heard.
    virtual double volume(int channel) const = 0;
    // The level the channel is played at: its volume, lowered while the voice speaks and for a
    // moment after (see VoiceDucking). The voice's own channel is heard at its volume.
    virtual double heard(int channel) const = 0;

    virtual ChannelState state(int channel) const = 0;
    virtual SoundId soundOn(int channel) const = 0;
    virtual std::string nameOf(SoundId sound) const = 0;
    virtual bool isLoaded(SoundId sound) const = 0;

    // Files the next screens will load, most wanted first, to decode ahead within the mixer's
    // budget; each call replaces the last. A mixer that needs no decoding ignores it.
    virtual void prepare(const std::vector<std::string>& /*paths*/) {}

    // Lets the mixer follow the frame clock (the simulated mixer ends sounds by it).
    virtual void advanceTo(std::int64_t /*nowMs*/) {}

    int firstFreeChannel() const {
        for (int c = 1; c <= kChannels; ++c)
            if (state(c) == ChannelState::Free) return c;
        return 0;
    }
};

}  // namespace engine
