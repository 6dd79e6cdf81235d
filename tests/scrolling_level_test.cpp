// The car, boat and train levels played through taps on the headless runtime: each won by a player
// who reads the screen (jumps timed from the boxes' places, the boat steered between the bombs,
// every rocket tapped), each crashed, and the rules of each control.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <set>

#include "feedback_pictures.h"
#include "scroll_support.h"

namespace {

using engine::Physics;
using scroll_support::imageOf;
using scroll_support::kBoat;
using scroll_support::kCar;
using scroll_support::kObstacles;
using scroll_support::kTrain;
using scroll_support::Level;
using scroll_support::ScrollGame;
using scroll_support::touching;
using store::Table;

constexpr int kFramesAfterWin = 15;  // the boat waits 500 ms before it leaves
const char* const kLifeLost = "game_over_life.mp3";

// The images that take taps now.
std::set<std::string> answering(const ScrollGame& g) {
    std::set<std::string> out;
    for (engine::Image* i : g.game.images())
        if (i->shown() && i->hasTapHandler()) out.insert(i->file());
    return out;
}

// How many times the life-lost sound was started: watched on every channel, every frame.
struct CrashSounds {
    std::set<int> playing;
    int started = 0;
    void look(const ScrollGame& g) {
        for (int c = 1; c <= 8; ++c) {
            const bool now = g.game.playing(c) == kLifeLost;
            if (now && !playing.count(c)) ++started;
            if (now)
                playing.insert(c);
            else
                playing.erase(c);
        }
    }
};

// --- Players: what a child does, read off the screen ---

// A box whose left edge is this far ahead of the car's front is met by a jump tapped now in the
// middle of the good moments (the window runs from about 105 to 546 points for a double box).
constexpr double kJumpGap = 330;

double gapAhead(ScrollGame& g, int box) {
    return g.box(g.obstacle(box)).x - (g.box(g.vehicle()).x + g.box(g.vehicle()).w);
}

// Boxes laid 30 apart are one double box; the first of each group and its last.
std::vector<std::pair<int, int>> boxGroups(ScrollGame& g) {
    std::vector<std::pair<int, int>> groups;
    for (int k = 1; k <= kObstacles; ++k) {
        if (!groups.empty() &&
            g.box(g.obstacle(k)).x - g.box(g.obstacle(groups.back().second)).x <= 30)
            groups.back().second = k;
        else
            groups.push_back({k, k});
    }
    return groups;
}

// Jumps each box group once, when it is `gap` ahead.
void jumpEveryBox(ScrollGame& g, double gap = kJumpGap, int stopAt = 3000) {
    const auto groups = boxGroups(g);
    std::size_t next = 0;
    while (g.inLevel() && !g.crashed() && g.steps() < stopAt) {
        if (next < groups.size() && gapAhead(g, groups[next].first) <= gap) {
            g.tapOn(g.vehicle());
            ++next;
        }
        g.step();
    }
}

constexpr double kSeaTapX = 400;  // clear of the back button

// Keeps the boat's height 100 points or more from every bomb coming at it.
void steerBetweenBombs(ScrollGame& g, int stopAt = 3000) {
    double target = 251;
    while (g.inLevel() && !g.crashed() && g.steps() < stopAt) {
        const engine::Box boat = g.box(g.vehicle());
        std::vector<double> coming;
        for (int k = 1; k <= kObstacles; ++k) {
            const engine::Box b = g.box(g.obstacle(k));
            if (b.x + b.w >= boat.x - 10 && b.x <= boat.x + boat.w + 300)
                coming.push_back(b.centre().y);
        }
        auto clearance = [&coming](double y) {
            double least = 1e9;
            for (double c : coming) least = std::min(least, std::fabs(c - y));
            return least;
        };
        if (clearance(target) < 100) {
            double best = target;
            for (double y : {150.0, 230.0, 310.0, 390.0, 461.0})
                if (clearance(y) > clearance(best)) best = y;
            target = best;
            g.game.tap(kSeaTapX, target);
        }
        g.step();
    }
}

// Taps every live rocket as soon as it is on the screen.
void defuseEveryRocket(ScrollGame& g, int stopAt = 3000) {
    while (g.inLevel() && !g.crashed() && g.steps() < stopAt) {
        for (int k = 1; k <= kObstacles; ++k) {
            engine::Image* r = g.obstacle(k);
            if (r->shown() && r->hasTapHandler() && g.box(r).x < 900) g.tapOn(r);
        }
        g.step();
    }
}

void playToWin(ScrollGame& g, int stopAt = 3000) {
    if (g.level().scene == kCar.scene) jumpEveryBox(g, kJumpGap, stopAt);
    if (g.level().scene == kBoat.scene) steerBetweenBombs(g, stopAt);
    if (g.level().scene == kTrain.scene) defuseEveryRocket(g, stopAt);
}

// --- Entry ---

struct EntryCase {
    Level level;
    std::vector<std::string> order;  // every image, bottom to top
    std::string vehicleBody;         // its name
    engine::BodyType vehicleType;
    std::string obstacleBody;
    engine::BodyType obstacleType;
};

std::vector<std::string> pieces(const std::string& a, const std::string& b) { return {a, b, a, b}; }

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<EntryCase> entryCases() {
    const auto hills = pieces("game_2_c_hill_1_bg.png", "game_2_c_hill_2_bg.png");
    const auto grass = pieces("game_2_c_grass_1_bg.png", "game_2_c_grass_2_bg.png");
    auto course = [](const std::string& o) { return std::vector<std::string>(kObstacles, o); };
    auto closing = [](const std::string& conv) {
        return std::vector<std::string>{"back_btn.png", conv, "try_again.png"};
    };
    return {
        {kCar,
         joined({hills,
                 pieces("game_2_c_tree_1_bg.png", "game_2_c_tree_2_bg.png"),
                 pieces("game_2_c_road_1_bg.png", "game_2_c_road_2_bg.png"),
                 {"game_2_c_thief_car.png", "game_2_c_car.png"},
                 course("game_2_c_box.png"),
                 grass,
                 closing("game_2_c_conv.png")}),
         "", engine::BodyType::Dynamic, "box", engine::BodyType::Static},
        {kBoat,
         joined({{"game_5_c_bg.png"},
                 pieces("game_5_c_1_bg1.png", "game_5_c_2_bg1.png"),
                 pieces("game_5_c_1_bg2.png", "game_5_c_2_bg2.png"),
                 {"game_5_c_bg2.png", "boat.png", "boat_explode.png"},
                 course("game_5_c_bomb.png"),
                 closing("game_5_c_conv.png")}),
         "", engine::BodyType::Dynamic, "bomb", engine::BodyType::Static},
        {kTrain,
         joined({hills,
                 pieces("game_6_c_tree_1_bg.png", "game_6_c_tree_2_bg.png"),
                 pieces("game_6_c_rail_1_bg.png", "game_6_c_rail_2_bg.png"),
                 {"game_6_c_train.png", "train_explode.png"},
                 course("game_6_c_mis.png"),
                 grass,
                 closing("game_6_c_conv.png")}),
         "train", engine::BodyType::Static, "mis", engine::BodyType::Dynamic},
    };
}

TEST(ScrollingLevels, EntryDrawsTheLevelInItsOrderWithItsBodiesAndSound) {
    for (const EntryCase& c : entryCases()) {
        SCOPED_TRACE(c.level.scene);
        ScrollGame g(c.level);
        EXPECT_EQ(g.game.console().back(), c.level.scene);
        std::vector<std::string> order;
        for (engine::Image* i : g.game.images()) order.push_back(i->file());
        EXPECT_EQ(withoutFeedback(order), c.order);
        for (const char* hidden : {"try_again.png", "boat_explode.png", "train_explode.png"})
            EXPECT_FALSE(g.game.shown(hidden)) << hidden;
        engine::Image* back = imageOf(g.game, "back_btn.png");
        EXPECT_EQ(back->bounds().x, 785);
        EXPECT_EQ(back->bounds().y, 100);
        EXPECT_TRUE(back->hasTapHandler());

        EXPECT_EQ(g.world(), Physics::State::Running);
        const engine::Body vehicle = g.game.engine().physics().bodyOf(*g.vehicle());
        EXPECT_EQ(vehicle.name(), c.vehicleBody);
        EXPECT_EQ(vehicle.type(), c.vehicleType);
        for (int k = 1; k <= kObstacles; ++k) {
            const engine::Body b = g.game.engine().physics().bodyOf(*g.obstacle(k));
            EXPECT_EQ(b.name(), c.obstacleBody) << k;
            EXPECT_EQ(b.type(), c.obstacleType) << k;
        }
        EXPECT_EQ(g.game.playing(1), "case_3.mp3");
        for (int channel = 1; channel <= 3; ++channel)
            EXPECT_EQ(g.game.mixer().volume(channel), 0.75) << channel;
    }
}

// The thief's car is only seen: ahead of the child's car, always as far off, taking no tap and
// meeting nothing, while the boxes come on as before.
TEST(ScrollingLevels, TheThiefsCarKeepsItsDistanceAhead) {
    ScrollGame g(kCar);
    engine::Image* thief = imageOf(g.game, "game_2_c_thief_car.png");
    const engine::Box at = g.box(thief);
    EXPECT_GT(at.x, g.box(g.vehicle()).x + g.box(g.vehicle()).w);
    const double firstBox = g.box(g.obstacle(1)).x;
    for (int frame = 0; frame < 60; ++frame) {
        g.game.wait(33);
        ASSERT_EQ(g.box(thief).x, at.x) << frame;
        ASSERT_EQ(g.box(thief).y, at.y) << frame;
    }
    EXPECT_LT(g.box(g.obstacle(1)).x, firstBox) << "the course moves on";
    EXPECT_FALSE(thief->hasTapHandler());
    EXPECT_FALSE(g.game.engine().physics().bodyOf(*thief).alive());
}

// The course as laid, and the heights: the boxes' own, the bombs' from the generator seeded with
// the clock (three draws thrown away), the rockets' from the running sequence.
TEST(ScrollingLevels, ObstaclesLieOnTheirCourseAtTheirHeights) {
    const std::vector<double> boxLeft = {2000,  4000,  6530,  8530,  8560,  10000, 12000,
                                         14000, 16530, 16560, 18530, 20000, 22530, 24530,
                                         24560, 26300, 28000, 29530, 29560};
    {
        ScrollGame g(kCar);
        for (int k = 1; k <= kObstacles; ++k) {
            const engine::Box b = g.box(g.obstacle(k));
            EXPECT_EQ(b.x, boxLeft[k - 1]) << k;
            const bool second = k > 1 && boxLeft[k - 1] - boxLeft[k - 2] == 30;
            EXPECT_EQ(b.y, second ? 535 : 530) << k;
        }
    }
    {
        ScrollGame g(kBoat);
        engine::Random random;
        random.seed(g.game.engine().device().wallClockSeconds());
        for (int i = 0; i < 3; ++i) random.between(0, 1);
        // Bomb 12 follows bomb 11 by 500 points, under a second at the level's speed there: it
        // keeps bomb 11's height, so one lane passes both.
        double previous = 0;
        for (int k = 1; k <= kObstacles; ++k) {
            const double drawn = random.between(150, 452);
            const double expected = k == 12 ? previous : drawn;
            EXPECT_EQ(g.centreOf(g.obstacle(k)).y, expected) << k;
            previous = expected;
        }
        EXPECT_EQ(g.box(g.obstacle(1)).x, 1500);
        EXPECT_EQ(g.box(g.obstacle(19)).x, 24560);
    }
    {
        // Not reseeded: the rockets take the next nineteen draws of the app's sequence.
        ScrollGame g(kTrain, true, nullptr);
        std::vector<double> heights;
        for (int k = 1; k <= kObstacles; ++k) {
            heights.push_back(g.centreOf(g.obstacle(k)).y);
            EXPECT_GE(heights.back(), 329);
            EXPECT_LE(heights.back(), 550);
        }
        EXPECT_GT(std::set<double>(heights.begin(), heights.end()).size(), 10u);
        EXPECT_EQ(g.box(g.obstacle(11)).x, 15500);
        EXPECT_EQ(g.box(g.obstacle(12)).x, 15500);
    }
}

// --- Winning ---

struct WinCase {
    Level level;
    bool sound;
};
// Names the case in gtest's messages instead of a dump of its bytes.
void PrintTo(const WinCase& c, std::ostream* os) {
    *os << c.level.scene << (c.sound ? ", sound on" : ", sound off");
}

class ScrollingWin : public ::testing::TestWithParam<WinCase> {};

TEST_P(ScrollingWin, TapsAloneWinOnTheStepOfTheWinDistanceWithTheRowWrittenFirst) {
    const WinCase& c = GetParam();
    ScrollGame g(c.level, c.sound);
    playToWin(g);
    ASSERT_FALSE(g.crashed()) << "crashed on step " << g.steps();
    const bool waits = c.level.scene == kBoat.scene;
    EXPECT_EQ(g.steps(), c.level.winStep + (waits ? kFramesAfterWin : 0));
    EXPECT_TRUE(g.atEnd()) << g.game.scene();
    EXPECT_EQ(g.rowAtEnd(), 1) << "the end screen came before the row " << c.level.winRow;
    if (c.sound) {
        EXPECT_TRUE(g.heard().count("case_3.mp3"));
        EXPECT_FALSE(g.heard().count(kLifeLost));
        // The car's jumps sound; no other level plays the jingle.
        EXPECT_EQ(g.heard().count("splash_sd.mp3") == 1, c.level.scene == kCar.scene);
    } else {
        EXPECT_TRUE(g.heard().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(EachLevelSoundOnAndOff, ScrollingWin,
                         ::testing::Values(WinCase{kCar, true}, WinCase{kCar, false},
                                           WinCase{kBoat, true}, WinCase{kBoat, false},
                                           WinCase{kTrain, true}, WinCase{kTrain, false}),
                         [](const auto& info) {
                             return info.param.level.scene +
                                    (info.param.sound ? "_sound_on" : "_sound_off");
                         });

TEST(ScrollingLevels, BoatWaitsHalfASecondAfterItsWinWithTheSeaHiddenAndTheWayBackOpen) {
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "back tapped in the wait" : "waited out");
        ScrollGame g(kBoat);
        steerBetweenBombs(g, kBoat.winStep);
        ASSERT_EQ(g.steps(), kBoat.winStep);
        ASSERT_TRUE(g.inLevel());
        EXPECT_EQ(g.game.row(Table::GameMenu, "game_6"), 1) << "written at the win";
        EXPECT_FALSE(g.game.shown("game_5_c_bg.png"));
        EXPECT_EQ(g.world(), Physics::State::Paused);
        EXPECT_EQ(answering(g), std::set<std::string>{"back_btn.png"});
        if (back) {
            g.frames(kFramesAfterWin - 1);
            g.game.tapOn("back_btn.png");
            EXPECT_EQ(g.game.scene(), kBoat.menu());
        } else {
            g.frames(kFramesAfterWin - 1);
            EXPECT_TRUE(g.inLevel());
            g.step();
            EXPECT_TRUE(g.atEnd());
        }
    }
}

// --- The last step before the win ---

TEST(ScrollingLevels, OneStepShortOfTheWinDistanceNothingIsDecidedAndTheNextStepWins) {
    for (const Level& level : {kCar, kBoat, kTrain}) {
        SCOPED_TRACE(level.scene);
        ScrollGame g(level);
        const int rowBefore = g.game.row(Table::GameMenu, level.winRow);
        ASSERT_NE(rowBefore, 1);
        playToWin(g, level.winStep - 1);
        ASSERT_EQ(g.steps(), level.winStep - 1);
        EXPECT_TRUE(g.inLevel());
        EXPECT_FALSE(g.crashed());
        EXPECT_EQ(g.world(), Physics::State::Running);
        EXPECT_EQ(g.game.row(Table::GameMenu, level.winRow), rowBefore);
        g.step();
        EXPECT_EQ(g.game.row(Table::GameMenu, level.winRow), 1);
        EXPECT_FALSE(g.crashed());
    }
}

// The level with a course of one obstacle, laid in the vehicle's way, no speed bands and the
// given win distance.
levels::ScrollingMember oneObstacleCourse(const Level& level, int winDistance) {
    levels::ScrollingMember m;
    for (const auto& member : levels::kScrollingLevels)
        if (member.caseNumber == level.caseNumber) m = member;
    if (m.heights != levels::Heights::Course) {
        m.heights = levels::Heights::Course;
        m.courseTop[0] = m.vehicleY;
    }
    for (int k = 1; k < kObstacles; ++k) m.courseLeft[k] = 1e6;
    m.speedBands.clear();
    m.crashFrom = 0;
    m.winDistance = winDistance;
    return m;
}

struct Meeting {
    int step;
    double travelled;  // by the course when the obstacle met the vehicle
    int speed;
};

// Where the lone obstacle meets the vehicle untouched, read off the screen, the win out of reach.
Meeting meetingOf(const Level& level) {
    const levels::ScrollingMember course = oneObstacleCourse(level, 1 << 30);
    ScrollGame g(level, true, &course);
    const double startX = g.obstacle(1)->x;
    while (!g.crashed() && g.steps() < 2000) g.step();
    EXPECT_TRUE(g.crashed());
    return {g.steps(), startX - g.obstacle(1)->x, course.startSpeed};
}

// A hit on the last step before the win distance loses; one on the very step of it comes after
// the win, which holds.
TEST(ScrollingLevels, AHitOnTheLastStepBeforeTheWinLosesAndOneOnTheWinningStepDoesNot) {
    for (const Level& level : {kCar, kBoat, kTrain}) {
        SCOPED_TRACE(level.scene);
        const Meeting meeting = meetingOf(level);
        for (const bool onTheWinningStep : {false, true}) {
            SCOPED_TRACE(onTheWinningStep ? "on the winning step" : "on the step before it");
            const int winDistance =
                static_cast<int>(meeting.travelled) + (onTheWinningStep ? 0 : meeting.speed);
            const levels::ScrollingMember course = oneObstacleCourse(level, winDistance);
            ScrollGame g(level, true, &course);
            const int rowBefore = g.game.row(Table::GameMenu, level.winRow);
            while (g.steps() < meeting.step) g.step();
            g.frames(30);
            EXPECT_EQ(g.crashed(), !onTheWinningStep);
            EXPECT_EQ(g.atEnd(), onTheWinningStep);
            EXPECT_EQ(g.game.row(Table::GameMenu, level.winRow), onTheWinningStep ? 1 : rowBefore);
        }
    }
}

}  // namespace

namespace {

// --- Crashing ---

struct CrashCase {
    Level level;
    int gameOvers;
    int delayFrames;              // until the try-again overlay
    Physics::State worldAtCrash;  // right after the crash
    bool backStays;
    bool obstaclesHidden;
};
void PrintTo(const CrashCase& c, std::ostream* os) { *os << c.level.scene; }

class ScrollingCrash : public ::testing::TestWithParam<CrashCase> {};

// The car meets the first box untouched, the boat sits still in a bomb's path, the train is hit by
// the first rocket.
TEST_P(ScrollingCrash, FirstTouchEndsTheRunWithOneCrashSoundAndOnlyTheOverlayAnswers) {
    const CrashCase& c = GetParam();
    ScrollGame g(c.level);
    if (c.level.scene == kBoat.scene) g.game.tap(kSeaTapX, g.centreOf(g.obstacle(1)).y);
    CrashSounds sounds;
    bool touchedBefore = false;
    while (!g.crashed() && g.steps() < 400) {
        touchedBefore = false;
        for (int k = 1; k <= kObstacles; ++k)
            touchedBefore |= touching(g.box(g.vehicle()), g.box(g.obstacle(k)));
        g.step();
        sounds.look(g);
    }
    ASSERT_TRUE(g.crashed());
    EXPECT_FALSE(touchedBefore) << "the crash came late";
    EXPECT_TRUE(touching(g.box(g.vehicle()), g.box(g.obstacle(1))))
        << "obstacle 1 should be what it met, on step " << g.steps();
    EXPECT_EQ(g.gameOvers(), c.gameOvers);
    EXPECT_EQ(g.game.playing(1).empty() || g.game.mixer().state(1) == engine::ChannelState::Paused,
              true)
        << "the music plays on";

    // At once.
    EXPECT_EQ(g.world(), c.worldAtCrash);
    EXPECT_EQ(g.game.shown("back_btn.png"), c.backStays);
    const bool explodes = c.level.scene != kCar.scene;
    EXPECT_EQ(g.vehicle()->shown(), !explodes);
    if (c.level.scene == kBoat.scene) {
        const engine::Point boom = g.centreOf(imageOf(g.game, "boat_explode.png"));
        EXPECT_EQ(boom.x, g.centreOf(g.vehicle()).x);
        EXPECT_EQ(boom.y, g.centreOf(g.vehicle()).y);
    }
    if (c.level.scene == kTrain.scene) {
        EXPECT_EQ(imageOf(g.game, "train_explode.png")->bounds().x, 0);
        EXPECT_EQ(imageOf(g.game, "train_explode.png")->bounds().y, 329);
    }
    for (int k = 1; k <= kObstacles; ++k)
        EXPECT_EQ(g.obstacle(k)->shown(), !c.obstaclesHidden) << k;
    EXPECT_FALSE(g.game.shown("try_again.png"));
    const std::set<std::string> back =
        c.backStays ? std::set<std::string>{"back_btn.png"} : std::set<std::string>{};
    EXPECT_EQ(answering(g), back);

    // Nothing moves on.
    const double obstacleX = g.obstacle(1)->x;
    const double pieceX = g.game.images().front()->x;
    for (int i = 1; i < c.delayFrames; ++i) {
        g.step();
        sounds.look(g);
    }
    EXPECT_FALSE(g.game.shown("try_again.png")) << "the overlay came early";
    g.step();
    EXPECT_TRUE(g.game.shown("try_again.png"));
    EXPECT_TRUE(g.game.shown("game_" + std::to_string(c.level.caseNumber) + "_c_conv.png"));
    EXPECT_FALSE(g.vehicle()->shown());
    EXPECT_NE(g.world(), Physics::State::Running);
    std::set<std::string> overlay = back;
    overlay.insert("try_again.png");
    EXPECT_EQ(answering(g), overlay);
    for (int i = 0; i < 30; ++i) {
        g.step();
        sounds.look(g);
    }
    EXPECT_EQ(g.obstacle(1)->x, obstacleX);
    EXPECT_EQ(g.game.images().front()->x, pieceX);
    EXPECT_EQ(sounds.started, 1);
    EXPECT_TRUE(g.inLevel());

    // The sign leads to the case menu, writing nothing.
    g.game.tapOn("try_again.png");
    EXPECT_EQ(g.game.scene(), c.level.menu());
    EXPECT_TRUE(g.saveUntouched());
}

INSTANTIATE_TEST_SUITE_P(
    EachLevel, ScrollingCrash,
    ::testing::Values(CrashCase{kCar, 1, 6, Physics::State::Running, false, false},
                      CrashCase{kBoat, 0, 15, Physics::State::Running, true, true},
                      CrashCase{kTrain, 0, 6, Physics::State::Stopped, false, true}),
    [](const auto& info) { return info.param.level.scene; });

}  // namespace

namespace {

TEST(ScrollingLevels, BackButtonLeavesForTheCaseMenuWritingNothing) {
    for (const Level& level : {kCar, kBoat, kTrain}) {
        SCOPED_TRACE(level.scene);
        ScrollGame g(level);
        g.frames(30);
        g.game.tapOn("back_btn.png");
        EXPECT_EQ(g.game.scene(), level.menu());
        EXPECT_TRUE(g.saveUntouched());
    }
    // The boat's way back stays open after its crash.
    ScrollGame g(kBoat);
    g.game.tap(kSeaTapX, g.centreOf(g.obstacle(1)).y);
    while (!g.crashed() && g.steps() < 400) g.step();
    ASSERT_TRUE(g.crashed());
    g.step();
    ASSERT_TRUE(g.game.find("back_btn.png")->hasTapHandler());
    g.game.tapOn("back_btn.png");
    EXPECT_EQ(g.game.scene(), kBoat.menu());
    EXPECT_TRUE(g.saveUntouched());
}

// Two boxes laid on one place meet the car in the same step: two reports of one crash.
TEST(ScrollingLevels, ASecondReportOfTheSameCrashIsIgnored) {
    static const levels::ScrollingMember course = [] {
        levels::ScrollingMember m = levels::kScrollingLevels[0];
        m.courseLeft[1] = m.courseLeft[0];
        return m;
    }();
    ScrollGame g(kCar, true, &course);
    CrashSounds sounds;
    while (!g.crashed() && g.steps() < 400) {
        g.step();
        sounds.look(g);
    }
    ASSERT_TRUE(g.crashed());
    ASSERT_TRUE(touching(g.box(g.vehicle()), g.box(g.obstacle(2))));
    const int crash = g.steps();
    while (!g.game.shown("try_again.png") && g.steps() < crash + 30) {
        g.step();
        sounds.look(g);
    }
    EXPECT_EQ(g.steps(), crash + 6) << "the overlay's 200 ms started again";
    g.frames(20);
    EXPECT_EQ(g.gameOvers(), 1);
    EXPECT_EQ(sounds.started, 1);
}

}  // namespace
