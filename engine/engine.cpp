/*
 * Runs the frame and carries taps, keys and advert events to their handlers. Input either waits in
 * queued_ for the next step or goes out at once through tap and key, and both ways meet in
 * deliverTap and deliverKey. Whichever way it came, director_.afterEvent runs last, once the
 * handlers called from here have returned.
 */
#include "engine/engine.h"

namespace engine {

// director_ is the last member declared, so it is built when the engine's other members exist and
// destroyed before them.
Engine::Engine(const SceneRegistry& registry, Mixer& mixer, DeviceSettings device,
               EngineConfig config)
    : device_(std::move(device), clock_),
      adverts_(config.adverts ? config.adverts : &desktopAdverts_),
      audio_(mixer, device_.resourceDir()),
      console_(config.echoConsole),
      images_(device_.resourceDir(), config.pictureCacheBytes),
      firstPictures_(device_.resourceDir(), FirstFiles::kPictures),
      firstSounds_(device_.resourceDir(), FirstFiles::kSounds),
      fonts_(std::move(config.font)),
      root_(std::make_shared<Group>(0)),
      overlays_(std::make_shared<Group>(0)),
      director_(*this, registry) {
    root_->insert(director_.layer());
    root_->insert(overlays_);
}

Engine::~Engine() = default;

void Engine::step() {
    clock_.advance();
    audio_.mixer().advanceTo(clock_.ms());
    // A handler may ask to exit, and the events queued behind it then stay undelivered.
    while (!queued_.empty() && !exited()) {
        auto event = queued_.front();
        queued_.pop_front();
        if (auto* t = std::get_if<TapEvent>(&event)) deliverTap(*t);
        if (auto* k = std::get_if<KeyEvent>(&event)) deliverKey(*k);
    }
    if (!exited()) adverts_->deliverPosted();
    timers_.runDue();
    tweens_.step();
    frames_.call();
    physics_.step();
    director_.afterEvent();
}

void Engine::prepareAhead() {
    preparingAhead_ = true;
    images_.startPreparing();
    director_.prepareAhead();
}

void Engine::tap(double x, double y) {
    deliverTap({x, y});
    director_.afterEvent();
}

void Engine::key(const std::string& name) {
    deliverKey({name});
    director_.afterEvent();
}

void Engine::deliverAdvertEvents() {
    adverts_->deliverPosted();
    director_.afterEvent();
}

void Engine::deliverTap(const TapEvent& tap) {
    std::vector<DisplayObject*> all;
    root_->collect(all);
    // The hits are fixed before any handler runs, and held weakly: an object that an earlier
    // handler freed, or left without a handler, is passed over.
    const std::vector<std::weak_ptr<DisplayObject>> hits = tapTargets_.hitsAt(all, tap.x, tap.y);
    tapBeingDelivered_ = tap;
    for (const auto& weak : hits) {
        auto object = weak.lock();
        if (!object || !object->hasTapHandler()) continue;
        auto handler = object->tapHandler();  // the handler may replace or remove itself
        handler(tap);
    }
    screenTaps_.callWithLateComers(tap);
    tapBeingDelivered_.reset();
}

void Engine::deliverKey(const KeyEvent& key) {
    // The listeners run even for a key in keysTaken_; being taken only stops the platform's own
    // action, such as "back" ending the app.
    const bool consumed = keys_.call(key) || keysTaken_.count(key.name) > 0;
    if (!consumed && key.name == "back" && device_.backEndsApp()) device_.requestExit();
}

std::shared_ptr<Image> Engine::newImage(const std::string& file, Owner owner) {
    asksFor(file);
    int w = 0, h = 0;
    images_.sizeOf(file, w, h);
    return std::make_shared<Image>(file, w, h, owner);
}

std::shared_ptr<Text> Engine::newText(const std::string& text, const TextStyle& style,
                                      Owner owner) {
    int w = 0, h = 0;
    fonts_.measure(text, style, w, h);
    return std::make_shared<Text>(text, style, w, h, owner);
}

}  // namespace engine
