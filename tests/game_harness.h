#pragma once
// A whole game on the headless runtime, in a fresh documents folder, for in-process tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scene_catalogue.h"
#include "app/screen.h"
#include "app/startup.h"
#include "engine/audio/simulated_mixer.h"
#include "engine/engine.h"
#include "engine/headless/session.h"
#include "store/progress_store.h"
#include "store/seed.h"

namespace testing_support {

inline std::string freshFolder() {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "detective-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// A scene that only writes its name: it stands in for a screen that a test leads to but does
// not look into.
class StandInScene : public engine::Scene {
  public:
    StandInScene(engine::Engine& engine, const std::string& name) : engine::Scene(engine) {
        say(name);
    }
};

struct HarnessSettings {
    std::int64_t clockSeconds = 1700000000;
    std::string environment = "device";
};

class GameHarness {
  public:
    explicit GameHarness(HarnessSettings settings = {})
        : folder_(freshFolder()),
          settings_(settings),
          device_({folder_, DETECTIVE_ASSET_DIR, settings.environment},
                  [this] { return settings_.clockSeconds + engine_->clock().ms() / 1000; }) {
        app::registerAllScenes(registry_);
        engine_ = std::make_unique<engine::Engine>(registry_, mixer_, device_,
                                                   engine::EngineConfig{false});
        // A screen that leaves anything behind after its teardown fails the test.
        engine_->director().setLeftoverReport(
            [](const std::string& scene, const std::string& what) {
                ADD_FAILURE() << "scene " << scene << " left behind after its teardown: " << what;
            });
        session_ = std::make_unique<engine::HeadlessSession>(*engine_);
    }
    ~GameHarness() {
        session_.reset();
        engine_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // The save file as a first run leaves it, so tests can set rows before a screen reads them.
    store::ProgressStore save() { return app::progressStore(*engine_); }
    void seedSave() { save().makeSureOfWorkingCopy(); }
    void setRow(store::Table table, const std::string& row, int value) {
        seedSave();
        save().set(table, row, value);
    }
    int row(store::Table table, const std::string& name) {
        for (const auto& r : save().read(table))
            if (r.name == name) return r.value;
        return -1;
    }

    engine::SceneRegistry& registry() { return registry_; }

    // Puts a StandInScene under `name`, in place of any real screen of that name.
    void standIn(const std::string& name) {
        registry_.add(name, {nullptr, [name](engine::Engine& e) {
                                 return std::unique_ptr<engine::Scene>(new StandInScene(e, name));
                             }});
    }

    // Puts a scene of the test's own making under `name`, for pieces no real screen shows yet.
    void addScene(const std::string& name,
                  std::function<std::unique_ptr<engine::Scene>(engine::Engine&)> create) {
        registry_.add(name, {nullptr, std::move(create)});
    }

    void start() { app::startUp(*engine_); }
    // Enters `scene` as a plain switch with no tap, after start-up and the save file.
    void startAt(const std::string& scene) { app::startUp(*engine_, scene); }
    // Enters `scene` by a tap, as a control switching to it would.
    // The switch comes from a control's handler, so the screen-wide handlers that the new scene
    // registers are looked up after it and get the same tap.
    void enterByTap(const std::string& scene, double x = 480, double y = 320) {
        seedSave();
        auto control = std::make_shared<engine::Image>("", 960, 640, 0);
        control->setTapHandler(
            [this, scene](const engine::TapEvent&) {
                engine_->director().goTo(scene, engine::Effect::None);
            },
            0);
        engine_->overlays()->insert(control);
        engine_->tap(x, y);
        control->removeSelf();
    }

    void wait(long long ms) { session_->wait(ms); }
    void tap(double x, double y) { session_->tap(x, y); }
    bool tapOn(const std::string& image, int nth = 1) { return session_->tapOn(image, nth); }
    void key(const std::string& name) { session_->key(name); }

    bool shown(const std::string& image, int nth = 1) const {
        return session_->findShown(image, nth) != nullptr;
    }
    engine::DisplayObject* find(const std::string& image, int nth = 1) const {
        return session_->findShown(image, nth);
    }
    // Every image in the scene, shown or not, bottom to top.
    std::vector<engine::Image*> images() const {
        std::vector<engine::DisplayObject*> all;
        engine_->root()->collect(all);
        std::vector<engine::Image*> out;
        for (auto* o : all)
            if (o->kind() == engine::DisplayObject::Kind::Image)
                out.push_back(static_cast<engine::Image*>(o));
        return out;
    }
    std::vector<std::string> shownImages() const {
        std::vector<std::string> out;
        for (auto* i : images())
            if (i->shown()) out.push_back(i->file());
        return out;
    }

    std::string scene() const { return engine_->director().currentName(); }
    const std::vector<std::string>& console() const { return engine_->console().lines(); }
    engine::SimulatedMixer& mixer() { return mixer_; }
    std::string playing(int channel) const {
        return mixer_.state(channel) == engine::ChannelState::Free
                   ? ""
                   : mixer_.nameOf(mixer_.soundOn(channel));
    }
    engine::Engine& engine() { return *engine_; }
    engine::HeadlessSession& session() { return *session_; }
    const std::string& folder() const { return folder_; }
    void setClock(std::int64_t seconds) { settings_.clockSeconds = seconds; }

  private:
    std::string folder_;
    HarnessSettings settings_;
    engine::SceneRegistry registry_;
    engine::SimulatedMixer mixer_;
    engine::Device device_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessSession> session_;
};

}  // namespace testing_support
