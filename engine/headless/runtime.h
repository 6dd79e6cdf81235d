#pragma once
// One engine on its virtual clock, set up the same way for the runner and for in-process tests:
// a documents folder (a fresh temporary one unless given), the device with a wall clock that
// moves on with virtual time, and the simulated mixer in place of a sound device.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/audio/simulated_mixer.h"
#include "engine/engine.h"
#include "engine/headless/session.h"

namespace engine {

struct HeadlessSettings {
    std::string documentsDir;  // empty: a fresh temporary folder, removed when the run ends
    std::string resourceDir;
    std::string environment = "device";
    std::optional<std::int64_t> clockSeconds;  // the wall clock at the start; empty: now
    EngineConfig engine;
    std::string advertPublisherId;  // empty: the advert client is never initialised
};

// A folder of the run's own, removed with everything in it when the run ends.
class TemporaryFolder {
  public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

class HeadlessRuntime {
  public:
    HeadlessRuntime(const SceneRegistry& registry, HeadlessSettings settings);

    Engine& engine() { return engine_; }
    HeadlessSession& session() { return session_; }
    SimulatedMixer& mixer() { return mixer_; }
    const SimulatedMixer& mixer() const { return mixer_; }

  private:
    static DeviceSettings deviceSettings(HeadlessSettings& settings,
                                         std::optional<TemporaryFolder>& temporary);

    std::optional<TemporaryFolder> temporary_;
    SimulatedMixer mixer_;
    Engine engine_;
    HeadlessSession session_{engine_};
};

}  // namespace engine
