// The egg level's heaviest frame beside a picture puzzle's frame: nineteen eggs moved by the tick,
// their bodies placed and the world stepped, against a frame whose only work is the puzzle's win
// check.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/scene_catalogue.h"
#include "engine/audio/simulated_mixer.h"
#include "engine/engine.h"
#include "game/game_font.h"
#include "game/screen.h"

namespace {

// A whole game with sound on, its sounds one second long, in a folder of its own.
struct Game {
    Game() {
        app::registerAllScenes(registry);
        // The case menu a level leaves for is an empty screen here, so each round starts clean.
        registry.add("game_3_menu", {nullptr, [](engine::Engine& e) {
                                         return std::make_unique<engine::Scene>(e);
                                     }});
        std::filesystem::create_directories(folder());
        app::progressStore(e).makeSureOfWorkingCopy();
    }
    static std::string folder() {
        return (std::filesystem::temp_directory_path() / "detective-bench-levels").string();
    }
    void enter(const std::string& scene) { e.director().goTo(scene, engine::Effect::None); }

    engine::SceneRegistry registry;
    engine::SimulatedMixer mixer{[](const std::string&) { return 1000; }};
    engine::DeviceSettings device{folder(), DETECTIVE_ASSET_DIR, "device", 1700000000, true, ""};
    engine::Engine e{registry, mixer, device, {false, app::gameFont()}};
};

void BM_EggLevelFrameNineteenEggsFalling(benchmark::State& state) {
    Game game;
    game.enter("game_3_c");
    int frames = 0;
    for (auto _ : state) {
        game.e.step();
        // Egg 1 reaches the ground after about 99 frames; start afresh well before that.
        if (++frames == 90) {
            state.PauseTiming();
            game.e.tap(480, 590);  // the menu button leaves, with the screen's teardown
            game.enter("game_3_c");
            frames = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_EggLevelFrameNineteenEggsFalling)->Unit(benchmark::kMicrosecond);

void BM_SlidingPuzzleFrame(benchmark::State& state) {
    Game game;
    game.enter("game_3_a");
    for (auto _ : state) game.e.step();
}
BENCHMARK(BM_SlidingPuzzleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
