#pragma once
// The mixer for a real window: SDL_mixer, game channel k on SDL channel k-1.

#include <map>
#include <string>

#include "engine/audio/mixer.h"

struct Mix_Chunk;

namespace engine {

class SdlMixer : public Mixer {
  public:
    // Opens the audio device. When that fails, `ok()` is false and the game should fall back
    // to a silent mixer.
    SdlMixer();
    ~SdlMixer() override;
    bool ok() const { return ok_; }

    SoundId load(const std::string& path) override;
    void free(SoundId sound) override;
    int play(SoundId sound, int channel, Plays plays) override;
    int playOnFreeChannel(SoundId sound, int cutoffMs) override;
    void stop(int channel) override;
    void pause(int channel) override;
    void resume(int channel) override;
    void setVolume(int channel, double volume) override;
    double volume(int channel) const override;
    ChannelState state(int channel) const override;
    SoundId soundOn(int channel) const override;
    std::string nameOf(SoundId sound) const override;
    bool isLoaded(SoundId sound) const override;

  private:
    struct Sound {
        std::string name;
        Mix_Chunk* chunk = nullptr;  // null for a file that could not be read
    };
    bool valid(int channel) const { return ok_ && channel >= 1 && channel <= kVoiceChannel; }

    bool ok_ = false;
    std::map<SoundId, Sound> sounds_;
    // Every sound decoded once for the run (the game has a handful), so a screen's music is not
    // decoded again each time the screen is entered.
    std::map<std::string, Mix_Chunk*> decoded_;
    SoundId onChannel_[kVoiceChannel + 1] = {};
    SoundId nextId_ = 1;
};

}  // namespace engine
