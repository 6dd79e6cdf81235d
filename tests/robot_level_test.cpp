// Case 1's robot level on the headless runtime: the loading screen, where the robots stand and
// how they grow, the timings of explosions and taps, and every way the level can be won, lost or
// left, with the sound on and off.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "action_support.h"

namespace {

using namespace action_support;
using engine::ChannelState;

// Plays the robot level on a harness and checks its state at exact moments. A tick of 100 ms,
// three frames, drives the loading screen and then the growth of the robot on show. A robot goes
// by a tap, which breaks it, or by exploding on its seventeenth step, which costs a heart on the
// next tick; the following robot, if there is one, appears at once. The level is won when the
// nineteenth is gone with fewer than three explosions, while a third explosion brings up the
// try-again overlay one tick later.
constexpr int kRobots = 19;
const char* const kRobot = "game_1_c_robo.png";
const char* const kLifeLost = "game_over_life.mp3";

// Adds to the action game what is particular to this level. Times given to until() count from the
// entry, so 2000 is the end of loading; given a condition instead, it returns whether that came
// true within the limit.
struct RobotGame : ActionGame {
    explicit RobotGame(bool soundOn = true)
        : ActionGame("game_1_c", soundOn, {"game_1_menu", "game_1_c_end"}) {}

    // All robots share one picture file, so k, counted from 1, is the place among the images of
    // that file. The result is null once the level is left, which robotShown checks for.
    engine::Image* robot(int k) const { return imageOf(game, kRobot, k); }
    // Robot k on show; none is once the level is left.
    bool robotShown(int k) const { return robot(k) && robot(k)->shown(); }
    // The robot on show, 0 for none.
    int shownRobot() const {
        for (int k = 1; k <= kRobots; ++k)
            if (robotShown(k)) return k;
        return 0;
    }
    // Full hearts shown, left to right.
    std::vector<bool> hearts() const {
        // Call this only while the level is up, since the heart pictures must exist. Hearts empty
        // from the right, so one loss reads {true, true, false}.
        std::vector<bool> out;
        for (int k = 1; k <= 3; ++k) out.push_back(imageOf(game, "life_yes.png", k)->shown());
        return out;
    }
    bool tryAgainShown() const {
        return game.shown("game_1_c_conv_bg.png") && game.shown("try_again.png");
    }
    // Lets robot k grow until it explodes.
    void letExplode(int k) {
        // The limit covers the worst case: a robot that appears just after a tick waits 100 ms for
        // its first step and explodes 1600 ms after that. A failure ends only this helper, not the
        // calling test.
        ASSERT_TRUE(until([&] { return !robotShown(k); }, 1700)) << "robot " << k;
    }
    // Lets robot k grow a few ticks, then breaks it, unless the level is lost by then.
    void breakIt(int k) {
        // Seven frames are about 233 ms, so two or three ticks pass. After a third explosion one
        // of them raises the overlay, and then there is no robot to tap.
        frames(7);
        if (tryAgainShown()) return;
        ASSERT_TRUE(robotShown(k)) << "robot " << k;
        ASSERT_TRUE(game.tapOn(kRobot));
    }
};

TEST(RobotLevel, LoadsForTwoSecondsWithItsFourFramesWhileNothingElseShowsOrTakesTaps) {
    RobotGame level;
    EXPECT_EQ(level.game.console().back(), "game_1_c");
    const std::vector<std::string> order = [&] {
        std::vector<std::string> files;
        for (const engine::Image* i : level.game.images()) files.push_back(i->file());
        return files;
    }();
    std::vector<std::string> expected = {"game_bg.png",    "game_1_c_bg.png", "game_menubtn.png",
                                         "loading_bg.png", "loading_1.png",   "loading_2.png",
                                         "loading_3.png",  "loading_4.png"};
    for (const char* heart : {"life_yes.png", "life_no.png"})
        expected.insert(expected.end(), 3, heart);
    expected.insert(expected.end(), kRobots, kRobot);
    expected.insert(expected.end(), {"game_1_c_robo_broken.png", "game_1_c_robo_explode.png",
                                     "game_1_c_conv_bg.png", "try_again.png"});
    EXPECT_EQ(order, expected);

    for (int tick = 0; tick < 20; ++tick) {
        SCOPED_TRACE("tick " + std::to_string(tick));
        level.until(tick * 100);
        // The four frames repeat: tick 5 gives 5 % 4 + 1 = 2, so loading_2.png.
        const std::string frame = "loading_" + std::to_string(tick % 4 + 1) + ".png";
        EXPECT_EQ(level.game.shownImages(), (std::vector<std::string>{"loading_bg.png", frame}));
        // Taps where the first robot and the menu button will be reach nothing.
        level.game.tap(level.robot(1)->x + 10, 240);
        level.game.tap(480, 580);
        EXPECT_EQ(level.game.scene(), "game_1_c");
    }
    level.until(2000 - 34);
    EXPECT_TRUE(level.game.shown("loading_bg.png"));
    level.until(2000);
    EXPECT_EQ(level.game.shownImages(),
              (std::vector<std::string>{"game_bg.png", "game_1_c_bg.png", "game_menubtn.png",
                                        "life_yes.png", "life_yes.png", "life_yes.png", kRobot}));
    EXPECT_EQ(level.shownRobot(), 1);
    EXPECT_TRUE(tappable(level.game, "game_menubtn.png"));
    EXPECT_EQ(imageOf(level.game, "game_menubtn.png")->x, 436);
    EXPECT_EQ(imageOf(level.game, "game_1_c_bg.png")->x, 42);
}

TEST(RobotLevel, EachEntryDrawsNewPlacesFromTheRunningGeneratorWithoutReseeding) {
    RobotGame level;
    std::vector<double> firstPlaces;
    for (int k = 1; k <= kRobots; ++k) firstPlaces.push_back(level.robot(k)->x);
    level.until(2000);
    ASSERT_TRUE(level.game.tapOn("game_menubtn.png"));
    ASSERT_EQ(level.game.scene(), "game_1_menu");

    // Other screens draw meanwhile; the level goes on from wherever they left the generator, in
    // the same clock second as the first entry.
    engine::Random& random = level.game.engine().random();
    for (int i = 0; i < 5; ++i) random.between(0, 99);
    // A copy, taken before the entry draws, so drawing from it leaves the level's own generator
    // alone. The level must then draw once per robot, in the order 1 to 19, with nothing drawn
    // before or between.
    engine::Random expected = random;
    level.game.enterByTap("game_1_c");
    std::vector<double> places;
    for (int k = 1; k <= kRobots; ++k) {
        places.push_back(level.robot(k)->x);
        EXPECT_EQ(level.robot(k)->x, expected.between(156, 728)) << "robot " << k;
        EXPECT_EQ(level.robot(k)->y, 230);
        EXPECT_EQ(level.robot(k)->xScale, 0.4);
        EXPECT_EQ(level.robot(k)->yScale, 0.4);
    }
    EXPECT_NE(places, firstPlaces);
}

TEST(RobotLevel, ARobotGrowsByTheRunningSumAndExplodesOnItsSeventeenthStepAtTheExplosionsSize) {
    // The expected scales fit step n multiplying the last scale by 1 + 0.005n: 0.4 x 1.005 =
    // 0.4020 at step 1, and 0.77549 x 1.085 = 0.8414 at step 17.
    struct Step {
        int step;
        double scale;
    };
    // To four places: after sixteen steps the scale is 0.77549, a shade under 0.7755.
    const Step steps[] = {{1, 0.4020}, {8, 0.4777}, {16, 0.7755}, {17, 0.8414}};
    RobotGame level;
    const engine::Image* explosion = imageOf(level.game, "game_1_c_robo_explode.png");
    for (const Step& s : steps) {
        SCOPED_TRACE("step " + std::to_string(s.step));
        // Robot 1 takes its first step on the tick that ends the loading screen.
        level.until(1900 + 100 * s.step);
        EXPECT_NEAR(level.robot(1)->xScale, s.scale, 0.00005);
        EXPECT_EQ(level.robot(1)->yScale, level.robot(1)->xScale);
        EXPECT_EQ(level.robot(1)->shown(), s.step < 17);
    }
    // The seventeenth step still enlarges the robot as it hides it, so both sizes are 0.8414
    // rather than the 0.7755 of step 16.
    EXPECT_EQ(explosion->xScale, level.robot(1)->xScale) << "the explosion has the robot's size";
    EXPECT_EQ(explosion->yScale, level.robot(1)->xScale);
    EXPECT_TRUE(explosion->shown());
    EXPECT_EQ(explosion->x, level.robot(1)->x);
    EXPECT_EQ(explosion->y, 230);
}

TEST(RobotLevel, WithNoTapsThreeRobotsExplodeOnTheirTicksAndTheOverlayShowsOneTickAfterTheThird) {
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        RobotGame level(soundOn);
        const std::vector<std::vector<bool>> heartsAfter = {
            {true, true, false}, {true, false, false}, {false, false, false}};
        // Robot 1 takes step 1 at 2000 and step 17 at 3600. Its successor takes its own first step
        // in that same tick, so the explosions follow 1600 ms apart: 5200, then 6800.
        const int explodesAt[] = {3600, 5200, 6800};
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE("robot " + std::to_string(k));
            level.until(explodesAt[k - 1] - 34);  // the frame before
            EXPECT_EQ(level.shownRobot(), k);
            level.until(explodesAt[k - 1]);
            EXPECT_EQ(level.shownRobot(), k + 1);
            EXPECT_NEAR(level.robot(k + 1)->xScale, 0.402, 0.0005) << "it grows in the same tick";
            const engine::Image* explosion = imageOf(level.game, "game_1_c_robo_explode.png");
            EXPECT_EQ(explosion->alpha, 1);
            EXPECT_EQ(explosion->x, level.robot(k)->x);
            EXPECT_EQ(level.game.playing(2), soundOn ? kLifeLost : "");
            // On an explosion's own tick the hearts still show the previous loss: for robot 3 that
            // is heartsAfter[1], one full heart.
            const std::vector<bool> before =
                k == 1 ? std::vector<bool>{true, true, true} : heartsAfter[k - 2];
            EXPECT_EQ(level.hearts(), before) << "the hearts wait for the next tick";
            if (k < 3) {
                // The heart empties on the next tick.
                level.until(explodesAt[k - 1] + 100);
                EXPECT_EQ(level.hearts(), heartsAfter[k - 1]);
                EXPECT_FALSE(level.tryAgainShown());
            }
        }
        EXPECT_FALSE(level.tryAgainShown());
        level.until(6900);
        EXPECT_TRUE(level.tryAgainShown());
        EXPECT_EQ(level.hearts(), heartsAfter[2]);
        EXPECT_FALSE(level.game.shown("game_1_c_robo_explode.png"));
        EXPECT_FALSE(level.game.shown("game_1_c_bg.png"));
        EXPECT_FALSE(level.game.shown("game_menubtn.png"));
        EXPECT_TRUE(level.game.shown("game_bg.png"));
        EXPECT_EQ(level.shownRobot(), 4) << "robot 4 stays under the overlay";
        for (int k = 1; k <= kRobots; ++k) EXPECT_FALSE(level.robot(k)->hasTapHandler()) << k;
        EXPECT_TRUE(tappable(level.game, "game_1_c_conv_bg.png"));
        EXPECT_FALSE(tappable(level.game, "try_again.png"));
        EXPECT_EQ(level.game.mixer().state(1), soundOn ? ChannelState::Paused : ChannelState::Free);
        EXPECT_EQ(level.game.playing(2), soundOn ? kLifeLost : "") << "the last life-lost sound";

