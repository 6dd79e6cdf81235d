#pragma once
// The scenes' way to the mixer: sounds are loaded from the resource folder and remembered with
// the scene that loaded them, so the director can tell when a scene left a sound behind.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/handle.h"

namespace engine {

class Audio {
  public:
    Audio(Mixer& mixer, std::string resourceDir)
        : mixer_(mixer), resourceDir_(std::move(resourceDir)) {}

    SoundId load(const std::string& file, Owner owner);
    void free(SoundId sound);
    // How long a sound of the resource folder plays, whether or not anything plays it; -1 when
    // it cannot be read.
    std::int64_t lengthMs(const std::string& file) const;
    // The files of the resource folder the next screens will load, most wanted first, for the
    // mixer to decode ahead where it can.
    void prepare(const std::vector<std::string>& files);
    Mixer& mixer() { return mixer_; }
    const Mixer& mixer() const { return mixer_; }

    // Sounds of `owner` still loaded, and channels still busy with them.
    int loadedBy(Owner owner) const;
    int busyChannelsOf(Owner owner) const;
    // The files `owner` has loaded and not freed, in the order loaded, each once.
    std::vector<std::string> filesOf(Owner owner) const;

  private:
    Mixer& mixer_;
    std::string resourceDir_;
    struct Loaded {
        Owner owner = 0;
        std::string file;
    };
    std::map<SoundId, Loaded> loaded_;
};

}  // namespace engine
