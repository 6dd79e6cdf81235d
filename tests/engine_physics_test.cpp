// The physics world on small worlds: bodies that follow their images both ways, contact reports
// handed over after the step with the other body's name as it is then, pause and stop dropping
// what is pending, a screen that leaves mid-contact leaving nothing, and the same moves giving the
// same reports.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/physics.h"
#include "game_harness.h"
#include "scenario_support.h"

namespace {

using engine::Body;
using engine::BodyDef;
using engine::BodyType;
using engine::ContactReport;
using engine::Physics;
using Phase = ContactReport::Phase;

constexpr engine::Owner kOwner = 7;

std::shared_ptr<engine::Image> picture(double x, double y, double w, double h) {
    auto img = std::make_shared<engine::Image>("", static_cast<int>(w), static_cast<int>(h), 0);
    img->x = x;
    img->y = y;
    return img;
}

BodyDef def(BodyType type, const std::string& name, bool placed = false) {
    BodyDef d;
    d.type = type;
    d.name = name;
    d.density = 1;
    d.placedByGame = placed;
    return d;
}

// One report as a handler saw it: the frame, whose handler, the other body's name, begin or end.
struct Seen {
    int frame;
    std::string self;
    std::string other;
    Phase phase;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "{" << s.frame << " " << s.self << " <- " << s.other << " "
               << (s.phase == Phase::Begin ? "begin" : "end") << "}";
}

// A world of its own, stepped frame by frame, with every report written down.
struct SmallWorld {
    Physics physics;
    int frame = 0;
    std::vector<Seen> seen;

    SmallWorld() { physics.start(); }

    Body add(const std::shared_ptr<engine::Image>& img, const BodyDef& d) {
        Body b = physics.add(img, d, kOwner);
        listen(b, d.name);
        return b;
    }
    Body add(const engine::Box& shape, const BodyDef& d) {
        Body b = physics.add(shape, d, kOwner);
        listen(b, d.name);
        return b;
    }
    // `label` stays what the body was made as, so a renamed body's own reports stay readable.
    void listen(Body b, const std::string& label) {
        b.onContact([this, label](const ContactReport& r) {
            seen.push_back({frame, label, r.otherName, r.phase});
        });
    }
    void steps(int n, const std::function<void()>& beforeEach = nullptr) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            if (beforeEach) beforeEach();
            physics.step();
        }
    }
};

const engine::Box kGround{0, 510, 1024, 605};

TEST(Physics, BodyAtRestOnTheGroundReportsOneBeginOnEachBody) {
    SmallWorld w;
    auto box = picture(100, 400, 50, 50);
    w.add(box, def(BodyType::Dynamic, "box"));
    w.add(kGround, def(BodyType::Static, "ground"));
    w.steps(150);  // five seconds: it falls, lands and lies still

    ASSERT_EQ(w.seen.size(), 2u) << ::testing::PrintToString(w.seen);
    EXPECT_EQ(w.seen[0].frame, w.seen[1].frame);
    std::vector<std::tuple<std::string, std::string, Phase>> who;
    for (const Seen& s : w.seen) who.emplace_back(s.self, s.other, s.phase);
    EXPECT_NE(std::find(who.begin(), who.end(), std::tuple{"box", "ground", Phase::Begin}),
              who.end());
    EXPECT_NE(std::find(who.begin(), who.end(), std::tuple{"ground", "box", Phase::Begin}),
              who.end());
    // The image came down with its body and lies on the ground's top edge.
    EXPECT_NEAR(box->y + 50, 510, 1.0);
    EXPECT_NEAR(box->x, 100, 0.5);
}

// Box2D 2.4 gives a dynamic body of density 0 no mass, so gravity would leave it hanging; it
// must fall, land and be pushed like one of any weight, turning or not.
TEST(Physics, DynamicBodyOfDensityZeroFallsAndLandsLikeAWeightedOne) {
    for (bool fixedRotation : {false, true}) {
        SCOPED_TRACE(fixedRotation ? "fixed rotation" : "free rotation");
        SmallWorld light, heavy;
        auto a = picture(100, 300, 80, 40);
        auto b = picture(100, 300, 80, 40);
        BodyDef weightless = def(BodyType::Dynamic, "box");
        weightless.density = 0;
        weightless.fixedRotation = fixedRotation;
        BodyDef weighted = weightless;
        weighted.density = 1;
        light.add(a, weightless);
        heavy.add(b, weighted);
        light.add(kGround, def(BodyType::Static, "ground"));
        heavy.add(kGround, def(BodyType::Static, "ground"));
        light.steps(10);
        heavy.steps(10);
        EXPECT_GT(a->y, 300 + 5) << "it hangs where it was made";
        EXPECT_NEAR(a->y, b->y, 0.01) << "gravity pulls every mass alike";
        light.steps(140);
        EXPECT_NEAR(a->y + 40, 510, 1.0);
        EXPECT_NEAR(a->rotation, 0, 0.1);
    }
}

