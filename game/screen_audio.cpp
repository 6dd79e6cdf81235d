/*
 * Runs a screen's music, jingles and spoken lines on one mixer, following its plan. open loads the
 * sounds and must come before the other calls, which use the loaded ids. The flag on_ decides
 * whether jingles and voices start. Lines spoken in turn wait in a queue that a frame hook checks
 * until the mixer is quiet, and stopVoice empties both.
 */
#include "game/screen_audio.h"

#include <iostream>

namespace app {

namespace {
constexpr int kMusic = AudioPlan::kMusicChannel;
constexpr int kVoice = engine::Mixer::kVoiceChannel;
}  // namespace

std::string voiceFileOf(const std::string& picture) {
    // Cuts at the last dot; a name without one is kept whole, as substr then takes everything.
    const auto dot = picture.rfind('.');
    return "voices/" + picture.substr(0, dot) + ".mp3";
}

void withCheer(AudioPlan& plan) { plan.effects.push_back({kCheerSound}); }

ScreenAudio::ScreenAudio(engine::Mixer& mixer, Loader load, AudioPlan plan, FrameHook onFrame)
    : mixer_(mixer), load_(std::move(load)), plan_(std::move(plan)), onFrame_(std::move(onFrame)) {}

void ScreenAudio::setVolumes(double music, double others) {
    if (music_) mixer_.setVolume(kMusic, music);
    for (int c : plan_.channels) mixer_.setVolume(c, others);
}

void ScreenAudio::open(bool soundOn) {
    if (!plan_.music.empty()) music_ = load_(plan_.music);
    // Ids are stored in plan order, so effects_[i] belongs to plan_.effects[i]; effect() and
    // sayNow() rely on this, and voices_ follows the same rule.
    for (const auto& e : plan_.effects) effects_.push_back(load_(e.file));
    for (const auto& v : plan_.voices) voices_.push_back(load_(v));

    setVolumes(0, 0);
    // Claiming a channel by a silent start and stop keeps it the screen's for later stops.
    if (music_) {
        mixer_.play(music_, kMusic, engine::Plays::once());
        mixer_.stop(kMusic);
    }
    for (std::size_t i = 0; i < effects_.size(); ++i) {
        const int channel = plan_.effects[i].channel;
        if (channel == 0) continue;
        mixer_.play(effects_[i], channel, engine::Plays::once());
        mixer_.stop(channel);
    }

    on_ = soundOn;
    // With the sound off the volumes stay at 0, which is why turnOn has to raise them before it
    // plays.
    if (!on_) return;
    setVolumes(plan_.musicVolume, AudioPlan::kOnVolume);
    if (music_) mixer_.play(music_, kMusic, plan_.musicPlays);
}

void ScreenAudio::turnOn() {
    on_ = true;
    setVolumes(plan_.musicVolume, AudioPlan::kOnVolume);
    if (!music_) return;
    // Resumes only if the paused sound is still this music. Music already playing is left alone,
    // so a second turnOn does not restart it; in any other state it starts from the beginning.
    if (mixer_.state(kMusic) == engine::ChannelState::Paused && mixer_.soundOn(kMusic) == music_)
        mixer_.resume(kMusic);
    else if (mixer_.state(kMusic) != engine::ChannelState::Playing)
        mixer_.play(music_, kMusic, plan_.musicPlays);
}

void ScreenAudio::turnOff() {
    on_ = false;
    pauseMusic();
    stopVoice();
}

engine::SoundId ScreenAudio::effect(const std::string& file) const {
    for (std::size_t i = 0; i < effects_.size(); ++i)
        if (plan_.effects[i].file == file) return effects_[i];
    // Id 0 stands for no sound, and jingle tests for it.
    return 0;
}

void ScreenAudio::jingle(const std::string& file, int cutoffMs) {
    if (!on_) return;
    const engine::SoundId sound = effect(file);
    if (!sound) {
        std::cerr << "jingle " << file << " is not among this screen's sounds; nothing plays\n";
        return;
    }
    const int channel = mixer_.playOnFreeChannel(sound, cutoffMs);
    // No channel was free, so the jingle is dropped and the record of the previous one stays for
    // quiet() to watch.
    if (channel == 0) return;
    jingleChannel_ = channel;
    jingleSound_ = sound;
}

void ScreenAudio::cheer() { jingle(kCheerSound, 0); }

void ScreenAudio::pauseMusic() {
    if (music_) mixer_.pause(kMusic);
}

void ScreenAudio::speak(const std::string& file) {
    // Comes before the test of on_, so the old voice and the queue are cut even when the sound is
    // off or the file is unknown.
    stopVoice();
    if (on_) sayNow(file);
}

void ScreenAudio::sayNow(const std::string& file) {
    for (std::size_t i = 0; i < voices_.size(); ++i)
        if (plan_.voices[i] == file) mixer_.play(voices_[i], kVoice, engine::Plays::once());
}

bool ScreenAudio::quiet() const {
    // The channel may since have been given to another sound, so the jingle counts as playing only
    // while its own id is there. The voice channel must be entirely free; a paused voice still
    // counts as speech.
    const bool jingleOver = jingleChannel_ == 0 ||
                            mixer_.state(jingleChannel_) != engine::ChannelState::Playing ||
                            mixer_.soundOn(jingleChannel_) != jingleSound_;
    return jingleOver && mixer_.state(kVoice) == engine::ChannelState::Free;
}

void ScreenAudio::speakInTurn(const std::string& file) {
    if (!on_) return;
    queued_.push_back(file);
    speakQueued();
    // speakQueued has just tried, so in silence the line starts at once and needs no hook. If two
    // lines are queued in silence, the first plays and the second waits; active() keeps further
    // lines from adding a second hook.
    if (!queued_.empty() && !waiting_.active()) waiting_ = onFrame_([this] { speakQueued(); });
}

void ScreenAudio::speakQueued() {
    if (queued_.empty() || !quiet()) return;
    sayNow(queued_.front());
    queued_.pop_front();
    // The frame check ends with the last line; the next line that has to wait sets up a new one.
    if (queued_.empty()) waiting_.cancel();
}

void ScreenAudio::stopVoice() {
    queued_.clear();
    waiting_.cancel();
    mixer_.stop(kVoice);
}

void ScreenAudio::stop() {
    stopVoice();
    if (music_) mixer_.stop(kMusic);
    // Channel 0 means none was claimed, so there is nothing to stop for that effect.
    for (const auto& e : plan_.effects)
        if (e.channel) mixer_.stop(e.channel);
}

}  // namespace app
