#include "engine/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace engine {

namespace {

constexpr float kFrameSeconds = 1.0f / 30.0f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A picture that failed to load has no size; its body still needs an area.
constexpr double kSmallestSide = 1;

double toMetres(double points) { return points / Physics::kPointsPerMetre; }
double toPoints(double metres) { return metres * Physics::kPointsPerMetre; }

// Where an image's centre lies on screen, and how far it is turned.
struct Placement {
    double x = 0;
    double y = 0;
    double degrees = 0;
    bool operator==(const Placement&) const = default;
};

Placement placementOf(const DisplayObject& o) {
    const Affine t = o.worldTransform();
    const Point c = t.apply(o.width() / 2, o.height() / 2);
    return {c.x, c.y, std::atan2(t.b, t.a) * 180 / M_PI};
}

// Puts the image's centre at `p`, in screen points, whatever its anchor and its groups.
void placeImage(DisplayObject& o, const Placement& p) {
    const Affine parent = o.parent() ? o.parent()->worldTransform() : Affine{};
    const Point local = parent.inverse().apply(p.x, p.y);
    o.rotation = p.degrees - std::atan2(parent.b, parent.a) * 180 / M_PI;
    o.x = 0;
    o.y = 0;
    const Point offset = o.localTransform().apply(o.width() / 2, o.height() / 2);
    o.x = local.x - offset.x;
    o.y = local.y - offset.y;
}

}  // namespace

struct BodyRecord : Record {
    b2Body* body = nullptr;
    b2World* world = nullptr;
    std::string name;
    BodyType type = BodyType::Static;
    bool followsWorld = false;  // the world moves it, so its image follows it after each step
    bool followsImage = false;
    std::weak_ptr<DisplayObject> image;
    const DisplayObject* imageKey = nullptr;
    Placement synced;          // where the image was when the body was last placed from it
    b2Transform beforeStep{};  // to tell whether the world moved the body
    ContactFn handler;
    std::weak_ptr<BodyRecord> self;

    void destroy() {
        alive = false;
        handler = nullptr;
        if (body && world) world->DestroyBody(body);
        body = nullptr;
    }
};

struct Physics::World : b2ContactListener {
    struct Pending {
        ContactReport::Phase phase;
        std::shared_ptr<BodyRecord> a, b;
    };

    b2World world{
        b2Vec2(static_cast<float>(kDefaultGravityX), static_cast<float>(kDefaultGravityY))};
    std::vector<std::shared_ptr<BodyRecord>> bodies;
    std::vector<Pending> pending;
    bool stepping = false;

    World() {
        world.SetContactListener(this);
        // A body at rest must still notice a static body the game moves into it.
        world.SetAllowSleeping(false);
    }
    ~World() override {
        // The world frees its own bodies; the handles only learn that they are gone.
        for (auto& r : bodies) {
            r->world = nullptr;
            r->destroy();
        }
    }

    void BeginContact(b2Contact* c) override { collect(c, ContactReport::Phase::Begin); }
    void EndContact(b2Contact* c) override { collect(c, ContactReport::Phase::End); }

    // Box2D also ends contacts when a body is removed; those are not reported.
    void collect(b2Contact* c, ContactReport::Phase phase) {
        if (!stepping) return;
        auto* a = reinterpret_cast<BodyRecord*>(c->GetFixtureA()->GetBody()->GetUserData().pointer);
        auto* b = reinterpret_cast<BodyRecord*>(c->GetFixtureB()->GetBody()->GetUserData().pointer);
        pending.push_back({phase, a->self.lock(), b->self.lock()});
    }
};

// --- Body ---

bool Body::alive() const {
    auto r = record_.lock();
    return r && r->alive;
}

const std::string& Body::name() const {
    static const std::string none;
    auto r = record_.lock();
    return r && r->alive ? r->name : none;
}

void Body::setName(std::string name) {
    if (auto r = record_.lock(); r && r->alive) r->name = std::move(name);
}

