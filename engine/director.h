#pragma once
// Switches scenes by name. The next scene is built at once, inside the callback that asked, so a
// tap that switches reaches the new scene's screen-wide handler; the old scene object is freed
// only after the current event, never while one of its member functions is on the stack.
// A scene whose packs of files have not all arrived yet is waited for: a waiting screen shows
// until they have, then the switch goes on as asked, the tap that asked for it included.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/handle.h"
#include "engine/scene.h"
#include "engine/scene_registry.h"
#include "engine/waiting_screen.h"

namespace engine {

class Director {
  public:
    static constexpr std::int64_t kFadeMs = 400;

    using LeftoverReport = std::function<void(const std::string& scene, const std::string& what)>;

    Director(Engine& engine, const SceneRegistry& registry);
    ~Director();

    // False (with a message on stderr) when no scene of that name is registered; the current
    // screen then stays as it is.
    bool goTo(const std::string& name, Effect effect);

    // What shows while a switch waits for its scene's files.
    void setWaitingLook(WaitingLook look) { waitingLook_ = std::move(look); }
    // The switch is held: `currentName` is the scene waited for and `current` is null.
    bool waiting() const { return held_.has_value(); }

    bool has(const std::string& name) const { return registry_.find(name) != nullptr; }
    // Like `has`, but a missing scene is reported on stderr: the one place that says so, for a
    // switch and for a screen that checks before it tears itself down.
    bool canGoTo(const std::string& name) const;
    const std::string& currentName() const { return currentName_; }
    // The scene shown before the current one; empty for the first.
    const std::string& previousName() const { return previousName_; }
    Scene* current() const { return current_.get(); }
    // The owner of the scene being built or shown.
    Owner currentOwner() const { return owner_; }

    // The layer that holds the shown scene's group (two while a fade runs).
    const std::shared_ptr<Group>& layer() const { return layer_; }
    // Opacity of the black veil the fade lays over the new scene.
    double veil() const;
    bool fading() const { return fadeEndTicks_ > 0; }

    // Called by the engine after every event and frame.
    void afterEvent();
    // Hands the pictures and sounds of the scenes the shown one can lead to to the picture
    // library and the mixer to decode ahead, as it does from the first frame of every screen
    // once the library prepares.
    void prepareAhead();

    // What a scene left behind after its teardown. By default a message on stderr; the test
    // build makes it a failure.
    void setLeftoverReport(LeftoverReport report) { report_ = std::move(report); }
    std::string leftoversOf(Owner owner) const;

  private:
    struct HeldSwitch {
        const SceneEntry* entry;
        Effect effect;
        std::optional<TapEvent> tap;  // the tap that asked, for the new scene's screen-wide handler
    };
    void enter(const SceneEntry& entry, Effect effect, std::shared_ptr<Group> oldView);
    void hold(const SceneEntry& entry, Effect effect, std::shared_ptr<Group> oldView);
    void goOnWhenThere();
    bool filesThere(const std::string& scene) const;

    Engine& engine_;
    const SceneRegistry& registry_;
    std::shared_ptr<Group> layer_;
    std::unique_ptr<Scene> current_;
    std::shared_ptr<Group> fadingOut_;
    std::vector<std::unique_ptr<Scene>> retired_;
    std::string currentName_;
    std::string previousName_;
    Owner owner_ = 0;
    Owner nextOwner_ = 1;
    std::int64_t fadeStartTicks_ = 0;
    std::int64_t fadeEndTicks_ = 0;
    void settlePictures();

    WaitingLook waitingLook_;
    std::optional<HeldSwitch> held_;
    std::unique_ptr<WaitingScreen> waitingScreen_;
    int arrivalsSeen_ = 0;  // a pack that arrives may let the next screens be prepared

    LeftoverReport report_;
    bool switched_ = false;
    bool firstFrame_ = false;  // the new scene's first frame is yet to be seen
};

}  // namespace engine
