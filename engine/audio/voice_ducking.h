#pragma once
// Room for the voice: while it speaks, every other channel is heard well under the level its
// screen set, and when it ends they come back over a short ramp rather than with a jump. Both
// mixers keep one of these, so the window and the headless runs lower the same way. The screens'
// own levels are never touched: a mixer reports them as they were set, and what is heard apart.

#include <cstdint>

namespace engine {

class VoiceDucking {
  public:
    // How far under the screen's level the others are heard while the voice speaks: -14 dB, some
    // room past the 12 dB a child needs to follow the words over a tune.
    static constexpr double kLoweredDb = -14;
    // How long the others take to come back once the voice ends.
    static constexpr std::int64_t kReturnMs = 300;

    // Tells whether the voice is speaking at `nowMs`; called whenever that may have changed.
    void follow(bool voiceSpeaking, std::int64_t nowMs);
    // What a channel other than the voice's is heard at, 0 to 1, from the level its screen set.
    double heard(double volume, std::int64_t nowMs) const;

  private:
    bool speaking_ = false;
    std::int64_t endedMs_ = -1;  // when the voice last stopped; -1 while it never spoke
};

}  // namespace engine