        // Play has stopped: nothing grows, and the explosion's fade does not bring it back.
        const double scale = level.robot(4)->xScale;
        level.frames(1);
        EXPECT_FALSE(level.game.shown("game_1_c_robo_explode.png"));
        level.until(9000);
        EXPECT_EQ(level.robot(4)->xScale, scale);
        EXPECT_FALSE(level.game.shown("game_1_c_robo_explode.png"));
        EXPECT_EQ(level.game.scene(), "game_1_c") << "it waits for a tap";
        // try_again.png takes no taps itself, so this one reaches the background beneath, which
        // leads back to the menu.
        ASSERT_TRUE(level.game.tapOn("try_again.png"));
        EXPECT_EQ(level.game.scene(), "game_1_menu");
        EXPECT_TRUE(level.saveUntouched());
        if (soundOn) {
            EXPECT_EQ(level.heard(), (std::set<std::string>{"case_3.mp3", kLifeLost}));
        } else {
            EXPECT_TRUE(level.heard().empty());
        }
    }
}

// Robots grow only on ticks, so the time from tap to explosion depends on where between two ticks
// the tap falls. Tapped at 2500, the successor first grows at 2600 and explodes at 4200, 1700 ms
// later; a tap one frame later gives about 1667 and two frames later about 1633. A tap delivered
// just ahead of the 2600 tick gives 1600.
TEST(RobotLevel, ATappedRobotsSuccessorExplodesSixteenToSeventeenTicksAfterTheTap) {
    // Taps between frames land zero, one or two frames after a tick; a tap the window queues
    // into a tick's frame is delivered before that tick runs.
    for (int framesAfterTick : {0, 1, 2, -1}) {
        SCOPED_TRACE("frames after the tick: " + std::to_string(framesAfterTick));
        RobotGame level;
        level.until(2500);
        std::int64_t tappedAt = 0;
        if (framesAfterTick < 0) {
            level.frames(2);
            const engine::DisplayObject* robot = level.robot(1);
            const engine::Point centre = robot->bounds().centre();
            level.game.engine().queueTap(centre.x, centre.y);
            tappedAt = level.now() + 33;
            level.step();
            ASSERT_EQ(level.now(), 2600);
        } else {
            level.frames(framesAfterTick);
            tappedAt = level.now();
            ASSERT_TRUE(level.game.tapOn(kRobot));
        }
        ASSERT_EQ(level.shownRobot(), 2);
        EXPECT_TRUE(level.game.shown("game_1_c_robo_broken.png"));
        EXPECT_EQ(imageOf(level.game, "game_1_c_robo_broken.png")->x, level.robot(1)->x);
        // By 2500 ms robot 1 has taken six steps, yet the broken picture keeps the starting size,
        // while an explosion takes the robot's.
        EXPECT_EQ(imageOf(level.game, "game_1_c_robo_broken.png")->xScale, 0.4);
        ASSERT_TRUE(level.until([&] { return !level.robotShown(2); }, 2000));
        const std::int64_t after = level.now() - tappedAt;
        EXPECT_GE(after, 1600);
        EXPECT_LE(after, 1700);
        EXPECT_EQ(level.shownRobot(), 3);
        EXPECT_TRUE(level.game.shown("game_1_c_robo_explode.png"));
    }
}

