#pragma once
// What the game asks of the device: its folders, the run environment, the wall clock, the status
// bar and ending the app; and where a program finds its own files and its user's data.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/clock.h"
#include "engine/geometry.h"

namespace engine {

struct DeviceSettings {
    std::string documentsDir;
    std::string resourceDir;
    std::string environment = "device";  // or "simulator"
    // The wall clock when the run starts, whole seconds since the epoch; empty: now.
    std::optional<std::int64_t> clockSeconds;
    // A virtual wall clock moves on with the engine's frame clock (headless runs and tests);
    // otherwise it moves on with real time.
    bool virtualClock = false;
    // The game's account with its advertising service; empty: the client is never initialised.
    std::string advertPublisherId;
};

class Device {
  public:
    // `frames` is the engine's clock, which a virtual wall clock follows.
    Device(DeviceSettings settings, const FrameClock& frames);

    const std::string& documentsDir() const { return settings_.documentsDir; }
    const std::string& resourceDir() const { return settings_.resourceDir; }
    const std::string& environment() const { return settings_.environment; }
    const std::string& advertPublisherId() const { return settings_.advertPublisherId; }
    // Whole seconds since the epoch.
    std::int64_t wallClockSeconds() const;
    // The wall clock reads `seconds` now and moves on from there.
    void setWallClock(std::int64_t seconds);

    // The top-left corner of the visible screen, in content coordinates: the content's own
    // corner unless the screen's shape differs from the content's, when it lies outside it. The
    // window backend keeps it up to date.
    Point screenOrigin() const { return screenOrigin_; }
    void setScreenOrigin(Point origin) { screenOrigin_ = origin; }

    // Desktop windows have no status bar; phones will hide theirs here.
    void hideStatusBar() {}

    // Called by whoever writes to the documents folder once the write is done, so a platform that
    // keeps the folder elsewhere (a browser's storage) can store it there. A write made before the
    // platform set its hook (the first start's fresh save, made while the first screen is built)
    // is handed to the hook as it is set.
    void onDocumentsWritten(std::function<void()> hook);
    void documentsWritten();

    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

    // What "back" does when no screen takes it: a phone or a desktop window ends the app, a web
    // page stays where it is (the browser's back would only leave the page or end in a goodbye).
    bool backEndsApp() const { return backEndsApp_; }
    void setBackEndsApp(bool ends) { backEndsApp_ = ends; }

    // The folder the program was started from, ending in a separator; empty when unknown.
    static std::string programFolder();
    // The user's own data folder for the app, ending in a separator; empty when there is none.
    // On the desktop by the XDG rules, never the current folder; in a browser, the page's
    // storage (made if missing).
    static std::string userDataFolder(const std::string& organisation, const std::string& app);
    // The XDG base of user data: `xdgDataHome` when it is absolute (a relative one is to be
    // ignored), else `home` + "/.local/share" when `home` is absolute, else the same under
    // `accountHome` (the password database's); empty when none is absolute. Nulls are unset.
    static std::string dataHome(const char* xdgDataHome, const char* home, const char* accountHome);
    // Makes the folder and its parents where missing; false, with the reason on stderr, if not.
    static bool makeSureOfFolder(const std::string& dir);
    // Lets go of the platform's libraries once the program is done with them.
    static void shutDown();

  private:
    static std::int64_t realSeconds();

    DeviceSettings settings_;
    const FrameClock& frames_;
    // The wall clock read `baseSeconds_` when the real clock read `baseReal_` (real) or the frame
    // clock `baseMs_` (virtual).
    std::int64_t baseSeconds_ = 0;
    std::int64_t baseReal_ = 0;
    std::int64_t baseMs_ = 0;
    std::function<void()> documentsWritten_;
    bool writtenBeforeHook_ = false;
    Point screenOrigin_;
    bool exitRequested_ = false;
    bool backEndsApp_ = true;
};

}  // namespace engine
