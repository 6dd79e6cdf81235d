#include "voice_cast.h"

#include <map>

namespace assetgen {

bool voiceStyleOf(const std::string& speaker, VoiceStyle* style) {
    // The chief and the big animals lower and slower, the duck and the hen higher, the hero clear
    // and friendly just above the voice's own pitch.
    static const std::map<std::string, VoiceStyle> cast = {
        {"hero", {1, 0.9}},  {"chief", {-5, 0.8}},   {"mole", {-1, 0.88}}, {"fox", {2, 0.9}},
        {"rat", {3, 0.92}},  {"raccoon", {-2, 0.9}}, {"duck", {6, 0.9}},   {"hen", {5, 0.88}},
        {"pig", {-3, 0.88}}, {"rhino", {-6, 0.85}},  {"bear", {-7, 0.82}}, {"narrator", {0, 0.85}},
    };
    auto it = cast.find(speaker);
    if (it == cast.end()) return false;
    *style = it->second;
    return true;
}

}  // namespace assetgen
