/*
 * Runs a family of side-scrolling levels, each built from one ScrollingMember record. The
 * constructor lays scenery, vehicle and obstacles, keeps each obstacle's starting place in
 * course_, builds the member's control and starts the scroll timer last. From then on scrollStep
 * moves the world past the vehicle, while physics contacts arrive through contact_fn. The run ends
 * in crashed or won; both set over_, cancel the timer and stop the control, so whichever comes
 * first is final.
 */
#include "levels/action/scrolling_level.h"

#include <memory>
#include <span>
#include <vector>

#include "game/register_family.h"
#include "game/scene_names.h"
#include "levels/action/boat_steering.h"
#include "levels/action/car_jump.h"
#include "levels/action/rocket_defuse.h"
#include "levels/action/scroll_stage.h"
#include "levels/action/scrolling_member.h"
#include "levels/level_frame.h"

namespace levels {

namespace {

constexpr double kPieceWidth = 960;
constexpr int kPiecesPerLayer = 4;
// A piece whose centre reaches this line jumps four piece widths on, behind the last one.
constexpr double kWrapAt = -1920;
// With one piece at -1920 the others stand at -960, 0 and 960, so 1920 is the next place in the
// row.
constexpr double kWrapTo = 1920;

// Lays `file` with its top-left corner at (x, y), then anchors it at its centre there, since
// everything the level reads or changes afterwards is the centre.
void centre(engine::Image& picture) {
    // Expects x and y to be the top-left corner still; a second call would shift the picture by
    // another half of its size.
    picture.anchor = engine::Anchor::Centre;
    picture.x += picture.width() / 2;
    picture.y += picture.height() / 2;
}

class ScrollingLevel : public LevelFrame, private ScrollStage {
  public:
    ScrollingLevel(engine::Engine& engine, const ScrollingMember& member)
        : LevelFrame(engine, member.caseNumber, LevelKind::C,
                     levelAudio(member.caseNumber, LevelKind::C, {{kJingleSound, kJingleChannel}})),
          m_(member),
          speed_(m_.startSpeed) {
        addScenery(m_.behind);
        if (m_.ahead) centred(m_.ahead, m_.aheadX, m_.aheadY);

        ScrollPieces pieces;
        pieces.vehicle = centred(m_.vehicle, m_.vehicleX, m_.vehicleY);
        vehicle_ = pieces.vehicle;
        auto contact = [this](const engine::ContactReport& r) { contact_fn(r); };
        engine::BodyDef vehicleDef;
        vehicleDef.type = m_.vehicleBody;
        vehicleDef.name = m_.vehicleName;
        // It never tips over on the road: only the level turns it.
        vehicleDef.fixedRotation = true;
        body(vehicle_, vehicleDef).onContact(contact);
        if (m_.hasGround) body(m_.ground, {});

        if (m_.explosion) explosion_ = centred(m_.explosion, m_.explosionX, m_.explosionY, false);

        engine::Random& random = m_.heights == Heights::Seeded ? freshRandom() : engine.random();
        engine::BodyDef obstacleDef;
        obstacleDef.type = m_.obstacleBody;
        obstacleDef.name = m_.obstacleName;
        // The level sets its place every step; no contact pushes it off its course.
        obstacleDef.placedByGame = true;
        for (int k = 0; k < kCourseLength; ++k) {
            auto picture = centred(m_.obstacle, m_.courseLeft[k], m_.courseTop[k]);
            if (m_.heights != Heights::Course)
                picture->y = random.between(m_.lowestCentreY, m_.highestCentreY);
            // The height drawn above is dropped, not skipped, so a shared lane does not shift the
            // draws of later obstacles. A run of close obstacles all keep the first one's lane.
            if (k > 0 && sharesLane(k)) picture->y = course_.back().y;
            course_.push_back({picture->x, picture->y});
            engine::Body b = body(picture, obstacleDef);
            b.onContact(contact);
            pieces.obstacles.push_back(picture);
            pieces.obstacleBodies.push_back(b);
        }

        addScenery(m_.inFront);
        if (m_.counted) addCounter(m_.counted, kCourseLength);
        addBackButton();
        if (m_.backStaysAtCrash) keepButtonsAtEnd();
        addTryAgain(TryAgainTap::Sign);

        // Set only now, since either scenery list may hold the tap surface.
        pieces.tapSurface = tapSurface_;
        obstacles_ = pieces.obstacles;
        control_ = makeControl(pieces);
        scroll_ = every(m_.stepMs, [this] { scrollStep(); });
    }