BodyType Body::type() const {
    auto r = record_.lock();
    return r ? r->type : BodyType::Static;
}

void Body::onContact(ContactFn fn) {
    if (auto r = record_.lock(); r && r->alive) r->handler = std::move(fn);
}

void Body::remove() {
    if (auto r = record_.lock(); r && r->alive) r->destroy();
}

bool Body::operator==(const Body& other) const {
    return !record_.owner_before(other.record_) && !other.record_.owner_before(record_);
}

// --- Physics ---

Physics::Physics() = default;
Physics::~Physics() = default;

void Physics::start() {
    world_.reset();  // before the new one, so the old bodies are gone first
    world_ = std::make_unique<World>();
    ++generation_;
    state_ = State::Running;
}

void Physics::pause() {
    if (state_ == State::Running) state_ = State::Paused;
}

void Physics::stop() {
    if (state_ == State::None) return;
    world_.reset();
    state_ = State::Stopped;
}

void Physics::setGravity(double x, double y) {
    if (world_) world_->world.SetGravity(b2Vec2(static_cast<float>(x), static_cast<float>(y)));
}

Body Physics::add(const std::shared_ptr<DisplayObject>& image, const BodyDef& def, Owner owner) {
    if (!image) return {};
    return make(def, owner, image, {});
}

Body Physics::add(const Box& shape, const BodyDef& def, Owner owner) {
    return make(def, owner, nullptr, shape);
}

Body Physics::make(const BodyDef& def, Owner owner, const std::shared_ptr<DisplayObject>& image,
                   const Box& shape) {
    if (!world_) {
        std::cerr << "no physics world is running; body \"" << def.name << "\" not made\n";
        return {};
    }
    auto r = std::make_shared<BodyRecord>();
    r->owner = owner;
    r->self = r;
    r->world = &world_->world;
    r->name = def.name;
    r->type = def.type;
    r->followsWorld = def.type == BodyType::Dynamic && !def.placedByGame;

    double w = shape.w, h = shape.h;
    Placement at{shape.x + w / 2, shape.y + h / 2, 0};
    if (image) {
        r->followsImage = true;
        r->image = image;
        r->imageKey = image.get();
        w = image->width() * std::fabs(image->xScale);
        h = image->height() * std::fabs(image->yScale);
        at = placementOf(*image);
        r->synced = at;
    }

    b2BodyDef bd;
    bd.type = def.type == BodyType::Dynamic ? b2_dynamicBody : b2_staticBody;
    bd.position.Set(static_cast<float>(toMetres(at.x)), static_cast<float>(toMetres(at.y)));
    bd.angle = static_cast<float>(at.degrees * M_PI / 180);
    bd.fixedRotation = def.fixedRotation;
    bd.gravityScale = def.placedByGame ? 0.0f : 1.0f;
    bd.userData.pointer = reinterpret_cast<uintptr_t>(r.get());
    r->body = world_->world.CreateBody(&bd);

    b2PolygonShape box;
    box.SetAsBox(static_cast<float>(toMetres(std::max(w, kSmallestSide) / 2)),
                 static_cast<float>(toMetres(std::max(h, kSmallestSide) / 2)));
    b2FixtureDef fd;
    fd.shape = &box;
    fd.density = static_cast<float>(def.density);
    fd.friction = static_cast<float>(def.friction);
    fd.restitution = static_cast<float>(def.bounce);
    // A sensor is reported but never pushed, nor pushes anything.
    fd.isSensor = def.placedByGame;
    r->body->CreateFixture(&fd);
    // Box2D 2.4 leaves a dynamic body of density 0 without mass, and gravity never moves it;
    // such a body weighs one unit, spread evenly over its rectangle.
    if (def.type == BodyType::Dynamic && r->body->GetMass() <= 0) {
        const double wm = toMetres(std::max(w, kSmallestSide));
        const double hm = toMetres(std::max(h, kSmallestSide));
        b2MassData unit;
        unit.mass = 1;
        unit.center.SetZero();
        unit.I = static_cast<float>((wm * wm + hm * hm) / 12);
        r->body->SetMassData(&unit);
    }

    world_->bodies.push_back(r);
    return Body(r);
}

