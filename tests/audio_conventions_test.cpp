// The sound rules every screen shares: the opening, the repeat counts, jingles on the first free
// channel, the sound switch, and silence whenever the saved setting is off.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/simulated_mixer.h"
#include "game/screen_audio.h"
#include "game_harness.h"

namespace {

using engine::ChannelState;

constexpr std::int64_t kMusicMs = 1000;
// Any file whose name does not start with "music" gets this length, the effects and voices
// included. It differs from the music's length, so a channel's end time tells which kind it held.
constexpr std::int64_t kJingleMs = 300;
// What a channel holds before the screen opens, so that channels the screen must leave alone
// are told apart from those it sets.
constexpr double kEarlierVolume = 0.3;

// One screen's sound on a mixer whose music lasts 1000 ms and whose jingles 300 ms.
struct AudioRig {
    // The lambda stands in for real files: "music.mp3" lasts 1000 ms, while "life.mp3" and
    // "first.mp3" last 300 ms. No sound file has to exist for these tests.
    engine::SimulatedMixer mixer{
        [](const std::string& file) { return file.rfind("music", 0) == 0 ? kMusicMs : kJingleMs; }};
    // Time in ms since the rig was built. The mixer is given this absolute time, so steps add up:
    // advance(99) and then advance(1) reach 100 ms.
    std::int64_t now = 0;
    std::optional<app::ScreenAudio> audio;
    // What the screen asked to run on every frame, while its record lives.
    std::function<void()> frame;
    // Shares its record with the handle given to the screen. Once `alive` is false, advance()
    // stops calling `frame`, and a test can read from it whether the screen still waits for
    // something.
    std::shared_ptr<engine::Record> frameRecord;

