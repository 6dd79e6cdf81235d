// The frame clock, timers and tweens: exact integer time, at most one firing per frame, tweens
// that land exactly on their targets.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/timers.h"
#include "engine/tweens.h"

namespace {

// "Without end" is 0 firings to a timer and -1 repeats to a sound. Each count has a type of its
// own, so neither forever can be handed to the other, nor a bare number to either.
using TimerStart = decltype(&engine::Timers::start);
using SoundPlay = decltype(&engine::Mixer::play);
// The positive assertion shows that the other arguments fit, so the two refusals after it, which
// differ from it only in the count, can fail only because of the count's type. The engine object
// comes first because the type is a pointer to a member function.
static_assert(std::is_invocable_v<TimerStart, engine::Timers&, std::int64_t, engine::Firings,
                                  std::function<void()>, engine::Owner>);
static_assert(!std::is_invocable_v<TimerStart, engine::Timers&, std::int64_t, engine::Plays,
                                   std::function<void()>, engine::Owner>);
static_assert(!std::is_invocable_v<TimerStart, engine::Timers&, std::int64_t, int,
                                   std::function<void()>, engine::Owner>);
// The same pattern for sounds: Plays is accepted, while Firings and a bare int in its place do not
// compile.
static_assert(std::is_invocable_v<SoundPlay, engine::Mixer&, engine::SoundId, int, engine::Plays>);
static_assert(
    !std::is_invocable_v<SoundPlay, engine::Mixer&, engine::SoundId, int, engine::Firings>);
static_assert(!std::is_invocable_v<SoundPlay, engine::Mixer&, engine::SoundId, int, int>);

// A clock with the timers and tweens that read it. The clock is declared first because both are
// built from it.
struct Clocked : ::testing::Test {
    engine::FrameClock clock;
    engine::Timers timers{clock};
    engine::Tweens tweens{clock};
    // Time moves first, then due timers run, then tweens step, so work due at a frame's time
    // happens on that frame. Thirty frames make a second: three frames are exactly 100 ms, which
    // is how the tests turn milliseconds into frame counts.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advance();
            timers.runDue();
            tweens.step();
        }
    }
};

// About 33 periods of 1 ms pass in every frame, yet 30 frames give 30 firings: missed periods are
// dropped, not caught up.
TEST_F(Clocked, RepeatingTimerFiresAtMostOncePerFrame) {
    int fired = 0;
    timers.start(
        1, engine::Firings::forever(), [&] { ++fired; }, 1);
    frames(30);
    EXPECT_EQ(fired, 30);
}

TEST_F(Clocked, HundredMillisecondTimerFiresOnExactTimes) {
    std::vector<std::int64_t> at;
    timers.start(
        100, engine::Firings::forever(), [&] { at.push_back(clock.ms()); }, 1);
    // Ten frames reach about 333 ms, so the firings fall on frames 3, 6 and 9 and the fourth, due
    // at 400 ms, is still ahead.
    frames(10);
    EXPECT_EQ(at, (std::vector<std::int64_t>{100, 200, 300}));
}

TEST_F(Clocked, CountedTimerFiresItsNumberOfTimesAndThenIsGone) {
    for (int times : {1, 3}) {
        SCOPED_TRACE(times);
        // A clock of its own for each count, starting from zero, since the expected times are
        // plain multiples of 100 ms.
        engine::FrameClock local;
        engine::Timers counted{local};
        std::vector<std::int64_t> at;
        counted.start(
            100, engine::Firings::times(times), [&] { at.push_back(local.ms()); }, 1);
        // Thirty frames are 1000 ms, room for ten firings, so a timer that ignored its count would
        // show up in the list.
        for (int f = 0; f < 30; ++f) {
            local.advance();
            counted.runDue();
        }
        std::vector<std::int64_t> expected;
        for (int k = 1; k <= times; ++k) expected.push_back(100 * k);
        EXPECT_EQ(at, expected);
        EXPECT_EQ(counted.count(), 0);
    }
}

TEST_F(Clocked, OneShotFiresOnTheFrameItIsDueAndNeverBefore) {
    int fired = 0;
    timers.start(
        4800, engine::Firings::times(1), [&] { ++fired; }, 1);
    // 4800 ms is 144 frames (4800 * 30 / 1000), so after 143 the timer must still be waiting.
    frames(143);
    EXPECT_EQ(fired, 0);
    frames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(clock.ms(), 4800);
    frames(200);
    EXPECT_EQ(fired, 1);
}

TEST_F(Clocked, CancelledTimerNeverFiresAndStaleHandleIsHarmless) {
    int fired = 0;
    auto a = timers.start(
        100, engine::Firings::times(1), [&] { ++fired; }, 1);
    // Due at 50 ms, this one fires on frame 2, one frame before the first timer is due at 100 ms,
    // and cancels it from inside runDue().
    auto b = timers.start(
        50, engine::Firings::times(1), [&] { a.cancel(); }, 1);
    frames(10);
    EXPECT_EQ(fired, 0);
    b.cancel();  // already ended
    // The second cancel of the same timer; like the cancel of one that has ended, it must do
    // nothing.
    a.cancel();
    EXPECT_EQ(timers.count(), 0);
}

