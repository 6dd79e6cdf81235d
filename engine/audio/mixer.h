#pragma once
// The sound mixer as the game sees it: numbered channels from 1, each with a volume that outlives
// scenes. A paused channel is busy; the first free channel is the lowest one neither playing nor
// paused.

#include <cstdint>
#include <string>

namespace engine {

using SoundId = int;  // 0 is no sound

enum class ChannelState { Free, Playing, Paused };

class Mixer {
  public:
    static constexpr int kChannels = 8;
    static constexpr int kForever = -1;

    virtual ~Mixer() = default;

    // A missing or unreadable file still gives a (silent) sound, with a message on stderr.
    virtual SoundId load(const std::string& path) = 0;
    virtual void free(SoundId sound) = 0;

    // Plays on `channel` (1 to kChannels), stopping what was there; `repeats` more plays after
    // the first, or kForever. Returns the channel, or 0 when nothing could be played.
    virtual int play(SoundId sound, int channel, int repeats) = 0;
    // Plays once on the first free channel, cut off after `cutoffMs` (0: not cut off).
    virtual int playOnFreeChannel(SoundId sound, int cutoffMs) = 0;

    virtual void stop(int channel) = 0;
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
    virtual void setVolume(int channel, double volume) = 0;  // 0 to 1
    virtual double volume(int channel) const = 0;

    virtual ChannelState state(int channel) const = 0;
    virtual SoundId soundOn(int channel) const = 0;
    virtual std::string nameOf(SoundId sound) const = 0;
    virtual bool isLoaded(SoundId sound) const = 0;

    // Lets the mixer follow the frame clock (the simulated mixer ends sounds by it).
    virtual void advanceTo(std::int64_t /*nowMs*/) {}

    int firstFreeChannel() const {
        for (int c = 1; c <= kChannels; ++c)
            if (state(c) == ChannelState::Free) return c;
        return 0;
    }
};

}  // namespace engine
