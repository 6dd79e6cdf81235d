// The rules of the three controls, played through taps: the car's jump and its window of good
// moments before each box, the boat's clamped moves, the train's defuse and the overlaps that
// never end a run; and the scenery, seamless after ten thousand steps.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>

#include "scroll_support.h"

namespace {

using scroll_support::imageOf;
using scroll_support::kBoat;
using scroll_support::kCar;
using scroll_support::kObstacles;
using scroll_support::kTrain;
using scroll_support::Level;
using scroll_support::ScrollGame;

double carFrontGap(ScrollGame& g, int box) {
    const engine::Box car = g.box(g.vehicle());
    return g.box(g.obstacle(box)).x - (car.x + car.w);
}

bool passed(ScrollGame& g, int box) {
    const engine::Box b = g.box(g.obstacle(box));
    return b.x + b.w < g.box(g.vehicle()).x;
}

// Steps until `done`, a crash or the end of the level; false on a crash.
template <typename Done>
bool runUntil(ScrollGame& g, Done done) {
    while (g.inLevel() && !g.crashed() && g.steps() <= 3000) {
        if (done()) return true;
        g.step();
    }
    return false;
}

// --- The car ---

// A level that never ends: its obstacles far beyond the screen, its win distance out of reach.
levels::ScrollingMember endless(int row) {
    levels::ScrollingMember m = levels::kScrollingLevels[row];
    m.courseLeft.fill(1e9);
    m.winDistance = INT_MAX;
    return m;
}

// The car's centre height on every step from the first tap until its jump has ended.
std::vector<double> jumpPath(bool tapInTheAir) {
    static const levels::ScrollingMember road = endless(0);
    ScrollGame g(kCar, true, &road);
    g.frames(30);  // resting on the road
    g.tapOn(g.vehicle());
    if (tapInTheAir) g.tapOn(g.vehicle());  // the same frame
    std::vector<double> path;
    for (int i = 0; i < 150; ++i) {
        g.step();
        path.push_back(g.centreOf(g.vehicle()).y);
        if (g.vehicle()->hasTapHandler()) break;  // the jump has ended
        if (tapInTheAir) g.tapOn(g.vehicle());
    }
    return path;
}

TEST(CarJump, TapsInTheAirDoNothingAndTheNextJumpWaitsForTheCarAt450) {
    const std::vector<double> once = jumpPath(false);
    EXPECT_EQ(jumpPath(true), once) << "a tap in the air changed the jump";
    // Gravity pulls against the rise, so the top lies a little under the turning line at 300.
    EXPECT_LT(*std::min_element(once.begin(), once.end()), 320);
    EXPECT_GT(once.size(), 30u);

    static const levels::ScrollingMember road = endless(0);
    ScrollGame g(kCar, true, &road);
    g.frames(30);
    g.tapOn(g.vehicle());
    EXPECT_FALSE(g.vehicle()->hasTapHandler()) << "a second tap in the same frame would count";
    double y = 0;
    do {
        g.step();
        y = g.centreOf(g.vehicle()).y;
        if (y < 450) {
            EXPECT_FALSE(g.vehicle()->hasTapHandler()) << "ready again at " << y;
        }
    } while (g.centreOf(g.vehicle()).y < 449 && g.steps() < 200);
    // Falling 3 a step (and a little more from gravity) it takes taps once it has reached 450.
    while (!g.vehicle()->hasTapHandler() && g.steps() < 200) g.step();
    EXPECT_GE(g.centreOf(g.vehicle()).y, 450 - 1);
    EXPECT_LT(g.centreOf(g.vehicle()).y, 480);
}

// For each tap moment in frames (0: the first frame the box is 900 points ahead), whether a jump
// tapped then clears boxes `first` to `last`, the ones before cleared from the middle of theirs.
std::vector<bool> jumpWindow(int first, int last) {
    std::vector<bool> clears;
    for (int at = 0;; ++at) {
        ScrollGame g(kCar);
        for (int k = 1; k < first; ++k) {
            if (!runUntil(g, [&] { return carFrontGap(g, k) <= 330; })) return {};
            g.tapOn(g.vehicle());
            if (!runUntil(g, [&] { return passed(g, k); })) return {};
        }
        if (!runUntil(g, [&] { return carFrontGap(g, first) <= 900; })) return {};
        g.frames(at);
        // Met untouched before this moment: every later one is too late as well.
        if (g.crashed()) break;
        g.tapOn(g.vehicle());
        clears.push_back(runUntil(g, [&] { return passed(g, last); }));
    }
    return clears;
}

TEST(CarJump, EachBoxHasOneWindowOfGoodMomentsOver400MsWithCrashesOnEitherSide) {
    struct Case {
        int first, last;
    };
    for (const Case& c : {Case{1, 1}, Case{4, 5}}) {
        SCOPED_TRACE(::testing::Message() << "boxes " << c.first << " to " << c.last);
        const std::vector<bool> clears = jumpWindow(c.first, c.last);
        ASSERT_FALSE(clears.empty()) << "the boxes before it were not cleared";
        const auto begin = std::find(clears.begin(), clears.end(), true);
        ASSERT_NE(begin, clears.end()) << "no moment clears it";
        const auto end = std::find(begin, clears.end(), false);
        EXPECT_EQ(std::find(end, clears.end(), true), clears.end()) << "the window has holes";
        const int width = static_cast<int>(end - begin);
        EXPECT_GE(width * 1000 / 30, 400) << width << " frames";
        // 100 ms before the window is too early, and the frame after it too late.
        const int firstGood = static_cast<int>(begin - clears.begin());
        ASSERT_GE(firstGood, 3);
        EXPECT_FALSE(clears[firstGood - 3]);
        ASSERT_NE(end, clears.end());
        EXPECT_FALSE(*end);
        EXPECT_TRUE(clears[firstGood + width / 2]);
    }
}

// --- The boat ---

TEST(BoatSteering, TapsMoveTheBoatIn200MsToTheTappedHeightClampedTo150And461) {
    struct Case {
        double tapY, boatY;
    };
    for (const Case& c : {Case{20, 150}, Case{149, 150}, Case{150, 150}, Case{300, 300},
                          Case{461, 461}, Case{462, 461}, Case{630, 461}}) {
        SCOPED_TRACE(c.tapY);
        ScrollGame g(kBoat);
        g.frames(6);
        EXPECT_EQ(g.centreOf(g.vehicle()).x, 150);
        EXPECT_EQ(g.centreOf(g.vehicle()).y, 251) << "the entry move lasts 200 ms";
        g.game.tap(400, c.tapY);
        g.frames(5);
        EXPECT_NE(g.centreOf(g.vehicle()).y, c.boatY) << "there before 200 ms";
        g.step();
        EXPECT_EQ(g.centreOf(g.vehicle()).y, c.boatY);
        EXPECT_EQ(g.centreOf(g.vehicle()).x, 150);
    }
}

TEST(BoatSteering, ATapInTheFirst200MsKeepsTheXOfThatMomentAndTheNewerMoveGoverns) {
    for (bool second : {false, true}) {
        SCOPED_TRACE(second ? "a second tap while the first move is under way" : "one tap");
        ScrollGame g(kBoat);
        g.frames(3);
        double x = g.centreOf(g.vehicle()).x;
        EXPECT_GT(x, 85) << "the boat has not set out";
        EXPECT_LT(x, 150);
        g.game.tap(400, 420);
        double y = 420;
        g.step();
        if (second) {
            x = g.centreOf(g.vehicle()).x;
            g.game.tap(400, 180);
            y = 180;
        }
        g.frames(10);
        EXPECT_EQ(g.centreOf(g.vehicle()).x, x);
        EXPECT_EQ(g.centreOf(g.vehicle()).y, y);
    }
}

// --- The train ---

// A course of its own: rocket 1 laid over the train, rockets 2 and 3 laid one on the other, rocket
// 4 alone and live, the rest beyond the win.
levels::ScrollingMember overlappingRockets() {
    levels::ScrollingMember m = levels::kScrollingLevels[2];
    m.heights = levels::Heights::Course;
    m.courseLeft.fill(1e6);
    m.courseTop.fill(400);
    m.courseLeft[0] = 100;
    m.courseLeft[1] = m.courseLeft[2] = 3000;
    m.courseLeft[3] = 5000;
    return m;
}

TEST(RocketDefuse, OverlapsBeforeDistance2000NeverEndTheRunAndADefusedRocketPassesTheTrain) {
    static const levels::ScrollingMember course = overlappingRockets();
    ScrollGame g(kTrain, true, &course);
    ASSERT_TRUE(scroll_support::touching(g.box(g.vehicle()), g.box(g.obstacle(1))));
    ASSERT_TRUE(scroll_support::touching(g.box(g.obstacle(2)), g.box(g.obstacle(3))));
    // Rocket 1 leaves the train, the pair comes on screen, all while the reports are ignored.
    ASSERT_TRUE(runUntil(g, [&] { return g.box(g.obstacle(2)).x < 900; }));

    // One tap on the pair defuses both.
    g.tapOn(g.obstacle(2));
    for (int k : {2, 3}) {
        EXPECT_FALSE(g.obstacle(k)->shown()) << k;
        EXPECT_FALSE(g.obstacle(k)->hasTapHandler()) << k;
        EXPECT_EQ(g.game.engine().physics().bodyOf(*g.obstacle(k)).name(), "mis_1") << k;
    }
    // They keep their course and height through the train, and nothing ends the run.
    const double height = g.centreOf(g.obstacle(2)).y;
    ASSERT_TRUE(runUntil(g, [&] { return g.box(g.obstacle(3)).x + 120 < 0; }));
    EXPECT_EQ(g.centreOf(g.obstacle(2)).y, height);
    EXPECT_EQ(g.centreOf(g.obstacle(3)).y, height);

    // Rocket 4, left live, is what ends it.
    EXPECT_FALSE(runUntil(g, [&] { return g.box(g.obstacle(4)).x + 120 < 0; }));
    EXPECT_TRUE(g.crashed());
    EXPECT_TRUE(scroll_support::touching(g.box(g.vehicle()), g.box(g.obstacle(4))));
}

// --- Scenery ---

TEST(Scenery, EveryLayerCoversTheScreenWithoutGapOrOverlapAfterTenThousandSteps) {
    static const std::array<levels::ScrollingMember, 3> courses = {endless(0), endless(1),
                                                                   endless(2)};
    const std::array<Level, 3> levelsOf = {kCar, kBoat, kTrain};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(levelsOf[row].scene);
        ScrollGame g(levelsOf[row], false, &courses[row]);
        // Each moving layer's pieces, by their first picture's name.
        std::map<std::string, std::vector<engine::Image*>> layers;
        for (const auto* list : {&courses[row].behind, &courses[row].inFront})
            for (const levels::SceneryLayer& layer : *list)
                if (layer.second)
                    for (int k = 1; k <= 2; ++k) {
                        layers[layer.first].push_back(imageOf(g.game, layer.first, k));
                        layers[layer.first].push_back(imageOf(g.game, layer.second, k));
                    }
        ASSERT_FALSE(layers.empty());
        int faults = 0;
        for (int step = 1; step <= 10000 && faults < 5; ++step) {
            g.step();
            for (auto& [name, pieces] : layers) {
                std::vector<engine::Image*> byLeft = pieces;
                std::sort(byLeft.begin(), byLeft.end(),
                          [&](auto* a, auto* b) { return g.box(a).x < g.box(b).x; });
                const double left = g.box(byLeft[0]).x;
                bool fine = left <= 0 && left + 4 * 960 >= 960;
                for (int k = 0; k < 4; ++k) {
                    fine &= g.box(byLeft[k]).x == left + 960 * k;
                    // A and B take turns, so each picture's right edge meets its partner's left.
                    fine &= (byLeft[k]->file() == byLeft[(k + 2) % 4]->file()) &&
                            byLeft[k]->file() != byLeft[(k + 1) % 4]->file();
                }
                if (!fine) {
                    ++faults;
                    ADD_FAILURE() << name << " broken on step " << step << " from left " << left;
                }
            }
        }
        EXPECT_TRUE(g.inLevel());
    }
}

}  // namespace
