// The shadow-match quizzes, `game_1_b` and `game_4_b`, played through taps on their options: won
// at the first chance in every set on two clocks, with the timing of the sets and the order on
// the console; lost by three wrong taps in many patterns; the rest after a wrong tap; leaving
// during a fade; and the sound with the setting on and off.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quiz_support.h"

namespace {

using namespace quiz_support;

constexpr int kSets = 5;

std::int64_t nextSetMs(int set) { return set == 3 ? 2550 : 2100; }

// A player on one entry: knows the order from the clock and taps the set being asked.
struct Player {
    GameHarness& game;
    const ShadowQuiz& q;
    std::vector<int> order;
    int position = 1;
    int wrongTaps = 0;

    int set() const { return order[position - 1]; }
    // Taps option n of the set being asked.
    void tap(int n) { ASSERT_TRUE(game.tapOn(q.option(set(), n))) << "set " << set(); }
    // The right option, then the wait until the next set comes (or the screen leaves).
    void right() {
        tap(q.right[set() - 1]);
        game.wait(nextSetMs(set()));
        ++position;
    }
    // A wrong option; it takes taps again 300 ms later.
    void wrong() {
        tap(q.wrong(set(), 1 + wrongTaps % 2));
        ++wrongTaps;
    }
};

Player enter(GameHarness& game, const ShadowQuiz& q, std::int64_t clock, bool soundOn = true) {
    enterQuiz(game, q.scene, q.menu(), clock, soundOn);
    waitFrames(game, 1);
    return Player{game, q, orderFor(clock, kSets)};
}

std::vector<bool> heartsFull(const GameHarness& game) {
    std::vector<bool> out;
    for (int k = 1; k <= 3; ++k) out.push_back(imageOf(game, "life_yes.png", k)->alpha == 1);
    return out;
}

// Clocks whose orders put set 3, the slow one, first and last.
const std::int64_t kClocks[] = {
    clockWhere(kSets, [](const std::vector<int>& o) { return o.front() == 3; }),
    clockWhere(kSets, [](const std::vector<int>& o) { return o.back() == 3; }),
};

TEST(ShadowMatch, EverySetAnsweredRightAtItsFirstChanceReachesTheEndSceneOnTime) {
    for (const ShadowQuiz& q : shadowQuizzes()) {
        for (std::int64_t clock : kClocks) {
            SCOPED_TRACE(q.scene + " at " + std::to_string(clock));
            GameHarness game;
            Player p = enter(game, q, clock);
            ASSERT_EQ(game.scene(), q.scene);
            EXPECT_EQ(orderOnConsole(game, q.scene, kSets), p.order);
            ASSERT_EQ(game.console().size() >= 6 ? game.console()[game.console().size() - 6] : "",
                      q.scene)
                << "the scene name, then the order, one number a line";

            std::vector<std::string> drawn = {"game_bg.png", q.screen, "game_menubtn.png"};
            for (int k = 0; k < 3; ++k) drawn.push_back("life_yes.png");
            for (int k = 0; k < 3; ++k) drawn.push_back("life_no.png");
            for (int s = 1; s <= kSets; ++s) {
                drawn.push_back(q.shadow(s));
                for (int n = 1; n <= 3; ++n) drawn.push_back(q.option(s, n));
                drawn.push_back(q.rightPicture(s));
            }
            drawn.insert(drawn.end(), {"right.png", "wrong.png", q.tryAgain, "try_again.png"});
            EXPECT_EQ(fileOrder(game), drawn);
            EXPECT_EQ(imageOf(game, q.screen)->x, q.screenAt.x);
            EXPECT_EQ(imageOf(game, q.screen)->y, q.screenAt.y);

            const std::int64_t start = game.engine().clock().ms();
            for (int position = 1; position <= kSets; ++position) {
                const int s = p.set();
                SCOPED_TRACE("position " + std::to_string(position) + ", set " + std::to_string(s));
                // Only the set being asked shows.
                for (int other = 1; other <= kSets; ++other) {
                    const bool asked = other == s;
                    EXPECT_EQ(alphaOf(game, q.shadow(other)), asked ? 1 : 0) << other;
                    if (!asked && position == 1) {
                        EXPECT_EQ(alphaOf(game, q.option(other, 1)), 0) << other;
                    }
                }
                const engine::Image* shadow = imageOf(game, q.shadow(s));
                EXPECT_EQ(shadow->x, kShadowAt.x);
                EXPECT_EQ(shadow->y, kShadowAt.y);
                for (int n = 1; n <= 3; ++n) {
                    EXPECT_TRUE(tappable(game, q.option(s, n)));
                    EXPECT_EQ(imageOf(game, q.option(s, n))->x, kOptionX[n - 1]);
                    EXPECT_EQ(imageOf(game, q.option(s, n))->y, kOptionY);
                }

                p.tap(q.right[s - 1]);
                const engine::Image* mark = imageOf(game, "right.png");
                EXPECT_EQ(mark->alpha, 1);
                EXPECT_EQ(mark->x, kOptionX[q.right[s - 1] - 1]);
                EXPECT_EQ(mark->y, kOptionY);
                EXPECT_EQ(alphaOf(game, q.rightPicture(s)), 1);
                EXPECT_EQ(alphaOf(game, q.shadow(s)), 0) << "the right picture stands in its place";
                for (int n = 1; n <= 3; ++n) EXPECT_FALSE(tappable(game, q.option(s, n)));
                EXPECT_EQ(game.playing(2), "") << "no sound for a right answer";

                // Still whole just before its fade begins, then fading.
                game.wait(900);
                EXPECT_EQ(alphaOf(game, q.rightPicture(s)), 1);
                // One frame before the wait ends nothing has moved on.
                game.wait(nextSetMs(s) - 900 - 34);
                ASSERT_EQ(game.scene(), q.scene);
                if (position < kSets) {
                    EXPECT_EQ(alphaOf(game, q.shadow(p.order[position])), 0);
                }
                waitFrames(game, 1);
                if (position == kSets) break;
                ++p.position;
                // The next set comes on this frame: while the old one still fades after every
                // set but the third, whose fade has ended.
                EXPECT_EQ(alphaOf(game, q.shadow(p.set())), 1);
                if (s == 3) {
                    EXPECT_EQ(alphaOf(game, q.rightPicture(s)), 0);
                } else {
                    EXPECT_GT(alphaOf(game, q.rightPicture(s)), 0);
                    EXPECT_LT(alphaOf(game, q.rightPicture(s)), 1);
                }
                EXPECT_EQ(heartsFull(game), (std::vector<bool>{true, true, true}));
            }
            EXPECT_EQ(game.scene(), q.end());
            const std::int64_t elapsed = game.engine().clock().ms() - start;
            EXPECT_GE(elapsed, 4 * 2100 + 2550);
            EXPECT_LT(elapsed, 4 * 2100 + 2550 + 34) << "within the frame it falls due";
        }
    }
}

// Which taps a player makes: R the right option (and the wait for the next set), W a wrong one.
const char* const kLosingPlays[] = {"WWW", "WRWRW", "RRWWRRW", "RRRRWWW", "RWRRWRW"};

TEST(ShadowMatch, ThreeWrongTapsLoseInAnySetAndOnlyTheOverlayTakesTapsThen) {
    int round = 0;
    for (const ShadowQuiz& q : shadowQuizzes()) {
        for (const char* play : kLosingPlays) {
            const std::int64_t clock = kClocks[round++ % 2];
            SCOPED_TRACE(q.scene + " playing " + play + " at " + std::to_string(clock));
            GameHarness game;
            Player p = enter(game, q, clock);
            for (const char* c = play; *c; ++c) {
                if (*c == 'R') {
                    p.right();
                    continue;
                }
                p.wrong();
                if (p.wrongTaps == 3) break;
                waitFrames(game, 1);
                std::vector<bool> full = {true, true, true};
                for (int lost = 0; lost < p.wrongTaps; ++lost) full[2 - lost] = false;
                EXPECT_EQ(heartsFull(game), full);
                game.wait(300);
            }
            const int lastSet = p.set();
            const int lastWrong = q.wrong(lastSet, 1 + (p.wrongTaps - 1) % 2);
            // The tap itself marks the option; the overlay waits for the next frame.
            EXPECT_EQ(alphaOf(game, "wrong.png"), 1);
            EXPECT_EQ(imageOf(game, "wrong.png")->x, kOptionX[lastWrong - 1]);
            EXPECT_EQ(alphaOf(game, q.tryAgain), 0);

            waitFrames(game, 1);
            expectTryAgainOnTop(game, q.tryAgain);
            for (const std::string& frame :
                 {std::string("game_bg.png"), q.screen, std::string("game_menubtn.png")})
                EXPECT_EQ(alphaOf(game, frame), 0) << frame;
            for (const char* heart : {"life_yes.png", "life_no.png"})
                for (int k = 1; k <= 3; ++k) EXPECT_EQ(imageOf(game, heart, k)->alpha, 0);
            EXPECT_EQ(alphaOf(game, "wrong.png"), 0);

            // Nothing under the overlay answers, and nothing happens by itself.
            game.wait(400);
            for (int n = 1; n <= 3; ++n) EXPECT_FALSE(tappable(game, q.option(lastSet, n)));
            game.wait(1000);
            EXPECT_EQ(game.scene(), q.scene);
            ASSERT_TRUE(game.tapOn(q.tryAgain));
            EXPECT_EQ(game.scene(), q.menu());
        }
    }
}

TEST(ShadowMatch, AWrongTapRestsTheOptionsFor300MsThenTheSameWrongOptionCostsAnotherLife) {
    for (const ShadowQuiz& q : shadowQuizzes()) {
        SCOPED_TRACE(q.scene);
        GameHarness game;
        Player p = enter(game, q, kClocks[0]);
        const int s = p.set();
        const int wrong = q.wrong(s);
        p.tap(wrong);
        waitFrames(game, 6);
        // 200 ms on, the right option takes no tap.
        p.tap(q.right[s - 1]);
        EXPECT_EQ(alphaOf(game, q.rightPicture(s)), 0);
        EXPECT_EQ(alphaOf(game, "right.png"), 0);
        EXPECT_EQ(imageOf(game, "wrong.png")->x, kOptionX[wrong - 1])
            << "the mark stays on the wrong option until the next tap";
        EXPECT_EQ(alphaOf(game, "wrong.png"), 1);
        waitFrames(game, 3);
        for (int n = 1; n <= 3; ++n) EXPECT_TRUE(tappable(game, q.option(s, n)));
        p.tap(wrong);
        waitFrames(game, 1);
        EXPECT_EQ(heartsFull(game), (std::vector<bool>{true, false, false}));
        EXPECT_EQ(game.scene(), q.scene);
    }
}

TEST(ShadowMatch, AMenuTapDuringTheLastRightAnswersFadeLeavesAndTheLevelIsNotWon) {
    for (const ShadowQuiz& q : shadowQuizzes()) {
        SCOPED_TRACE(q.scene);
        GameHarness game;
        Player p = enter(game, q, kClocks[1]);
        for (int position = 1; position < kSets; ++position) p.right();
        p.tap(q.right[p.set() - 1]);
        game.wait(1500);
        ASSERT_GT(alphaOf(game, q.rightPicture(p.set())), 0);
        ASSERT_TRUE(game.tapOn("game_menubtn.png"));
        EXPECT_EQ(game.scene(), q.menu());
        game.wait(3000);
        EXPECT_EQ(game.scene(), q.menu());
        for (const std::string& line : game.console()) EXPECT_NE(line, q.end());
    }
}

// The next set comes 400 ms before the old one has faded, and the right mark is one image: a
// quick right answer there keeps its mark for the whole second before its own fade.
TEST(ShadowMatch, AQuickRightAnswerKeepsItsMarkWhileTheSetBeforeFinishesFading) {
    for (const ShadowQuiz& q : shadowQuizzes()) {
        SCOPED_TRACE(q.scene);
        GameHarness game;
        Player p = enter(game, q, kClocks[1]);
        ASSERT_NE(p.set(), 3);
        p.right();
        p.tap(q.right[p.set() - 1]);
        waitFrames(game, 27);
        EXPECT_EQ(alphaOf(game, "right.png"), 1) << "900 ms on";
        EXPECT_EQ(imageOf(game, "right.png")->x, kOptionX[q.right[p.set() - 1] - 1]);
        game.wait(1600);
        EXPECT_EQ(alphaOf(game, "right.png"), 0) << "then it fades with its own set";
    }
}

TEST(ShadowMatch, SoundFollowsTheSettingAndNeverChangesTheRules) {
    for (const ShadowQuiz& q : shadowQuizzes()) {
        for (bool soundOn : {true, false}) {
            SCOPED_TRACE(q.scene + (soundOn ? " sound on" : " sound off"));
            GameHarness game;
            Player p = enter(game, q, kClocks[0], soundOn);
            EXPECT_EQ(game.mixer().volume(1), soundOn ? q.musicVolume : 0);
            EXPECT_EQ(game.playing(1), soundOn ? "main_menu_Case_1_2.mp3" : "");

            p.wrong();
            EXPECT_EQ(game.playing(2), soundOn ? "game_over_life.mp3" : "");
            game.wait(534);
            EXPECT_EQ(game.playing(2), "") << "cut off after 500 ms";
            p.right();
            p.wrong();
            game.wait(300);
            for (int position = 2; position <= kSets; ++position) {
                if (!soundOn) {
                    EXPECT_FALSE(anythingSounds(game));
                }
                p.right();
            }
            EXPECT_EQ(game.scene(), q.end()) << "two wrong taps are survived";
            EXPECT_FALSE(anythingSounds(game));
        }
        GameHarness game;
        enter(game, q, kClocks[1]);
        expectMusicTwiceThenSilence(game, q.scene);
    }
}

}  // namespace
