// Frame cost of the two quiz screens while they wait for a tap: the per-frame step updates the
// hearts and the prompt or the set on show, and must stay a few comparisons and opacities.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/scene_catalogue.h"
#include "engine/audio/simulated_mixer.h"
#include "engine/engine.h"
#include "game/game_font.h"
#include "game/screen.h"

namespace {

std::string benchFolder() {
    auto dir = std::filesystem::temp_directory_path() / "detective-bench";
    std::filesystem::create_directories(dir);
    return dir.string();
}

struct QuizEngine {
    explicit QuizEngine(const std::string& scene) {
        app::registerAllScenes(registry);
        app::progressStore(e).makeSureOfWorkingCopy();
        if (!scene.empty()) e.director().goTo(scene, engine::Effect::None);
    }
    engine::SceneRegistry registry;
    engine::SimulatedMixer mixer{[](const std::string&) { return 1000; }};
    engine::DeviceSettings device{benchFolder(), DETECTIVE_ASSET_DIR, "device", 0, true, ""};
    engine::Engine e{registry, mixer, device, {false, app::gameFont()}};
};

void BM_QuizFrameStep(benchmark::State& state, const char* scene) {
    QuizEngine quiz(scene);
    for (auto _ : state) quiz.e.step();
}
BENCHMARK_CAPTURE(BM_QuizFrameStep, shadow_match_game_1_b, "game_1_b");
BENCHMARK_CAPTURE(BM_QuizFrameStep, option_quiz_game_6_b, "game_6_b");

// Building the largest quiz (45 images, the order drawn) and leaving it by its menu button. The
// case menu is an empty scene here, so each round starts from nothing.
void BM_BuildAndLeaveOptionQuiz(benchmark::State& state) {
    QuizEngine quiz("");
    quiz.registry.add("game_6_menu", {nullptr, [](engine::Engine& e) {
                                          return std::make_unique<engine::Scene>(e);
                                      }});
    quiz.e.director().goTo("game_6_menu", engine::Effect::None);
    for (auto _ : state) {
        quiz.e.director().goTo("game_6_b", engine::Effect::None);
        quiz.e.step();
        quiz.e.tap(480, 586);
    }
}
BENCHMARK(BM_BuildAndLeaveOptionQuiz)->Unit(benchmark::kMicrosecond);

}  // namespace
