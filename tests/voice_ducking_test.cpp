// Room for the voice: while it speaks every other channel is heard at least 12 dB under the level
// its screen set, and comes back smoothly within 300 ms of its end; the screens' levels are
// reported untouched. On the shared curve, on both mixers (the window's through SDL's dummy audio
// driver) and on the screens that speak.

#include "engine/audio/voice_ducking.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/audio/sdl_mixer.h"
#include "engine/audio/simulated_mixer.h"
#include "engine/headless/dump.h"
#include "puzzle_support.h"

namespace {

// Checks the lowering of sound under a voice at three levels: the bare curve with times passed in,
// the simulated and SDL mixers run through one shared test, and whole screens read from the state
// dump. Throughout, volume is the level a screen asked for and must not move, while heard is that
// level after lowering. Time moves only when a test advances it, except in the test where SDL's
// dummy device plays a voice to its end in real time.
constexpr int kVoice = engine::Mixer::kVoiceChannel;
// 12 dB under, as an amplitude.
const double kAtLeastLowered = std::pow(10.0, -12.0 / 20);

TEST(VoiceDucking, LowersAtOnceAndComesBackSmoothlyWithinTheReturnTime) {
    engine::VoiceDucking ducking;
    // Compared exactly: with no voice the level must pass through unchanged, not merely come
    // close.
    EXPECT_EQ(ducking.heard(0.75, 0), 0.75) << "lowered before any voice spoke";
    ducking.follow(true, 1000);
    // The factor is about 0.251, so 0.75 may be heard at no more than about 0.188.
    EXPECT_LE(ducking.heard(0.75, 1000), 0.75 * kAtLeastLowered);
    EXPECT_LE(ducking.heard(0.75, 9000), 0.75 * kAtLeastLowered) << "a long line, still lowered";
    ducking.follow(false, 10000);
    double before = ducking.heard(0.75, 10000);
    EXPECT_LE(before, 0.75 * kAtLeastLowered) << "jumps back as the voice ends";
    // Samples the return every 20 ms and stops short of its end, where the level is no longer
    // below 0.75.
    for (std::int64_t t = 10020; t < 10000 + engine::VoiceDucking::kReturnMs; t += 20) {
        const double now = ducking.heard(0.75, t);
        EXPECT_GT(now, before) << t;
        // No step louder than 2 dB within a frame and a half.
        EXPECT_LT(20 * std::log10(now / before), 2.0) << t;
        EXPECT_LT(now, 0.75) << t;
        before = now;
    }
    EXPECT_EQ(ducking.heard(0.75, 10000 + engine::VoiceDucking::kReturnMs), 0.75);
    // A voice that starts again mid-return lowers at once.
    ducking.follow(true, 20000);
    // The voice is back 50 ms after it ended, while the level is still on its way up.
    ducking.follow(false, 20100);
    ducking.follow(true, 20150);
    EXPECT_LE(ducking.heard(0.75, 20150), 0.75 * kAtLeastLowered);
}

// Each mixer, on a clock the test moves: music, a jingle and the voice.
struct MixerUnderTest {
    std::string name;
    // A factory rather than a mixer, so each test builds its own and nothing opens an audio device
    // until then.
    std::function<std::unique_ptr<engine::Mixer>()> make;
    // What SDL_mixer itself was handed for the channel, 0 to 1; nullptr where nothing plays.
    std::function<double(int channel)> applied;
};

// GoogleTest finds this by its name and argument type, and then prints the mixer's name in
// failures instead of raw bytes.
void PrintTo(const MixerUnderTest& m, std::ostream* os) { *os << m.name; }

class EveryMixer : public ::testing::TestWithParam<MixerUnderTest> {};

TEST_P(EveryMixer, LowersEveryOtherChannelUnderTheVoiceAndKeepsTheScreensLevels) {
    const MixerUnderTest& m = GetParam();
    std::unique_ptr<engine::Mixer> mixer = m.make();
    const std::string assets = DETECTIVE_ASSET_DIR;
    const engine::SoundId music = mixer->load(assets + "/main_menu_Case_1_2.mp3"),
                          jingle = mixer->load(assets + "/splash_sd.mp3"),
                          voice = mixer->load(assets + "/voices/game_1_intro_d2.mp3");
    // Checks all channels at once. The factor applies to every channel but the voice: at 0.25,
    // channel 1 must be heard at 0.1875 and channel 2 at 0.125, while the voice stays at 1. The
    // set levels repeat the setVolume calls below and must change with them.
    auto expectHeard = [&](double factor, const char* when) {
        SCOPED_TRACE(when);
        for (int c = 1; c <= kVoice; ++c) {
            const double set = c == 1 ? 0.75 : c == 2 ? 0.5 : 1.0;
            EXPECT_DOUBLE_EQ(mixer->volume(c), set) << "the screen's level moved, channel " << c;
            const double want = c == kVoice ? set : set * factor;
            EXPECT_NEAR(mixer->heard(c), want, 1e-9) << "channel " << c;
            if (m.applied) {
                // SDL_mixer takes whole steps from 0 to 128, so rounding to the nearest may be off
                // by half a step.
                EXPECT_NEAR(m.applied(c), mixer->heard(c), 0.5 / MIX_MAX_VOLUME) << c;
            }
        }
    };
    mixer->advanceTo(0);
    mixer->setVolume(1, 0.75);
    mixer->setVolume(2, 0.5);
    ASSERT_EQ(mixer->play(music, 1, engine::Plays::forever()), 1);
    ASSERT_EQ(mixer->play(jingle, 2, engine::Plays::once()), 2);
    expectHeard(1, "no voice");

    ASSERT_EQ(mixer->play(voice, kVoice, engine::Plays::once()), kVoice);
    // The factor is taken from channel 1 and then demanded of every other channel, so the test
    // does not depend on the exact depth, only on its being deep enough and the same everywhere.
    const double lowered = mixer->heard(1) / 0.75;
    EXPECT_LE(lowered, kAtLeastLowered);
    expectHeard(lowered, "the voice speaks");
    mixer->advanceTo(500);
    expectHeard(lowered, "a frame later, still speaking");

    // The clock still stands at 500 here, so the return is measured from 500: partly done at 650,
    // complete at 500 + kReturnMs.
    mixer->stop(kVoice);
    mixer->advanceTo(650);
    EXPECT_GT(mixer->heard(1), 0.75 * lowered) << "not coming back";
    EXPECT_LT(mixer->heard(1), 0.75) << "back with a jump";
    mixer->advanceTo(500 + engine::VoiceDucking::kReturnMs);
    expectHeard(1, "the voice has ended");

    // With the sound off the screens set 0, and 0 is what is heard, voice or not.
    mixer->setVolume(1, 0);
    mixer->play(voice, kVoice, engine::Plays::once());
    EXPECT_EQ(mixer->heard(1), 0);
    for (engine::SoundId s : {music, jingle, voice}) mixer->free(s);
}

// SDL_mixer's channels, with its dummy driver that plays without a sound card.
std::unique_ptr<engine::Mixer> sdlMixer() {
    // Must come before the mixer is built, since SDL picks its driver when audio is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto mixer = std::make_unique<engine::SdlMixer>();
    // EXPECT and not ASSERT, because ASSERT returns without a value and so does not compile in a
    // function that returns one.
    EXPECT_TRUE(mixer->ok()) << "the dummy audio device did not open";
    return mixer;
}

// The simulated mixer has no SDL volume to compare, so its applied is null and that check is
// skipped. Mixer channels count from 1 and SDL's from 0, hence c - 1; a volume of -1 asks for the
// current one without changing it.
INSTANTIATE_TEST_SUITE_P(
    BothMixers, EveryMixer,
    ::testing::Values(
        MixerUnderTest{"simulated", [] { return std::make_unique<engine::SimulatedMixer>(); },
                       nullptr},
        MixerUnderTest{"sdl", sdlMixer,
                       [](int c) { return double(Mix_Volume(c - 1, -1)) / MIX_MAX_VOLUME; }}),
    [](const auto& info) { return info.param.name; });

TEST(SdlMixerDucking, AVoiceThatEndsByItselfLetsTheMusicComeBack) {
    std::unique_ptr<engine::Mixer> mixer = sdlMixer();
    const std::string assets = DETECTIVE_ASSET_DIR;
    const engine::SoundId music = mixer->load(assets + "/main_menu_Case_1_2.mp3"),
                          voice = mixer->load(assets + "/voices/praise_well_done.mp3");
    mixer->setVolume(1, 0.75);
    mixer->play(music, 1, engine::Plays::forever());
    mixer->play(voice, kVoice, engine::Plays::once());
    // In SDL's steps the limit is 0.75 * 0.251 * 128, rounded to 24.
    ASSERT_LE(Mix_Volume(0, -1), std::lround(0.75 * kAtLeastLowered * MIX_MAX_VOLUME));
    // The dummy device plays in real time; the frame clock here is the test's.
    std::int64_t frameMs = 0;
    const auto start = std::chrono::steady_clock::now();
    // The ten-second limit keeps a voice that never ends from hanging the test; the assertion
    // after the loop then reports it.
    while (mixer->state(kVoice) == engine::ChannelState::Playing &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(33));
        mixer->advanceTo(frameMs += 33);
        // Asked again because the voice may have ended during the sleep, and then the music is
        // free to rise.
        if (mixer->state(kVoice) == engine::ChannelState::Playing) {
            EXPECT_LE(Mix_Volume(0, -1), std::lround(0.75 * kAtLeastLowered * MIX_MAX_VOLUME));
        }
    }
    ASSERT_EQ(mixer->state(kVoice), engine::ChannelState::Free) << "the voice never ended";
    // One frame beyond the return time, as a margin for when the mixer notices the end.
    mixer->advanceTo(frameMs + engine::VoiceDucking::kReturnMs + 33);
    // Full level again: 0.75 * 128 = 96 steps.
    EXPECT_EQ(Mix_Volume(0, -1), std::lround(0.75 * MIX_MAX_VOLUME));
    mixer->free(voice);
    mixer->free(music);
}

