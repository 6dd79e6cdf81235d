// The generated sounds decode through SDL_mixer with the lengths the screens rely on.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "sound_folder.h"
#include "speech_pitch.h"

namespace {

namespace fs = std::filesystem;

class AssetSounds : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ready_ = SDL_Init(SDL_INIT_AUDIO) == 0 && (Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) &&
                 Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
        if (ready_) Mix_QuerySpec(&frequency_, &format_, &channels_);
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    struct Decoded {
        double seconds = 0;
        double edgePeak = 1;  // loudest sample in the first and last 3 ms, 0 to 1
        double bodyPeak = 0;  // loudest sample overall
        double rms = 0;       // loudness, 0 to 1
    };

    // The file's samples as SDL_mixer plays them, interleaved; empty when it cannot be read.
    static std::vector<int16_t> samplesOf(const std::string& name) {
        std::string path = soundFolder() + "/" + name;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        EXPECT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
        if (!chunk) return {};
        EXPECT_EQ(format_, AUDIO_S16SYS);
        const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
        std::vector<int16_t> out(samples, samples + chunk->alen / sizeof(int16_t));
        Mix_FreeChunk(chunk);
        return out;
    }

    static Decoded decode(const std::string& name) {
        Decoded d;
        const std::vector<int16_t> samples = samplesOf(name);
        if (samples.empty()) return d;
        size_t count = samples.size(), frames = count / channels_;
        d.seconds = double(frames) / frequency_;
        size_t edge = size_t(frequency_ * 0.003) * channels_;
        d.edgePeak = 0;
        double squares = 0;
        for (size_t i = 0; i < count; ++i) {
            double v = std::abs(samples[i]) / 32768.0;
            squares += v * v;
            d.bodyPeak = std::max(d.bodyPeak, v);
            if (i < edge || i >= count - edge) d.edgePeak = std::max(d.edgePeak, v);
        }
        d.rms = count ? std::sqrt(squares / count) : 0;
        return d;
    }

    // The voice's pitch, one value for each voiced moment.
    static std::vector<double> pitchesOf(const std::string& name) {
        const std::vector<int16_t> samples = samplesOf(name);
        std::vector<float> mono;
        for (size_t i = 0; i + channels_ <= samples.size(); i += channels_) {
            float sum = 0;
            for (int c = 0; c < channels_; ++c) sum += samples[i + c] / 32768.0f;
            mono.push_back(sum / channels_);
        }
        return speech_pitch::voicedPitches(mono, frequency_);
    }

    static bool ready_;
    static int frequency_, channels_;
    static Uint16 format_;
};

bool AssetSounds::ready_ = false;
int AssetSounds::frequency_ = 0, AssetSounds::channels_ = 0;
Uint16 AssetSounds::format_ = 0;

TEST_F(AssetSounds, EachSoundHasTheLengthItsScreensNeed) {
    ASSERT_TRUE(ready_) << Mix_GetError();
    struct Want {
        const char* name;
        double atLeast, atMost;
    };
    // The jingle is cut off at 2200 ms and must last that long; the oops is cut at 500 ms.
    // Tunes are long enough not to tire on repeat.
    const Want wants[] = {
        {"splash_sd.mp3", 2.2, 4.0},
        {"game_over_life.mp3", 0.4, 0.7},
        {"main_menu_Case_1_2.mp3", 10, 40},
        {"game_menu_conv_start.mp3", 10, 40},
        {"game_in_conv_end.mp3", 10, 40},
        {"case_3.mp3", 10, 40},
        // The cheer of a win is over before the praise that follows it is long awaited.
        {"cheer.mp3", 1.0, 2.5},
    };
    for (const Want& w : wants) {
        Decoded d = decode(w.name);
        EXPECT_GE(d.seconds, w.atLeast) << w.name;
        EXPECT_LE(d.seconds, w.atMost) << w.name;
        EXPECT_GT(d.bodyPeak, 0.3) << w.name << " is nearly silent";
    }
}

TEST_F(AssetSounds, TunesStartAndEndQuietlySoTheirLoopDoesNotClick) {
    ASSERT_TRUE(ready_) << Mix_GetError();
    for (const char* name :
         {"main_menu_Case_1_2.mp3", "game_menu_conv_start.mp3", "game_in_conv_end.mp3",
          "case_3.mp3", "splash_sd.mp3", "game_over_life.mp3", "cheer.mp3"}) {
        Decoded d = decode(name);
        EXPECT_LT(d.edgePeak, 0.05) << name << " jumps in or out at full level";
    }
}

// Every voice the game reads aloud, with the number of words it says (0: a help page's, whose
// words live in the generator).
struct Voice {
    std::string file;
    int words = 0;
    std::string speaker = "narrator";  // a help page's is the narrator
};