    AudioRig() {
        for (int c = 1; c <= engine::Mixer::kChannels; ++c) mixer.setVolume(c, kEarlierVolume);
    }
    // Builds the ScreenAudio in place and opens it with the given setting. The callbacks capture
    // this rig, so the rig must stay where it is afterwards. The returned reference points into
    // `audio` and is good only until the rig goes or open() is called again.
    app::ScreenAudio& open(app::AudioPlan plan, bool soundOn) {
        audio.emplace(
            mixer, [this](const std::string& file) { return mixer.load(file); }, std::move(plan),
            [this](std::function<void()> fn) {
                // One function and one record are kept, so a later request replaces the earlier
                // one and gets a fresh record that is alive again.
                frame = std::move(fn);
                frameRecord = std::make_shared<engine::Record>();
                return engine::Handle(frameRecord);
            });
        audio->open(soundOn);
        return *audio;
    }
    // One call is one frame, however many ms it covers: advance(300) runs `frame` once. The mixer
    // moves first, so the frame function already sees the channels that ended during this step and
    // can start the next sound at once.
    void advance(std::int64_t ms) {
        mixer.advanceTo(now += ms);
        // The record is null until the screen first asks for a frame function, so it is tested
        // before `alive`.
        if (frameRecord && frameRecord->alive) frame();
    }
    std::vector<double> volumes() const {
        return {mixer.volume(1), mixer.volume(2), mixer.volume(3), mixer.volume(4)};
    }
    // A paused channel counts as not silent, because anything other than Free ends the search.
    bool silent() const {
        for (int c = 1; c <= engine::Mixer::kChannels; ++c)
            if (mixer.state(c) != ChannelState::Free) return false;
        return true;
    }
};

// `channels` lists the channels the screen sets besides channel 1, and `musicVolume` applies to
// channel 1 alone. The tests expect 0.75 on the listed ones even when the music is at 0.5.
app::AudioPlan plan(std::string music, engine::Plays plays, std::vector<int> channels,
                    double musicVolume = 0.75) {
    app::AudioPlan p;
    p.music = std::move(music);
    p.musicPlays = plays;
    p.channels = std::move(channels);
    p.musicVolume = musicVolume;
    // Both effects are in every plan built here, so a test may play either. "unknown.mp3" is left
    // out on purpose for the test of an unloaded file.
    p.effects = {{"jingle.mp3", 0}, {"life.mp3", 3}};
    return p;
}

// Each case opens a fresh rig and compares four volumes with the plan. Set channels go to their
// volume, or to 0 with the sound off, while the others keep 0.3. A plan without music leaves even
// channel 1 at 0.3.
TEST(ScreenAudioOpening, VolumesMusicAndRepeatsFollowThePlanAndTheSetting) {
    struct Case {
        const char* what;
        app::AudioPlan plan;
        bool soundOn;
        std::vector<double> volumes;    // channels 1 to 4 after the opening
        std::int64_t musicEndsAfterMs;  // -1: still playing after many plays; 0: nothing plays
    };
    const double was = kEarlierVolume;
    const Case cases[] = {
        {"menu, on",
         plan("music.mp3", engine::Plays::forever(), {2, 3}),
         true,
         {0.75, 0.75, 0.75, was},
         -1},
        {"menu, off",
         plan("music.mp3", engine::Plays::forever(), {2, 3}),
         false,
         {0, 0, 0, was},
         0},
        {"quiz of case 1, on",
         plan("music.mp3", engine::Plays::repeated(1), {3}, 0.5),
         true,
         {0.5, was, 0.75, was},
         2 * kMusicMs},
        {"quiz of case 1, off",
         plan("music.mp3", engine::Plays::repeated(1), {3}, 0.5),
         false,
         {0, was, 0, was},
         0},
        {"board, on",
         plan("music.mp3", engine::Plays::forever(), {}),
         true,
         {0.75, was, was, was},
         -1},
        {"no music, on", plan("", engine::Plays::once(), {}), true, {was, was, was, was}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioRig rig;
        rig.open(c.plan, c.soundOn);
        EXPECT_EQ(rig.volumes(), c.volumes);
        EXPECT_EQ(rig.audio->on(), c.soundOn);
        // With nothing playing there is no sound on channel 1 to name or time, so the case ends
        // here.
        if (c.musicEndsAfterMs == 0) {
            EXPECT_TRUE(rig.silent()) << "the claims must leave every channel free";
            continue;
        }
        EXPECT_EQ(rig.mixer.nameOf(rig.mixer.soundOn(1)), "music.mp3");
        for (int c2 = 2; c2 <= engine::Mixer::kChannels; ++c2)
            EXPECT_EQ(rig.mixer.state(c2), ChannelState::Free) << "channel " << c2;
        if (c.musicEndsAfterMs < 0) {
            // Ten full lengths, 10000 ms: a tune with a count of ten plays or fewer would have
            // freed the channel by now.
            rig.advance(10 * kMusicMs);
            EXPECT_EQ(rig.mixer.state(1), ChannelState::Playing);
        } else {
            // Pins the end to the millisecond. For repeated(1), the first play and one repeat make
            // 2000 ms: still playing at 1999, free at 2000.
            rig.advance(c.musicEndsAfterMs - 1);
            EXPECT_EQ(rig.mixer.state(1), ChannelState::Playing);
            rig.advance(1);
            EXPECT_EQ(rig.mixer.state(1), ChannelState::Free);
        }
    }
}

TEST(ScreenAudioJingles, TakeTheFirstFreeChannelAtItsVolumeAndOnlyWithTheSoundOn) {
    struct Case {
        const char* what;
        bool soundOn;
        // A plain function pointer, so the lambdas below can capture nothing and get the rig as
        // their argument.
        void (*before)(AudioRig&);
        int channel;  // where the jingle lands; 0: nothing plays
        double volume;
    };
    // A jingle keeps the volume its channel already has. Channel 2 is not in the plan and stays at
    // 0.3, channel 3 is and has 0.75, and channel 1 has the music's 0.5. A paused tune still holds
    // channel 1, so the jingle goes to channel 2.
    const Case cases[] = {
        {"music playing", true, [](AudioRig&) {}, 2, 0.3},
        {"music paused", true, [](AudioRig& r) { r.audio->pauseMusic(); }, 2, 0.3},
        // The quiz tune plays twice and ends; a later jingle takes channel 1 at the tune's volume.
        {"music ended", true, [](AudioRig& r) { r.advance(2 * kMusicMs); }, 1, 0.5},
        {"channel 2 busy", true, [](AudioRig& r) { r.audio->jingle("jingle.mp3", 0); }, 3, 0.75},
        {"sound off", false, [](AudioRig&) {}, 0, 0},
        {"sound turned off", true, [](AudioRig& r) { r.audio->turnOff(); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioRig rig;
        rig.open(plan("music.mp3", engine::Plays::repeated(1), {3}, 0.5), c.soundOn);
        c.before(rig);
        // Some channels are already playing or paused, so the jingle is found by which state
        // changed, not by which channel is busy. Channels count from 1 and the vector from 0,
        // hence `ch - 1` below.
        std::vector<ChannelState> before;
        for (int ch = 1; ch <= engine::Mixer::kChannels; ++ch)
            before.push_back(rig.mixer.state(ch));
        // The limit of 100 ms is shorter than the file's 300 ms, so an end at 100 ms can only come
        // from the limit. The calls with 0 elsewhere let the jingle play its full length.
        rig.audio->jingle("life.mp3", 100);
        for (int ch = 1; ch <= engine::Mixer::kChannels; ++ch) {
            const bool landed = rig.mixer.state(ch) != before[ch - 1];
            EXPECT_EQ(landed, ch == c.channel) << "channel " << ch;
        }
        if (c.channel == 0) continue;
        EXPECT_EQ(rig.mixer.nameOf(rig.mixer.soundOn(c.channel)), "life.mp3");
        EXPECT_DOUBLE_EQ(rig.mixer.volume(c.channel), c.volume);
        rig.advance(99);
        EXPECT_EQ(rig.mixer.state(c.channel), ChannelState::Playing);
        rig.advance(1);
        EXPECT_EQ(rig.mixer.state(c.channel), ChannelState::Free) << "cut off after 100 ms";
    }
}

TEST(ScreenAudioJingles, AFileTheScreenDidNotLoadPlaysNothing) {
    AudioRig rig;
    rig.open(plan("music.mp3", engine::Plays::forever(), {}), true);
    // The capture must start before the call whose message it is to hold, and GetCapturedStderr()
    // ends it.
    testing::internal::CaptureStderr();
    rig.audio->jingle("unknown.mp3", 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("unknown.mp3"), std::string::npos);
    // The music holds channel 1, so channel 2 is where a jingle would have landed.
    EXPECT_EQ(rig.mixer.state(2), ChannelState::Free);
}

// Voices queued in turn wait for the jingle and for each other; a voice said at once drops them.
TEST(ScreenAudioVoices, VoicesInTurnFollowTheJingleAndEachOther) {
    constexpr int kVoice = engine::Mixer::kVoiceChannel;
    auto voicesPlan = [] {
        app::AudioPlan p = plan("music.mp3", engine::Plays::forever(), {2});
        p.voices = {"first.mp3", "second.mp3", "third.mp3"};
        return p;
    };
    // Gives the file on the voice channel, or an empty string when that channel holds no sound, so
    // that nameOf() is asked only about a real one.
    auto saying = [](const AudioRig& rig) {
        const engine::SoundId s = rig.mixer.soundOn(kVoice);
        return s ? rig.mixer.nameOf(s) : std::string();
    };
    {
        SCOPED_TRACE("after the jingle, one after another");
        AudioRig rig;
        app::ScreenAudio& audio = rig.open(voicesPlan(), true);
        audio.jingle("jingle.mp3", 0);
        audio.speakInTurn("first.mp3");
        audio.speakInTurn("second.mp3");
        EXPECT_EQ(saying(rig), "") << "said over the jingle";
        // The jingle ends at 300 ms. At 290 the voice must still wait; at 300 the frame run in the
        // same advance() finds the jingle over and starts the first voice.
        rig.advance(kJingleMs - 10);
        EXPECT_EQ(saying(rig), "");
        rig.advance(10);
        EXPECT_EQ(saying(rig), "first.mp3");
        rig.advance(kJingleMs - 10);
        EXPECT_EQ(saying(rig), "first.mp3") << "cut short by the next";
        rig.advance(10);
        EXPECT_EQ(saying(rig), "second.mp3");
        // The second voice started at 600 ms and ends at 900. The frame run at that moment finds
        // the queue empty and must let its record go, or it would be called on every later frame
        // for nothing.
        rig.advance(kJingleMs);
        EXPECT_EQ(saying(rig), "");
        EXPECT_FALSE(rig.frameRecord->alive) << "nothing left to wait for, yet still waiting";
    }
    {
        SCOPED_TRACE("a voice said at once drops the queue");
        AudioRig rig;
        app::ScreenAudio& audio = rig.open(voicesPlan(), true);
        audio.speakInTurn("first.mp3");
        audio.speakInTurn("second.mp3");
        EXPECT_EQ(saying(rig), "first.mp3") << "nothing to wait for";
        audio.speak("third.mp3");
        // The third voice ends within this step. Had "second.mp3" stayed in the queue, it would
        // start on this frame and be seen below.
        rig.advance(kJingleMs);
        EXPECT_EQ(saying(rig), "");
    }
    {
        SCOPED_TRACE("sound off");
        AudioRig rig;
        app::ScreenAudio& audio = rig.open(voicesPlan(), false);
        audio.speakInTurn("first.mp3");
        rig.advance(10);
        EXPECT_EQ(saying(rig), "");
    }
}

TEST(ScreenAudioSwitch, TurningOnResumesAPausedTuneAndStartsAStoppedOne) {
    struct Case {
        const char* what;
        bool openedOn;
        std::int64_t endsAfterMs;  // after the sound is turned on again
    };
    // The time spent switched off must not count. A tune paused at 400 ms has 600 ms left when it
    // resumes; one that was off from the start plays its whole 1000 ms.
    const Case cases[] = {
        // 400 ms had played before the pause; the rest plays.
        {"turned off while playing", true, kMusicMs - 400},
        {"off from the start", false, kMusicMs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioRig rig;
        auto& audio = rig.open(plan("music.mp3", engine::Plays::once(), {2, 3}), c.openedOn);
        rig.advance(400);
        audio.turnOff();
        EXPECT_FALSE(audio.on());
        // Only "not playing" can be asked of both cases, since one tune is paused and the other
        // was not started.
        EXPECT_NE(rig.mixer.state(1), ChannelState::Playing);
        rig.advance(5000);
        // Upsets the volumes so that turnOn() has to set them again itself. Channel 4 is not in
        // the plan and must keep its 0.3.
        for (int ch = 1; ch <= 3; ++ch) rig.mixer.setVolume(ch, 0.1);

        audio.turnOn();
        EXPECT_TRUE(audio.on());
        EXPECT_EQ(rig.volumes(), (std::vector<double>{0.75, 0.75, 0.75, kEarlierVolume}));
        EXPECT_EQ(rig.mixer.state(1), ChannelState::Playing);
        rig.advance(c.endsAfterMs - 1);
        EXPECT_EQ(rig.mixer.state(1), ChannelState::Playing);
        rig.advance(1);
        EXPECT_EQ(rig.mixer.state(1), ChannelState::Free);
    }
}

TEST(ScreenAudioSwitch, TurningOnWhilePlayingLeavesTheTuneAlone) {
    AudioRig rig;
    auto& audio = rig.open(plan("music.mp3", engine::Plays::once(), {}), true);
    rig.advance(400);
    audio.turnOn();
    // Reaches 1000 ms in all. A tune started again at 400 ms would still be playing until 1400.
    rig.advance(kMusicMs - 400);
    EXPECT_EQ(rig.mixer.state(1), ChannelState::Free) << "not started again from the beginning";
}

TEST(ScreenAudioLeaving, StopsTheMusicAndTheClaimedChannels) {
    AudioRig rig;
    auto& audio = rig.open(plan("music.mp3", engine::Plays::forever(), {3}), true);
    // Started on the mixer directly and without end, so only stop() can silence it, and it must do
    // so by channel, not by what the screen itself played.
    rig.mixer.play(rig.mixer.load("life.mp3"), 3, engine::Plays::forever());
    audio.stop();
    EXPECT_TRUE(rig.silent());
}

// The screens themselves, entered with the sound on and off.
struct ScreenSound {
    const char* scene;
    const char* music;  // nullptr: the screen leaves the mixer alone
    std::vector<int> channels;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScreenSound. Without it, a failure would print the struct's raw bytes.
void PrintTo(const ScreenSound& s, std::ostream* os) { *os << s.scene; }

class ScreenOpening : public ::testing::TestWithParam<ScreenSound> {};

TEST_P(ScreenOpening, SetsItsChannelsAndPlaysItsMusicOnlyWithTheSoundOn) {
    const ScreenSound& s = GetParam();
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "sound on" : "sound off");
        testing_support::GameHarness game;
        // The setting is saved before the screen starts, because the screen decides its volumes as
        // it opens.
        game.setRow(store::Table::GameMenu, "sound", on ? 1 : 0);
        for (int c = 1; c <= engine::Mixer::kChannels; ++c)
            game.mixer().setVolume(c, kEarlierVolume);
        game.startAt(s.scene);
        ASSERT_EQ(game.scene(), s.scene);

        for (int c = 1; c <= 4; ++c) {
            // Channel 1 belongs to any screen that has music, the others only when listed. So
            // main_menu has 0.75 on channels 1 to 3 with the sound on, 0 there with it off, and
            // 0.3 on channel 4 either way.
            const bool named =
                s.music && (c == 1 || std::count(s.channels.begin(), s.channels.end(), c));
            const double expected = !named ? kEarlierVolume : on ? 0.75 : 0.0;
            EXPECT_DOUBLE_EQ(game.mixer().volume(c), expected) << "channel " << c;
        }
        // A won level's end adds the win's cheer on the first free channel, nothing else.
        const bool cheers = on && std::string(s.scene).ends_with("_end");
        for (int c = 2; c <= engine::Mixer::kChannels; ++c)
            EXPECT_EQ(game.playing(c), cheers && c == 2 ? "cheer.mp3" : "") << c;
        if (!on || !s.music) {
            EXPECT_EQ(game.playing(1), "");
            continue;
        }
        EXPECT_EQ(game.playing(1), s.music);
        // Without end: still the same tune after more than two plays.
        game.wait(2 * game.mixer().lengthOf(game.mixer().soundOn(1)) + 100);
        EXPECT_EQ(game.playing(1), s.music);
        EXPECT_EQ(game.mixer().state(1), ChannelState::Playing);
    }
}

// The lambda names each test after its scene. GoogleTest needs these names to be unique and made
// of letters, digits and underscores, so a scene can be listed only once.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenOpening,
    ::testing::Values(ScreenSound{"main_menu", "main_menu_Case_1_2.mp3", {2, 3}},
                      ScreenSound{"game_menu", "game_menu_conv_start.mp3", {}},
                      ScreenSound{"game_2_intro", "game_menu_conv_start.mp3", {}},
                      ScreenSound{"game_3_menu", "game_in_conv_end.mp3", {}},
                      ScreenSound{"game_4_c_intro", "game_menu_conv_start.mp3", {}},
                      ScreenSound{"game_5_b_end", "game_menu_conv_start.mp3", {}},
                      ScreenSound{"game_6_c_end", "game_in_conv_end.mp3", {}},
                      ScreenSound{"game_1_a_help", nullptr, {}}),
    [](const auto& info) { return std::string(info.param.scene); });

TEST(ScreenSounds, TheNextScreenStartsItsOwnMusicFromTheBeginning) {
    testing_support::GameHarness game;
    game.startAt("game_menu");
    // Both screens play the same file, so its name cannot tell a tune that ran on from one started
    // afresh. The sound's id can.
    const engine::SoundId boardMusic = game.mixer().soundOn(1);
    game.wait(1000);
    ASSERT_TRUE(game.tapOn("game_1_btn.png"));
    ASSERT_EQ(game.scene(), "game_1_intro");
    EXPECT_FALSE(game.mixer().isLoaded(boardMusic)) << "the board freed its music";
    EXPECT_EQ(game.playing(1), "game_menu_conv_start.mp3");
    EXPECT_NE(game.mixer().soundOn(1), boardMusic) << "a fresh play of the same file";
}

}  // namespace
