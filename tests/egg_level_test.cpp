// The egg level played through taps: the eggs as laid, lost on the frame the lowest untapped egg
// touches the ground, won on the tick after the nineteenth tap, the speed growing with the taps,
// a last-moment tap that saves an egg, and nothing but the try-again sign after losing.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/random.h"
#include "feedback_pictures.h"
#include "game_harness.h"

namespace {

using engine::Physics;
using store::Table;
using testing_support::GameHarness;

constexpr int kEggs = 19;
const std::vector<double> kStartY = {-200,  -600,  -900,  -1300, -1500, -1900, -2200,
                                     -2600, -2900, -3100, -3500, -3800, -4100, -4400,
                                     -4700, -5000, -5200, -5500, -5700};
constexpr double kGroundTop = 510;
const char* const kEgg = "game_3_c_egg.png";

// The step the eggs move on a tick, after the count of tapped eggs the tick before it saw.
double stepAfter(int tapped) {
    return tapped >= 16 ? 14 : tapped >= 12 ? 12 : tapped >= 8 ? 10 : tapped >= 4 ? 8 : 6;
}

struct EggGame {
    GameHarness game;

    void enter(bool sound = true) {
        game.setRow(Table::GameMenu, "sound", sound ? 1 : 0);
        game.startAt("game_3_c");
    }
    // Egg k (1 to 19), shown or not.
    engine::Image* egg(int k) const {
        int seen = 0;
        for (engine::Image* i : game.images())
            if (i->file() == kEgg && ++seen == k) return i;
        return nullptr;
    }
    double top(int k) const { return egg(k)->bounds().y; }
    double bottom(int k) const { return top(k) + egg(k)->bounds().h; }
    void tapEgg(int k) {
        const engine::Point c = egg(k)->bounds().centre();
        game.tap(c.x, c.y);
    }
    int gameOvers() const {
        return static_cast<int>(
            std::count(game.console().begin(), game.console().end(), "game over"));
    }
    bool lost() const { return gameOvers() > 0; }
    void frame() { game.engine().step(); }
    // Frames until the level is lost once more (or `limit` frames); how many it took.
    int framesUntilLost(int limit = 2000) {
        const int before = gameOvers();
        int n = 0;
        while (gameOvers() == before && n < limit) {
            frame();
            ++n;
        }
        return n;
    }
    Physics::State world() { return game.engine().physics().state(); }
    // Every row of the save file, as "table name=flag".
    std::vector<std::string> savedRows() {
        std::vector<std::string> out;
        for (Table t : {Table::GameMenu, Table::GameOne})
            for (const auto& r : game.save().read(t))
                out.push_back(std::string(store::tableName(t)) + " " + r.name + "=" +
                              std::to_string(r.value));
        return out;
    }
    engine::Image* image(const std::string& file) const {
        for (engine::Image* i : game.images())
            if (i->file() == file) return i;
        return nullptr;
    }
};

// Each test plays its own game.
struct EggLevel : EggGame, ::testing::Test {};

TEST_F(EggLevel, EntryLaysTheEggsAboveTheScreenUnderTheFrameAtSeededPlaces) {
    enter();
    EXPECT_EQ(game.console().back(), "game_3_c");
    std::vector<std::string> order;
    for (engine::Image* i : game.images()) order.push_back(i->file());
    order = withoutFeedback(order);
    std::vector<std::string> expected = {"game_3_c_bg.png"};
    expected.insert(expected.end(), kEggs, kEgg);
    expected.insert(expected.end(),
                    {"game_bg.png", "game_menubtn.png", "game_3_c_conv.png", "try_again.png"});
    EXPECT_EQ(order, expected);
    EXPECT_EQ(withoutFeedback(game.shownImages()),
              std::vector<std::string>(expected.begin(), expected.end() - 2));

    // The clock's second seeds the draws; three are thrown away, then one per egg.
    engine::Random random;
    random.seed(game.engine().device().wallClockSeconds());
    for (int i = 0; i < 3; ++i) random.between(0, 1);
    for (int k = 1; k <= kEggs; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(top(k), kStartY[k - 1]);
        EXPECT_EQ(egg(k)->bounds().centre().x, random.between(100, 800));
        EXPECT_TRUE(egg(k)->hasTapHandler());
        const engine::Body body = game.engine().physics().bodyOf(*egg(k));
        EXPECT_EQ(body.name(), "egg");
        EXPECT_EQ(body.type(), engine::BodyType::Dynamic);
    }
    EXPECT_EQ(world(), Physics::State::Running);
    EXPECT_TRUE(game.find("game_menubtn.png")->hasTapHandler());
    EXPECT_EQ(game.find("game_menubtn.png")->x, 436);
    EXPECT_EQ(game.playing(1), "case_3.mp3");
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(game.mixer().volume(c), 0.75) << c;
}

TEST(EggLevelLost, WithNoTapsItIsLostTheFrameEggOneTouchesTheGroundAndAllStops) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        EggGame g;
        auto& game = g.game;
        auto lost = [&g] { return g.lost(); };
        auto bottom = [&g](int k) { return g.bottom(k); };
        auto top = [&g](int k) { return g.top(k); };
        auto egg = [&g](int k) { return g.egg(k); };
        g.enter(sound);
        while (!lost()) {
            ASSERT_LT(bottom(1), kGroundTop) << "lost only once egg 1 reaches the ground";
            g.frame();
        }
        EXPECT_GE(bottom(1), kGroundTop);
        EXPECT_LT(bottom(1) - stepAfter(0), kGroundTop) << "lost on the first frame it touches";
        for (int k = 2; k <= kEggs; ++k) EXPECT_LT(bottom(k), top(1)) << "egg " << k;
        EXPECT_EQ(std::count(game.console().begin(), game.console().end(), "game over"), 1);