std::vector<Voice> voices() {
    std::map<std::string, int> words;
    std::map<std::string, std::string> speakers;
    std::ifstream story(std::string(DETECTIVE_SOURCE_DIR) + "/tools/assetgen/story.txt");
    for (std::string line; std::getline(story, line);) {
        const auto bar1 = line.find('|'), bar2 = line.find('|', bar1 + 1);
        if (line.empty() || line[0] == '#' || bar2 == std::string::npos) continue;
        const std::string picture = line.substr(0, line.find_first_of(" |"));
        std::istringstream said(line.substr(bar2 + 1));
        int n = 0;
        for (std::string w; said >> w;) ++n;
        const std::string file = "voices/" + picture.substr(0, picture.rfind('.')) + ".mp3";
        words[file] = n;
        std::istringstream who(line.substr(bar1 + 1, bar2 - bar1 - 1));
        who >> speakers[file];
    }
    std::vector<Voice> out;
    std::set<std::string> listed;
    std::ifstream expected(std::string(DETECTIVE_SOURCE_DIR) +
                           "/tools/assetgen/expected_assets.txt");
    for (std::string name; std::getline(expected, name);) {
        if (name.rfind("voices/", 0) != 0 || fs::path(name).extension() != ".mp3") continue;
        out.push_back({name, words.count(name) ? words[name] : 0,
                       speakers.count(name) ? speakers[name] : "narrator"});
        listed.insert(name);
    }
    // A line added to the story needs its voice in the list, or a lost voice goes unnoticed.
    for (const auto& [file, n] : words)
        EXPECT_TRUE(listed.count(file)) << file << " is not expected";
    return out;
}

TEST_F(AssetSounds, EveryVoiceSaysItsWholeLineUnclippedAndAsLoudAsTheOthers) {
    ASSERT_TRUE(ready_) << Mix_GetError();
    const std::vector<Voice> all = voices();
    ASSERT_FALSE(all.empty());
    double quietest = 1, loudest = 0;
    std::string quietName, loudName;
    for (const Voice& v : all) {
        SCOPED_TRACE(v.file);
        const Decoded d = decode(v.file);
        // An unhurried voice says at most five words a second, with a short lead-in and tail.
        const double atLeast = v.words ? 0.18 * v.words + 0.3 : 1.0;
        const double atMost = v.words ? 0.6 * v.words + 1.5 : 8.0;
        EXPECT_GE(d.seconds, atLeast) << "cut short";
        EXPECT_LE(d.seconds, atMost) << "longer than its words";
        EXPECT_LT(d.bodyPeak, 0.99) << "clips";
        EXPECT_LT(d.edgePeak, 0.05) << "starts or ends with a click";
        EXPECT_GT(d.rms, 0.01) << "nearly silent";
        if (d.rms < quietest) quietest = d.rms, quietName = v.file;
        if (d.rms > loudest) loudest = d.rms, loudName = v.file;
    }
    EXPECT_LT(20 * std::log10(loudest / quietest), 4.0)
        << loudName << " is much louder than " << quietName;
}

// The conversation a voice is heard in: its name without the line's number ("game_1_intro_d"),
// the praise in every end conversation of its kind, each thanks and help page alone.
std::vector<std::string> conversationsOf(const std::string& file) {
    const std::string stem = fs::path(file).stem().string();
    if (stem == "praise_found_them_all") return {"_b_d"};
    if (stem == "praise_well_done") return {"_c_end_d"};
    const auto d = stem.rfind("_d");
    if (d == std::string::npos || stem.find_first_not_of("0123456789", d + 2) != std::string::npos)
        return {stem};
    return {stem.substr(0, d + 2)};
}

// A child tells the characters apart by ear: any two who speak in one conversation are at least
// three half-tones apart in median pitch, measured from the files, and the cast spans an octave.
TEST_F(AssetSounds, CharactersWhoTalkTogetherAreApartInPitchAndTheCastSpansAnOctave) {
    ASSERT_TRUE(ready_) << Mix_GetError();
    std::map<std::string, std::vector<double>> pitches;
    std::map<std::string, std::set<std::string>> talkers;  // by conversation
    for (const Voice& v : voices()) {
        const std::vector<double> p = pitchesOf(v.file);
        EXPECT_GT(p.size(), 10u) << v.file << ": hardly a voiced moment";
        pitches[v.speaker].insert(pitches[v.speaker].end(), p.begin(), p.end());
        for (const std::string& c : conversationsOf(v.file)) talkers[c].insert(v.speaker);
    }
    std::map<std::string, double> median;
    for (auto& [speaker, p] : pitches) median[speaker] = speech_pitch::median(p);
    // The praise stands in every end conversation of its kind.
    for (auto& [conversation, who] : talkers)
        for (const char* kind : {"_b_d", "_c_end_d"})
            if (conversation != kind && conversation.ends_with(kind))
                who.insert(talkers[kind].begin(), talkers[kind].end());
    for (const auto& [conversation, who] : talkers)
        for (const std::string& a : who)
            for (const std::string& b : who)
                if (median[a] < median[b]) {
                    EXPECT_GE(speech_pitch::semitonesBetween(median[a], median[b]), 3.0)
                        << conversation << ": " << a << " at " << median[a] << " Hz, " << b
                        << " at " << median[b] << " Hz";
                }
    double lowest = 1e9, highest = 0;
    std::ostringstream table;
    for (const auto& [speaker, hz] : median) {
        lowest = std::min(lowest, hz);
        highest = std::max(highest, hz);
        table << "  " << speaker << " " << std::lround(hz) << " Hz\n";
    }
    EXPECT_GE(speech_pitch::semitonesBetween(lowest, highest), 12.0) << table.str();
    std::cout << "median pitch of each character:\n" << table.str();
}

}  // namespace
