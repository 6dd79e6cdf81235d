// detective_scene_walk: how long each scene takes from its switch to its first drawn frame, beside
// a plain decode of the pictures it holds, and the peak memory of a fixed walk of scenes.
//   xvfb-run -a -s "-screen 0 960x640x24" build/bench/detective_scene_walk
// With a display the frames are drawn by a hidden window's renderer, as the game draws them;
// without one, by SDL's software renderer.

#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_font.h"
#include "app/scene_catalogue.h"
#include "app/startup.h"
#include "engine/audio/sdl_mixer.h"
#include "engine/audio/simulated_mixer.h"
#include "engine/engine.h"
#include "engine/headless/script.h"
#include "engine/headless/session.h"
#include "engine/render.h"
#include "engine/stage_signature.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Where the frames go: a hidden window's renderer when there is a display, else a surface.
struct Target {
    Target() {
        const char* driver = nullptr;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) driver = SDL_GetCurrentVideoDriver();
        const bool display =
            driver && std::string(driver) != "dummy" && std::string(driver) != "offscreen";
        if (display) {
            window = SDL_CreateWindow("bench", 0, 0, 960, 640, SDL_WINDOW_HIDDEN);
            if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        }
        if (!renderer) {
            surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGBA32);
            renderer = SDL_CreateSoftwareRenderer(surface);
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        name = info.name ? info.name : "?";
    }
    ~Target() {
        SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (surface) SDL_FreeSurface(surface);
    }
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::string name;
};

