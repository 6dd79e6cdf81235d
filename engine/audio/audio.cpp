/*
 * Puts the resource folder before each file name on its way to the mixer, and records owner and
 * file under the id that comes back. Loading adds a record and freeing removes it, so the
 * questions about an owner are answered by a scan of that map. What plays is not recorded here but
 * asked of the mixer.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/sound_length.h"

namespace engine {

SoundId Audio::load(const std::string& file, Owner owner) {
    const SoundId id = mixer_.load(resourceDir_ + "/" + file);
    loaded_[id] = {owner, file};
    return id;
}

void Audio::free(SoundId sound) {
    mixer_.free(sound);
    loaded_.erase(sound);
}

std::int64_t Audio::lengthMs(const std::string& file) const {
    return soundLengthMs(resourceDir_ + "/" + file);
}

void Audio::prepare(const std::vector<std::string>& files) {
    std::vector<std::string> paths;
    for (const std::string& file : files) paths.push_back(resourceDir_ + "/" + file);
    mixer_.prepare(paths);
}

std::vector<std::string> Audio::filesOf(Owner owner) const {
    // Sound ids count up, so the map's order is the order loaded.
    std::vector<std::string> files;
    for (const auto& [id, l] : loaded_)
        if (l.owner == owner && std::find(files.begin(), files.end(), l.file) == files.end())
            files.push_back(l.file);
    return files;
}

int Audio::loadedBy(Owner owner) const {
    int n = 0;
    for (const auto& [id, l] : loaded_) n += l.owner == owner;
    return n;
}

int Audio::busyChannelsOf(Owner owner) const {
    int n = 0;
    for (int c = 1; c <= Mixer::kVoiceChannel; ++c) {
        // A free channel gives 0, the id of no sound, so nothing is found for it. One sound on two
        // channels counts twice.
        auto it = loaded_.find(mixer_.soundOn(c));
        n += it != loaded_.end() && it->second.owner == owner;
    }
    return n;
}

}  // namespace engine
