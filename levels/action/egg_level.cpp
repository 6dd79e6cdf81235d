#include "levels/action/egg_level.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/scene_names.h"
#include "levels/level_frame.h"

namespace levels {

namespace {

constexpr int kCase = 3;
constexpr int kEggs = 19;
const char* const kEggPicture = "game_3_c_egg.png";
const char* const kInPlay = "egg";
const char* const kTapped = "egg_1";

// The tops of the eggs as laid, lowest first; neighbours lie 200, 300 or 400 points apart.
constexpr std::array<double, kEggs> kStartY = {-200,  -600,  -900,  -1300, -1500, -1900, -2200,
                                               -2600, -2900, -3100, -3500, -3800, -4100, -4400,
                                               -4700, -5000, -5200, -5500, -5700};
constexpr int kLeftmostCentre = 100;
constexpr int kRightmostCentre = 800;

// The line an untapped egg must not reach is the ground's top edge.
const engine::Box kGround{0, 510, 1024, 605};

// Points every egg moves down on each tick, from the number of eggs tapped.
struct Speed {
    int tapped;
    double step;
};
constexpr std::array<Speed, 5> kSpeeds = {{{0, 6}, {4, 8}, {8, 10}, {12, 12}, {16, 14}}};

constexpr std::int64_t kTickMs = 5;  // at most once a frame, so the steps are points per frame

class EggLevel : public LevelFrame {
  public:
    explicit EggLevel(engine::Engine& engine)
        : LevelFrame(engine, kCase, LevelKind::C,
                     levelAudio(kCase, LevelKind::C, {{kJingleSound, kJingleChannel}})) {
        image("game_3_c_bg.png", 42, 42);
        auto contact = [this](const engine::ContactReport& r) { contact_fn(r); };
        body(kGround, {}).onContact(contact);

        engine::Random& random = freshRandom();
        engine::BodyDef egg;
        egg.type = engine::BodyType::Dynamic;
        egg.name = kInPlay;
        // The tick alone moves the eggs; no contact pushes one off its line.
        egg.placedByGame = true;
        for (int k = 0; k < kEggs; ++k) {
            auto picture = addControl(kEggPicture, 0, kStartY[k], [this, k] { egg_fn(k); });
            // Anchored at its centre where it was laid; then its centre goes to a random x.
            picture->anchor = engine::Anchor::Centre;
            picture->y += picture->height() / 2;
            picture->x = random.between(kLeftmostCentre, kRightmostCentre);
            eggs_.push_back({picture, body(picture, egg)});
            eggs_.back().body.onContact(contact);
        }

        // The frame lies over the play field, and the eggs pass beneath its border.
        addBackground();
        addMenuButton();
        addCounter("egg", kEggs);
        addTryAgain(TryAgainTap::Sign);
        tick_ = every(kTickMs, [this] { tick(); });
    }

  private:
    struct Egg {
        std::shared_ptr<engine::Image> picture;
        engine::Body body;
    };

    void tick() {
        for (Egg& e : eggs_) e.picture->y += step_;
        for (const Speed& s : kSpeeds)
            if (eggCounter_ >= s.tapped) step_ = s.step;
        if (eggCounter_ >= kEggs) won();
    }

    void egg_fn(int k) {
        hide(*eggs_[k].picture);
        eggs_[k].body.setName(kTapped);
        ++eggCounter_;
        showCount(eggCounter_);
    }

    // One rule for the ground and every egg: whatever meets an untapped egg loses the level.
    void contact_fn(const engine::ContactReport& report) {
        if (report.otherName == kInPlay) lost();
    }

    void lost() {
        playLifeLost();
        say("game over");
        tick_.cancel();
        showTryAgain();  // the eggs and the menu button take no more taps
        physics().pause();
    }

    void won() {
        tick_.cancel();
        recordWin();
        leaveToEndScreen();
    }

    std::vector<Egg> eggs_;
    engine::Handle tick_;
    int eggCounter_ = 0;
    double step_ = kSpeeds[0].step;
};

}  // namespace

void registerEggLevel(engine::SceneRegistry& registry) {
    // Every entry starts a world of its own without gravity: the tick moves the eggs.
    auto setUp = [](engine::Engine& e) {
        e.physics().start();
        e.physics().setGravity(0, 0);
    };
    app::registerScreen<EggLevel>(registry, scenes::level(kCase, LevelKind::C), setUp);
}

}  // namespace levels