// Where the image lies in its group and where its anchor is must not change where it lands.
TEST(Physics, ImageOfAFallingBodyLandsOnTheGroundWhateverItsAnchorAndGroup) {
    struct Case {
        engine::Anchor anchor;
        double groupX, groupY;
    };
    for (const Case& c :
         {Case{engine::Anchor::TopLeft, 0, 0}, Case{engine::Anchor::Centre, 0, 0},
          Case{engine::Anchor::Centre, 40, -30}, Case{engine::Anchor::TopLeft, -25, 60}}) {
        SCOPED_TRACE(::testing::Message() << "anchor " << static_cast<int>(c.anchor) << " group ("
                                          << c.groupX << ", " << c.groupY << ")");
        SmallWorld w;
        auto group = std::make_shared<engine::Group>(0);
        group->x = c.groupX;
        group->y = c.groupY;
        auto box = picture(200, 100, 60, 40);
        box->anchor = c.anchor;
        group->insert(box);
        const double left = box->bounds().x;
        w.add(box, def(BodyType::Dynamic, "box"));
        w.add(kGround, def(BodyType::Static, "ground"));
        w.steps(150);
        const engine::Box b = box->bounds();
        EXPECT_NEAR(b.y + b.h, 510, 1.0);
        EXPECT_NEAR(b.x, left, 0.5);  // the landing's solver nudges it a little, no more
        EXPECT_NEAR(box->rotation, 0, 0.1);
    }
}

