// Frame cost of the engine and the cost of building and leaving a screen.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/scene_catalogue.h"
#include "engine/audio/simulated_mixer.h"
#include "engine/engine.h"
#include "engine/render.h"
#include "game/game_font.h"

namespace {

std::string benchFolder() {
    auto dir = std::filesystem::temp_directory_path() / "detective-bench";
    std::filesystem::create_directories(dir);
    return dir.string();
}

class BusyScene : public engine::Scene {
  public:
    explicit BusyScene(engine::Engine& e) : engine::Scene(e) {
        for (int i = 0; i < 200; ++i) {
            auto img = image("splash_bg.png", i % 20 * 40, i / 20 * 40);
            img->xScale = img->yScale = 0.1;
            if (i < 10) enable(*img, [](const engine::TapEvent&) {});
        }
        for (int i = 0; i < 10; ++i) every(1 + i * 10, [] {});
        for (int i = 0; i < 10; ++i) {
            engine::TweenTo to;
            to.timeMs = 1000000;
            to.x = 900;
            to.alpha = 0.5;
            tween(view()->children()[i], to);
        }
    }
};

// An engine showing the busy scene, with sounds one second long.
struct BusyEngine {
    BusyEngine() {
        registry.add("busy",
                     {nullptr, [](engine::Engine& e) { return std::make_unique<BusyScene>(e); }});
        e.director().goTo("busy", engine::Effect::None);
    }
    engine::SceneRegistry registry;
    engine::SimulatedMixer mixer{[](const std::string&) { return 1000; }};
    engine::DeviceSettings device{benchFolder(), DETECTIVE_ASSET_DIR, "device", 0, true, ""};
    engine::Engine e{registry, mixer, device, {false, {}}};
};

void BM_FrameStep200Images20TimersAndTweens(benchmark::State& state) {
    BusyEngine busy;
    for (auto _ : state) busy.e.step();
}
BENCHMARK(BM_FrameStep200Images20TimersAndTweens);

// The same frame drawn too, by SDL's software renderer into a 960 x 640 surface.
void BM_FrameStepAndSoftwareDraw(benchmark::State& state) {
    BusyEngine busy;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        engine::StageRenderer stage(renderer, busy.e);
        for (auto _ : state) {
            busy.e.step();
            stage.draw();
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_FrameStepAndSoftwareDraw)->Unit(benchmark::kMicrosecond);

void BM_BuildAndLeaveSplash(benchmark::State& state) {
    engine::SceneRegistry registry;
    app::registerAllScenes(registry);
    // The splash leaves for the main menu; here that is an empty scene, so each round starts
    // from nothing.
    registry.add("main_menu",
                 {nullptr, [](engine::Engine& e) { return std::make_unique<engine::Scene>(e); }});
    engine::SimulatedMixer mixer;
    engine::DeviceSettings device{benchFolder(), DETECTIVE_ASSET_DIR, "device", 0, true, ""};
    engine::Engine e(registry, mixer, device, {false, app::gameFont()});
    e.director().goTo("main_menu", engine::Effect::None);
    for (auto _ : state) {
        e.director().goTo("splash", engine::Effect::None);
        // 4800 ms on, the splash's timer runs its leave routine.
        for (int i = 0; i < 144; ++i) e.step();
    }
}
BENCHMARK(BM_BuildAndLeaveSplash)->Unit(benchmark::kMillisecond);

}  // namespace