TEST(RobotLevel, BrokenRobotsAndExplosionsFlashForTwoHundredMilliseconds) {
    RobotGame level;
    level.until(2300);
    ASSERT_TRUE(level.game.tapOn(kRobot));
    const engine::Image* broken = imageOf(level.game, "game_1_c_robo_broken.png");
    EXPECT_EQ(broken->alpha, 1);
    // Three of the six frames that make 200 ms: the picture must be fading by now, not merely
    // switched off at the end.
    level.frames(3);
    EXPECT_GT(broken->alpha, 0);
    EXPECT_LT(broken->alpha, 1);
    level.frames(3);
    EXPECT_EQ(broken->alpha, 0);
    EXPECT_EQ(level.hearts(), (std::vector<bool>{true, true, true})) << "a break costs no life";
}

enum class Ending { Won, Lost, Menu };

// One way to play the level. A robot not listed as exploding is broken by a tap; leaveAfter stays
// 0 when unused, which no robot number matches.
struct Way {
    const char* name;
    std::set<int> exploding;  // the robots left to grow to full size
    Ending ending;
    int leaveAfter = 0;  // for Menu: the robot after which the menu button is tapped
};

TEST(RobotLevel, EveryWayToPlayEndsAsItShouldWithTheSoundOnOrOff) {
    const Way ways[] = {
        {"all nineteen broken", {}, Ending::Won},
        {"seventeen broken after two explosions", {1, 2}, Ending::Won},
        {"the last explodes after one explosion", {7, 19}, Ending::Won},
        {"the last explodes after two explosions", {3, 11, 19}, Ending::Lost},
        {"three explosions before the last", {1, 9, 18}, Ending::Lost},
        {"out by the menu button", {2}, Ending::Menu, 5},
    };
    for (const Way& way : ways) {
        for (bool soundOn : {true, false}) {
            SCOPED_TRACE(std::string(way.name) + (soundOn ? ", sound on" : ", sound off"));
            RobotGame level(soundOn);
            level.until(2000);
            bool left = false;
            // The loop also stops on the overlay: in {1, 9, 18} it rises while breakIt waits on
            // robot 19, so robot 19 is never tapped.
            for (int k = 1; k <= kRobots && !left && !level.tryAgainShown(); ++k) {
                ASSERT_EQ(level.shownRobot(), k);
                if (way.exploding.count(k)) {
                    level.letExplode(k);
                } else {
                    level.breakIt(k);
                }
                if (way.ending == Ending::Menu && k == way.leaveAfter) {
                    ASSERT_TRUE(level.game.tapOn("game_menubtn.png"));
                    left = true;
                }
            }
            const int lost = static_cast<int>(way.exploding.size());
            switch (way.ending) {
                // letExplode also returns once the level is gone, because no robot is shown then;
                // that is how {7, 19} arrives here right after robot 19.
                case Ending::Won:
                    EXPECT_EQ(level.game.scene(), "game_1_c_end") << "at once";
                    EXPECT_EQ(level.game.console().back(), "game_1_c_end");
                    EXPECT_EQ(level.game.row(store::Table::GameMenu, "game_2"), 1);
                    break;
                case Ending::Lost: {
                    EXPECT_EQ(level.game.scene(), "game_1_c");
                    // In {3, 11, 19} the loop ends on the explosion's own tick, and three more
                    // frames bring the tick that raises the overlay. In {1, 9, 18} breakIt has
                    // already run past it.
                    if (!level.tryAgainShown()) level.frames(3);
                    ASSERT_TRUE(level.tryAgainShown());
                    EXPECT_EQ(level.hearts(), (std::vector<bool>{false, false, false}));
                    // The robot after the third explosion stays under the overlay.
                    const int third = *way.exploding.rbegin();
                    // The set is sorted, so its last entry is the third explosion: 18 leaves robot
                    // 19 on show, 19 leaves none.
                    EXPECT_EQ(level.shownRobot(), third == kRobots ? 0 : third + 1);
                    ASSERT_TRUE(level.game.tapOn("game_1_c_conv_bg.png"));
                    EXPECT_EQ(level.game.scene(), "game_1_menu");
                    EXPECT_TRUE(level.saveUntouched());
                    break;
                }
                case Ending::Menu:
                    EXPECT_EQ(level.game.scene(), "game_1_menu");
                    EXPECT_TRUE(level.saveUntouched());
                    break;
            }
            // Checked for all three endings: whichever way the level is left, no channel may go on
            // playing.
            for (int channel = 1; channel <= 8; ++channel)
                EXPECT_EQ(level.game.playing(channel), "") << "channel " << channel;
            std::set<std::string> heard;
            if (soundOn) heard.insert("case_3.mp3");
            // Robot 19's explosion makes no sound of its own, so the life-lost sound is expected
            // only if an earlier robot explodes: {7, 19} hears it from robot 7.
            if (soundOn && (lost > 0 && !(lost == 1 && way.exploding.count(19))))
                heard.insert(kLifeLost);
            EXPECT_EQ(level.heard(), heard);
        }
    }
}

