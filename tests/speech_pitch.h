#pragma once
// The pitch a voice is heard at: the median of its voiced moments' fundamental, found with the
// YIN difference function on 40 ms windows every 20 ms. For telling the characters' voices apart
// from the files themselves, whatever made them.

#include <algorithm>
#include <cmath>
#include <vector>

namespace speech_pitch {

// Mono samples at `rate` in; the fundamental in Hz of every voiced window out.
inline std::vector<double> voicedPitches(const std::vector<float>& samples, int rate) {
    // Down to about 11 kHz, averaging each group: plenty for a voice's fundamental.
    const int group = std::max(1, rate / 11025);
    std::vector<float> s;
    for (std::size_t i = 0; i + group <= samples.size(); i += group) {
        float sum = 0;
        for (int k = 0; k < group; ++k) sum += samples[i + k];
        s.push_back(sum / group);
    }
    const double r = double(rate) / group;
    const int window = int(0.04 * r), hop = int(0.02 * r);
    const int shortest = int(r / 500), longest = int(r / 60);  // 60 to 500 Hz
    double loudest = 0;
    for (float v : s) loudest = std::max(loudest, double(std::fabs(v)));

    std::vector<double> pitches, diff(longest + 2);
    for (std::size_t at = 0; at + window + longest + 1 < s.size(); at += hop) {
        double energy = 0;
        for (int i = 0; i < window; ++i) energy += double(s[at + i]) * s[at + i];
        // Quiet windows are pauses or breath, not voice.
        if (std::sqrt(energy / window) < 0.05 * loudest) continue;
        double running = 0;
        diff[0] = 1;
        for (int lag = 1; lag <= longest + 1; ++lag) {
            double d = 0;
            for (int i = 0; i < window; ++i) {
                const double e = s[at + i] - s[at + i + lag];
                d += e * e;
            }
            running += d;
            diff[lag] = running > 0 ? d * lag / running : 1;
        }
        for (int lag = shortest; lag <= longest; ++lag) {
            if (diff[lag] >= 0.15) continue;
            while (lag < longest && diff[lag + 1] < diff[lag]) ++lag;
            // The dip's true place between samples.
            const double a = diff[lag - 1], b = diff[lag], c = diff[lag + 1];
            const double shift = (a - 2 * b + c) != 0 ? 0.5 * (a - c) / (a - 2 * b + c) : 0;
            pitches.push_back(r / (lag + shift));
            break;
        }
    }
    return pitches;
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

inline double semitonesBetween(double lowHz, double highHz) {
    return 12 * std::log2(highHz / lowHz);
}

}  // namespace speech_pitch
