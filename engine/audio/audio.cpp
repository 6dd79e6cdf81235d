#include "engine/audio/audio.h"

#include "engine/audio/sound_length.h"

namespace engine {

SoundId Audio::load(const std::string& file, Owner owner) {
    const SoundId id = mixer_.load(resourceDir_ + "/" + file);
    owners_[id] = owner;
    return id;
}

void Audio::free(SoundId sound) {
    mixer_.free(sound);
    owners_.erase(sound);
}

std::int64_t Audio::lengthMs(const std::string& file) const {
    return soundLengthMs(resourceDir_ + "/" + file);
}

int Audio::loadedBy(Owner owner) const {
    int n = 0;
    for (const auto& [id, o] : owners_) n += o == owner;
    return n;
}

int Audio::busyChannelsOf(Owner owner) const {
    int n = 0;
    for (int c = 1; c <= Mixer::kVoiceChannel; ++c) {
        auto it = owners_.find(mixer_.soundOn(c));
        n += it != owners_.end() && it->second == owner;
    }
    return n;
}

}  // namespace engine
