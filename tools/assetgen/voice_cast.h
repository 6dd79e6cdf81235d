#pragma once
// How each character sounds: the one synthesised voice moved up or down in pitch, with its
// formants (the size of the throat it seems to come from) moved apart from the pitch, and spoken
// faster or slower, so that a child hears who is speaking with closed eyes.

#include <string>

namespace assetgen {

struct VoiceStyle {
    double semitones = 0;  // the pitch moved by this many half-tones
    double rate = 1;       // speaking speed; below 1 is slower
    // The formants moved by this many half-tones: below 0 a bigger speaker. Kept at or below 0:
    // a voice moved up there is hard to understand.
    double formants = 0;
};

// The style of a speaker of story.txt; false for a speaker with none.
bool voiceStyleOf(const std::string& speaker, VoiceStyle* style);

}  // namespace assetgen