struct Folder {
    Folder() {
        path =
            (fs::temp_directory_path() / ("detective-walk-" + std::to_string(getpid()))).string();
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    std::string path;
};

engine::DeviceSettings deviceIn(const std::string& documents, const std::string& assets) {
    return {documents, assets, "device", 0, true};
}

// Every picture the stage holds now, shown or not.
std::set<std::string> picturesOnStage(engine::Engine& e) {
    std::vector<engine::DisplayObject*> all;
    e.root()->collect(all);
    std::set<std::string> files;
    for (auto* o : all)
        if (o->kind() == engine::DisplayObject::Kind::Image)
            files.insert(static_cast<engine::Image*>(o)->file());
    return files;
}

// The reference: decoding those pictures from their files, nothing else.
double plainDecodeMs(const std::set<std::string>& files, const std::string& assets) {
    const auto start = Clock::now();
    for (const auto& f : files)
        if (SDL_Surface* s = IMG_Load((assets + "/" + f).c_str())) SDL_FreeSurface(s);
    return msSince(start);
}

long peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

class Blank : public engine::Scene {
  public:
    using engine::Scene::Scene;
};

// Each scene entered from an empty one in an engine of its own: nothing of it decoded before.
void everySceneCold(const std::string& assets, Target& target) {
    engine::SceneRegistry registry;
    app::registerAllScenes(registry);
    registry.add("bench_blank",
                 {nullptr, [](engine::Engine& e) { return std::make_unique<Blank>(e); }});
    std::printf(
        "\n| scene | switch + first frame, cold (ms) | plain decode of its pictures (ms) |\n"
        "|---|---|---|\n");
    int within = 0, belowDecode = 0, count = 0;
    double slowest = 0;
    std::string slowestName;
    for (const auto& name : registry.names()) {
        if (name == "bench_blank" || name == "template") continue;
        Folder documents;
        engine::SimulatedMixer mixer;
        engine::Engine e(registry, mixer, deviceIn(documents.path, assets),
                         {false, app::gameFont()});
        e.director().setLeftoverReport([](const std::string&, const std::string&) {});
        app::startUp(e, "bench_blank");
        e.step();
        engine::StageRenderer stage(target.renderer, e);
        stage.draw();
        SDL_RenderPresent(target.renderer);
        const auto start = Clock::now();
        e.director().goTo(name, engine::Effect::None);
        e.step();
        stage.draw();
        SDL_RenderPresent(target.renderer);
        const double ms = msSince(start);
        const double decode = plainDecodeMs(picturesOnStage(e), assets);
        std::printf("| %s | %.1f | %.1f |\n", name.c_str(), ms, decode);
        ++count;
        within += ms <= 16;
        belowDecode += ms < decode;
        if (ms > slowest) slowest = ms, slowestName = name;
    }
    std::printf("\nslowest: %s %.1f ms; within 16 ms: %d of %d; below the plain decode: %d of %d\n",
                slowestName.c_str(), slowest, within, count, belowDecode, count);
}

// The walk of the headless speed benchmark, drawn frame by frame as the window draws it.
void walk(const std::string& assets, const std::string& script, Target& target) {
    std::ifstream in(script);
    std::stringstream source;
    source << in.rdbuf();
    engine::ScriptError error;
    const auto commands = engine::parseScript(source.str(), error);
    if (!commands) {
        std::fprintf(stderr, "%s line %d: %s\n", script.c_str(), error.line, error.message.c_str());
        return;
    }
    engine::SceneRegistry registry;
    app::registerAllScenes(registry);
    Folder documents;
    auto sdl = std::make_unique<engine::SdlMixer>();
    std::unique_ptr<engine::SimulatedMixer> silent;
    engine::Mixer* mixer = sdl.get();
    if (!sdl->ok()) mixer = (silent = std::make_unique<engine::SimulatedMixer>()).get();
    engine::Engine e(registry, *mixer, deviceIn(documents.path, assets), {false, app::gameFont()});
    engine::HeadlessSession session(e);
    // As the window keeps it: one renderer for the run, its textures holding the pixels.
    engine::StageRenderer stage(target.renderer, e, engine::StageRenderer::Surfaces::LetGo);
    app::startUp(e, "game_menu");
    std::uint64_t shown = 0;
    auto frame = [&] {
        const std::uint64_t signature = engine::stageSignature(e);
        if (signature == shown) return;
        stage.draw();
        SDL_RenderPresent(target.renderer);
        shown = signature;
    };
    std::map<std::string, std::vector<double>> switches;
    const auto walkStart = Clock::now();
    for (const auto& c : *commands) {
        const std::string before = e.director().currentName();
        const auto start = Clock::now();
        if (c.kind == engine::ScriptCommand::Kind::Tap) session.tap(c.x, c.y);
        if (c.kind == engine::ScriptCommand::Kind::TapOn) session.tapOn(c.text, c.nth);
        if (c.kind == engine::ScriptCommand::Kind::Key) session.key(c.text);
        if (e.director().currentName() != before) {
            e.step();
            frame();
            switches[e.director().currentName()].push_back(msSince(start));
        }
        if (c.kind == engine::ScriptCommand::Kind::Wait) {
            const std::int64_t target = e.clock().ticks() + engine::FrameClock::ticksOfMs(c.ms);
            while (e.clock().ticks() < target) {
                e.step();
                frame();
            }
        }
    }
    std::printf("walk of %s: %.0f ms, peak memory %ld MiB (sound: %s)\n", script.c_str(),
                msSince(walkStart), peakMiB(), sdl->ok() ? "SDL_mixer" : "simulated");
    std::printf("\n| scene | entries | first (ms) | later, median (ms) |\n|---|---|---|---|\n");
    for (auto& [name, times] : switches) {
        std::vector<double> later(times.begin() + 1, times.end());
        std::sort(later.begin(), later.end());
        std::printf("| %s | %zu | %.1f | %.1f |\n", name.c_str(), times.size(), times.front(),
                    later.empty() ? 0.0 : later[later.size() / 2]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = DETECTIVE_ASSET_DIR;
    std::string script = DETECTIVE_WALK_SCRIPT;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--assets") assets = argv[i + 1];
        if (arg == "--script") script = argv[i + 1];
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Target target;
    std::printf("drawn by SDL's %s renderer\n", target.name.c_str());
    walk(assets, script, target);
    everySceneCold(assets, target);
    engine::Device::shutDown();
    return 0;
}
