#pragma once
// A scene is one screen: built by its constructor, torn down by its own leave routine, then
// replaced by the director. Everything it registers goes through these helpers, so it is owned by
// the scene and the director can check that nothing of it is left after the teardown.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/physics.h"
#include "engine/tweens.h"

namespace engine {

class Engine;

struct KeyEvent {
    std::string name;  // "back" for Escape and the phone's back key
};
using KeyFn = std::function<bool(const KeyEvent&)>;  // true: the key is consumed
using FrameFn = std::function<void()>;

enum class Effect { None, Fade };

class Scene {
  public:
    explicit Scene(Engine& engine);
    virtual ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The group the director shows: the screen's display objects in drawing order.
    const std::shared_ptr<Group>& view() const { return view_; }
    Owner owner() const { return owner_; }
    // The scenes this screen can lead to, the likeliest first: their pictures are decoded ahead
    // while it shows.
    const std::vector<std::string>& leadsTo() const { return leadsTo_; }

  protected:
    Engine& engine() const { return engine_; }

    // Says where this screen can go next, the likeliest first; called from its constructor.
    void mayLeadTo(std::vector<std::string> scenes) { leadsTo_ = std::move(scenes); }

    // A picture with its top-left corner at (x, y), put on top of the screen's group.
    std::shared_ptr<Image> image(const std::string& file, double x, double y, bool shown = true);
    std::shared_ptr<Text> text(const std::string& text, const TextStyle& style, double x, double y);
    static void show(DisplayObject& object) { object.alpha = 1; }
    static void hide(DisplayObject& object) { object.alpha = 0; }

    // A control is enabled while it has a tap handler.
    void enable(DisplayObject& control, TapFn fn);
    static void disable(DisplayObject& control) { control.clearTapHandler(); }

    Handle onScreenTap(TapFn fn);
    Handle onFrame(FrameFn fn);
    // Key handlers outlive the scene on purpose: the teardown leaves them.
    Handle onKey(KeyFn fn);
    Handle after(std::int64_t ms, std::function<void()> fn);
    Handle every(std::int64_t ms, std::function<void()> fn);
    Handle tween(std::shared_ptr<DisplayObject> target, TweenTo to);

    // A body that follows `image`, or one of a rectangle nothing shows; the world must be running
    // (a screen starts it in its load step).
    Body body(const std::shared_ptr<DisplayObject>& image, const BodyDef& def);
    Body body(const Box& shape, const BodyDef& def);
    Physics& physics() const;

    SoundId loadSound(const std::string& file);
    Mixer& mixer() const;

    // The leave routine every screen shares, in this order: stop and free its sounds, cancel its
    // timers and tweens, remove its listeners (not the key handlers), remove its display objects
    // and its bodies with their contact handlers, stop the physics world.
    void teardown();
    void goTo(const std::string& scene, Effect effect = Effect::None);

    void say(const std::string& line) const;

  private:
    Engine& engine_;
    Owner owner_;
    std::shared_ptr<Group> view_;
    std::vector<Handle> timers_;
    std::vector<Handle> listeners_;
    std::vector<SoundId> sounds_;
    std::vector<Body> bodies_;
    std::vector<std::string> leadsTo_;
};

}  // namespace engine
