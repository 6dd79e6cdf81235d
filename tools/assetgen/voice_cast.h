#pragma once
// How each character sounds: the one synthesised voice moved up or down in pitch and slowed, so
// that a child hears who is speaking. Every rate is below 1, for an unhurried delivery.

#include <string>

namespace assetgen {

struct VoiceStyle {
    double semitones = 0;  // pitch moved by this many half-tones
    double rate = 1;       // speaking speed; below 1 is slower
};

// The style of a speaker of story.txt; false for a speaker with none.
bool voiceStyleOf(const std::string& speaker, VoiceStyle* style);

}  // namespace assetgen