// The screens that speak, read from the dump: the music channel lowered while the voice speaks,
// the screen's own volume unchanged, and both equal again once the voice has ended.
using testing_support::GameHarness;

struct ChannelLevels {
    double volume, heard;
};
ChannelLevels levelsOf(GameHarness& game, int channel) {
    const auto dump = engine::dumpState(game.engine());
    // The dump's array starts at 0 with channel 1.
    const auto& c = dump["channels"][channel - 1];
    return {c["volume"].get<double>(), c["heard"].get<double>()};
}

void expectRoomForTheVoice(GameHarness& game, double screenVolume) {
    // An ASSERT in a helper leaves only the helper; the calling test carries on.
    ASSERT_NE(game.playing(kVoice), "") << "no voice to make room for";
    const std::string scene = game.scene();
    for (int c = 1; c <= engine::Mixer::kChannels; ++c) {
        const ChannelLevels l = levelsOf(game, c);
        EXPECT_LE(l.heard, l.volume * kAtLeastLowered + 1e-4) << "channel " << c;
    }
    EXPECT_EQ(levelsOf(game, 1).volume, screenVolume);
    // At most 400 frames of 33 ms, about 13 seconds of game time, for the voice to finish.
    for (int frame = 0; frame < 400 && game.playing(kVoice) != ""; ++frame) game.wait(33);
    ASSERT_EQ(game.playing(kVoice), "") << "the voice never ended";
    // If the screen had changed meanwhile, the levels below would belong to another one.
    ASSERT_EQ(game.scene(), scene);
    game.wait(engine::VoiceDucking::kReturnMs);
    for (int c = 1; c <= engine::Mixer::kChannels; ++c) {
        const ChannelLevels l = levelsOf(game, c);
        EXPECT_EQ(l.heard, l.volume) << "channel " << c << " not back";
    }
    EXPECT_EQ(levelsOf(game, 1).volume, screenVolume);
}

