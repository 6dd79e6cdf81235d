#pragma once
// A whole game on the headless runtime, in a fresh documents folder, for in-process tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/game_font.h"
#include "app/scene_catalogue.h"
#include "game/screen.h"
#include "app/startup.h"
#include "engine/engine.h"
#include "engine/headless/runtime.h"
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
    std::string advertPublisherId;  // empty: the advert client is never initialised
    std::string resourceDir = DETECTIVE_ASSET_DIR;
};

class GameHarness {
  public:
    explicit GameHarness(HarnessSettings settings = {})
        : registry_(allScenes()),
          run_(std::make_unique<engine::HeadlessRuntime>(
              registry_, engine::HeadlessSettings{"",
                                                  settings.resourceDir,
                                                  settings.environment,
                                                  settings.clockSeconds,
                                                  {false, app::gameFont()},
                                                  settings.advertPublisherId})) {
        // A screen that leaves anything behind after its teardown fails the test.
        engine().director().setLeftoverReport(
            [](const std::string& scene, const std::string& what) {
                ADD_FAILURE() << "scene " << scene << " left behind after its teardown: " << what;
            });
    }

    // The save file as a first run leaves it, so tests can set rows before a screen reads them.
    store::ProgressStore save() { return app::progressStore(engine()); }
    void seedSave() { save().makeSureOfWorkingCopy(); }
    void setRow(store::Table table, const std::string& row, int value) {
        seedSave();
        save().set(table, row, value);
    }
    int row(store::Table table, const std::string& name) {
        return save().flag(table, name).value_or(-1);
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

    void start() { app::startUp(engine()); }
    // Enters `scene` as a plain switch with no tap, after start-up and the save file.
    void startAt(const std::string& scene) { app::startUp(engine(), scene); }
    // Enters `scene` by a tap, as a control switching to it would.
    // The switch comes from a control's handler, so the screen-wide handlers that the new scene
    // registers are looked up after it and get the same tap.
    void enterByTap(const std::string& scene, double x = 480, double y = 320) {
        seedSave();
        auto control = std::make_shared<engine::Image>("", 960, 640, 0);
        control->setTapHandler(
            [this, scene](const engine::TapEvent&) {
                engine().director().goTo(scene, engine::Effect::None);
            },
            0);
        engine().overlays()->insert(control);
        engine().tap(x, y);
        control->removeSelf();
    }

    void wait(long long ms) { session().wait(ms); }
    void tap(double x, double y) { session().tap(x, y); }
    bool tapOn(const std::string& image, int nth = 1) { return session().tapOn(image, nth); }
    void key(const std::string& name) { session().key(name); }

    bool shown(const std::string& image, int nth = 1) const {
        return session().findShown(image, nth) != nullptr;
    }
    engine::DisplayObject* find(const std::string& image, int nth = 1) const {
        return session().findShown(image, nth);
    }
    // Every image in the scene, shown or not, bottom to top.
    std::vector<engine::Image*> images() const {
        std::vector<engine::DisplayObject*> all;
        engine().root()->collect(all);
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

    std::string scene() const { return engine().director().currentName(); }
    const std::vector<std::string>& console() const { return engine().console().lines(); }
    engine::SimulatedMixer& mixer() { return run_->mixer(); }
    std::string playing(int channel) const {
        const engine::SimulatedMixer& mixer = run_->mixer();
        return mixer.state(channel) == engine::ChannelState::Free
                   ? ""
                   : mixer.nameOf(mixer.soundOn(channel));
    }
    engine::Engine& engine() const { return run_->engine(); }
    engine::HeadlessSession& session() const { return run_->session(); }
    const std::string& folder() const { return engine().device().documentsDir(); }
    // The wall clock reads `seconds` now, as a screen built next will see it.
    void setClock(std::int64_t seconds) { engine().device().setWallClock(seconds); }

  private:
    static engine::SceneRegistry allScenes() {
        engine::SceneRegistry registry;
        app::registerAllScenes(registry);
        return registry;
    }

    engine::SceneRegistry registry_;
    std::unique_ptr<engine::HeadlessRuntime> run_;
};

}  // namespace testing_support