TEST(Physics, GravityPointsDownUntilItIsSetToZero) {
    struct Case {
        bool zeroGravity;
        bool placed;
        bool falls;
    };
    for (const Case& c :
         {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(::testing::Message()
                     << "zero gravity " << c.zeroGravity << ", placed " << c.placed);
        SmallWorld w;
        if (c.zeroGravity) w.physics.setGravity(0, 0);
        auto box = picture(100, 100, 50, 50);
        w.add(box, def(BodyType::Dynamic, "box", c.placed));
        w.steps(30);
        if (c.falls) {
            // A second's fall at 9.8 m/s² is 4.9 m, 147 points.
            EXPECT_NEAR(box->y, 100 + 147, 5);
        } else {
            EXPECT_EQ(box->y, 100);  // exactly: a body nothing moved leaves its image alone
        }
    }
}

// A body the game moves through another, frame by frame: one begin when the edges meet, one end
// when they part, and the bodies the game places stay exactly where it puts them.
TEST(Physics, BodyMovedByItsImageThroughAnotherReportsBeginThenEnd) {
    struct Case {
        const char* what;
        BodyDef mover;
        BodyDef other;
    };
    const std::vector<Case> cases = {
        {"placed dynamic through a static", def(BodyType::Dynamic, "mover", true),
         def(BodyType::Static, "other")},
        {"static through a placed dynamic", def(BodyType::Static, "mover"),
         def(BodyType::Dynamic, "other", true)},
        {"placed dynamic through a placed dynamic", def(BodyType::Dynamic, "mover", true),
         def(BodyType::Dynamic, "other", true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallWorld w;
        w.physics.setGravity(0, 0);
        // The mover's bottom edge starts 60 points above the other's top and comes down 6 a
        // frame: the edges meet after 10 frames; after 25 its top edge lies on the block's
        // bottom edge, still touching, and after 26 it has left.
        auto mover = picture(100, 100, 50, 50);
        auto block = picture(110, 210, 30, 40);
        w.add(mover, c.mover);
        w.add(block, c.other);
        w.steps(40, [&] { mover->y += 6; });

        const std::vector<Seen> expected = {{10, "mover", "other", Phase::Begin},
                                            {10, "other", "mover", Phase::Begin},
                                            {26, "mover", "other", Phase::End},
                                            {26, "other", "mover", Phase::End}};
        auto sorted = w.seen;
        std::sort(sorted.begin(), sorted.end(), [](const Seen& a, const Seen& b) {
            return std::tie(a.frame, a.self) < std::tie(b.frame, b.self);
        });
        EXPECT_EQ(sorted, expected);
        EXPECT_EQ(mover->y, 100 + 40 * 6);
        EXPECT_EQ(mover->x, 100);
        EXPECT_EQ(block->y, 210);
        EXPECT_EQ(block->x, 110);
    }
}

// Box2D lets a body at rest fall asleep, and a sleeping body misses a static body moved into it.
TEST(Physics, BodyLongAtRestStillMeetsAStaticBodyTheGameMovesIntoIt) {
    SmallWorld w;
    auto car = picture(200, 400, 80, 40);
    w.add(car, def(BodyType::Dynamic, "car"));
    w.add(kGround, def(BodyType::Static, "ground"));
    auto box = picture(600, 470, 40, 40);
    w.add(box, def(BodyType::Static, "box"));
    w.steps(300);  // ten seconds at rest
    w.seen.clear();
    w.steps(30, [&] { box->x -= 21; });
    bool carMetBox = false;
    for (const Seen& s : w.seen) carMetBox |= s.self == "car" && s.other == "box";
    EXPECT_TRUE(carMetBox) << ::testing::PrintToString(w.seen);
}

TEST(Physics, FixedRotationKeepsContactsFromTurningABody) {
    for (bool fixed : {false, true}) {
        SCOPED_TRACE(fixed ? "fixed rotation" : "free to turn");
        SmallWorld w;
        auto box = picture(300, 300, 80, 40);
        box->anchor = engine::Anchor::Centre;
        box->rotation = 30;
        BodyDef d = def(BodyType::Dynamic, "box");
        d.fixedRotation = fixed;
        w.add(box, d);
        w.add(kGround, def(BodyType::Static, "ground"));
        w.steps(150);
        if (fixed) {
            EXPECT_NEAR(box->rotation, 30, 1e-3);
        } else {
            // It tips onto one of its sides.
            const double r = std::fmod(std::fabs(box->rotation), 90.0);
            EXPECT_TRUE(r < 1 || r > 89) << box->rotation;
        }
    }
}

TEST(Physics, RenamingABodyInAHandlerChangesWhatTheNextReportCarries) {
    SmallWorld w;
    w.physics.setGravity(0, 0);
    auto egg = picture(100, 400, 50, 50);
    Body eggBody = w.physics.add(egg, def(BodyType::Dynamic, "egg", true), kOwner);
    Body ground = w.physics.add(kGround, def(BodyType::Static, ""), kOwner);
    std::vector<std::string> names;  // every report's other name, in the order handed over
    auto handler = [&](const ContactReport& r) {
        names.push_back(r.otherName);
        eggBody.setName("egg_1");  // the first report renames; the rest see the new name
    };
    eggBody.onContact(handler);
    ground.onContact(handler);
    // In at frame 10, out again on the way up, and in once more.
    w.steps(20, [&] { egg->y += 6; });
    w.steps(30, [&] { egg->y -= 6; });
    w.steps(30, [&] { egg->y += 6; });

    ASSERT_EQ(names.size(), 6u);  // begin, end, begin again, each on both bodies
    EXPECT_EQ(eggBody.name(), "egg_1");
    // The egg's own handler hears the ground's empty name; the ground hears the egg renamed at
    // once, unless it was handed the very first report.
    int asEgg = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) continue;
        EXPECT_TRUE(names[i] == "egg_1" || i == 0) << i << ": " << names[i];
        asEgg += names[i] == "egg";
    }
    EXPECT_LE(asEgg, 1);
}

TEST(Physics, PausingOrStoppingInAHandlerDropsThePendingReportsAndAllLaterOnes) {
    for (bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stop" : "pause");
        SmallWorld w;
        w.physics.setGravity(0, 0);
        // Three eggs meet the ground on the same frame.
        std::vector<std::shared_ptr<engine::Image>> eggs;
        std::vector<Body> bodies;
        int handed = 0;
        for (int i = 0; i < 3; ++i) {
            eggs.push_back(picture(100 + 100 * i, 400, 50, 50));
            bodies.push_back(w.physics.add(eggs.back(), def(BodyType::Dynamic, "egg", true), 1));
        }
        Body ground = w.physics.add(kGround, def(BodyType::Static, "ground"), kOwner);
        auto handler = [&](const ContactReport&) {
            ++handed;
            if (stop)
                w.physics.stop();
            else
                w.physics.pause();
        };
        for (Body& b : bodies) b.onContact(handler);
        ground.onContact(handler);
        w.steps(60, [&] {
            for (auto& e : eggs) e->y += 6;
        });
        EXPECT_EQ(handed, 1);
        EXPECT_EQ(w.physics.state(), stop ? Physics::State::Stopped : Physics::State::Paused);
        EXPECT_EQ(ground.alive(), !stop);
        if (stop) {
            // Stale handles are harmless.
            ground.setName("x");
            ground.remove();
            EXPECT_EQ(ground.name(), "");
        }
    }
}

TEST(Physics, RemovedBodyEndsItsContactsWithoutReports) {
    SmallWorld w;
    w.physics.setGravity(0, 0);
    auto egg = picture(100, 480, 50, 50);  // already in the ground
    Body eggBody = w.add(egg, def(BodyType::Dynamic, "egg", true));
    w.add(kGround, def(BodyType::Static, "ground"));
    w.steps(2);
    ASSERT_EQ(w.seen.size(), 2u);
    eggBody.remove();
    EXPECT_FALSE(eggBody.alive());
    EXPECT_FALSE(w.physics.bodyOf(*egg).alive());
    w.steps(5);
    EXPECT_EQ(w.seen.size(), 2u) << ::testing::PrintToString(w.seen);
}

TEST(Physics, BodyGoesWithItsImage) {
    SmallWorld w;
    w.physics.setGravity(0, 0);
    auto egg = picture(100, 480, 50, 50);
    Body eggBody = w.add(egg, def(BodyType::Dynamic, "egg", true));
    w.add(kGround, def(BodyType::Static, "ground"));
    egg.reset();
    w.steps(3);
    EXPECT_FALSE(eggBody.alive());
    EXPECT_TRUE(w.seen.empty()) << ::testing::PrintToString(w.seen);
}

TEST(Physics, NoBodyWithoutARunningWorld) {
    Physics physics;
    ::testing::internal::CaptureStderr();
    Body b = physics.add(picture(0, 0, 10, 10), def(BodyType::Dynamic, "lost"), kOwner);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(b.alive());
    EXPECT_NE(err.find("no physics world is running"), std::string::npos) << err;
    EXPECT_EQ(physics.state(), Physics::State::None);
    physics.stop();
    EXPECT_EQ(physics.state(), Physics::State::None);  // never started: still none
}

// The same script of moves, run twice in two worlds, gives the same reports on the same frames.
TEST(Physics, SameMovesGiveTheSameReportsOnTheSameFrames) {
    auto run = [] {
        SmallWorld w;
        std::vector<std::shared_ptr<engine::Image>> boxes;
        for (int i = 0; i < 5; ++i) {
            boxes.push_back(picture(100 + 37 * i, 200 - 45 * i, 40 + 5 * i, 30));
            w.add(boxes.back(), def(BodyType::Dynamic, "box" + std::to_string(i)));
        }
        w.add(kGround, def(BodyType::Static, "ground"));
        auto sweeper = picture(900, 440, 40, 60);
        w.add(sweeper, def(BodyType::Static, "sweeper"));
        w.steps(200, [&] {
            if (w.frame % 3 == 0) sweeper->x -= 9;
        });
        return w.seen;
    };
    const auto first = run();
    EXPECT_GT(first.size(), 10u);
    EXPECT_EQ(run(), first);
}

// --- In the engine's frame, on a screen ---

// A screen with two bodies already touching, whose handlers write down what they hear.
class Touching : public engine::Scene {
  public:
    Touching(engine::Engine& e, std::vector<std::string>& heard, bool tidy)
        : engine::Scene(e), heard_(heard), tidy_(tidy) {
        auto egg = image("life_yes.png", 100, 520);  // inside the ground from the start
        egg_ = body(egg, def(BodyType::Dynamic, "egg", true));
        ground_ = body(kGround, def(BodyType::Static, "ground"));
        egg_.onContact([this](const ContactReport& r) { heard_.push_back("egg<-" + r.otherName); });
        ground_.onContact(
            [this](const ContactReport& r) { heard_.push_back("ground<-" + r.otherName); });
        onFrame([this] { heard_.push_back("frame"); });
        auto door = image("back_btn.png", 785, 100);
        enable(*door, [this](const engine::TapEvent&) {
            if (tidy_) teardown();
            goTo("next");
        });
    }
    Body egg_, ground_;

  private:
    std::vector<std::string>& heard_;
    bool tidy_;
};

void registerTouching(testing_support::GameHarness& game, std::vector<std::string>& heard,
                      bool tidy) {
    game.registry().add("touching", {[](engine::Engine& e) { e.physics().start(); },
                                     [&heard, tidy](engine::Engine& e) {
                                         return std::make_unique<Touching>(e, heard, tidy);
                                     }});
    game.standIn("next");
}

TEST(PhysicsInTheFrame, ReportsComeAfterTheFrameListenersOfTheSameFrame) {
    testing_support::GameHarness game;
    std::vector<std::string> heard;
    registerTouching(game, heard, true);
    game.startAt("touching");
    game.engine().step();
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0], "frame");
    std::sort(heard.begin() + 1, heard.end());
    EXPECT_EQ(heard[1], "egg<-ground");
    EXPECT_EQ(heard[2], "ground<-egg");
}

