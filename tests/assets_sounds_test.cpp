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

    static Decoded decode(const std::string& name) {
        Decoded d;
        std::string path = std::string(DETECTIVE_ASSET_DIR) + "/" + name;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        EXPECT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
        if (!chunk) return d;
        EXPECT_EQ(format_, AUDIO_S16SYS);
        const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
        size_t count = chunk->alen / sizeof(int16_t), frames = count / channels_;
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
        Mix_FreeChunk(chunk);
        return d;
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
};

std::vector<Voice> voices() {
    std::map<std::string, int> words;
    std::ifstream story(std::string(DETECTIVE_SOURCE_DIR) + "/tools/assetgen/story.txt");
    for (std::string line; std::getline(story, line);) {
        const auto bar1 = line.find('|'), bar2 = line.find('|', bar1 + 1);
        if (line.empty() || line[0] == '#' || bar2 == std::string::npos) continue;
        const std::string picture = line.substr(0, line.find_first_of(" |"));
        std::istringstream said(line.substr(bar2 + 1));
        int n = 0;
        for (std::string w; said >> w;) ++n;
        words["voices/" + picture.substr(0, picture.rfind('.')) + ".mp3"] = n;
    }
    std::vector<Voice> out;
    std::set<std::string> listed;
    std::ifstream expected(std::string(DETECTIVE_SOURCE_DIR) +
                           "/tools/assetgen/expected_assets.txt");
    for (std::string name; std::getline(expected, name);) {
        if (name.rfind("voices/", 0) != 0 || fs::path(name).extension() != ".mp3") continue;
        out.push_back({name, words.count(name) ? words[name] : 0});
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

}  // namespace
