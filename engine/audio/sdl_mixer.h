#pragma once
// The mixer for a real window: SDL_mixer, game channel k on SDL channel k-1. Sounds are decoded
// on a worker thread, so loading one never holds a frame; one played before its samples are
// ready counts as playing on its channel at once and starts sounding a moment late, when they
// are. The sounds the next screens will load are decoded ahead on the same worker and kept over
// older cached ones. Where there are no threads (a browser), a sound is decoded when it is loaded,
// and those the next screens will load are decoded ahead one a frame, before the frame's step.

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/voice_ducking.h"
#include "engine/background_decoder.h"

namespace engine {

class SdlMixer : public Mixer {
  public:
    // The next screens' tunes and voices, decoded ahead into it, and a few sounds more.
    static constexpr std::int64_t kDefaultCacheBytes = 6ll << 20;

    // Opens the audio device. When that fails, `ok()` is false and the game should fall back
    // to a silent mixer. Decoded sounds no loaded sound uses are kept up to `cacheBytes`.
    // `worker`: decode on a thread of its own (where the platform has threads), else between
    // frames.
    explicit SdlMixer(std::int64_t cacheBytes = kDefaultCacheBytes,
                      bool worker = BasicBackgroundDecoder<Mix_Chunk*, Mix_FreeChunk>::supported());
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
    double heard(int channel) const override;
    ChannelState state(int channel) const override;
    SoundId soundOn(int channel) const override;
    std::string nameOf(SoundId sound) const override;
    bool isLoaded(SoundId sound) const override;
    void prepare(const std::vector<std::string>& paths) override;
    // Follows the voice's end, which SDL_mixer reaches on its own thread, once a frame, and
    // starts the sounds whose samples have come.
    void advanceTo(std::int64_t nowMs) override;

    // Whether the file's samples are held, by a loaded sound or the cache.
    bool decoded(const std::string& path) const;
    // Until every sound loaded so far is decoded, and those played meanwhile have started
    // (tests, benchmarks).
    void waitForDecoding();
    // Decoded bytes held for files no loaded sound uses.
    std::int64_t cachedBytes() const;

  private:
    struct Sound {
        std::string name;
        std::string path;
        Mix_Chunk* chunk = nullptr;  // null for a file that could not be read, or not yet
    };
    struct Decoded {
        Mix_Chunk* chunk = nullptr;  // null while the worker decodes it
        int users = 0;
        std::uint64_t lastUse = 0;
        bool ahead = false;  // the next screens will load it
    };
    // A play asked for before the samples were ready, started when they are.
    struct LatePlay {
        SoundId sound = 0;
        int loops = 0;
        int cutoffMs = -1;
        bool paused = false;
    };
    using SoundDecoder = BasicBackgroundDecoder<Mix_Chunk*, Mix_FreeChunk>;
    bool valid(int channel) const { return ok_ && channel >= 1 && channel <= kVoiceChannel; }
    // Frees the decoded files no sound uses, oldest first, until the rest fit the budget.
    void keepWithinBudget();
    // Hands SDL_mixer the level each channel is to be heard at now.
    void applyLevels();
    // Takes in what the worker has decoded and starts the plays that waited for it.
    void collectDecoded();
    void adopt(const std::string& path, Mix_Chunk* chunk);
    // Hands the worker what waits: the loaded sounds first, then those decoded ahead.
    void requestDecoding();
    // Without a worker: decodes the most wanted of the sounds waiting to be decoded ahead.
    void decodeOneAhead();
    // What the file's samples will take, from its length; -1 when it cannot be read.
    std::int64_t expectedBytes(const std::string& path) const;
    // Plays now, or as soon as the samples are there.
    int start(SoundId sound, int channel, int loops, int cutoffMs);

    bool ok_ = false;
    std::int64_t cacheBytes_;
    std::map<SoundId, Sound> sounds_;
    // A screen's music is not decoded again each time the screen is entered, while the voices
    // of every line read over a whole game do not pile up.
    std::map<std::string, Decoded> decoded_;
    std::uint64_t uses_ = 0;
    SoundId onChannel_[kVoiceChannel + 1] = {};
    LatePlay late_[kVoiceChannel + 1] = {};
    SoundId nextId_ = 1;
    // The screens' levels; SDL_mixer holds what is heard, which the voice may have lowered.
    double volumes_[kVoiceChannel + 1];
    int applied_[kVoiceChannel + 1];
    VoiceDucking ducking_;
    std::int64_t nowMs_ = 0;
    std::vector<std::string> decoding_;      // loaded and asked of the worker, in order
    std::vector<std::string> preparing_;     // asked of the worker ahead, most wanted first
    std::unique_ptr<SoundDecoder> decoder_;  // null where there are no threads
};

}  // namespace engine
