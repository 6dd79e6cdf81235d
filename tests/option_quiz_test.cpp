// The option quizzes, `game_2_b`, `game_3_b`, `game_5_b` and `game_6_b`, played through taps on
// the shadows in their case pictures: won at the first chance on two clocks, lost by three wrong
// taps in many patterns, found options and fading wrong images, taps on a shadow's transparent
// margin that are no answer, and the sound with the setting on and off.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "quiz_support.h"

namespace {

using namespace quiz_support;

// A player on one entry: knows the order from the clock.
struct Player {
    // Held by reference, as is the quiz case below, so both must outlive the player.
    GameHarness& game;
    const OptionQuizCase& q;
    std::vector<int> order;
    int position = 1;
    std::vector<int> found;

    // With order {3, 1, 2} and position 2 this reads index 1, option 1. Once the last option is
    // found the index is past the end, so it must not be called then.
    int asked() const { return order[position - 1]; }
    void tap(int k) { ASSERT_TRUE(game.tapOn(q.shadow(k))) << q.shadow(k); }
    void right() {
        // Recorded and tapped before position moves on, since asked() reads position.
        found.push_back(asked());
        tap(asked());
        ++position;
    }
    // An option neither asked for nor found yet.
    int other() const {
        // Counts up from option 1, so calls with no right tap between them give the same option:
        // the play WWW taps one shadow three times. It gives 0 when the option asked for is the
        // last one not found.
        for (int k = 1; k <= q.count(); ++k)
            if (k != asked() && std::find(found.begin(), found.end(), k) == found.end()) return k;
        return 0;
    }
};

Player enter(GameHarness& game, const OptionQuizCase& q, std::int64_t clock, bool soundOn = true) {
    enterQuiz(game, q.scene, q.menu(), clock, soundOn);
    return Player{game, q, orderFor(clock, q.count()), 1, {}};
}

int fullHearts(const GameHarness& game) {
    int n = 0;
    for (int k = 1; k <= 3; ++k) n += imageOf(game, "life_yes.png", k)->alpha == 1;
    return n;
}

std::vector<std::string> iconsShown(const GameHarness& game, const OptionQuizCase& q) {
    std::vector<std::string> out;
    // The result is in option order, not in the order of asking. The tests compare it with a list
    // of one, which catches a missing icon and a second one alike.
    for (int k = 1; k <= q.count(); ++k)
        if (alphaOf(game, q.icon(k)) == 1) out.push_back(q.icon(k));
    return out;
}

// The two must give different orders in each quiz, which the first test asserts before it plays;
// otherwise the second clock would prove nothing new.
const std::int64_t kClocks[] = {1700000000, 1700003333};

TEST(OptionQuiz, EveryOptionFoundAtItsFirstChanceWinsAndLeaves200MsLater) {
    for (const OptionQuizCase& q : optionQuizzes()) {
        ASSERT_NE(orderFor(kClocks[0], q.count()), orderFor(kClocks[1], q.count()));
        for (std::int64_t clock : kClocks) {
            SCOPED_TRACE(q.scene + " at " + std::to_string(clock));
            GameHarness game;
            Player p = enter(game, q, clock);
            ASSERT_EQ(game.scene(), q.scene);
            EXPECT_EQ(orderOnConsole(game, q.scene, q.count()), p.order);
            // The scene's name is the line just before the order: with 8 options and 20 console
            // lines that is index 20 - 8 - 1 = 11, followed by indexes 12 to 19.
            EXPECT_EQ(game.console()[game.console().size() - q.count() - 1], q.scene);

            // Expected drawing order, back to front. Pictures are grouped by part and not by
            // option, so each wr image lies above each rt image, and the overlay comes last of
            // all.
            std::vector<std::string> drawn = {"game_bg.png", q.scene + "_bg.png",
                                              "game_menubtn.png"};
            for (int k = 0; k < 3; ++k) drawn.push_back("life_yes.png");
            for (int k = 0; k < 3; ++k) drawn.push_back("life_no.png");
            for (const char* part : {"bk", "icon", "rt", "wr"})
                for (int k = 1; k <= q.count(); ++k) drawn.push_back(q.picture(k, part));
            drawn.insert(drawn.end(), {q.tryAgain, "try_again.png"});
            EXPECT_EQ(fileOrder(game), drawn);
            EXPECT_EQ(imageOf(game, q.scene + "_bg.png")->x, q.pictureAt.x);
            EXPECT_EQ(imageOf(game, q.scene + "_bg.png")->y, q.pictureAt.y);
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(imageOf(game, "life_yes.png", k)->x, q.firstHeartX + 68 * (k - 1));
            // The bk, rt and wr pictures of an option share one place, and the icons of all
            // options share the prompt's, so alpha decides which of them is seen there.
            for (int k = 1; k <= q.count(); ++k) {
                for (const char* part : {"bk", "rt", "wr"}) {
                    EXPECT_EQ(imageOf(game, q.picture(k, part))->x, q.places[k - 1].x);
                    EXPECT_EQ(imageOf(game, q.picture(k, part))->y, q.places[k - 1].y);
                }
                EXPECT_EQ(imageOf(game, q.icon(k))->x, q.prompt.x);
                EXPECT_EQ(imageOf(game, q.icon(k))->y, q.prompt.y);
                EXPECT_TRUE(tappable(game, q.shadow(k)));
            }
            EXPECT_TRUE(iconsShown(game, q).empty()) << "no icon before the first frame";

            for (int position = 1; position <= q.count(); ++position) {
                // The icon for the next option comes with a frame, so one must pass before each
                // look.
                waitFrames(game, 1);
                SCOPED_TRACE("asking for option " + std::to_string(p.asked()));
                EXPECT_EQ(iconsShown(game, q), std::vector<std::string>{q.icon(p.asked())});
                // Kept in a variable because right() moves on to the next option, and the checks
                // below are about the one just tapped.
                const int k = p.asked();
                p.right();
                EXPECT_EQ(alphaOf(game, q.found(k)), 1) << "at once";
                EXPECT_EQ(alphaOf(game, q.wrong(k)), 0);
                EXPECT_EQ(game.playing(2), "");
            }
            const int last = p.order.back();
            waitFrames(game, 1);
            EXPECT_FALSE(tappable(game, "game_menubtn.png"));
            for (int k = 1; k <= q.count(); ++k) EXPECT_FALSE(tappable(game, q.shadow(k)));
            EXPECT_EQ(fullHearts(game), 3);
            // One frame has passed since the last find and these five make six; the scene must
            // still stand, and the single frame further down must end it.
            waitFrames(game, 5);
            ASSERT_EQ(game.scene(), q.scene);
            EXPECT_EQ(iconsShown(game, q), std::vector<std::string>{q.icon(last)});
            for (int k = 1; k <= q.count(); ++k) EXPECT_EQ(alphaOf(game, q.found(k)), 1);
            ASSERT_TRUE(game.tapOn("game_menubtn.png"));
            EXPECT_EQ(game.scene(), q.scene) << "the menu button is dead after the last find";
            waitFrames(game, 1);
            EXPECT_EQ(game.scene(), q.end());
        }
    }
}

// Which taps a player makes: R the option asked for, W one neither asked for nor found, F one
// already found.
const char* const kLosingPlays[] = {"WWW", "RWRWRW", "RFRRFW", "RRRWWF", "RFFF"};

TEST(OptionQuiz, ThreeWrongTapsLoseAndOnlyTheOverlayTakesTapsThen) {
    int round = 0;
    for (const OptionQuizCase& q : optionQuizzes()) {
        for (const char* play : kLosingPlays) {
            // Five plays to a quiz is an odd number, so the clocks swap from quiz to quiz: WWW is
            // round 0 on the first clock, then round 5 on the second.
            const std::int64_t clock = kClocks[round++ % 2];
            SCOPED_TRACE(q.scene + " playing " + play + " at " + std::to_string(clock));
            GameHarness game;
            Player p = enter(game, q, clock);
            int wrongTaps = 0;
            // Each play ends with its third wrong tap, and each F has an R before it, so found is
            // not empty when its last entry is taken.
            for (const char* c = play; *c; ++c) {
                waitFrames(game, 1);
                if (*c == 'R') {
                    p.right();
                    continue;
                }
                const int k = *c == 'F' ? p.found.back() : p.other();
                p.tap(k);
                ++wrongTaps;
                EXPECT_EQ(alphaOf(game, q.wrong(k)), 1);
                if (*c == 'F') {
                    EXPECT_EQ(alphaOf(game, q.found(k)), 1) << "the found image stays";
                    EXPECT_GT(indexOf(game, q.wrong(k)), indexOf(game, q.found(k)))
                        << "the wrong image flashes above it";
                }
                if (wrongTaps == 3) break;
                EXPECT_TRUE(tappable(game, q.shadow(k))) << "nothing is disabled after a tap";
                waitFrames(game, 1);
                EXPECT_EQ(fullHearts(game), 3 - wrongTaps);
            }
            EXPECT_EQ(alphaOf(game, q.tryAgain), 0) << "the overlay waits for the next frame";

            waitFrames(game, 1);
            expectTryAgainOnTop(game, q.tryAgain);
            EXPECT_EQ(fullHearts(game), 0);
            EXPECT_EQ(game.playing(2), "game_over_life.mp3") << "the last life-lost sound goes on";
            for (int k = 1; k <= q.count(); ++k) EXPECT_FALSE(tappable(game, q.shadow(k)));
            // The overlay does not leave by itself: a second later the scene is still the quiz,
            // and it takes a tap to get to the menu.
            game.wait(1000);
            ASSERT_EQ(game.scene(), q.scene);
            EXPECT_EQ(game.mixer().state(1), engine::ChannelState::Paused);
            // A tap anywhere lands on the overlay, also over the option asked for.
            const engine::Image* asked = imageOf(game, q.shadow(p.asked()));
            game.tap(asked->x + asked->width() / 2, asked->y + asked->height() / 2);
            EXPECT_EQ(game.scene(), q.menu());
        }
    }
}

TEST(OptionQuiz, ARightTapCountsWhileAnotherWrongImageStillFades) {
    for (const OptionQuizCase& q : optionQuizzes()) {
        SCOPED_TRACE(q.scene);
        GameHarness game;
        Player p = enter(game, q, kClocks[1]);
        waitFrames(game, 1);
        const int wrong = p.other();
        p.tap(wrong);
        // Six frames into the fade the alpha must lie strictly between 0 and 1, or the right tap
        // below would not meet a fading image.
        waitFrames(game, 6);
        const double fading = alphaOf(game, q.wrong(wrong));
        EXPECT_GT(fading, 0);
        EXPECT_LT(fading, 1);
        const int k = p.asked();
        p.right();
        EXPECT_EQ(alphaOf(game, q.found(k)), 1);
        waitFrames(game, 1);
        EXPECT_EQ(iconsShown(game, q), std::vector<std::string>{q.icon(p.asked())});
        EXPECT_EQ(fullHearts(game), 2) << "the right tap cost nothing";
        // With the six and the one before, 15 frames have passed since the wrong tap.
        waitFrames(game, 8);
        EXPECT_EQ(alphaOf(game, q.wrong(wrong)), 0) << "faded out after 500 ms";
    }
}

// A shadow takes taps only where it is drawn: in `game_6_b` the house wall and the sky inside the
// boxes of the ticket (option 1) and the umbrella (option 10), and the corner where the ticket's
// box overlaps the flag's (option 6), are no answer and cost no life; a tap on a drawn shadow
// still judges it.
TEST(OptionQuiz, ATapOnAShadowsTransparentMarginIsNoAnswerAndOneOnItsPictureIs) {
    const OptionQuizCase& q = optionQuiz("game_6_b");
    constexpr int kTicket = 1, kFlag = 6, kUmbrella = 9;
    struct Case {
        const char* what;
        double x, y;
        // The option whose shadow box holds the point. The test asserts that first, as a point
        // outside the box would be no answer for a plain reason and prove nothing about margins.
        int inBoxOf;
    };
    const Case misses[] = {
        {"the house wall", 135, 330, kTicket},
        {"the sky", 125, 125, kUmbrella},
        {"where the ticket's and the flag's boxes overlap", 156, 398, kFlag},
    };
    for (const Case& c : misses) {
        SCOPED_TRACE(c.what);
        GameHarness game;
        Player p = enter(game, q, kClocks[0]);
        waitFrames(game, 1);
        ASSERT_TRUE(imageOf(game, q.shadow(c.inBoxOf))->bounds().contains(c.x, c.y));
        game.tap(c.x, c.y);
        waitFrames(game, 1);
        // All options are looked at, not just the one whose box was hit, since boxes overlap and a
        // tap could reach a neighbour.
        for (int k = 1; k <= q.count(); ++k) {
            EXPECT_EQ(alphaOf(game, q.found(k)), 0);
            EXPECT_EQ(alphaOf(game, q.wrong(k)), 0);
        }
        EXPECT_EQ(fullHearts(game), 3);
        EXPECT_EQ(game.playing(2), "") << "no life-lost sound";
        EXPECT_EQ(iconsShown(game, q), std::vector<std::string>{q.icon(p.asked())});
    }
    for (bool asked : {true, false}) {
        SCOPED_TRACE(asked ? "the ticket asked for" : "another asked for");
        GameHarness game;
        // Looks for a clock whose order starts with the ticket, or one whose order does not, so
        // the same tap is once right and once wrong.
        enter(game, q, clockWhere(q.count(), [asked](const std::vector<int>& o) {
                  return (o[0] == kTicket) == asked;
              }));
        waitFrames(game, 1);
        game.tap(215, 395);  // on the ticket's drawn lower left corner, far from its middle
        waitFrames(game, 1);
        EXPECT_EQ(alphaOf(game, q.found(kTicket)), asked ? 1 : 0);
        // Above 0 and not exactly 1, because a frame has passed and the wrong image may have begun
        // to fade.
        EXPECT_EQ(alphaOf(game, q.wrong(kTicket)) > 0, !asked);
        EXPECT_EQ(fullHearts(game), asked ? 3 : 2);
    }
}

TEST(OptionQuiz, SoundFollowsTheSettingAndNeverChangesTheRules) {
    for (const OptionQuizCase& q : optionQuizzes()) {
        for (bool soundOn : {true, false}) {
            SCOPED_TRACE(q.scene + (soundOn ? " sound on" : " sound off"));
            GameHarness game;
            Player p = enter(game, q, kClocks[0], soundOn);
            EXPECT_EQ(game.mixer().volume(1), soundOn ? 0.75 : 0);
            EXPECT_EQ(game.playing(1), soundOn ? "main_menu_Case_1_2.mp3" : "");
            waitFrames(game, 1);
            p.tap(p.other());
            EXPECT_EQ(game.playing(2), soundOn ? "game_over_life.mp3" : "");
            game.wait(534);
            EXPECT_EQ(game.playing(2), "") << "cut off after 500 ms";
            // Nothing has been found yet, so this is the same option as the first wrong tap.
            p.tap(p.other());
            // position passes the count with the last right tap, which ends the loop before
            // asked() could run past the end.
            while (p.position <= q.count()) {
                if (!soundOn) {
                    EXPECT_FALSE(anythingSounds(game));
                }
                p.right();
                waitFrames(game, 1);
            }
            EXPECT_EQ(fullHearts(game), 1);
            game.wait(200);
            EXPECT_EQ(game.scene(), q.end()) << "two wrong taps are survived";
        }
        GameHarness game;
        enter(game, q, kClocks[1]);
        expectMusicTwiceThenSilence(game, q.scene);
    }
}

}  // namespace
