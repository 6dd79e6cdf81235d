// The window's mixer keeps decoded sounds that no screen uses within a budget, the most recently
// freed first, so a screen's music is not decoded again on every entry while the voices of every
// line read over a whole game do not pile up. Played through SDL's dummy audio driver.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/sdl_mixer.h"
#include "engine/audio/sound_length.h"

namespace {

const std::string kVoices = std::string(DETECTIVE_ASSET_DIR) + "/voices/";
const std::string kShort = kVoices + "game_1_intro_d1.mp3";
const std::string kLong = kVoices + "game_1_intro_d2.mp3";

// Decoded bytes of each file, as the mixer counts them.
std::int64_t decodedBytes(const std::string& path) {
    engine::SdlMixer mixer(1ll << 40);
    mixer.free(mixer.load(path));
    mixer.waitForDecoding();
    return mixer.cachedBytes();
}

TEST(SoundCache, KeepsWhatWasFreedLastWithinItsBudgetAndEverySoundInUse) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::int64_t shortBytes = decodedBytes(kShort), longBytes = decodedBytes(kLong);
    ASSERT_GT(shortBytes, 0);
    ASSERT_GT(longBytes, 0);
    const std::int64_t bigger = std::max(shortBytes, longBytes);

    struct Case {
        const char* what;
        std::int64_t budget;
        std::vector<std::string> freeingOrder;
        std::vector<std::string> keptAfter;
    };
    const Case cases[] = {
        {"room for both", shortBytes + longBytes, {kShort, kLong}, {kShort, kLong}},
        {"room for one: the last freed stays", bigger, {kShort, kLong}, {kLong}},
        {"room for one, the other order", bigger, {kLong, kShort}, {kShort}},
        {"no room", 0, {kShort, kLong}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SdlMixer mixer(c.budget);
        ASSERT_TRUE(mixer.ok());
        std::vector<engine::SoundId> ids;
        for (const std::string& path : c.freeingOrder) ids.push_back(mixer.load(path));
        mixer.waitForDecoding();
        // In use, a sound is held whatever it costs.
        for (const std::string& path : c.freeingOrder) EXPECT_TRUE(mixer.decoded(path));
        EXPECT_EQ(mixer.cachedBytes(), 0);
        for (engine::SoundId id : ids) {
            mixer.free(id);
            EXPECT_LE(mixer.cachedBytes(), c.budget);
        }
        for (const std::string& path : c.freeingOrder) {
            const bool kept = std::count(c.keptAfter.begin(), c.keptAfter.end(), path) > 0;
            EXPECT_EQ(mixer.decoded(path), kept) << path;
        }
        // Loaded again, kept or not, a sound plays.
        const engine::SoundId again = mixer.load(c.freeingOrder.front());
        EXPECT_EQ(mixer.play(again, 1, engine::Plays::once()), 1);
        EXPECT_LE(mixer.cachedBytes(), c.budget);
    }
}

// The game's sounds are mono and kept so: one 16-bit sample a frame, half of what a stereo mix
// would hold for the same sound.
TEST(SoundCache, AMonoSoundIsHeldAtOneSampleAFrame) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::int64_t ms = engine::soundLengthMs(kLong);
    ASSERT_GT(ms, 0);
    const double monoBytes = ms * 44.1 * 2;
    EXPECT_NEAR(static_cast<double>(decodedBytes(kLong)), monoBytes, monoBytes * 0.02);
}

// The sounds the next screens will load are decoded before any screen loads them, within the
// budget, and kept over older cached sounds; those no longer named make room again.
TEST(SoundCache, PreparedSoundsAreDecodedAheadAndKeptFirstWithinTheBudget) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::int64_t shortBytes = decodedBytes(kShort), longBytes = decodedBytes(kLong);
    // The budget is weighed from the sounds' lengths, a little off their decoded bytes.
    const std::int64_t slack = 8192, room = std::max(shortBytes, longBytes) + slack;
    struct Case {
        const char* what;
        std::int64_t budget;
        std::vector<std::string> cachedFirst;  // loaded and freed before
        std::vector<std::vector<std::string>> prepares;
        std::vector<std::string> decodedAfter;
    };
    const Case cases[] = {
        {"room for both", shortBytes + longBytes + slack, {}, {{kShort, kLong}}, {kShort, kLong}},
        {"room for the first named", room, {}, {{kLong, kShort}}, {kLong}},
        {"room for the first named, the other order", room, {}, {{kShort, kLong}}, {kShort}},
        {"no room", std::min(shortBytes, longBytes) / 2, {}, {{kShort}}, {}},
        {"over an older cached one", room, {kShort}, {{kLong}}, {kLong}},
        {"named no longer", room, {}, {{kLong}, {kShort}}, {kShort}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SdlMixer mixer(c.budget);
        ASSERT_TRUE(mixer.ok());
        for (const std::string& path : c.cachedFirst) mixer.free(mixer.load(path));
        mixer.waitForDecoding();
        for (const auto& paths : c.prepares) {
            mixer.prepare(paths);
            mixer.waitForDecoding();
        }
        for (const std::string& path : {kShort, kLong}) {
            const bool kept = std::count(c.decodedAfter.begin(), c.decodedAfter.end(), path) > 0;
            EXPECT_EQ(mixer.decoded(path), kept) << path;
        }
        EXPECT_LE(mixer.cachedBytes(), c.budget);
        // A screen that loads a prepared sound plays it; so it does one that was not prepared.
        const engine::SoundId id = mixer.load(kLong);
        EXPECT_EQ(mixer.play(id, 1, engine::Plays::once()), 1);
        mixer.waitForDecoding();
        EXPECT_EQ(mixer.state(1), engine::ChannelState::Playing);
    }
}

// Without a worker (a browser) the sounds the next screens will load are decoded one a frame,
// most wanted first; one a screen loads before its turn is decoded at its load.
TEST(SoundCache, WithoutAWorkerPreparedSoundsAreDecodedOneAFrame) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string third = kVoices + "game_1_intro_d3.mp3";
    engine::SdlMixer mixer(1ll << 40, false);
    ASSERT_TRUE(mixer.ok());
    mixer.prepare({kShort, kLong, third});
    EXPECT_FALSE(mixer.decoded(kShort)) << "nothing is decoded in the call";
    mixer.advanceTo(33);
    EXPECT_TRUE(mixer.decoded(kShort));
    EXPECT_FALSE(mixer.decoded(kLong));
    const engine::SoundId id = mixer.load(third);
    EXPECT_TRUE(mixer.decoded(third));
    EXPECT_EQ(mixer.play(id, 1, engine::Plays::once()), 1);
    EXPECT_EQ(mixer.state(1), engine::ChannelState::Playing);
    mixer.advanceTo(67);
    EXPECT_TRUE(mixer.decoded(kLong));
}

// Two loads of one file share its samples: freeing one leaves the other playing.
TEST(SoundCache, AFileLoadedTwiceStaysWhileEitherUsesIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::SdlMixer mixer(0);
    ASSERT_TRUE(mixer.ok());
    const engine::SoundId first = mixer.load(kShort), second = mixer.load(kShort);
    mixer.waitForDecoding();
    mixer.free(first);
    EXPECT_TRUE(mixer.decoded(kShort));
    EXPECT_EQ(mixer.play(second, 2, engine::Plays::once()), 2);
    mixer.free(second);
    EXPECT_FALSE(mixer.decoded(kShort));
}

}  // namespace