        // The try-again overlay on top, and only its sign takes taps.
        const auto all = game.images();
        ASSERT_GE(all.size(), 2u);
        EXPECT_EQ(all[all.size() - 2]->file(), "game_3_c_conv.png");
        EXPECT_EQ(all.back()->file(), "try_again.png");
        EXPECT_TRUE(all.back()->shown());
        EXPECT_TRUE(all.back()->hasTapHandler());
        EXPECT_FALSE(all[all.size() - 2]->hasTapHandler());
        for (int k = 1; k <= kEggs; ++k) EXPECT_FALSE(egg(k)->hasTapHandler()) << k;
        EXPECT_FALSE(g.image("game_menubtn.png")->hasTapHandler());
        EXPECT_EQ(g.world(), Physics::State::Paused);
        if (sound) {
            EXPECT_EQ(game.mixer().state(1), engine::ChannelState::Paused);
            bool heard = false;
            for (int c = 2; c <= engine::Mixer::kChannels; ++c)
                heard |= game.playing(c) == "game_over_life.mp3";
            EXPECT_TRUE(heard);
        } else {
            for (int c = 1; c <= engine::Mixer::kChannels; ++c) EXPECT_EQ(game.playing(c), "");
        }

        // Nothing moves any more.
        const double at = top(1);
        game.wait(1000);
        EXPECT_EQ(top(1), at);
        EXPECT_EQ(game.scene(), "game_3_c");
    }
}

TEST_F(EggLevel, AfterLosingOnlyTheTryAgainSignAnswersAndItLeadsToTheCaseMenu) {
    enter();
    framesUntilLost();
    ASSERT_TRUE(lost());
    // The sign covers the screen; the eggs still above it take no taps either.
    const engine::Box sign = image("try_again.png")->bounds();
    int tried = 0;
    for (int k = 1; k <= kEggs; ++k) {
        const engine::Point c = egg(k)->bounds().centre();
        if (sign.contains(c.x, c.y)) continue;
        tapEgg(k);
        EXPECT_TRUE(egg(k)->shown()) << k;
        ++tried;
    }
    EXPECT_GT(tried, 0);
    EXPECT_EQ(game.scene(), "game_3_c");
    ASSERT_TRUE(game.tapOn("game_menubtn.png"));  // under the sign: the sign takes it
    EXPECT_EQ(game.scene(), "game_3_menu");
    EXPECT_EQ(world(), Physics::State::Stopped);
}

TEST_F(EggLevel, EveryEggTappedInARandomOrderWinsOnTheTickAfterTheLastTap) {
    enter();
    game.standIn("game_3_c_end");
    const auto rowsBefore = savedRows();
    // Each egg is tapped once its centre has come down to a height of its own, so an egg high on
    // the screen is often tapped before the one below it.
    // (Low enough that a frame's fall after it still leaves the egg above the ground.)
    std::mt19937 pick(13);
    std::vector<double> tapAt(kEggs + 1);
    for (int k = 1; k <= kEggs; ++k) tapAt[k] = 40 + static_cast<double>(pick() % 381);
    std::vector<int> order;
    while (order.size() < kEggs) {
        ASSERT_FALSE(lost());
        ASSERT_EQ(game.scene(), "game_3_c");
        for (int k = 1; k <= kEggs; ++k) {
            if (!egg(k)->shown() || egg(k)->bounds().centre().y < tapAt[k]) continue;
            tapEgg(k);
            EXPECT_FALSE(egg(k)->shown());
            EXPECT_EQ(game.engine().physics().bodyOf(*egg(k)).name(), "egg_1");
            order.push_back(k);
        }
        if (order.size() < kEggs) frame();
    }
    EXPECT_FALSE(std::is_sorted(order.begin(), order.end())) << ::testing::PrintToString(order);
    EXPECT_EQ(game.scene(), "game_3_c") << "won on the tick after the last tap, not within it";
    frame();
    EXPECT_EQ(game.scene(), "game_3_c_end");
    EXPECT_FALSE(lost());
    EXPECT_EQ(world(), Physics::State::Stopped);
    EXPECT_EQ(savedRows(), rowsBefore) << "winning writes no save row";
}

