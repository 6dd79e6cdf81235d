#pragma once
// The 2D physics world on Box2D, at 30 points to the metre. One world at a time: a screen starts
// it on entry and its leave routine stops it. Bodies are rectangles made from a small definition
// and reached through handles that know when their body is gone.
//
// A body made on an image follows it both ways: moving, turning or re-anchoring the image places
// the body there before the next step (and wakes it), and a dynamic body that the world moves
// moves its image after the step. The world is stepped once a frame in two sub-steps of 1/60 s.
// Contact begins and ends are collected during the step and handed over after it, each to the
// handler of both bodies with the other body's name as it is at that moment, so a handler may
// rename, remove, pause or stop anything. Pausing or stopping the world drops the reports still
// pending.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/geometry.h"
#include "engine/handle.h"

namespace engine {

enum class BodyType { Static, Dynamic };

struct BodyDef {
    BodyType type = BodyType::Static;
    double density = 0;  // a dynamic body of density 0 weighs one unit
    double friction = 0;
    double bounce = 0;
    std::string name;
    // The world reports the body's contacts but never moves it: no gravity, and no contact
    // pushes it (or is pushed by it). For bodies whose place the game sets every step, so that
    // contact resolution never moves them off their course.
    bool placedByGame = false;
    // Contacts never turn the body; the game still may.
    bool fixedRotation = false;
};

struct BodyRecord;
struct ContactReport;
using ContactFn = std::function<void(const ContactReport&)>;

class Body {
  public:
    Body() = default;
    explicit Body(std::weak_ptr<BodyRecord> record) : record_(std::move(record)) {}

    // False once the body was removed or its world stopped; every call below is then a no-op.
    bool alive() const;
    const std::string& name() const;
    void setName(std::string name);
    BodyType type() const;
    // The handler that receives this body's contact reports; an empty one removes it.
    void onContact(ContactFn fn);
    // The body and its handler go at once; its contacts end without reports.
    void remove();

    bool operator==(const Body& other) const;

  private:
    std::weak_ptr<BodyRecord> record_;
};

struct ContactReport {
    enum class Phase { Begin, End };
    Phase phase = Phase::Begin;
    Body self;              // the body whose handler receives the report
    Body other;             // the other body of the contact
    std::string otherName;  // its name now ("" when it has none)
};

class Physics {
  public:
    enum class State { None, Running, Paused, Stopped };

    static constexpr double kPointsPerMetre = 30;
    static constexpr int kSubSteps = 2;
    // Metres per second squared, y downwards.
    static constexpr double kDefaultGravityX = 0;
    static constexpr double kDefaultGravityY = 9.8;

    Physics();
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // A fresh world with the default gravity and no bodies; whatever world there was goes with
    // its bodies.
    void start();
    // No more steps and no more reports until the world is started afresh.
    void pause();
    // The world and all its bodies go.
    void stop();
    State state() const { return state_; }
    // Metres per second squared, y downwards; for the world now running.
    void setGravity(double x, double y);

    // A body of `image`'s on-screen rectangle (its size as made; later scaling does not resize
    // the body). A body whose image is freed goes with it.
    Body add(const std::shared_ptr<DisplayObject>& image, const BodyDef& def, Owner owner);
    // A body of the rectangle `shape` that nothing shows.
    Body add(const Box& shape, const BodyDef& def, Owner owner);
    // The body that follows `object`, if any.
    Body bodyOf(const DisplayObject& object) const;

    // One frame: bodies placed where their images are, the sub-steps, the images of dynamic
    // bodies moved where the world put them, then the reports handed over.
    void step();

    int countOwnedBy(Owner owner) const;
    int handlersOwnedBy(Owner owner) const;

  private:
    struct World;
    // On `image` when there is one (its size and placement), else on `shape`.
    Body make(const BodyDef& def, Owner owner, const std::shared_ptr<DisplayObject>& image,
              const Box& shape);
    void deliver();

    State state_ = State::None;
    std::unique_ptr<World> world_;
    std::uint64_t generation_ = 0;  // one more for every world started
};

const char* stateName(Physics::State state);
const char* typeName(BodyType type);

}  // namespace engine
