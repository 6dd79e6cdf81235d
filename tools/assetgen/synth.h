#pragma once
// A tiny deterministic synthesiser: notes in, mono 44.1 kHz samples out.

#include <vector>

namespace assetgen {

inline constexpr int kSampleRate = 44100;

enum class Voice { Bell, Pluck, Marimba, Bass, Pad, Flute, Kick, Hat, Snare };

struct Note {
    double start;   // seconds
    double length;  // seconds the key is held
    int pitch;      // MIDI note number; ignored by the drums
    Voice voice;
    double volume;  // 0 to 1
};

// Mixes the notes into `seconds` of sound. With `wrap`, what rings past the end comes back in at
// the start, so the sound loops without a seam. The result is scaled to a fixed peak, and its
// very ends ease to silence so that a loop never clicks.
std::vector<float> render(const std::vector<Note>& notes, double seconds, bool wrap);

}  // namespace assetgen
