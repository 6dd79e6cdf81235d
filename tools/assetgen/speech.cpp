/*
 * Turns a line of text into levelled mono samples by way of outside tools. The words go through a
 * text file to festival, its WAV through rubberband and sox, and the result is read back, brought
 * to the game's sample rate and evened out in loudness. The steps meet in files named after the
 * work folder and tag, so the folder must exist and calls running at the same time need different
 * tags.
 */
#include "speech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "synth.h"

// POSIX leaves this declaration to the program. It hands the tools this process's environment.
extern char** environ;

namespace assetgen {

namespace {

constexpr double kTargetRms = 0.08;  // about -22 dBFS: every voice as loud as the others
constexpr double kPeakCap = 0.8;     // about -2 dBFS, safely below clipping
// Samples at or below this size, about -40 dBFS, count as silence when the ends are trimmed.
constexpr double kSilence = 0.01;
constexpr double kLeadSeconds = 0.08;
constexpr double kTailSeconds = 0.2;
constexpr double kFadeSeconds = 0.02;

std::uint32_t le32(const unsigned char* p) {
    // The top byte is widened to unsigned before the shift, because 128 or more shifted by 24 does
    // not fit a signed int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

// Runs the command and waits; no shell stands between, so no word of the story is parsed. What
// the tool says goes to `log` (rubberband talks even when asked not to) and into the message
// only when it fails.
bool run(const std::vector<std::string>& args, const std::string& log, std::string* error) {
    // The pointers lead into the strings of `args`, which must outlive the spawn. The list has to
    // end in a null pointer.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    // The log is emptied at each start, so it holds the words of the latest tool only.
    posix_spawn_file_actions_addopen(&files, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid;
    const int started = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawnp returns its error number directly, and zero means it started.
    if (started != 0) {
        *error =
            args[0] + " could not be started (are festival, rubberband-cli and sox installed?)";
        return false;
    }
    int status = 0;
    // A tool ended by a signal counts as failed too, as does any exit code but 0.
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::ifstream said(log);
        *error =
            args[0] + " failed: " +
            std::string((std::istreambuf_iterator<char>(said)), std::istreambuf_iterator<char>());
        return false;
    }
    return true;
}

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

// Linear interpolation between neighbouring samples. From 16000 to 32000 the step is 0.5, so
// out[1] is the mean of in[0] and in[1]; past the last input sample that sample is repeated.
std::vector<float> resample(const std::vector<float>& in, int from, int to) {
    if (from == to || in.empty()) return in;
    const double step = double(from) / to;
    std::vector<float> out(static_cast<size_t>(in.size() / step));
    for (size_t i = 0; i < out.size(); ++i) {
        const double at = i * step;
        const size_t k = static_cast<size_t>(at);
        const double f = at - k;
        const float next = k + 1 < in.size() ? in[k + 1] : in[k];
        out[i] = static_cast<float>(in[k] * (1 - f) + next * f);
    }
    return out;
}

}  // namespace

// Walks the chunks until it meets the sample data, and accepts 16-bit PCM only. A file that cannot
// be opened reads as empty and fails the header test.
bool readWav(const std::string& path, std::vector<float>* samples, int* rate, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        *error = path + ": not a WAV file";
        return false;
    }
    int channels = 0, bits = 0;
    *rate = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + at, b.begin() + at + 4);
        const size_t size = le32(&b[at + 4]), body = at + 8;
        // A chunk that claims more bytes than the file has ends the search.
        if (body + size > b.size()) break;
        if (id == "fmt " && size >= 16) {
            channels = le16(&b[body + 2]);
            *rate = static_cast<int>(le32(&b[body + 4]));
            bits = le16(&b[body + 14]);
        } else if (id == "data") {
            // The format must come before the data: without it `bits` is still 0 and the file is
            // refused.
            if (bits != 16 || channels < 1) break;
            samples->clear();
            // Steps a whole frame at a time and keeps the first channel, so stereo moves on 4
            // bytes and drops the second sample.
            for (size_t i = body; i + 2 * channels <= body + size; i += 2 * channels)
                samples->push_back(static_cast<std::int16_t>(le16(&b[i])) / 32768.0f);
            return *rate > 0;
        }
        // Chunks are padded to an even length: one of 5 bytes takes up 6.
        at = body + size + (size & 1);
    }
    *error = path + ": not 16-bit PCM";
    return false;
}

