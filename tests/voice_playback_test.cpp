// The story read aloud: each conversation line's voice starts as the line shows and stops when
// the next shows or the screen goes; a help page reads its instruction until the level starts;
// nothing is heard with the sound off; and the voice keeps to a channel of its own that the
// screens' channel rules never reach.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/simulated_mixer.h"
#include "engine/headless/dump.h"
#include "game_harness.h"

namespace {

namespace fs = std::filesystem;
using store::Table;
using testing_support::GameHarness;
using testing_support::HarnessSettings;

constexpr int kVoice = engine::Mixer::kVoiceChannel;

std::string voiceOf(const std::string& linePicture) {
    return linePicture.substr(0, linePicture.rfind('.')) + ".mp3";
}

TEST(VoicePlayback, EachLineIsReadAsItShowsAndTheVoiceStopsWithTheScreen) {
    struct Case {
        const char* scene;
        bool byTap;
        const char* next;
        // The line picture each step shows, from entry; "" for a step with no line.
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"game_1_intro",
         true,
         "game_1_menu",
         {"game_1_intro_d1.png", "game_1_intro_d2.png", "game_1_intro_d3.png",
          "game_1_intro_d4.png", "game_1_intro_d5.png"}},
        // Opens on its first line before any tap counts; the entry tap changes nothing.
        {"game_4_c_intro",
         true,
         "game_4_c_help",
         {"game_4_c_intro_d1.png", "game_4_c_intro_d2.png", "game_4_c_intro_d3.png"}},
        // Lines named after the level, not the scene. A won level's end opens with its cheer,
        // before any voice (its own test below), so nothing is read on entry.
        {"game_5_b_end", false, "game_5_menu", {"", "game_5_b_d2.png"}},
        // Opens on the hero alone, with the cheer.
        {"game_1_c_end",
         false,
         "game_menu",
         {"", "game_1_c_end_d1.png", "game_1_c_end_d2.png", "game_1_c_end_d3.png",
          "game_1_c_end_d4.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        GameHarness game;
        game.seedSave();
        game.setRow(Table::GameMenu, "sound", 1);
        game.standIn(c.next);
        if (c.byTap)
            game.enterByTap(c.scene);
        else
            game.startAt(c.scene);
        for (std::size_t step = 0; step < c.lines.size(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            ASSERT_EQ(game.scene(), c.scene);
            if (c.lines[step].empty()) {
                EXPECT_EQ(game.playing(kVoice), "");
            } else {
                EXPECT_TRUE(game.shown(c.lines[step]));
                EXPECT_EQ(game.playing(kVoice), voiceOf(c.lines[step]));
            }
            const bool cheers = std::string(c.scene).find("_end") != std::string::npos;
            for (int ch = 2; ch <= engine::Mixer::kChannels; ++ch)
                EXPECT_EQ(game.playing(ch), cheers && ch == 2 ? "cheer.mp3" : "")
                    << "channel " << ch;
            game.wait(100);
            game.tap(700, 200);
        }
        EXPECT_EQ(game.scene(), c.next);
        EXPECT_EQ(game.playing(kVoice), "");
    }
}

// A won level's end: the cheer, the praise, then the first line's voice, none over another; a
// tap goes on at once. With the sound off, none of it.
TEST(VoicePlayback, AWonLevelsEndCheersPraisesAndThenReadsItsFirstLine) {
    const struct {
        const char* scene;
        const char* next;
        const char* praise;
        const char* firstLine;
        const char* secondLine;
    } cases[] = {
        {"game_2_b_end", "game_2_menu", "praise_found_them_all.mp3", "game_2_b_d1.mp3",
         "game_2_b_d2.mp3"},
        {"game_4_c_end", "game_menu", "praise_well_done.mp3", "game_4_c_end_d1.mp3",
         "game_4_c_end_d2.mp3"},
    };
    for (const auto& c : cases) {
        for (bool soundOn : {true, false}) {
            SCOPED_TRACE(std::string(c.scene) + (soundOn ? " sound on" : " sound off"));
            GameHarness game;
            game.seedSave();
            game.setRow(Table::GameMenu, "sound", soundOn);
            game.standIn(c.next);
            game.startAt(c.scene);
            EXPECT_EQ(game.playing(2), soundOn ? "cheer.mp3" : "");
            EXPECT_EQ(game.playing(kVoice), "") << "the praise is said over the cheer";
            std::string heard;
            for (int frame = 0; frame < 300 && game.scene() == c.scene; ++frame) {
                const std::string now = game.playing(kVoice);
                if (!now.empty() && (heard.empty() || heard.substr(heard.rfind(' ') + 1) != now))
                    heard += " " + now;
                if (!now.empty()) {
                    EXPECT_EQ(game.playing(2), "") << now << " over the cheer";
                }
                game.wait(33);
            }
            EXPECT_EQ(heard, soundOn ? std::string(" ") + c.praise + " " + c.firstLine : "");
            game.tap(700, 200);
            EXPECT_EQ(game.playing(kVoice), soundOn ? c.secondLine : "");
        }
    }
}

// Everything after a voice: what it leaves and what is heard next.
TEST(VoicePlayback, SkipSoundOffAndTheLevelStartAllSilenceTheVoice) {
    {
        SCOPED_TRACE("skip");
        GameHarness game;
        game.seedSave();
        game.setRow(Table::GameMenu, "sound", 1);
        game.standIn("game_3_c_help");
        game.enterByTap("game_3_c_intro");
        game.tap(700, 200);
        ASSERT_EQ(game.playing(kVoice), "game_3_c_intro_d2.mp3");
        ASSERT_TRUE(game.tapOn("skip_btn.png"));
        EXPECT_EQ(game.scene(), "game_3_c_help");
        EXPECT_EQ(game.playing(kVoice), "");
    }
    {
        SCOPED_TRACE("help page");
        GameHarness game;
        game.seedSave();
        game.setRow(Table::GameMenu, "sound", 1);
        game.standIn("game_2_c");
        game.enterByTap("game_2_c_help");
        EXPECT_EQ(game.playing(kVoice), "car_help.mp3");
        for (int ch = 1; ch <= engine::Mixer::kChannels; ++ch)
            EXPECT_EQ(game.playing(ch), "") << "the page leaves channel " << ch << " alone";
        game.wait(300);
        game.tap(480, 320);
        EXPECT_EQ(game.scene(), "game_2_c");
        EXPECT_EQ(game.playing(kVoice), "");
    }
    for (const char* scene : {"game_1_intro", "game_6_c_intro", "game_1_a_help"}) {
        SCOPED_TRACE(std::string("sound off: ") + scene);
        GameHarness game;
        game.seedSave();
        game.setRow(Table::GameMenu, "sound", 0);
        game.enterByTap(scene);
        for (int tap = 0; tap < 3 && game.scene() == scene; ++tap) {
            EXPECT_EQ(game.playing(kVoice), "");
            game.tap(700, 200);
        }
    }
}

TEST(VoicePlayback, SwitchingTheSoundOffOnTheMainMenuSilencesAVoiceAtOnce) {
    GameHarness game;
    game.seedSave();
    game.setRow(Table::GameMenu, "sound", 1);
    game.startAt("main_menu");
    // A voice still sounding as the menu shows, as from a screen that left it playing.
    engine::SimulatedMixer& mixer = game.mixer();
    const engine::SoundId voice =
        mixer.load(std::string(DETECTIVE_ASSET_DIR) + "/voices/game_1_intro_d1.mp3");
    mixer.play(voice, kVoice, engine::Plays::once());
    ASSERT_EQ(game.playing(kVoice), "game_1_intro_d1.mp3");
    ASSERT_TRUE(game.tapOn("sound_on.png"));
    EXPECT_EQ(game.playing(kVoice), "");
    mixer.free(voice);
}

TEST(VoicePlayback, AMissingVoiceIsReportedAndItsLineStillShows) {
    // The game's own assets, less one voice; the table of lengths still lists it, as when a
    // file is lost after the build.
    const fs::path assets = DETECTIVE_ASSET_DIR;
    const fs::path copy = fs::temp_directory_path() / ("voiceless-" + std::to_string(::getpid()));
    fs::remove_all(copy);
    fs::create_directories(copy / "voices");
    for (const auto& entry : fs::directory_iterator(assets))
        if (entry.path().filename() != "voices")
            fs::create_symlink(entry.path(), copy / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(assets / "voices"))
        if (entry.path().filename() != "game_2_intro_d2.mp3")
            fs::create_symlink(entry.path(), copy / "voices" / entry.path().filename());

    HarnessSettings settings;
    settings.resourceDir = copy.string();
    testing::internal::CaptureStderr();
    {
        GameHarness game(settings);
        game.seedSave();
        game.setRow(Table::GameMenu, "sound", 1);
        game.standIn("game_2_menu");
        game.enterByTap("game_2_intro");
        EXPECT_EQ(game.playing(kVoice), "game_2_intro_d1.mp3");
        game.tap(700, 200);
        EXPECT_TRUE(game.shown("game_2_intro_d2.png"));
        EXPECT_EQ(game.playing(kVoice), "");
        game.tap(700, 200);
        EXPECT_TRUE(game.shown("game_2_intro_d3.png"));
        EXPECT_EQ(game.playing(kVoice), "game_2_intro_d3.mp3");
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("voices/game_2_intro_d2.mp3"), std::string::npos) << err;
    fs::remove_all(copy);
}

TEST(VoicePlayback, TheVoiceChannelIsOutsideEveryChannelRule) {
    engine::SimulatedMixer mixer([](const std::string&) { return std::int64_t{5000}; });
    const engine::SoundId voice = mixer.load("voice.mp3"), jingle = mixer.load("jingle.mp3");
    mixer.play(voice, kVoice, engine::Plays::once());
    EXPECT_EQ(mixer.firstFreeChannel(), 1) << "a voice does not take a jingle's channel";
    for (int ch = 1; ch <= engine::Mixer::kChannels; ++ch)
        mixer.play(jingle, ch, engine::Plays::forever());
    EXPECT_EQ(mixer.playOnFreeChannel(jingle, 500), 0)
        << "with the screens' channels full, the free voice channel is not taken";
    EXPECT_EQ(mixer.soundOn(kVoice), voice);

    // The main menu with the sound on sets the screens' channels; the voice's stays full.
    GameHarness game;
    game.seedSave();
    game.setRow(Table::GameMenu, "sound", 1);
    game.startAt("main_menu");
    EXPECT_EQ(game.mixer().volume(1), 0.75);
    EXPECT_EQ(game.mixer().volume(kVoice), 1.0);
    ASSERT_TRUE(game.tapOn("sound_on.png"));
    EXPECT_EQ(game.mixer().volume(kVoice), 1.0);
}

TEST(VoicePlayback, TheDumpListsTheVoiceApartFromTheScreensChannels) {
    GameHarness game;
    game.seedSave();
    game.setRow(Table::GameMenu, "sound", 1);
    game.standIn("game_1_menu");
    game.enterByTap("game_1_intro");
    const auto dump = engine::dumpState(game.engine());
    EXPECT_EQ(dump["channels"].size(), static_cast<std::size_t>(engine::Mixer::kChannels));
    EXPECT_EQ(dump["voice"]["channel"], kVoice);
    EXPECT_EQ(dump["voice"]["state"], "playing");
    EXPECT_EQ(dump["voice"]["sound"], "game_1_intro_d1.mp3");
}

}  // namespace
