#include "engine/audio/voice_ducking.h"

#include <algorithm>
#include <cmath>

namespace engine {

void VoiceDucking::follow(bool voiceSpeaking, std::int64_t nowMs) {
    if (speaking_ && !voiceSpeaking) endedMs_ = nowMs;
    speaking_ = voiceSpeaking;
}

double VoiceDucking::heard(double volume, std::int64_t nowMs) const {
    double db = 0;
    if (speaking_) {
        db = kLoweredDb;
    } else if (endedMs_ >= 0 && nowMs - endedMs_ < kReturnMs) {
        // Even steps in loudness, as the ear hears them, not in amplitude.
        const double back = std::clamp(double(nowMs - endedMs_) / kReturnMs, 0.0, 1.0);
        db = kLoweredDb * (1 - back);
    }
    return volume * std::pow(10.0, db / 20);
}

}  // namespace engine
