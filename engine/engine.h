#pragma once
// The runtime every backend drives: the display stage, the frame clock with its timers, tweens
// and listeners, input delivery, audio, the director and the device services.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/adverts.h"
#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "engine/console.h"
#include "engine/device.h"
#include "engine/director.h"
#include "engine/display.h"
#include "engine/first_files.h"
#include "engine/fonts.h"
#include "engine/images.h"
#include "engine/listeners.h"
#include "engine/packs.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/tap_targets.h"
#include "engine/timers.h"
#include "engine/tweens.h"

namespace engine {

struct EngineConfig {
    bool echoConsole = true;  // write console lines to stdout
    FontFiles font;           // the game's font for its texts
    // Pictures no screen shows any more are kept up to this many decoded bytes.
    std::int64_t pictureCacheBytes = ImageLibrary::kDefaultCacheBytes;
    // The platform's advert client; null: the desktop client, which asks nothing of any network.
    AdvertClient* adverts = nullptr;
};

class Engine {
  public:
    // The engine owns the device, whose virtual wall clock follows the engine's frame clock.
    Engine(const SceneRegistry& registry, Mixer& mixer, DeviceSettings device,
           EngineConfig config = {});
    ~Engine();

    // One frame, in this fixed order:
    //   1. the clock moves on one frame and the mixer follows it;
    //   2. input queued since the last frame is delivered, then the advert client's events;
    //   3. due timers fire (a repeating timer at most once);
    //   4. tweens step;
    //   5. per-frame listeners run;
    //   6. the physics world steps, then its contact reports are handed over;
    //   7. scenes left during the frame are freed.
    // The backend draws after it.
    void step();

    // Delivered at once: to every shown object under the point, topmost first (each handler
    // looked up when the tap reaches it), then to the screen-wide handlers.
    void tap(double x, double y);
    // A key nobody consumes gets the platform's own action: "back" ends the app on desktop and
    // phones, and does nothing in a web page.
    void key(const std::string& name);
    // For backends that collect input between frames; delivered in step 2.
    void queueTap(double x, double y) { queued_.push_back(TapEvent{x, y}); }
    void queueKey(const std::string& name) { queued_.push_back(KeyEvent{name}); }
    // Delivers the advert events posted so far at once, as a tap is.
    void deliverAdvertEvents();

    // The stage: the director's layer, then anything shown over every scene.
    const std::shared_ptr<Group>& root() const { return root_; }
    const std::shared_ptr<Group>& overlays() const { return overlays_; }

    std::shared_ptr<Image> newImage(const std::string& file, Owner owner);
    // Told of every picture and sound file the game asks for, as it asks: for tools that learn
    // which files each scene needs. One watcher at a time; empty: none.
    using FileWatch = std::function<void(const std::string& file)>;
    void watchFiles(FileWatch watch) { fileWatch_ = std::move(watch); }
    void asksFor(const std::string& file) const {
        if (fileWatch_) fileWatch_(file);
    }
    std::shared_ptr<Text> newText(const std::string& text, const TextStyle& style, Owner owner);

    FrameClock& clock() { return clock_; }
    Timers& timers() { return timers_; }
    Tweens& tweens() { return tweens_; }
    ListenerList<TapFn>& screenTaps() { return screenTaps_; }
    ListenerList<KeyFn>& keys() { return keys_; }
    // A key taken for the rest of the run, as a handler that always takes it would be; asked
    // again it changes nothing, so screens that each take it pile up no handlers over a run.
    void takeKeyForGood(const std::string& name) { keysTaken_.insert(name); }
    ListenerList<FrameFn>& frames() { return frames_; }
    Physics& physics() { return physics_; }
    Audio& audio() { return audio_; }
    Device& device() { return device_; }
    AdvertClient& adverts() { return *adverts_; }
    Console& console() { return console_; }
    Random& random() { return random_; }
    ImageLibrary& images() { return images_; }
    TapTargets& tapTargets() { return tapTargets_; }
    FontLibrary& fonts() { return fonts_; }
    Director& director() { return director_; }
    Packs& packs() { return packs_; }
    // The tap being handed out now, if one is.
    const std::optional<TapEvent>& tapBeingDelivered() const { return tapBeingDelivered_; }

    bool exited() const { return device_.exitRequested(); }

    // From now on the pictures and sounds of the scenes the shown one can lead to are decoded
    // ahead on worker threads, or the sounds between frames where there are none (a window does
    // this; headless runs never do).
    void prepareAhead();
    bool preparingAhead() const { return preparingAhead_; }
    FirstFiles& firstPictures() { return firstPictures_; }
    FirstFiles& firstSounds() { return firstSounds_; }

  private:
    void deliverTap(const TapEvent& tap);
    void deliverKey(const KeyEvent& key);

    FrameClock clock_;
    Timers timers_{clock_};
    Tweens tweens_{clock_};
    ListenerList<TapFn> screenTaps_;
    ListenerList<KeyFn> keys_;
    std::set<std::string> keysTaken_;
    ListenerList<FrameFn> frames_;
    Physics physics_;
    Device device_;
    DesktopAdvertClient desktopAdverts_;
    AdvertClient* adverts_;
    Audio audio_;
    Console console_;
    Random random_;
    ImageLibrary images_;
    TapTargets tapTargets_{images_};
    FirstFiles firstPictures_;
    FirstFiles firstSounds_;
    FontLibrary fonts_;
    std::shared_ptr<Group> root_;
    std::shared_ptr<Group> overlays_;
    std::deque<std::variant<TapEvent, KeyEvent>> queued_;
    bool preparingAhead_ = false;
    std::optional<TapEvent> tapBeingDelivered_;
    FileWatch fileWatch_;
    Packs packs_;
    Director director_;
};

}  // namespace engine