TEST(PhysicsInTheFrame, ScreenLeftMidContactLeavesNoBodyHandlerOrWorld) {
    testing_support::GameHarness game;  // fails the test on anything left behind
    std::vector<std::string> heard;
    registerTouching(game, heard, true);
    game.startAt("touching");
    game.wait(100);
    auto* screen = static_cast<Touching*>(game.engine().director().current());
    const engine::Owner owner = screen->owner();
    const Body egg = screen->egg_;
    ASSERT_TRUE(egg.alive());
    ASSERT_TRUE(game.tapOn("back_btn.png"));
    EXPECT_EQ(game.scene(), "next");
    EXPECT_EQ(game.engine().director().leftoversOf(owner), "");
    EXPECT_FALSE(egg.alive());
    EXPECT_EQ(game.engine().physics().state(), Physics::State::Stopped);
    heard.clear();
    game.wait(500);
    EXPECT_TRUE(heard.empty());
}

TEST(PhysicsInTheFrame, ScreenThatSkipsItsTeardownIsToldWhatItLeft) {
    testing_support::GameHarness game;
    std::vector<std::string> heard;
    registerTouching(game, heard, false);
    std::string left;
    game.engine().director().setLeftoverReport(
        [&left](const std::string&, const std::string& what) { left = what; });
    game.startAt("touching");
    game.wait(100);
    ASSERT_TRUE(game.tapOn("back_btn.png"));
    EXPECT_NE(left.find("2 physics body(ies)"), std::string::npos) << left;
    EXPECT_NE(left.find("2 contact handler(s)"), std::string::npos) << left;
    EXPECT_NE(left.find("a running physics world"), std::string::npos) << left;
    game.engine().physics().stop();  // the test's own cleanup of the screen's mess
}

}  // namespace

