/*
 * Gives a screen its pictures, texts, listeners, timers, sounds and bodies by passing each request
 * to the matching engine service under the scene's one owner. Displayed objects hang in the
 * scene's view, and the handles and ids that teardown must undo go into lists as they are made.
 * Teardown then works through those lists, empties the view and stops the physics world.
 */
#include "engine/scene.h"

#include "engine/engine.h"

namespace engine {

// The owner is whichever one the director holds as current at this moment, so build the scene
// while that is the right one.
Scene::Scene(Engine& engine)
    : engine_(engine),
      owner_(engine.director().currentOwner()),
      view_(std::make_shared<Group>(owner_)) {}

Scene::~Scene() = default;

// A picture not shown is still inserted, at alpha 0, so raising its alpha is enough to reveal it.
std::shared_ptr<Image> Scene::image(const std::string& file, double x, double y, bool shown) {
    auto img = engine_.newImage(file, owner_);
    img->x = x;
    img->y = y;
    img->alpha = shown ? 1 : 0;
    view_->insert(img);
    return img;
}

std::shared_ptr<Text> Scene::text(const std::string& content, const TextStyle& style, double x,
                                  double y) {
    auto t = engine_.newText(content, style, owner_);
    t->x = x;
    t->y = y;
    view_->insert(t);
    return t;
}

void Scene::enable(DisplayObject& control, TapFn fn) {
    control.setTapHandler(std::move(fn), owner_);
}

Handle Scene::onScreenTap(TapFn fn) {
    listeners_.push_back(engine_.screenTaps().add(std::move(fn), owner_));
    return listeners_.back();
}

Handle Scene::onFrame(FrameFn fn) {
    listeners_.push_back(engine_.frames().add(std::move(fn), owner_));
    return listeners_.back();
}

Handle Scene::onKey(KeyFn fn) { return engine_.keys().add(std::move(fn), owner_); }

Handle Scene::after(std::int64_t ms, std::function<void()> fn) {
    timers_.push_back(engine_.timers().start(ms, Firings::times(1), std::move(fn), owner_));
    return timers_.back();
}

Handle Scene::every(std::int64_t ms, std::function<void()> fn) {
    timers_.push_back(engine_.timers().start(ms, Firings::forever(), std::move(fn), owner_));
    return timers_.back();
}

// Tweens share the timers' list, so teardown cancels both in one pass.
Handle Scene::tween(std::shared_ptr<DisplayObject> target, TweenTo to) {
    timers_.push_back(engine_.tweens().start(std::move(target), std::move(to), owner_));
    return timers_.back();
}

Body Scene::body(const std::shared_ptr<DisplayObject>& image, const BodyDef& def) {
    bodies_.push_back(engine_.physics().add(image, def, owner_));
    return bodies_.back();
}

Body Scene::body(const Box& shape, const BodyDef& def) {
    bodies_.push_back(engine_.physics().add(shape, def, owner_));
    return bodies_.back();
}

Physics& Scene::physics() const { return engine_.physics(); }

SoundId Scene::loadSound(const std::string& file) {
    engine_.asksFor(file);
    const SoundId id = engine_.audio().load(file, owner_);
    sounds_.push_back(id);
    return id;
}

Mixer& Scene::mixer() const { return engine_.audio().mixer(); }

void Scene::teardown() {
    for (SoundId s : sounds_) {
        // Channels still playing the sound stop before it is freed, so none is left on a freed
        // sound.
        for (int c = 1; c <= Mixer::kVoiceChannel; ++c)
            if (mixer().soundOn(c) == s) mixer().stop(c);
        engine_.audio().free(s);
    }
    sounds_.clear();
    for (Handle& h : timers_) h.cancel();
    timers_.clear();
    for (Handle& h : listeners_) h.cancel();
    listeners_.clear();
    // Handlers are cleared while the view still holds the objects: emptying it first would leave
    // nothing to collect, and the raw pointers could dangle.
    std::vector<DisplayObject*> objects;
    view_->collect(objects);
    for (DisplayObject* o : objects) o->clearTapHandler();
    view_->clear();
    for (Body& b : bodies_) b.remove();
    bodies_.clear();
    // This ends the whole world, not just the bodies listed here, so a following screen must start
    // its own after this call.
    engine_.physics().stop();
}

void Scene::goTo(const std::string& scene, Effect effect) {
    engine_.director().goTo(scene, effect);
}

void Scene::say(const std::string& line) const { engine_.console().line(line); }

}  // namespace engine
