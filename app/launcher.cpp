#include "app/launcher.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/first_files_table.h"
#include "app/pack_table.h"
#include "app/scene_catalogue.h"
#include "app/startup.h"
#include "engine/audio/sdl_mixer.h"
#include "engine/audio/simulated_mixer.h"
#include "engine/engine.h"
#include "engine/headless/runtime.h"
#include "engine/sdl/window_backend.h"
#include "game/game_font.h"

namespace app {

namespace {

constexpr const char* kGameTitle = "Detective Murek";

// Given on the command line; else beside the program, as a build lays them; else where an
// install puts them, found from the program's own folder.
std::string assetsSetting(const Options& o) {
    if (!o.assets.empty()) return o.assets;
    const std::string beside = engine::Device::programFolder() + "assets";
    std::error_code ec;
    if (std::filesystem::is_directory(beside, ec)) return beside;
    return engine::Device::programFolder() + DETECTIVE_INSTALLED_ASSETS;
}

std::string environmentSetting(const Options& o) {
    if (!o.environment.empty()) return o.environment;
    const char* env = std::getenv("DETECTIVE_ENVIRONMENT");
    return env && std::string(env) == "simulator" ? "simulator" : "device";
}

// The game's account with the advertising service: the build's setting, unless the environment
// names another for this run. Empty: the advert client is never initialised.
std::string advertPublisherSetting() {
    const char* env = std::getenv("DETECTIVE_ADVERT_PUBLISHER_ID");
    return env ? std::string(env) : std::string(DETECTIVE_ADVERT_PUBLISHER_ID);
}

int runHeadless(const Options& o, const engine::SceneRegistry& registry) {
    // A folder opens like a file here and reads as empty: it would run nothing and pass.
    std::error_code ec;
    if (std::filesystem::is_directory(o.script, ec)) {
        std::cerr << "cannot read the script " << o.script << ": it is a folder\n";
        return 2;
    }
    std::ifstream scriptFile(o.script);
    std::stringstream source;
    if (scriptFile) source << scriptFile.rdbuf();
    if (!scriptFile || scriptFile.bad()) {
        std::cerr << "cannot read the script " << o.script << "\n";
        return 2;
    }
    engine::ScriptError error;
    const auto commands = engine::parseScript(source.str(), error);
    if (!commands) {
        std::cerr << "script line " << error.line << ": " << error.message << "\n";
        return 3;
    }

    engine::HeadlessRuntime run(registry, {o.dataDir,
                                           assetsSetting(o),
                                           environmentSetting(o),
                                           o.clock,
                                           {true, gameFont()},
                                           advertPublisherSetting()});
    if (std::getenv("DETECTIVE_STRICT_TEARDOWN")) {
        run.engine().director().setLeftoverReport([](const std::string& scene,
                                                     const std::string& what) {
            std::cerr << "scene " << scene << " left behind after its teardown: " << what << "\n";
            std::abort();
        });
    }
    for (const std::string& pack : o.laterPacks) run.engine().packs().comesLater(pack);
    startUp(run.engine(), o.scene);
    return run.session().run(*commands, std::cerr);
}

// Everything a game in a window works with, in one piece that the frame loop owns: in a browser
// the loop goes on after runGame has returned to the page.
struct WindowSession {
    WindowSession(std::shared_ptr<const engine::SceneRegistry> scenes,
                  std::unique_ptr<engine::Window> opened, const engine::DeviceSettings& settings)
        : registry(std::move(scenes)),
          window(std::move(opened)),
          mixer(chooseMixer()),
          engine(*registry, *mixer, settings, {true, gameFont()}) {}

    static std::unique_ptr<engine::Mixer> chooseMixer() {
        auto sdlMixer = std::make_unique<engine::SdlMixer>();
        if (sdlMixer->ok()) return sdlMixer;
        return std::make_unique<engine::SimulatedMixer>();
    }

    std::shared_ptr<const engine::SceneRegistry> registry;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Mixer> mixer;
    engine::Engine engine;
};

int runWindow(const Options& o, std::shared_ptr<const engine::SceneRegistry> registry) {
    auto window = engine::Window::open({kGameTitle, o.record});
    if (!window) return kStatusNoDisplay;
    engine::DeviceSettings settings{
        o.dataDir.empty() ? engine::Device::userDataFolder("brennik", "detective") : o.dataDir,
        assetsSetting(o),
        environmentSetting(o),
        o.clock,
        false,
        advertPublisherSetting()};
    // Without a folder the save stays in memory (the store says so); never the current folder.
    if (settings.documentsDir.empty())
        std::cerr << "no folder for the save: XDG_DATA_HOME is not an absolute path, and neither "
                     "HOME nor the user's account names a home folder\n";
    else
        engine::Device::makeSureOfFolder(settings.documentsDir);
    auto session =
        std::make_shared<WindowSession>(std::move(registry), std::move(window), settings);
    session->engine.device().setScreenOrigin(session->window->screenOrigin());
    for (const std::string& pack : o.laterPacks) session->engine.packs().comesLater(pack);
    startUp(session->engine, o.scene);
    session->window->run(session->engine, session);
    return 0;
}

}  // namespace

int runGame(const Options& o) {
    auto registry = std::make_shared<engine::SceneRegistry>();
    registerAllScenes(*registry);
    if (o.listScenes) {
        for (const auto& name : registry->names()) std::cout << name << "\n";
        return 0;
    }
    if (!o.firstPictures.empty() || !o.firstSounds.empty()) {
        const int status =
            writeFirstFiles(*registry, assetsSetting(o), o.firstPictures, o.firstSounds);
        engine::Device::shutDown();
        return status;
    }
    if (!o.packTable.empty()) {
        const int status = writePackTable(*registry, assetsSetting(o), o.packTable);
        engine::Device::shutDown();
        return status;
    }
    if (!o.scene.empty() && !registry->find(o.scene)) {
        std::cerr << "no scene named " << o.scene << " (see --list-scenes)\n";
        return 2;
    }
    const int status = o.headless ? runHeadless(o, *registry) : runWindow(o, registry);
    engine::Device::shutDown();
    return status;
}

}  // namespace app
