/*
 * Switches screens and looks after what a switch leaves to be done. goTo checks the old scene for
 * leftovers, retires it, and either enters the new one or, when its packs are not there yet, holds
 * the switch behind a waiting screen. afterEvent does the rest: it finishes a held switch, ends a
 * fade, frees retired scenes and has pictures and sounds made ready. Each screen, the waiting one
 * included, gets an owner number of its own, by which leftovers are counted.
 */
#include "engine/director.h"

#include <iostream>
#include <set>
#include <sstream>

#include "engine/engine.h"

namespace engine {

Director::Director(Engine& engine, const SceneRegistry& registry)
    : engine_(engine), registry_(registry), layer_(std::make_shared<Group>(0)) {
    report_ = [](const std::string& scene, const std::string& what) {
        std::cerr << "scene " << scene << " left behind after its teardown: " << what << "\n";
    };
}

Director::~Director() {
    layer_->clear();
    current_.reset();
    waitingScreen_.reset();
    retired_.clear();
}

// Empty when nothing is left, which goTo takes as nothing to report. Otherwise the counts above
// zero are joined by commas, as in "2 timer(s), 1 tween(s)".
std::string Director::leftoversOf(Owner owner) const {
    std::ostringstream out;
    auto note = [&out](int n, const char* what) {
        if (n > 0) out << (out.tellp() > 0 ? ", " : "") << n << " " << what;
    };
    note(engine_.timers().countOwnedBy(owner), "timer(s)");
    note(engine_.tweens().countOwnedBy(owner), "tween(s)");
    note(engine_.screenTaps().countOwnedBy(owner), "screen tap listener(s)");
    note(engine_.frames().countOwnedBy(owner), "frame listener(s)");
    note(engine_.audio().busyChannelsOf(owner), "playing sound(s)");
    note(engine_.audio().loadedBy(owner), "loaded sound(s)");
    note(engine_.physics().countOwnedBy(owner), "physics body(ies)");
    note(engine_.physics().handlersOwnedBy(owner), "contact handler(s)");
    // One world per screen: one still there when the screen has gone is the screen's.
    const Physics::State world = engine_.physics().state();
    if (world == Physics::State::Running || world == Physics::State::Paused)
        out << (out.tellp() > 0 ? ", " : "") << "a " << stateName(world) << " physics world";
    // The display objects can be counted only while the scene is still current_, so goTo asks
    // before it retires the scene.
    if (current_ && current_->owner() == owner) {
        std::vector<DisplayObject*> objects;
        current_->view()->collect(objects);
        int handlers = 0;
        for (DisplayObject* o : objects) handlers += o->hasTapHandler();
        note(static_cast<int>(objects.size()), "display object(s)");
        note(handlers, "tap handler(s)");
    }
    return out.str();
}

bool Director::canGoTo(const std::string& name) const {
    if (has(name)) return true;
    std::cerr << "scene " << name << " is not registered; staying on "
              << (currentName_.empty() ? "nothing" : currentName_) << "\n";
    return false;
}

bool Director::goTo(const std::string& name, Effect effect) {
    if (!canGoTo(name)) return false;
    const SceneEntry* entry = registry_.find(name);
    if (current_) {
        const std::string left = leftoversOf(owner_);
        if (!left.empty()) report_(currentName_, left);
    }
    auto oldView = current_ ? current_->view() : nullptr;
    // The old scene is kept until afterEvent rather than destroyed here, so a goTo called from its
    // own code returns into an object that still exists.
    if (current_) retired_.push_back(std::move(current_));
    // During a held switch current_ is empty and the view on stage is the waiting screen's. The
    // new switch replaces the held one, whose scene is then never created.
    if (held_) {
        oldView = waitingScreen_->view();
        held_.reset();
    }
    previousName_ = currentName_;
    currentName_ = name;
    if (engine_.packs().allThere(entry->packs))
        enter(*entry, effect, std::move(oldView));
    else
        hold(*entry, effect, std::move(oldView));
    return true;
}

void Director::enter(const SceneEntry& entry, Effect effect, std::shared_ptr<Group> oldView) {
    // The number changes before load and create run, so whatever reads it there gets the new
    // screen's.
    owner_ = nextOwner_++;
    if (entry.load) entry.load(engine_);
    current_ = entry.create(engine_);

    // A switch during a fade drops the view still fading out at once, so there is one such view at
    // most.
    if (fadingOut_) layer_->remove(fadingOut_.get());
    fadingOut_ = nullptr;
    if (oldView) {
        if (effect == Effect::Fade) {
            // The old view stays in the layer while it fades; afterEvent removes it when the time
            // is up.
            fadingOut_ = oldView;
        } else {
            layer_->remove(oldView.get());
        }
    }
    fadeStartTicks_ = engine_.clock().ticks();
    // Ticks are thirtieths of a millisecond, 1000 to a frame: a fade of 300 ms would be 9000
    // ticks, nine frames. 0 stands for no fade.
    fadeEndTicks_ = effect == Effect::Fade ? fadeStartTicks_ + FrameClock::ticksOfMs(kFadeMs) : 0;
    layer_->insert(current_->view());
    switched_ = true;
    firstFrame_ = true;
}

// The screen left has torn itself down already, so it goes at once; the effect asked for plays
// when the scene is entered.
void Director::hold(const SceneEntry& entry, Effect effect, std::shared_ptr<Group> oldView) {
    owner_ = nextOwner_++;
    if (fadingOut_) layer_->remove(fadingOut_.get());
    fadingOut_ = nullptr;
    fadeEndTicks_ = 0;
    if (oldView) layer_->remove(oldView.get());
    // Only the entry's address is kept, so the registry must leave the entry in place until the
    // switch is finished. The tap that led here is kept with it, if there was one.
    held_ = HeldSwitch{&entry, effect, engine_.tapBeingDelivered()};
    waitingScreen_ = std::make_unique<WaitingScreen>(engine_, waitingLook_, owner_);
    waitingScreen_->show(engine_.packs().progressOf(entry.packs), engine_.clock().ms());
    layer_->insert(waitingScreen_->view());
    switched_ = true;
    firstFrame_ = false;  // the waiting screen's pictures are not the scene's
    engine_.packs().want(entry.packs);
}

void Director::goOnWhenThere() {
    if (!held_) return;
    const std::vector<std::string>& packs = held_->entry->packs;
    if (!engine_.packs().allThere(packs)) {
        waitingScreen_->show(engine_.packs().progressOf(packs), engine_.clock().ms());
        return;
    }
    // Copied first, as the reset destroys what held_ contains while the entry, effect and tap are
    // still needed.
    const HeldSwitch held = *held_;
    held_.reset();
    // The waiting screen's view takes the part of the old one, so a fade runs from it. The layer
    // and fadingOut_ share the view, so it outlives the waiting screen dropped next.
    enter(*held.entry, held.effect, waitingScreen_->view());
    waitingScreen_.reset();
    // This has to follow enter, because the scene's own tap listeners cannot exist before the
    // scene is created.
    if (held.tap) engine_.screenTaps().callWithLateComers(*held.tap);
}

bool Director::filesThere(const std::string& scene) const {
    const SceneEntry* entry = registry_.find(scene);
    return entry && engine_.packs().allThere(entry->packs);
}

double Director::veil() const {
    if (!fading()) return 0;
    const double span = static_cast<double>(fadeEndTicks_ - fadeStartTicks_);
    const double left = static_cast<double>(fadeEndTicks_ - engine_.clock().ticks());
    // Goes from 1 at the start of the fade to 0 at its end: with a span of 9000 ticks and 3000 of
    // them gone, 6000 / 9000 gives about 0.67.
    return std::clamp(left / span, 0.0, 1.0);
}

void Director::afterEvent() {
    // Comes first, so a scene entered here has its first frame handled in this same call.
    goOnWhenThere();
    if (fading() && engine_.clock().ticks() >= fadeEndTicks_) {
        fadeEndTicks_ = 0;
        if (fadingOut_) layer_->remove(fadingOut_.get());
        fadingOut_ = nullptr;
    }
    retired_.clear();
    const bool firstFrame = firstFrame_ && current_;
    if (firstFrame) {
        firstFrame_ = false;
        // What it shows at once, for the next time a screen can lead to it.
        if (engine_.images().preparing()) {
            std::vector<DisplayObject*> objects;
            current_->view()->collect(objects);
            std::vector<std::string> shown;
            // Pictures in the tree that are not shown are left out, so only those needed at once
            // are learned for the next visit.
            for (DisplayObject* o : objects)
                if (o->kind() == DisplayObject::Kind::Image && o->shown())
                    shown.push_back(static_cast<Image*>(o)->file());
            engine_.firstPictures().learn(currentName_, shown);
        }
        if (engine_.preparingAhead())
            engine_.firstSounds().learn(currentName_, engine_.audio().filesOf(owner_));
    }
    // The next screens' pictures are decoded from the new screen's first frame on, not only
    // after its fade; once the fade is over, the old screen's pictures are let go too.
    const bool arrived = engine_.packs().arrivals() != arrivalsSeen_;
    // Remembered on every call, so one arrival of packs counts as news once.
    arrivalsSeen_ = engine_.packs().arrivals();
    // switched_ stays set through a fade, so a fading switch settles twice: at its first frame,
    // and again when the old view is gone. Without a fade this branch does both at once. A waiting
    // screen comes through here too.
    if (switched_ && !fading()) {
        switched_ = false;
        settlePictures();
    } else if (firstFrame || (arrived && current_ && !switched_)) {
        // An arrival matters because a screen this one leads to may only now have all its files.
        // During a switch it needs no call of its own, as the one at the end of the switch covers
        // it.
        settlePictures();
    }
}

void Director::prepareAhead() {
    // Left alone in the middle of a switch, since afterEvent settles the pictures when the switch
    // is over.
    if (current_ && !switched_) settlePictures();
}

// The pictures of screens that are gone are not kept, except as the cache allows; those the
// next screens show at once, and the sounds they load, are decoded ahead.
void Director::settlePictures() {
    std::vector<DisplayObject*> objects;
    // Collected from the root, not just the current scene, so pictures anywhere on the stage count
    // as in use, a view still fading out among them.
    engine_.root()->collect(objects);
    std::set<std::string> inUse;
    for (DisplayObject* o : objects)
        if (o->kind() == DisplayObject::Kind::Image) inUse.insert(static_cast<Image*>(o)->file());
    std::vector<std::string> ahead, sounds;
    // Pictures where they can be decoded on a worker; sounds wherever a window prepares.
    const bool pictures = engine_.images().preparing() && current_;
    const bool preparing = engine_.preparingAhead() && current_;
    if (preparing)
        for (const std::string& next : current_->leadsTo()) {
            // A screen whose packs are missing is passed over for now; afterEvent settles again
            // when packs arrive.
            if (!filesThere(next)) continue;
            if (pictures)
                for (const std::string& picture : engine_.firstPictures().of(next))
                    ahead.push_back(picture);
            for (const std::string& sound : engine_.firstSounds().of(next)) sounds.push_back(sound);
        }
    // Runs even when nothing is to be decoded ahead, as on a waiting screen, so the pictures of
    // the screen left are still let go.
    engine_.images().releaseAllBut(inUse, ahead);
    if (preparing) engine_.audio().prepare(sounds);
}

}  // namespace engine
