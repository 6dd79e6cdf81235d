#pragma once
// The sound rules every screen with sound shares: its music owns channel 1 for as long as the
// screen is shown, nothing is heard unless the saved sound setting was on when the screen was
// built, jingles take the first free channel, and leaving stops and frees everything.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/handle.h"

namespace app {

struct AudioPlan {
    static constexpr int kMusicChannel = 1;
    static constexpr double kOnVolume = 0.75;

    std::string music;  // on channel 1; empty for none
    engine::Plays musicPlays = engine::Plays::forever();
    double musicVolume = kOnVolume;
    // Channels besides 1 that the screen sets to 0 and then, with the sound on, to 0.75.
    std::vector<int> channels;
    // Short sounds and the channel each is claimed on (0: loaded but no channel claimed).
    struct Effect {
        std::string file;
        int channel = 0;
    };
    std::vector<Effect> effects;
    // Spoken words the screen may read aloud on the voice channel, by file.
    std::vector<std::string> voices;
};

// The folder of the spoken lines among the assets, and the file of the words of one picture:
// "game_1_intro_d1.png" is read in "voices/game_1_intro_d1.mp3".
std::string voiceFileOf(const std::string& picture);

// The cheer that greets a won level, one per win: whichever screen shows the win plays it, with
// `ScreenAudio::cheer`, after listing it among its effects with `withCheer`.
inline constexpr const char* kCheerSound = "cheer.mp3";
void withCheer(AudioPlan& plan);

class ScreenAudio {
  public:
    using Loader = std::function<engine::SoundId(const std::string& file)>;
    // Calls the function on every frame until its handle is cancelled.
    using FrameHook = std::function<engine::Handle(std::function<void()>)>;

    ScreenAudio(engine::Mixer& mixer, Loader load, AudioPlan plan, FrameHook onFrame);

    // The opening: load, silence and claim the channels, then start the music when `soundOn`.
    void open(bool soundOn);

    // The screen's copy of the sound setting, taken when it was built.
    bool on() const { return on_; }
    void setOn(bool on) { on_ = on; }

    // The sound switched on while the screen shows: the screen's volumes back up and the music
    // playing, resumed where it was paused or started afresh.
    void turnOn();
    // The sound switched off while the screen shows: the music pauses, no more jingles.
    void turnOff();

    // Plays one of the screen's effects on the first free channel, only while the sound is on.
    void jingle(const std::string& file, int cutoffMs);
    // The win's cheer, whole, as a jingle; the plan must list it (`withCheer`).
    void cheer();
    void pauseMusic();
    engine::SoundId music() const { return music_; }

    // Reads one of the screen's voices aloud on the voice channel, in place of the one before;
    // only while the sound is on. An unknown file stops the voice.
    void speak(const std::string& file);
    // Reads the voice once what is said and the screen's last jingle are over, after any voice
    // queued before it, so that no two of them are heard over each other. A `speak` or
    // `stopVoice` drops what is still queued.
    void speakInTurn(const std::string& file);
    void stopVoice();

    // Stops channel 1, the effects' channels and the voice; the sounds are freed with the screen.
    void stop();

  private:
    engine::SoundId effect(const std::string& file) const;
    void setVolumes(double music, double others);
    bool quiet() const;
    void speakQueued();
    void sayNow(const std::string& file);

    engine::Mixer& mixer_;
    Loader load_;
    AudioPlan plan_;
    engine::SoundId music_ = 0;
    std::vector<engine::SoundId> effects_;
    std::vector<engine::SoundId> voices_;
    bool on_ = false;
    FrameHook onFrame_;
    std::deque<std::string> queued_;
    engine::Handle waiting_;
    int jingleChannel_ = 0;  // where the last jingle went, 0 for none
    engine::SoundId jingleSound_ = 0;
};

}  // namespace app
