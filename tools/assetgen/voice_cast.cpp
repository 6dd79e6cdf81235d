#include "voice_cast.h"

#include <map>

namespace assetgen {

bool voiceStyleOf(const std::string& speaker, VoiceStyle* style) {
    // Chosen by ear and by a speech recogniser's score. Any two who talk in one conversation
    // stand at least three half-tones apart, most four or more, and the cast spans well over an
    // octave: the chief, the rhino and the bear low and slow, the hero in the middle, the mole,
    // the hen, the duck and a squeaky rat high, the fox quick, the narrator warm and unhurried.
    static const std::map<std::string, VoiceStyle> cast = {
        {"hero", {0, 1.0, -2}},       {"mole", {4, 0.95, -2}},  {"chief", {-9, 0.9, -2}},
        {"fox", {-4, 1.05, -2}},      {"rat", {8, 0.95, -3}},   {"raccoon", {-5, 1.0, -3}},
        {"narrator", {-6, 0.95, -2}}, {"duck", {7, 1.0, -1}},   {"hen", {6, 0.95, -2}},
        {"pig", {-5, 0.95, -2}},      {"rhino", {-9, 0.9, -2}}, {"bear", {-11, 0.85, -3}},
    };
    auto it = cast.find(speaker);
    if (it == cast.end()) return false;
    *style = it->second;
    return true;
}

}  // namespace assetgen
