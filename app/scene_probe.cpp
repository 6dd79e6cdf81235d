/*
 * Builds headless runtimes that start on an empty scene, and writes tables to disk. A registry
 * must pass through withBlankScene before probeRuntime, which starts on the name added there.
 * writeTable stands apart and needs only a callback that fills the stream.
 */
#include "app/scene_probe.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/startup.h"
#include "game/game_font.h"
#include "game/screen.h"

namespace app {

namespace {

class Blank : public engine::Scene {
  public:
    using engine::Scene::Scene;
};

// 1 - value swaps 0 and 1, so a second pass would bring such rows back.
void turnEveryRow(const store::ProgressStore& save) {
    for (store::Table table : store::kTables)
        for (const store::Flag& row : save.read(table)) save.set(table, row.name, 1 - row.value);
}

}  // namespace

engine::SceneRegistry withBlankScene(const engine::SceneRegistry& registry) {
    engine::SceneRegistry withBlank = registry;
    withBlank.add(kBlankScene,
                  {nullptr, [](engine::Engine& e) { return std::make_unique<Blank>(e); }});
    return withBlank;
}

std::unique_ptr<engine::HeadlessRuntime> probeRuntime(const engine::SceneRegistry& registry,
                                                      const std::string& assets, std::int64_t clock,
                                                      bool turned) {
    auto run = std::make_unique<engine::HeadlessRuntime>(
        registry, engine::HeadlessSettings{"", assets, "device", clock, {false, gameFont()}, ""});
    startUp(run->engine(), kBlankScene);
    // Comes after startUp, which makes sure of the working copy when given a scene name.
    if (turned) turnEveryRow(progressStore(run->engine()));
    return run;
}

int writeTable(const std::string& path, const std::function<void(std::ostream&)>& write) {
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial);
        write(out);
        // A failed open or write leaves the stream failed, so this one test catches both; the
        // block's end closes the file before the rename.
        if (!out.flush()) {
            std::cerr << "cannot write " << partial << "\n";
            return 1;
        }
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        std::cerr << "cannot put the table in place at " << path << "\n";
        return 1;
    }
    return 0;
}

}  // namespace app