  private:
    struct Piece {
        std::shared_ptr<engine::Image> picture;
        int speed;
    };
    struct CoursePlace {
        double x, y;
    };

    // What the controls may do.
    engine::Handle repeat(std::int64_t ms, std::function<void()> fn) override {
        return every(ms, std::move(fn));
    }
    engine::Handle move(std::shared_ptr<engine::DisplayObject> target,
                        engine::TweenTo to) override {
        return tween(std::move(target), std::move(to));
    }
    void onTap(engine::DisplayObject& target, engine::TapFn fn) override {
        enable(target, std::move(fn));
    }
    void offTap(engine::DisplayObject& target) override { disable(target); }
    void hideObject(engine::DisplayObject& target) override { hide(target); }
    void effect(const std::string& file, int cutoffMs) override { audio().jingle(file, cutoffMs); }

    std::unique_ptr<ScrollControl> makeControl(const ScrollPieces& pieces) {
        // ScrollStage is a private base, so the conversion has to happen inside this class;
        // make_unique could not do it from *this.
        ScrollStage& stage = *this;
        switch (m_.control) {
            case ScrollControlKind::Jump:
                return std::make_unique<CarJump>(stage, pieces.vehicle);
            case ScrollControlKind::Move:
                return std::make_unique<BoatSteering>(stage, pieces.vehicle, pieces.tapSurface);
            case ScrollControlKind::Defuse:
                break;
        }
        // Defuse ends here, so that every path returns a control. Such a member needs a non-null
        // defusedName, as a std::string is built from it.
        return std::make_unique<RocketDefuse>(stage, pieces, m_.defusedName);
    }

    std::shared_ptr<engine::Image> centred(const std::string& file, double x, double y,
                                           bool shown = true) {
        auto picture = image(file, x, y, shown);
        centre(*picture);
        return picture;
    }

    void addScenery(const std::vector<SceneryLayer>& layers) {
        for (const SceneryLayer& layer : layers) {
            // A layer without a second picture is laid once and stands still, its speed unused.
            // Only such a layer can become the tap surface.
            if (!layer.second) {
                auto picture = centred(layer.first, 0, layer.top);
                if (m_.tapSurface && std::string(layer.first) == m_.tapSurface)
                    tapSurface_ = picture;
                continue;
            }
            // The two pictures alternate from left edges 0, 960, 1920 and 2880; the even number of
            // pieces keeps them alternating after a wrap.
            for (int k = 0; k < kPiecesPerLayer; ++k)
                scenery_.push_back(
                    {centred(k % 2 == 0 ? layer.first : layer.second, k * kPieceWidth, layer.top),
                     layer.speed});
        }
    }

    void scrollStep() {
        for (Piece& piece : scenery_) piece.picture->x -= piece.speed;
        // distance_ grows by the old speed and travelled_ by the new one, so they differ by the
        // current speed minus the start speed. With a start speed of 6 and a band of 8 from 60,
        // the tenth step brings distance_ to 60 and travelled_ to 62.
        distance_ += speed_;
        speed_ = speedAt(distance_);
        control_->stepped(distance_);
        travelled_ += speed_;
        // Every obstacle's place comes from its course, so nothing but the course moves it.
        for (std::size_t k = 0; k < obstacles_.size(); ++k) {
            obstacles_[k]->x = course_[k].x - travelled_;
            obstacles_[k]->y = course_[k].y;
        }
        for (Piece& piece : scenery_)
            if (piece.picture->x <= kWrapAt) piece.picture->x = kWrapTo;
        if (m_.counted) showCount(countedNow());
        if (distance_ >= m_.winDistance) won();
    }

    // Obstacle k (from 0) comes so soon after the one before, at the speed the level has when it
    // gets there, that it keeps that one's lane.
    bool sharesLane(int k) const {
        if (m_.sharedLaneSteps == 0) return false;
        const double gap = m_.courseLeft[k] - m_.courseLeft[k - 1];
        // With sharedLaneSteps at 50 and a speed of 8, a gap of 399 shares the lane and one of 400
        // does not.
        return gap < m_.sharedLaneSteps * speedAt(m_.courseLeft[k]);
    }

