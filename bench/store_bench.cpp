// The save file's cost: one progress write, and the start-up check on a save that is already
// there (the common start), with no other process holding a lock.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "store/progress_store.h"

namespace {

struct BenchSave {
    std::string folder;
    store::ProgressStore save;

    BenchSave()
        : folder(freshFolder()), save(folder, DETECTIVE_ASSET_DIR, [](const std::string&) {}) {
        save.makeSureOfWorkingCopy();
    }
    ~BenchSave() { std::filesystem::remove_all(folder); }

    static std::string freshFolder() {
        auto dir = std::filesystem::temp_directory_path() / "detective-bench-store";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir.string();
    }
};

void BM_SaveWrite(benchmark::State& state) {
    BenchSave bench;
    int value = 0;
    for (auto _ : state) {
        bench.save.set(store::Table::GameMenu, "sound", value);
        value = 1 - value;
    }
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

void BM_StartUpCheck(benchmark::State& state) {
    BenchSave bench;
    for (auto _ : state) bench.save.makeSureOfWorkingCopy();
}
BENCHMARK(BM_StartUpCheck)->Unit(benchmark::kMicrosecond);

void BM_ReadTable(benchmark::State& state) {
    BenchSave bench;
    for (auto _ : state) benchmark::DoNotOptimize(bench.save.read(store::Table::GameOne));
}
BENCHMARK(BM_ReadTable)->Unit(benchmark::kMicrosecond);

}  // namespace
