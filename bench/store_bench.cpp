// The save file's cost: one progress write, a table read, and the start-up check on a save that
// is already there (the common start), with no other process holding a lock; and what the wait
// for another process's lock costs when there is none.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "game/save_rows.h"
#include "store/progress_store.h"
#include "store/statement.h"

namespace {

struct BenchSave {
    std::string folder;
    store::ProgressStore save;

    BenchSave()
        : folder(freshFolder()),
          save(folder, DETECTIVE_ASSET_DIR, rows::seed(), [](const std::string&) {}) {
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

// One open, read and close of the save as SQLite does it, with the wait for a lock set to the
// store's own (argument 1) or left unset (argument 0).
void BM_OpenReadClose(benchmark::State& state) {
    BenchSave bench;
    const std::string path = bench.save.workingCopyPath();
    const int waitMs = state.range(0) ? store::Connection::kBusyTimeoutMs : 0;
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        if (waitMs > 0) sqlite3_busy_timeout(db, waitMs);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM game_one", -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
}
BENCHMARK(BM_OpenReadClose)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
