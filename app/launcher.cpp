#include "app/launcher.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/scene_catalogue.h"
#include "app/startup.h"
#include "engine/audio/sdl_mixer.h"
#include "engine/audio/simulated_mixer.h"
#include "engine/engine.h"
#include "engine/headless/session.h"
#include "engine/sdl/window_backend.h"

namespace app {

namespace {

namespace fs = std::filesystem;

constexpr const char* kGameTitle = "Detective Murek";

std::string defaultAssets() {
    std::string base;
    if (char* path = SDL_GetBasePath()) {
        base = path;
        SDL_free(path);
    }
    return base + "assets";
}

std::string environmentSetting(const Options& o) {
    if (!o.environment.empty()) return o.environment;
    const char* env = std::getenv("DETECTIVE_ENVIRONMENT");
    return env && std::string(env) == "simulator" ? "simulator" : "device";
}

// A fresh folder of its own for each headless run, removed when the run ends.
class TemporaryFolder {
  public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "detective-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

void ensureFolder(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec)
        std::cerr << "cannot create the documents folder " << dir << ": " << ec.message() << "\n";
}

int runHeadless(const Options& o, const engine::SceneRegistry& registry) {
    std::ifstream scriptFile(o.script);
    if (!scriptFile) {
        std::cerr << "cannot read the script " << o.script << "\n";
        return 2;
    }
    std::stringstream source;
    source << scriptFile.rdbuf();
    engine::ScriptError error;
    const auto commands = engine::parseScript(source.str(), error);
    if (!commands) {
        std::cerr << "script line " << error.line << ": " << error.message << "\n";
        return 3;
    }

    TemporaryFolder temporary;
    engine::DeviceSettings settings{o.dataDir.empty() ? temporary.path() : o.dataDir,
                                    o.assets.empty() ? defaultAssets() : o.assets,
                                    environmentSetting(o)};
    ensureFolder(settings.documentsDir);
    const std::int64_t startSeconds = o.clock.value_or(std::time(nullptr));
    engine::Engine* running = nullptr;
    engine::Device device(settings, [&running, startSeconds] {
        return startSeconds + (running ? running->clock().ms() / 1000 : 0);
    });
    engine::SimulatedMixer mixer;
    engine::Engine engine(registry, mixer, device);
    running = &engine;
    if (std::getenv("DETECTIVE_STRICT_TEARDOWN")) {
        engine.director().setLeftoverReport([](const std::string& scene, const std::string& what) {
            std::cerr << "scene " << scene << " left behind after its teardown: " << what << "\n";
            std::abort();
        });
    }
    startUp(engine, o.scene);
    engine::HeadlessSession session(engine);
    return session.run(*commands, std::cerr);
}

int runWindow(const Options& o, const engine::SceneRegistry& registry) {
    auto window = engine::Window::open({kGameTitle, o.record});
    if (!window) return 1;
    std::string documents = o.dataDir;
    if (documents.empty()) {
        if (char* pref = SDL_GetPrefPath("brennik", "detective")) {
            documents = pref;
            SDL_free(pref);
        }
    }
    engine::DeviceSettings settings{documents, o.assets.empty() ? defaultAssets() : o.assets,
                                    environmentSetting(o)};
    ensureFolder(settings.documentsDir);
    const std::int64_t offset = o.clock ? *o.clock - std::time(nullptr) : 0;
    engine::Device device(settings, [offset] { return std::time(nullptr) + offset; });

    auto sdlMixer = std::make_unique<engine::SdlMixer>();
    std::unique_ptr<engine::Mixer> silent;
    engine::Mixer* mixer = sdlMixer.get();
    if (!sdlMixer->ok()) {
        silent = std::make_unique<engine::SimulatedMixer>();
        mixer = silent.get();
    }
    engine::Engine engine(registry, *mixer, device);
    startUp(engine, o.scene);
    window->run(engine);
    return 0;
}

}  // namespace

int runGame(const Options& o) {
    engine::SceneRegistry registry;
    registerAllScenes(registry);
    if (o.listScenes) {
        for (const auto& name : registry.names()) std::cout << name << "\n";
        return 0;
    }
    if (!o.scene.empty() && !registry.find(o.scene)) {
        std::cerr << "no scene named " << o.scene << " (see --list-scenes)\n";
        return 2;
    }
    const int status = o.headless ? runHeadless(o, registry) : runWindow(o, registry);
    SDL_Quit();
    return status;
}

}  // namespace app