TEST(RobotLevel, TheLastRobotsExplosionIsSilentAndTheLossOnTheNextTickSoundsOnce) {
    RobotGame level;
    level.until(2000);
    for (int k = 1; k <= kRobots; ++k) {
        if (k == 4 || k == 8 || k == kRobots) {
            level.letExplode(k);
        } else {
            level.breakIt(k);
        }
    }
    // Unlike a win, which leaves at once, the loss is settled on the next tick, so for one tick
    // the level stands with two hearts gone and the third explosion on show.
    ASSERT_EQ(level.game.scene(), "game_1_c");
    EXPECT_TRUE(level.game.shown("game_1_c_robo_explode.png"));
    EXPECT_FALSE(level.tryAgainShown());
    EXPECT_EQ(level.game.playing(2), "") << "no sound for the last robot";
    EXPECT_EQ(level.game.playing(1), "case_3.mp3");
    EXPECT_EQ(level.hearts(), (std::vector<bool>{true, false, false}));
    level.frames(3);
    EXPECT_TRUE(level.tryAgainShown());
    EXPECT_EQ(level.shownRobot(), 0);
    EXPECT_EQ(level.game.playing(2), kLifeLost);
    EXPECT_EQ(level.game.mixer().state(1), ChannelState::Paused);
    level.frames(15);
    EXPECT_EQ(level.game.playing(2), "") << "cut off after 500 ms";
    EXPECT_EQ(level.game.row(store::Table::GameMenu, "game_2"), 0);
}

}  // namespace
