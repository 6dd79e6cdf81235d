/*
 * Loads a screen's planned sounds, primes their channels at volume 0, then starts the music if
 * sound is on. open comes first and runs once: it fills effects_ in the order of plan_.effects,
 * and effect pairs the two by index.
 */
#include "app/screen_audio.h"

namespace app {

ScreenAudio::ScreenAudio(engine::Mixer& mixer, Loader load, AudioPlan plan)
    : mixer_(mixer), load_(std::move(load)), plan_(std::move(plan)) {}

void ScreenAudio::open(bool soundOn) {
    if (!plan_.music.empty()) music_ = load_(plan_.music);
    for (const auto& e : plan_.effects) effects_.push_back(load_(e.file));

    // Volumes drop before the play-and-stop pairs below, so that these channels stay silent
    // meanwhile.
    if (music_) mixer_.setVolume(AudioPlan::kMusicChannel, 0);
    for (int c : plan_.channels) mixer_.setVolume(c, 0);
    if (music_) {
        mixer_.play(music_, AudioPlan::kMusicChannel, 0);
        mixer_.stop(AudioPlan::kMusicChannel);
    }
    for (std::size_t i = 0; i < effects_.size(); ++i) {
        const int channel = plan_.effects[i].channel;
        if (channel == 0) continue;
        mixer_.play(effects_[i], channel, 0);
        mixer_.stop(channel);
    }

    on_ = soundOn;
    // With sound off the volumes stay at 0 and the music is not started.
    if (!on_) return;
    if (music_) mixer_.setVolume(AudioPlan::kMusicChannel, plan_.musicVolume);
    for (int c : plan_.channels) mixer_.setVolume(c, AudioPlan::kOnVolume);
    if (music_) mixer_.play(music_, AudioPlan::kMusicChannel, plan_.musicRepeats);
}

// Gives 0 for a file outside the plan, or before open has loaded anything.
engine::SoundId ScreenAudio::effect(const std::string& file) const {
    for (std::size_t i = 0; i < effects_.size(); ++i)
        if (plan_.effects[i].file == file) return effects_[i];
    return 0;
}

void ScreenAudio::jingle(const std::string& file, int cutoffMs) {
    if (on_) mixer_.playOnFreeChannel(effect(file), cutoffMs);
}

void ScreenAudio::pauseMusic() { mixer_.pause(AudioPlan::kMusicChannel); }

void ScreenAudio::stop() {
    if (music_) mixer_.stop(AudioPlan::kMusicChannel);
    for (const auto& e : plan_.effects)
        if (e.channel) mixer_.stop(e.channel);
}

}  // namespace app
