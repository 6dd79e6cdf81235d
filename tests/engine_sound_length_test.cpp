// Sound lengths come from the table the asset generator writes beside the sounds, so a headless
// run opens no audio device; what the table does not list is decoded as before.

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio/sound_length.h"
#include "sound_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(SoundLengthTable, TheGeneratedTablesMatchTheDecodedSoundsWithoutAnAudioDevice) {
    // The tunes' and effects' table, and the voices' of their own.
    for (const std::string& folder : {soundFolder(), soundFolder() + "/voices"}) {
        std::ifstream table(folder + "/" + engine::kSoundLengthTable);
        ASSERT_TRUE(table) << "the generator writes " << folder << "/" << engine::kSoundLengthTable;
        std::vector<std::pair<std::string, std::int64_t>> listed;
        for (std::string line; std::getline(table, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::string name;
            std::int64_t ms = -1;
            fields >> name >> ms;
            listed.emplace_back(name, ms);
        }
        ASSERT_FALSE(listed.empty()) << folder;
        // Another case of this process may have decoded a sound already.
        const bool deviceBefore = SDL_WasInit(SDL_INIT_AUDIO) != 0;
        for (const auto& [name, ms] : listed)
            EXPECT_EQ(engine::soundLengthMs(folder + "/" + name), ms) << name;
        if (!deviceBefore) {
            EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u)
                << "lengths from the table open no audio device";
        }
        for (const auto& [name, ms] : listed)
            EXPECT_EQ(engine::decodedSoundLengthMs(folder + "/" + name), ms)
                << name << " decodes to another length than the table says";
    }
}

TEST(SoundLengthTable, ListedSoundsNeedNoFileAndOthersAreDecoded) {
    const fs::path folder = fs::temp_directory_path() / ("sound-table-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / engine::kSoundLengthTable) << "# a comment\n"
                                                         "tune.mp3 1234\n"
                                                         "\n"
                                                         "broken.mp3 twelve\n"
                                                         "negative.mp3 -5\n"
                                                         "extra.mp3 10 20\n"
                                                         "short.mp3 0\n"
                                                         "day.mp3 86400000\n"
                                                         "huge.mp3 9223372036854775807\n"
                                                         "beyond.mp3 9223372036854775808\n";
    struct Case {
        const char* file;
        std::int64_t ms;
    };
    // Every file is empty, so what is decoded fails: a listed one is not decoded, an unlisted
    // one is; a listed one that is not there is silent (-1), as it would be in a window.
    for (const char* file : {"tune.mp3", "short.mp3", "broken.mp3", "negative.mp3", "extra.mp3",
                             "unlisted.mp3", "day.mp3", "huge.mp3", "beyond.mp3"})
        std::ofstream(folder / file) << "";
    std::ofstream(folder / engine::kSoundLengthTable, std::ios::app) << "gone.mp3 500\n";
    for (const Case& c : {Case{"tune.mp3", 1234}, Case{"short.mp3", 0}, Case{"broken.mp3", -1},
                          Case{"negative.mp3", -1}, Case{"extra.mp3", -1}, Case{"unlisted.mp3", -1},
                          Case{"day.mp3", 86400000}, Case{"huge.mp3", -1}, Case{"beyond.mp3", -1},
                          Case{"gone.mp3", -1}}) {
        EXPECT_EQ(engine::soundLengthMs((folder / c.file).string()), c.ms) << c.file;
    }
    fs::remove_all(folder);
}

}  // namespace