TEST(ScreensDucking, TheMusicMakesRoomForEveryVoiceAndComesBack) {
    {
        SCOPED_TRACE("a conversation");
        GameHarness game;
        game.seedSave();
        game.setRow(store::Table::GameMenu, "sound", 1);
        game.standIn("game_1_menu");
        game.enterByTap("game_1_intro");
        ASSERT_EQ(game.playing(1), "game_menu_conv_start.mp3");
        expectRoomForTheVoice(game, 0.75);
        EXPECT_EQ(game.playing(1), "game_menu_conv_start.mp3") << "the music stopped";
    }
    {
        SCOPED_TRACE("a help page, which leaves the levels as the screen before set them");
        GameHarness game;
        game.seedSave();
        game.setRow(store::Table::GameMenu, "sound", 1);
        game.standIn("game_2_c");
        // Set on the mixer directly, in place of the screen that would have come before.
        game.mixer().setVolume(1, 0.75);
        game.enterByTap("game_2_c_help");
        expectRoomForTheVoice(game, 0.75);
    }
    {
        SCOPED_TRACE("the level-A completion");
        using namespace puzzle_support;
        const Puzzle& p = puzzle("game_1_a");
        GameHarness game;
        enter(game, p, 1);
        const std::vector<int> taps = solution(p, 1);
        // The solution lists piece numbers from 1, two for each move, so its length has to be
        // even.
        for (std::size_t next = 0; next < taps.size(); next += 2) {
            ASSERT_TRUE(game.tapOn(p.pieces[taps[next] - 1]));
            ASSERT_TRUE(game.tapOn(p.pieces[taps[next + 1] - 1]));
            game.wait(300);
        }
        ASSERT_TRUE(game.shown(p.conversation));
        // The voice may start some frames after the conversation shows; without this wait the
        // helper would stop at its first check.
        for (int frame = 0; frame < 100 && game.playing(kVoice) == ""; ++frame) game.wait(33);
        expectRoomForTheVoice(game, 0.75);
    }
}

TEST(ScreensDucking, WithTheSoundOffNothingIsHeard) {
    GameHarness game;
    game.seedSave();
    game.setRow(store::Table::GameMenu, "sound", 0);
    game.standIn("game_1_menu");
    game.enterByTap("game_1_intro");
    for (int step = 0; step < 4; ++step) {
        // Runs up to the voice's own channel, so a voice started by any of the taps is caught as
        // well.
        for (int c = 1; c <= kVoice; ++c)
            EXPECT_EQ(game.playing(c), "") << "channel " << c << ", step " << step;
        EXPECT_EQ(levelsOf(game, 1).heard, 0);
        game.wait(500);
        game.tap(700, 200);
    }
}

}  // namespace
