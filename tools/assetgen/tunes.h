#pragma once
// The sounds of the game, composed here as notes.

#include <string>
#include <vector>

namespace assetgen {

struct Sound {
    std::string name;
    std::vector<float> samples;  // mono, kSampleRate
};

// Renders every sound; the looping tunes are whole bars that run on into their own start.
std::vector<std::string> soundNames();
Sound composeSound(const std::string& name);

}  // namespace assetgen