Body Physics::bodyOf(const DisplayObject& object) const {
    if (!world_) return {};
    for (const auto& r : world_->bodies)
        if (r->alive && r->imageKey == &object) return Body(r);
    return {};
}

void Physics::step() {
    if (state_ != State::Running) return;
    World& w = *world_;
    for (auto& r : w.bodies)
        if (r->alive && r->followsImage && r->image.expired()) r->destroy();
    std::erase_if(w.bodies, [](const auto& r) { return !r->alive; });

    for (auto& r : w.bodies) {
        if (!r->followsImage) continue;
        const Placement now = placementOf(*r->image.lock());
        if (!(now == r->synced)) {
            r->body->SetTransform(
                b2Vec2(static_cast<float>(toMetres(now.x)), static_cast<float>(toMetres(now.y))),
                static_cast<float>(now.degrees * M_PI / 180));
            r->body->SetAwake(true);
            r->synced = now;
        }
        r->beforeStep = r->body->GetTransform();
    }

    w.stepping = true;
    for (int i = 0; i < kSubSteps; ++i)
        w.world.Step(kFrameSeconds / kSubSteps, kVelocityIterations, kPositionIterations);
    w.stepping = false;

    for (auto& r : w.bodies) {
        if (!r->followsImage || !r->followsWorld) continue;
        const b2Transform& xf = r->body->GetTransform();
        if (xf.p == r->beforeStep.p && xf.q.s == r->beforeStep.q.s && xf.q.c == r->beforeStep.q.c)
            continue;  // left where the game put it, so the image keeps its exact place
        auto image = r->image.lock();
        placeImage(*image, {toPoints(xf.p.x), toPoints(xf.p.y), xf.q.GetAngle() * 180 / M_PI});
        r->synced = placementOf(*image);
    }
    deliver();
}

void Physics::deliver() {
    World& w = *world_;
    const auto reports = std::move(w.pending);
    w.pending.clear();
    const std::uint64_t generation = generation_;
    // A handler may pause, stop or restart the world; what is left of this step is then dropped.
    auto stillRunning = [this, generation] {
        return state_ == State::Running && generation_ == generation;
    };
    auto hand = [](const std::shared_ptr<BodyRecord>& self,
                   const std::shared_ptr<BodyRecord>& other, ContactReport::Phase phase) {
        if (!self->alive || !self->handler) return;
        ContactReport report{phase, Body(self), Body(other), other->name};
        auto fn = self->handler;  // the handler may replace or remove itself
        fn(report);
    };
    for (const auto& p : reports) {
        if (!stillRunning()) return;
        hand(p.a, p.b, p.phase);
        if (!stillRunning()) return;
        hand(p.b, p.a, p.phase);
    }
}

int Physics::countOwnedBy(Owner owner) const {
    if (!world_) return 0;
    return static_cast<int>(
        std::count_if(world_->bodies.begin(), world_->bodies.end(),
                      [owner](const auto& r) { return r->alive && r->owner == owner; }));
}

int Physics::handlersOwnedBy(Owner owner) const {
    if (!world_) return 0;
    return static_cast<int>(
        std::count_if(world_->bodies.begin(), world_->bodies.end(), [owner](const auto& r) {
            return r->alive && r->owner == owner && static_cast<bool>(r->handler);
        }));
}

const char* stateName(Physics::State state) {
    switch (state) {
        case Physics::State::Running:
            return "running";
        case Physics::State::Paused:
            return "paused";
        case Physics::State::Stopped:
            return "stopped";
        case Physics::State::None:
            break;
    }
    return "none";
}

const char* typeName(BodyType type) { return type == BodyType::Dynamic ? "dynamic" : "static"; }

}  // namespace engine
