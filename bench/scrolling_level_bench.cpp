// The heaviest frame of each scrolling level: sixteen scenery pieces (the boat's eight and its two
// fixed pictures) and nineteen obstacles moved and placed from their course, their bodies placed
// and the world stepped.

#include <benchmark/benchmark.h>

#include <climits>
#include <filesystem>
#include <string>

#include "app/scene_catalogue.h"
#include "engine/audio/simulated_mixer.h"
#include "engine/engine.h"
#include "game/game_font.h"
#include "game/screen.h"
#include "levels/action/scrolling_level.h"
#include "levels/action/scrolling_member.h"

namespace {

// A whole game with sound on, its sounds one second long, in a folder of its own.
struct Game {
    explicit Game(const std::string& menu) {
        app::registerAllScenes(registry);
        // The case menu the back button leaves for is an empty screen here.
        registry.add(
            menu, {nullptr, [](engine::Engine& e) { return std::make_unique<engine::Scene>(e); }});
        std::filesystem::create_directories(folder());
        app::progressStore(e).makeSureOfWorkingCopy();
    }
    static std::string folder() {
        return (std::filesystem::temp_directory_path() / "detective-bench-scrolling").string();
    }
    void enter(const std::string& scene) { e.director().goTo(scene, engine::Effect::None); }

    engine::SceneRegistry registry;
    engine::SimulatedMixer mixer{[](const std::string&) { return 1000; }};
    engine::DeviceSettings device{folder(), DETECTIVE_ASSET_DIR, "device", 1700000000, true, ""};
    engine::Engine e{registry, mixer, device, {false, app::gameFont()}};
};

// Every frame of a run does the same work. The course is laid far out and the win put out of
// reach, so one entry runs without end and no round pays for building the screen again.
void scrollingFrame(benchmark::State& state, int row) {
    levels::ScrollingMember member = levels::kScrollingLevels[row];
    for (double& left : member.courseLeft) left += 1e7;
    member.winDistance = INT_MAX;
    const std::string menu = "game_" + std::to_string(member.caseNumber) + "_menu";
    Game game(menu);
    levels::registerScrollingLevel(game.registry, member);
    game.enter("game_" + std::to_string(member.caseNumber) + "_c");
    for (auto _ : state) game.e.step();
    game.e.tap(800, 110);  // the back button leaves, with the screen's teardown
    game.e.step();
}

void BM_CarLevelFrame(benchmark::State& state) { scrollingFrame(state, 0); }
void BM_BoatLevelFrame(benchmark::State& state) { scrollingFrame(state, 1); }
void BM_TrainLevelFrame(benchmark::State& state) { scrollingFrame(state, 2); }
BENCHMARK(BM_CarLevelFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoatLevelFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrainLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