TEST_F(EggLevel, StepGrowsWithTheTapsFromSixToFourteen) {
    enter();
    game.standIn("game_3_c_end");
    // Lowest egg first, as soon as its centre is on the screen; egg 19 is watched throughout.
    int tapped = 0;
    std::vector<double> seenSteps;
    while (game.scene() == "game_3_c") {
        ASSERT_FALSE(lost());
        const int before = tapped;
        if (tapped < kEggs && egg(tapped + 1)->bounds().centre().y >= 60) tapEgg(++tapped);
        const double y = top(kEggs);
        frame();
        if (game.scene() != "game_3_c") break;
        const double moved = top(kEggs) - y;
        EXPECT_EQ(moved, stepAfter(before)) << "after " << before << " taps";
        if (seenSteps.empty() || seenSteps.back() != moved) seenSteps.push_back(moved);
    }
    EXPECT_EQ(tapped, kEggs);
    EXPECT_EQ(seenSteps, (std::vector<double>{6, 8, 10, 12, 14}));
}

TEST_F(EggLevel, EggTappedJustBeforeTheGroundLosesNothingAndGoesOnBeneathIt) {
    enter();
    while (bottom(1) + stepAfter(0) < kGroundTop) frame();
    tapEgg(1);  // the next tick would take it onto the ground
    ASSERT_FALSE(egg(1)->shown());
    // Egg 2, untapped, is the next to reach the ground, and that loses.
    while (!lost()) {
        ASSERT_LT(bottom(2), kGroundTop);
        frame();
    }
    EXPECT_GE(bottom(2), kGroundTop);
    EXPECT_EQ(top(1) - top(2), kStartY[0] - kStartY[1]) << "egg 1 kept moving, through the ground";
}

// Eggs never meet in play, since they all fall by the same step; here egg 2 is put onto egg 1,
// high above the ground, to show whose meeting loses.
TEST(EggLevelContacts, AnUntappedEggMeetingAnyEggLosesTwoTappedOnesDoNot) {
    struct Case {
        bool lowerTapped, upperTapped, loses;
    };
    for (const Case& c : {Case{false, false, true}, Case{true, false, true},
                          Case{false, true, true}, Case{true, true, false}}) {
        SCOPED_TRACE(::testing::Message()
                     << "egg 1 tapped " << c.lowerTapped << ", egg 2 tapped " << c.upperTapped);
        EggGame g;
        g.enter();
        if (c.lowerTapped) g.tapEgg(1);  // off the top of the screen, where nothing covers it
        if (c.upperTapped) g.tapEgg(2);
        g.egg(2)->x = g.egg(1)->x + 10;
        g.egg(2)->y = g.egg(1)->y - 30;
        g.frame();
        EXPECT_EQ(g.lost(), c.loses);
        EXPECT_EQ(g.world(), c.loses ? Physics::State::Paused : Physics::State::Running);
    }
}

TEST_F(EggLevel, EveryEntryStartsAfreshAfterATryAgain) {
    game.standIn("game_3_menu");
    enter();
    const int first = framesUntilLost();
    ASSERT_TRUE(game.tapOn("try_again.png"));
    EXPECT_EQ(world(), Physics::State::Stopped);
    game.enterByTap("game_3_c");
    EXPECT_EQ(world(), Physics::State::Running);
    for (int k = 1; k <= kEggs; ++k) {
        EXPECT_EQ(top(k), kStartY[k - 1]);
        EXPECT_TRUE(egg(k)->shown());
    }
    EXPECT_EQ(framesUntilLost(), first);
}

TEST_F(EggLevel, MenuButtonLeavesAtOnceAndTakesTheWorldAlong) {
    enter();
    game.wait(1000);
    ASSERT_TRUE(game.tapOn("game_menubtn.png"));
    EXPECT_EQ(game.scene(), "game_3_menu");
    EXPECT_EQ(world(), Physics::State::Stopped);
}

// Everything but one: each egg in turn is the one never tapped, every other one tapped as soon
// as it is in view. The level never wins, and is lost on the frame that egg meets the ground.
TEST(EggLevelEveryEggButOne, TheLevelNeverWinsAndIsLostWhenTheUntappedOneLands) {
    for (int left = 1; left <= kEggs; ++left) {
        SCOPED_TRACE("egg " + std::to_string(left) + " never tapped");
        EggGame g;
        g.enter();
        g.game.standIn("game_3_c_end");
        std::vector<bool> tapped(kEggs + 1, false);
        while (!g.lost()) {
            ASSERT_EQ(g.game.scene(), "game_3_c");
            for (int k = 1; k <= kEggs; ++k) {
                if (k == left || tapped[k] || g.egg(k)->bounds().centre().y < 60) continue;
                g.tapEgg(k);
                tapped[k] = true;
            }
            ASSERT_LT(g.bottom(left), kGroundTop) << "it met the ground a frame ago";
            g.frame();
        }
        EXPECT_GE(g.bottom(left), kGroundTop);
        EXPECT_EQ(g.game.scene(), "game_3_c");
    }
}

}  // namespace
