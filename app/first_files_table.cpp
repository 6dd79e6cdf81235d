#include "app/first_files_table.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/scene_probe.h"
#include "engine/first_files.h"

namespace app {

namespace {

struct FirstFrames {
    engine::FileList pictures;
    engine::FileList sounds;
    void addShown(engine::Engine& engine) {
        std::vector<engine::DisplayObject*> objects;
        engine.root()->collect(objects);
        for (engine::DisplayObject* o : objects)
            if (o->kind() == engine::DisplayObject::Kind::Image && o->shown())
                pictures.add(static_cast<engine::Image*>(o)->file());
        for (const std::string& file : engine.audio().filesOf(engine.director().currentOwner()))
            sounds.add(file);
    }
};

// Adds what the scene shows once built, and after the rest of the frame it was entered in, with
// the wall clock at `clock`; true when it drew random numbers.
bool addFirstFrame(const engine::SceneRegistry& registry, const std::string& assets,
                   const std::string& scene, std::int64_t clock, bool turned, FirstFrames& seen) {
    auto run = probeRuntime(registry, assets, clock, turned);
    engine::Engine& engine = run->engine();
    const std::uint64_t draws = engine.random().draws();
    engine.director().goTo(scene, engine::Effect::None);
    seen.addShown(engine);
    engine.step();
    seen.addShown(engine);
    return engine.random().draws() != draws;
}

// A screen that draws random numbers may seed them from the clock (a quiz's first question):
// when a few clocks show different pictures, many clocks give every picture it may start with.
// (Seeds next to each other, from about the present: small seeds start alike.)
constexpr std::int64_t kFirstClock = 1700000000;
constexpr std::int64_t kProbeClocks = 3;
constexpr std::int64_t kClocks = 48;

FirstFrames firstFramesOf(const engine::SceneRegistry& registry, const std::string& assets,
                          const std::string& scene) {
    FirstFrames seen;
    bool random = false;
    for (bool turned : {false, true})
        random = addFirstFrame(registry, assets, scene, kFirstClock, turned, seen) || random;
    if (!random) return seen;
    const std::size_t once = seen.pictures.ordered.size();
    for (std::int64_t k = 1; k < kProbeClocks; ++k)
        addFirstFrame(registry, assets, scene, kFirstClock + k, false, seen);
    if (seen.pictures.ordered.size() != once)
        for (std::int64_t k = kProbeClocks; k < kClocks; ++k)
            addFirstFrame(registry, assets, scene, kFirstClock + k, false, seen);
    return seen;
}

int writeRows(const std::vector<std::pair<std::string, std::vector<std::string>>>& rows,
              const std::string& path) {
    return writeTable(path, [&rows](std::ostream& out) {
        for (const auto& [scene, files] : rows)
            for (const std::string& file : files) out << scene << " " << file << "\n";
    });
}

}  // namespace

int writeFirstFiles(const engine::SceneRegistry& registry, const std::string& assets,
                    const std::string& picturesPath, const std::string& soundsPath) {
    const engine::SceneRegistry withBlank = withBlankScene(registry);
    std::vector<std::pair<std::string, std::vector<std::string>>> pictures, sounds;
    for (const std::string& scene : registry.names()) {
        FirstFrames seen = firstFramesOf(withBlank, assets, scene);
        pictures.emplace_back(scene, std::move(seen.pictures.ordered));
        sounds.emplace_back(scene, std::move(seen.sounds.ordered));
    }
    int status = 0;
    if (!picturesPath.empty()) status = std::max(status, writeRows(pictures, picturesPath));
    if (!soundsPath.empty()) status = std::max(status, writeRows(sounds, soundsPath));
    return status;
}

}  // namespace app
