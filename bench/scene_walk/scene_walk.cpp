// detective_scene_walk: how long each scene takes from its switch to its first drawn frame, cold
// and after a screen that leads there has shown long enough to prepare its pictures, beside a
// plain decode of the pictures it holds; and the peak memory of a fixed walk of scenes, drawn as
// the window draws (its pictures prepared ahead; --no-prepare for a walk without).
//   xvfb-run -a -s "-screen 0 960x640x24" build/bench/detective_scene_walk [--no-prepare]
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

#include "app/scene_catalogue.h"
#include "app/startup.h"
#include "engine/audio/sdl_mixer.h"
#include "engine/audio/simulated_mixer.h"
#include "engine/engine.h"
#include "engine/headless/script.h"
#include "engine/headless/session.h"
#include "engine/render.h"
#include "engine/stage_signature.h"
#include "game/game_font.h"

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
    return {documents, assets, "device", 0, true, ""};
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

// An empty screen that leads to the scene being measured.
class Blank : public engine::Scene {
  public:
    Blank(engine::Engine& e, const std::string& next) : engine::Scene(e) { mayLeadTo({next}); }
};

struct Switch {
    double ms = 0;
    double decodeMs = 0;  // a plain decode of what the stage holds afterwards
    int decodedHere = 0;  // pictures the switch and its frame decoded on the main thread
};

// `name` entered from an empty screen in an engine of its own: cold, nothing of it decoded
// before; prepared, the empty screen shown until its worker and its textures are done.
Switch switchTo(const std::string& name, bool prepared, const std::string& assets, Target& target) {
    engine::SceneRegistry registry;
    app::registerAllScenes(registry);
    registry.add("bench_blank",
                 {nullptr, [name](engine::Engine& e) { return std::make_unique<Blank>(e, name); }});
    Folder documents;
    engine::SimulatedMixer mixer;
    engine::Engine e(registry, mixer, deviceIn(documents.path, assets), {false, app::gameFont()});
    e.director().setLeftoverReport([](const std::string&, const std::string&) {});
    // As the window keeps it when preparing: the texture holds the pixels.
    engine::StageRenderer stage(
        target.renderer, e,
        prepared ? engine::StageRenderer::Surfaces::LetGo : engine::StageRenderer::Surfaces::Keep);
    if (prepared) e.prepareAhead();
    app::startUp(e, "bench_blank");
    e.step();
    stage.draw();
    SDL_RenderPresent(target.renderer);
    if (prepared) {
        e.images().waitForPreparation();
        stage.prepareTextures(1e9);
    }
    const int decodedBefore = e.images().decodes().here;
    const auto start = Clock::now();
    e.director().goTo(name, engine::Effect::None);
    e.step();
    stage.draw();
    SDL_RenderPresent(target.renderer);
    Switch s;
    s.ms = msSince(start);
    s.decodedHere = e.images().decodes().here - decodedBefore;
    s.decodeMs = plainDecodeMs(picturesOnStage(e), assets);
    return s;
}

void everyScene(const std::string& assets, Target& target) {
    engine::SceneRegistry registry;
    app::registerAllScenes(registry);
    std::printf(
        "\n| scene | switch + first frame, cold (ms) | prepared (ms) | pictures the prepared "
        "switch decoded | plain decode of its pictures (ms) |\n|---|---|---|---|---|\n");
    int count = 0;
    struct Tally {
        int within = 0, belowDecode = 0;
        double slowest = 0;
        std::string slowestName;
        void add(const std::string& name, const Switch& s) {
            within += s.ms <= 16;
            belowDecode += s.ms < s.decodeMs;
            if (s.ms > slowest) slowest = s.ms, slowestName = name;
        }
    } cold, prepared;
    for (const auto& name : registry.names()) {
        if (name == "template") continue;
        const Switch c = switchTo(name, false, assets, target);
        const Switch p = switchTo(name, true, assets, target);
        std::printf("| %s | %.1f | %.1f | %d | %.1f |\n", name.c_str(), c.ms, p.ms, p.decodedHere,
                    c.decodeMs);
        ++count;
        cold.add(name, c);
        prepared.add(name, p);
    }
    for (const auto& [what, t] : {std::pair{"cold", &cold}, std::pair{"prepared", &prepared}})
        std::printf(
            "\n%s: slowest %s %.1f ms; within 16 ms: %d of %d; below the plain decode: %d of %d\n",
            what, t->slowestName.c_str(), t->slowest, t->within, count, t->belowDecode, count);
}

// The walk of the headless speed benchmark, drawn frame by frame as the window draws it.
void walk(const std::string& assets, const std::string& script, bool prepare, Target& target) {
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
    if (prepare) e.prepareAhead();
    app::startUp(e, "game_menu");
    std::uint64_t shown = 0;
    auto frame = [&] {
        const std::uint64_t signature = engine::stageSignature(e);
        if (signature == shown) return;
        stage.draw();
        SDL_RenderPresent(target.renderer);
        shown = signature;
        // What the window does with the rest of each frame.
        if (prepare) stage.prepareTextures(4);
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
    std::printf("walk of %s: %.0f ms, peak memory %ld MiB (sound: %s; pictures %s)\n",
                script.c_str(), msSince(walkStart), peakMiB(),
                sdl->ok() ? "SDL_mixer" : "simulated", prepare ? "prepared ahead" : "not prepared");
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
    bool prepare = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--no-prepare") prepare = false;
        if (arg == "--assets" && i + 1 < argc) assets = argv[++i];
        if (arg == "--script" && i + 1 < argc) script = argv[++i];
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Target target;
    std::printf("drawn by SDL's %s renderer\n", target.name.c_str());
    walk(assets, script, prepare, target);
    everyScene(assets, target);
    engine::Device::shutDown();
    return 0;
}