    // The speed once the level has scrolled `distance`.
    int speedAt(double distance) const {
        int speed = m_.startSpeed;
        // The last band reached wins, so bands must be listed by rising distance: with bands from
        // 100 and 300, both match at 350 and the second one holds.
        for (const SpeedBand& band : m_.speedBands)
            if (distance >= band.distance) speed = band.speed;
        return speed;
    }

    // Counted afresh on each step, with no running total. Members with a defusedName count hidden
    // obstacles; the others count those wholly left of the vehicle: if its left edge is at 150, an
    // obstacle from 40 to 140 counts.
    int countedNow() const {
        const double behind = vehicle_->bounds().x;
        int n = 0;
        for (const auto& obstacle : obstacles_) {
            const engine::Box b = obstacle->bounds();
            n += m_.defusedName ? !obstacle->shown() : b.x + b.w < behind;
        }
        return n;
    }

    void contact_fn(const engine::ContactReport& report) {
        // Renaming an obstacle's body is enough to disarm it for the vehicle. Contacts reported
        // before distance_ reaches crashFrom are ignored.
        if (report.otherName == m_.obstacleName && distance_ >= m_.crashFrom) crashed();
    }

    void crashed() {
        // The end of the same contact, or its report to the other body, is the same crash.
        if (over_) return;
        over_ = true;
        if (soundOn()) audio().pauseMusic();
        audio().jingle(kLifeLostSound, m_.crashCutoffMs);
        if (m_.saysGameOver) say("game over");
        if (!m_.backStaysAtCrash) hideFrame();
        scroll_.cancel();
        control_->stop();
        // Every choice but HiddenAfterDelay shows the explosion at once, so those members must
        // name a picture for it, or explosion_ is null. Only ExplodesOnIt moves it to the vehicle;
        // otherwise it stays where the member placed it.
        if (m_.vehicleAtCrash != VehicleAtCrash::HiddenAfterDelay) {
            hide(*vehicle_);
            if (m_.vehicleAtCrash == VehicleAtCrash::ExplodesOnIt) {
                explosion_->x = vehicle_->x;
                explosion_->y = vehicle_->y;
            }
            show(*explosion_);
        }
        // The scroll timer is already cancelled, so these hidden obstacles are not counted as
        // defused.
        if (m_.obstaclesHiddenAtCrash)
            for (const auto& obstacle : obstacles_) hide(*obstacle);
        if (m_.worldAtCrash == WorldAtCrash::StoppedAtOnce) physics().stop();
        after(m_.crashDelayMs, [this] {
            if (m_.vehicleAtCrash == VehicleAtCrash::HiddenAfterDelay) hide(*vehicle_);
            showTryAgain();
            physics().pause();
        });
    }

    void won() {
        // Keeps a contact reported during the win delay from turning the win into a crash.
        over_ = true;
        scroll_.cancel();
        control_->stop();
        physics().pause();
        recordWin();
        if (m_.winDelayMs == 0)
            leaveToEndScreen();
        else
            after(m_.winDelayMs, [this] { leaveToEndScreen(); });
    }

    // Declared before speed_, whose initialiser reads it.
    const ScrollingMember m_;
    std::vector<Piece> scenery_;
    std::shared_ptr<engine::Image> vehicle_, explosion_, tapSurface_;
    std::vector<std::shared_ptr<engine::Image>> obstacles_;
    // Starting centres, index for index with obstacles_.
    std::vector<CoursePlace> course_;
    std::unique_ptr<ScrollControl> control_;
    engine::Handle scroll_;
    int distance_ = 0;
    int speed_;
    double travelled_ = 0;
    bool over_ = false;
};

// The set-up lambda copies the gravity flag, so it keeps no reference to the member.
void registerMembers(engine::SceneRegistry& registry, std::span<const ScrollingMember> members) {
    app::registerLevelFamily<ScrollingLevel>(
        registry, members, LevelKind::C, [](const ScrollingMember& member) {
            // Every entry starts a world of its own; the leave routine stops it.
            return [gravity = member.gravity](engine::Engine& e) {
                e.physics().start();
                if (!gravity) e.physics().setGravity(0, 0);
            };
        });
}

}  // namespace

void registerScrollingLevels(engine::SceneRegistry& registry) {
    registerMembers(registry, kScrollingLevels);
}

void registerScrollingLevel(engine::SceneRegistry& registry, const ScrollingMember& member) {
    registerMembers(registry, {&member, 1});
}

}  // namespace levels