TEST_F(Clocked, TimerStartedByATimerWaitsForALaterFrame) {
    int inner = 0;
    timers.start(
        100, engine::Firings::times(1),
        [&] {
            // A delay of 0 makes the inner timer due at once, so only the rule that new timers
            // wait keeps it out of the frame 3 pass that started it. Without that rule, a timer
            // restarting itself with no delay could keep runDue() from returning.
            timers.start(
                0, engine::Firings::times(1), [&] { ++inner; }, 1);
        },
        1);
    frames(3);
    EXPECT_EQ(inner, 0);
    frames(1);
    EXPECT_EQ(inner, 1);
}

TEST_F(Clocked, TweensLandExactlyOnTargetsAfterTheirDelay) {
    auto img = std::make_shared<engine::Image>("a.png", 10, 10, 1);
    img->x = 0.1;
    img->alpha = 1;
    bool done = false;
    engine::TweenTo to;
    to.timeMs = 700;
    to.delayMs = 100;
    to.x = 333.3;
    to.alpha = 0;
    to.onComplete = [&] { done = true; };
    tweens.start(img, to, 1);
    // Three frames are exactly the 100 ms delay, where the tween has run for no time and must not
    // have moved anything.
    frames(3);
    EXPECT_DOUBLE_EQ(img->x, 0.1) << "still inside its delay";
    // Delay and run together are 800 ms, or 24 frames: frame 23 is under way and unfinished, and
    // the next one ends it.
    frames(20);
    EXPECT_FALSE(done);
    EXPECT_GT(img->x, 0.1);
    frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(img->x, 333.3);
    EXPECT_EQ(img->alpha, 0.0);
}

// from + (to - from) * 1 is not `to` in floating point (1.1 to 0.3 gives 0.30000000000000004),
// and win tests compare exact values; so every property lands on its target itself, whether the
// last step falls on the tween's end or after it.
TEST_F(Clocked, EveryPropertyLandsExactlyOnItsTarget) {
    struct Case {
        const char* what;
        // Pointers to members, so one loop can set the target in TweenTo and read the matching
        // property of the object for every row.
        std::optional<double> engine::TweenTo::*target;
        double engine::DisplayObject::*field;
        double from, to;
    };
    const Case cases[] = {
        {"x", &engine::TweenTo::x, &engine::DisplayObject::x, 1.1, 0.3},
        {"y", &engine::TweenTo::y, &engine::DisplayObject::y, 1.1, 0.3},
        {"alpha", &engine::TweenTo::alpha, &engine::DisplayObject::alpha, 1.0, 0.3},
        {"rotation", &engine::TweenTo::rotation, &engine::DisplayObject::rotation, 0.7, 0.1},
        {"x scale", &engine::TweenTo::xScale, &engine::DisplayObject::xScale, 1.1, 0.3},
        {"y scale", &engine::TweenTo::yScale, &engine::DisplayObject::yScale, 0.1, 0.7},
    };
    for (const std::int64_t timeMs : {100, 50, 0}) {  // ends on a frame, between frames, at once
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " over " + std::to_string(timeMs) + " ms");
            auto img = std::make_shared<engine::Image>("a.png", 10, 10, 1);
            img.get()->*c.field = c.from;
            engine::TweenTo to;
            to.timeMs = timeMs;
            to.*c.target = c.to;
            bool done = false;
            to.onComplete = [&] { done = true; };
            tweens.start(img, to, 1);
            // Frames needed, rounded up: 100 ms gives 3999 / 1000 = 3 and 50 ms gives 2499 / 1000
            // = 2, the second frame falling past the end. For 0 ms the division gives 0, so one
            // frame is added for the tween to be stepped at all.
            frames(static_cast<int>((timeMs * 30 + 999) / 1000) + (timeMs == 0));
            EXPECT_TRUE(done);
            EXPECT_EQ(img.get()->*c.field, c.to);
        }
    }
}

TEST_F(Clocked, NewerTweenOfTheSameObjectGoverns) {
    auto img = std::make_shared<engine::Image>("a.png", 10, 10, 1);
    engine::TweenTo older;
    older.timeMs = 1000;
    older.x = 100;
    engine::TweenTo newer;
    newer.timeMs = 300;
    newer.x = -50;
    tweens.start(img, older, 1);
    frames(3);
    tweens.start(img, newer, 1);
    // Nine frames finish the newer tween at 400 ms, while the older one would run on until 1000
    // ms; x is exactly -50 only if the older no longer writes it.
    frames(9);
    EXPECT_EQ(img->x, -50);
}

TEST_F(Clocked, CancelledTweenStopsWhereItIs) {
    auto img = std::make_shared<engine::Image>("a.png", 10, 10, 1);
    engine::TweenTo to;
    to.timeMs = 300;
    to.y = 90;
    auto h = tweens.start(img, to, 1);
    frames(3);
    h.cancel();
    const double at = img->y;
    // Far beyond the tween's 300 ms, so one still running would have reached 90 by now.
    frames(30);
    EXPECT_EQ(img->y, at);
    // Shows that the cancel came before the target was reached; otherwise an unchanged y would
    // prove nothing.
    EXPECT_LT(at, 90);
}

}  // namespace