// Cuts the silence from both ends, puts back a fixed lead and tail, then scales the line to the
// common loudness and fades its ends.
void levelSpeech(std::vector<float>* samples, int rate) {
    std::vector<float>& s = *samples;
    auto loud = [](float v) { return std::fabs(v) > kSilence; };
    const auto first = std::find_if(s.begin(), s.end(), loud);
    // With nothing above the threshold the samples stay as they were, which also keeps the
    // divisions below from meeting a zero.
    if (first == s.end()) return;
    // The base of a reverse iterator points one past the sample found, just the end that insert
    // needs.
    const auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
    std::vector<float> line(static_cast<size_t>(kLeadSeconds * rate), 0.0f);
    line.insert(line.end(), first, last);
    line.resize(line.size() + static_cast<size_t>(kTailSeconds * rate), 0.0f);

    double sum = 0, peak = 0;
    for (float v : line) {
        sum += double(v) * v;
        peak = std::max(peak, double(std::fabs(v)));
    }
    const double rms = std::sqrt(sum / line.size());
    // The smaller gain wins, so the peak cap outranks the loudness. With an rms of 0.04 and a peak
    // of 0.5 the choices are 2 and 1.6; 1.6 brings the peak to 0.8 and the rms to 0.064.
    const double gain = std::min(kTargetRms / rms, kPeakCap / peak);
    const size_t fade = static_cast<size_t>(kFadeSeconds * rate);
    for (size_t i = 0; i < line.size(); ++i) {
        double g = gain;
        if (i < fade) g *= double(i) / fade;
        if (line.size() - i < fade) g *= double(line.size() - i) / fade;
        line[i] = static_cast<float>(line[i] * g);
    }
    s = std::move(line);
}

bool speak(const std::string& words, const VoiceStyle& style, const std::string& work,
           const std::string& tag, std::vector<float>* samples, std::string* error) {
    const std::string text = work + "/" + tag + ".txt", wav = work + "/" + tag + ".wav";
    {
        std::ofstream out(text);
        out << words << "\n";
        if (!out) {
            *error = text + ": cannot be written";
            return false;
        }
    }
    // The HTS voice takes its speed from festival, but not its pitch.
    char params[120];
    std::snprintf(params, sizeof params,
                  "(set! hts_engine_params (append hts_engine_params (list '(\"-r\" %.3f))))",
                  style.rate);
    const std::string moved = work + "/" + tag + ".moved.wav", voiced = work + "/" + tag + ".v.wav",
                      log = work + "/" + tag + ".log";
    // Each tool runs only if the one before succeeded. For 4 semitones with formants at 1,
    // rubberband raises the pitch by 3 and holds the formants, then sox raises both by 100 cents:
    // pitch 4, formants 1.
    const bool ok =
        run({"text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-eval", params, text, "-o",
             wav},
            log, error) &&
        // The pitch the formants' move leaves to make up, with the formants kept where
        // they are; then both moved together by the formants' half-tones.
        run({"rubberband", "-3", "--formant", "--quiet", "-p",
             number(style.semitones - style.formants), wav, moved},
            log, error) &&
        // Without dither, whose noise would differ from one run to the next.
        run({"sox", "-D", moved, voiced, "pitch", number(style.formants * 100)}, log, error);
    std::vector<float> raw;
    int rate = 0;
    const bool read = ok && readWav(voiced, &raw, &rate, error);
    // Removed on failure as well; by then a failed tool's log has already been copied into the
    // message.
    for (const std::string& file : {text, wav, moved, voiced, log}) std::remove(file.c_str());
    if (!read) return false;
    *samples = resample(raw, rate, kSampleRate);
    levelSpeech(samples, kSampleRate);
    // levelSpeech leaves an empty list empty, so a WAV without samples is caught here.
    if (samples->empty()) {
        *error = "festival said nothing for: " + words;
        return false;
    }
    return true;
}

}  // namespace assetgen
