#pragma once
// What the game asks of the device: its folders, the run environment, the wall clock, the status
// bar and ending the app.

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct DeviceSettings {
    std::string documentsDir;
    std::string resourceDir;
    std::string environment = "device";  // or "simulator"
};

class Device {
  public:
    using WallClock = std::function<std::int64_t()>;

    Device(DeviceSettings settings, WallClock wallClock)
        : settings_(std::move(settings)), wallClock_(std::move(wallClock)) {}

    const std::string& documentsDir() const { return settings_.documentsDir; }
    const std::string& resourceDir() const { return settings_.resourceDir; }
    const std::string& environment() const { return settings_.environment; }
    // Whole seconds since the epoch.
    std::int64_t wallClockSeconds() const { return wallClock_(); }

    // Desktop windows have no status bar; phones will hide theirs here.
    void hideStatusBar() {}

    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

  private:
    DeviceSettings settings_;
    WallClock wallClock_;
    bool exitRequested_ = false;
};

}  // namespace engine
