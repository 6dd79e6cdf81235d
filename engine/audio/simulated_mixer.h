#pragma once
// A mixer without a sound device: it keeps the channels' state on the frame clock, ending each
// play after the sound's decoded length, so headless runs and tests see what plays and when.

#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/audio/voice_ducking.h"

namespace engine {

class SimulatedMixer : public Mixer {
  public:
    using LengthProbe = std::function<std::int64_t(const std::string& path)>;

    // By default lengths come from the table beside the sounds, else from decoding the file as
    // SDL_mixer does.
    SimulatedMixer();
    explicit SimulatedMixer(LengthProbe probe);

    SoundId load(const std::string& path) override;
    void free(SoundId sound) override;
    int play(SoundId sound, int channel, Plays plays) override;
    int playOnFreeChannel(SoundId sound, int cutoffMs) override;
    void stop(int channel) override;
    void pause(int channel) override;
    void resume(int channel) override;
    void setVolume(int channel, double volume) override;
    double volume(int channel) const override;
    double heard(int channel) const override;
    ChannelState state(int channel) const override;
    SoundId soundOn(int channel) const override;
    std::string nameOf(SoundId sound) const override;
    bool isLoaded(SoundId sound) const override;
    void advanceTo(std::int64_t nowMs) override;

    // The decoded length the mixer gives the sound.
    std::int64_t lengthOf(SoundId sound) const;

  private:
    struct Sound {
        std::string name;
        std::int64_t lengthMs = 0;
    };
    struct Channel {
        SoundId sound = 0;
        ChannelState state = ChannelState::Free;
        std::int64_t endMs = -1;   // -1: plays until stopped
        std::int64_t leftMs = -1;  // while paused: what was still to play
        double volume = 1.0;
    };
    bool valid(int channel) const { return channel >= 1 && channel <= kVoiceChannel; }
    void start(int channel, SoundId sound, std::int64_t durationMs);
    void followVoice();

    LengthProbe probe_;
    std::map<SoundId, Sound> sounds_;
    std::array<Channel, kVoiceChannel + 1> channels_{};
    SoundId nextId_ = 1;
    std::int64_t nowMs_ = 0;
    VoiceDucking ducking_;
};

}  // namespace engine
