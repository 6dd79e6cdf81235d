/*
 * Turns a list of notes into samples by adding up sine waves and noise. `render` walks the notes
 * one by one, asks `voiceSample` for each moment of a note and adds the result into one buffer, so
 * notes may overlap freely and come in any order of time. When all are in, it scales the mix by
 * its loudest sample, eases the ends and rounds off the peaks. Nothing random from outside goes
 * in: the same notes in the same order give the same sound.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assetgen {

namespace {

// Twelve steps double the frequency, counted from pitch 69 at 440 Hz: pitch 81 gives 880 Hz and 57
// gives 220 Hz.
double frequency(int pitch) { return 440.0 * std::pow(2.0, (pitch - 69) / 12.0); }

// How long a voice keeps sounding after its key is released.
double releaseOf(Voice v) {
    switch (v) {
        case Voice::Bell:
            return 1.2;
        case Voice::Pluck:
            return 0.5;
        case Voice::Marimba:
            return 0.4;
        case Voice::Bass:
            return 0.12;
        case Voice::Pad:
            return 0.6;
        case Voice::Flute:
            return 0.12;
        case Voice::Kick:
            return 0.3;
        case Voice::Hat:
            return 0.06;
        case Voice::Snare:
            return 0.18;
    }
    return 0.2;
}

// A repeatable noise source for the drums.
struct Noise {
    uint32_t state;
    double next() {
        // The unsigned product wraps at 32 bits, which the sequence relies on.
        state = state * 1664525u + 1013904223u;
        // Drops the low 8 bits and maps the other 24 to the range from -1 up to, but not
        // including, 1.
        return (state >> 8) / double(1 << 24) * 2.0 - 1.0;
    }
};

// One sample of a note at time t since its start.
double voiceSample(const Note& n, double t, Noise& noise) {
    const double f = frequency(n.pitch), w = 2 * M_PI * f * t;
    // attack, hold and release shape shared by the tonal voices
    double held = std::min(1.0, t / 0.008);
    // By the end of the release this factor is down to exp(-5), under 1 percent, so `render` can
    // stop the note there without a click.
    if (t > n.length) held *= std::exp(-(t - n.length) * 5.0 / releaseOf(n.voice));
    switch (n.voice) {
        case Voice::Bell:
            return held * std::exp(-t * 2.2) *
                   (std::sin(w) + 0.4 * std::sin(2 * w) * std::exp(-t * 4) +
                    0.25 * std::sin(3.01 * w) * std::exp(-t * 6));
        case Voice::Pluck:
            return held * std::exp(-t * 4.5) *
                   (std::sin(w) + 0.5 * std::sin(2 * w) * std::exp(-t * 8) +
                    0.2 * std::sin(3 * w) * std::exp(-t * 12));
        case Voice::Marimba:
            return held * std::exp(-t * 7) *
                   (std::sin(w) + 0.3 * std::sin(4 * w) * std::exp(-t * 30));
        case Voice::Bass:
            return held * (0.8 * std::sin(w) + 0.25 * std::sin(2 * w)) *
                   (0.6 + 0.4 * std::exp(-t * 6));
        case Voice::Pad: {
            // The pad rises over 150 ms in place of the 8 ms of `held`, so it has to repeat the
            // release for itself.
            double swell = std::min(1.0, t / 0.15);
            if (t > n.length) swell *= std::exp(-(t - n.length) * 5.0 / releaseOf(n.voice));
            return swell * 0.5 *
                   (std::sin(w) + 0.5 * std::sin(w * 1.003) + 0.3 * std::sin(2 * w * 0.998));
        }
        case Voice::Flute: {
            double vib = 1 + 0.004 * std::sin(2 * M_PI * 5.5 * t) * std::min(1.0, t * 3);
            double ww = w * vib;
            return held * std::min(1.0, t / 0.04) * (std::sin(ww) + 0.2 * std::sin(2 * ww));
        }
        case Voice::Kick: {
            // This is a phase, not a frequency. Its slope starts at 50 + 4 * 30 = 170 Hz and falls
            // quickly to 50 Hz, which makes the thump.
            double sweep = 2 * M_PI * (50 * t + 4.0 * (1 - std::exp(-t * 30)));
            return std::exp(-t * 14) * std::sin(sweep);
        }
        case Voice::Hat:
            return std::exp(-t * 60) * noise.next() * 0.5;
        case Voice::Snare:
            return std::exp(-t * 22) * (0.6 * noise.next() + 0.4 * std::sin(2 * M_PI * 190 * t));
    }
    return 0;
}

}  // namespace

std::vector<float> render(const std::vector<Note>& notes, double seconds, bool wrap) {
    const size_t total = static_cast<size_t>(std::lround(seconds * kSampleRate));
    std::vector<double> mix(total, 0.0);
    for (size_t i = 0; i < notes.size(); ++i) {
        const Note& n = notes[i];
        // Seeded by the note's index, so each drum hit has its own noise, and reordering the notes
        // changes it.
        Noise noise{static_cast<uint32_t>(i * 2654435761u + 12345u)};
        size_t first = static_cast<size_t>(std::lround(n.start * kSampleRate));
        size_t count = static_cast<size_t>((n.length + releaseOf(n.voice)) * kSampleRate);
        for (size_t k = 0; k < count; ++k) {
            size_t at = first + k;
            if (at >= total) {
                if (!wrap) break;
                at %= total;
            }
            mix[at] += n.volume * voiceSample(n, double(k) / kSampleRate, noise);
        }
    }
    // Starting just above zero keeps the division below valid when there are no notes or only
    // silence.
    double peak = 1e-9;
    for (double s : mix) peak = std::max(peak, std::fabs(s));
    const double gain = 0.8 / peak;
    // ease the first and last 25 ms to silence so neither a start nor a loop clicks
    const size_t edge = std::min<size_t>(total / 2, kSampleRate * 25 / 1000);
    auto ease = [edge](size_t i) { return 0.5 - 0.5 * std::cos(M_PI * double(i) / edge); };
    std::vector<float> out(total);
    for (size_t i = 0; i < total; ++i) {
        double g = gain;
        if (i < edge) g *= ease(i);
        if (total - 1 - i < edge) g *= ease(total - 1 - i);
        // The loudest sample is 0.8 at this point and comes out at tanh(0.88) / tanh(1.1), about
        // 0.88, so nothing reaches full scale.
        out[i] = static_cast<float>(std::tanh(mix[i] * g * 1.1) / std::tanh(1.1));
    }
    return out;
}

}  // namespace assetgen
