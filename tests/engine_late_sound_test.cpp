// The window's mixer decodes on a worker, so a sound may be played before its samples are there.
// What the game asks of the channel meanwhile holds: it counts as busy at once, and a pause, a
// stop or a free asked before the samples came is what the channel shows once they have. Played
// through SDL's dummy audio driver; the samples count as there only once the mixer has taken
// them in, so every case meets a sound not yet ready.

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/audio/sdl_mixer.h"

namespace {

using engine::ChannelState;
using engine::Plays;

const std::string kVoice = std::string(DETECTIVE_ASSET_DIR) + "/voices/game_1_intro_d2.mp3";
constexpr int kChannel = 3;

TEST(LateSound, WhatIsAskedBeforeTheSamplesComeIsWhatTheChannelShowsAfter) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    struct Case {
        const char* what;
        std::function<void(engine::SdlMixer&, engine::SoundId)> before;
        ChannelState stateBefore, stateAfter;
        bool sounding;  // SDL's own channel plays after
    };
    const Case cases[] = {
        {"played", [](auto&, auto) {}, ChannelState::Playing, ChannelState::Playing, true},
        {"paused", [](auto& m, auto) { m.pause(kChannel); }, ChannelState::Paused,
         ChannelState::Paused, true},
        {"paused and resumed",
         [](auto& m, auto) {
             m.pause(kChannel);
             m.resume(kChannel);
         },
         ChannelState::Playing, ChannelState::Playing, true},
        {"stopped", [](auto& m, auto) { m.stop(kChannel); }, ChannelState::Free, ChannelState::Free,
         false},
        {"freed", [](auto& m, auto id) { m.free(id); }, ChannelState::Free, ChannelState::Free,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SdlMixer mixer;
        ASSERT_TRUE(mixer.ok());
        const engine::SoundId id = mixer.load(kVoice);
        ASSERT_FALSE(mixer.decoded(kVoice)) << "the samples must not be taken in yet";
        EXPECT_EQ(mixer.play(id, kChannel, Plays::once()), kChannel);
        c.before(mixer, id);
        EXPECT_EQ(mixer.state(kChannel), c.stateBefore);
        EXPECT_EQ(mixer.firstFreeChannel(), 1);
        mixer.waitForDecoding();
        EXPECT_EQ(mixer.state(kChannel), c.stateAfter);
        EXPECT_EQ(Mix_Playing(kChannel - 1) != 0, c.sounding);
        EXPECT_EQ(mixer.soundOn(kChannel), c.sounding ? id : 0);
    }
}

// The first free channel skips a channel whose sound waits for its samples, and a file that
// cannot be decoded leaves its channel free and its sound silent.
TEST(LateSound, AWaitingChannelIsBusyAndAnUnreadableFileEndsSilent) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::SdlMixer mixer;
    ASSERT_TRUE(mixer.ok());
    const engine::SoundId voice = mixer.load(kVoice);
    const engine::SoundId missing = mixer.load(std::string(DETECTIVE_ASSET_DIR) + "/no_such.mp3");
    EXPECT_EQ(mixer.playOnFreeChannel(voice, 0), 1);
    EXPECT_EQ(mixer.playOnFreeChannel(missing, 0), 2);
    EXPECT_EQ(mixer.firstFreeChannel(), 3);
    mixer.waitForDecoding();
    EXPECT_EQ(mixer.state(1), ChannelState::Playing);
    EXPECT_EQ(mixer.state(2), ChannelState::Free);
    EXPECT_EQ(mixer.play(missing, 2, Plays::once()), 0);
}

}  // namespace