// --- In the runner's dump ---

// One picture with a body, one without.
class OneEgg : public engine::Scene {
  public:
    explicit OneEgg(engine::Engine& e) : engine::Scene(e) {
        egg_ = body(image("life_yes.png", 100, 100), def(BodyType::Dynamic, "egg", true));
        image("life_no.png", 300, 100);
    }
    Body egg_;
};

TEST(PhysicsInTheDump, WorldStateAndEachBodysNameAndType) {
    testing_support::GameHarness game;
    game.registry().add("egg", {[](engine::Engine& e) { e.physics().start(); },
                                [](engine::Engine& e) { return std::make_unique<OneEgg>(e); }});
    auto dumped = [&game] {
        return testing_support::readDumpText(game.session().dumpJson(), "the dump");
    };
    EXPECT_EQ(dumped().json.value("physics", ""), "none");

    game.startAt("egg");
    auto d = dumped();
    EXPECT_EQ(d.json.value("physics", ""), "running");
    ASSERT_EQ(d.objects.size(), 2u);
    EXPECT_TRUE(d.objects[0].hasBody);
    EXPECT_EQ(d.objects[0].body, "egg");
    EXPECT_EQ(d.json["objects"][0]["body"].value("type", ""), "dynamic");
    EXPECT_FALSE(d.objects[1].hasBody);
    EXPECT_FALSE(d.json["objects"][1].contains("body"));

    auto* screen = static_cast<OneEgg*>(game.engine().director().current());
    screen->egg_.setName("egg_1");
    game.engine().physics().pause();
    d = dumped();
    EXPECT_EQ(d.json.value("physics", ""), "paused");
    EXPECT_EQ(d.objects[0].body, "egg_1");

    game.engine().physics().stop();
    d = dumped();
    EXPECT_EQ(d.json.value("physics", ""), "stopped");
    EXPECT_FALSE(d.objects[0].hasBody);
}
