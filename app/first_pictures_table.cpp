#include "app/first_pictures_table.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <vector>

#include "game/game_font.h"
#include "game/screen.h"
#include "app/startup.h"
#include "engine/headless/runtime.h"

namespace app {

namespace {

// Where each scene is entered from: a screen that shows and leaves nothing.
class Blank : public engine::Scene {
  public:
    using engine::Scene::Scene;
};
constexpr const char* kBlank = "first_pictures_blank";

void turnEveryRow(const store::ProgressStore& save) {
    for (store::Table table : store::kTables)
        for (const store::Flag& row : save.read(table)) save.set(table, row.name, 1 - row.value);
}

struct FirstFrames {
    std::vector<std::string> pictures;
    std::set<std::string> known;
    void addShown(engine::Engine& engine) {
        std::vector<engine::DisplayObject*> objects;
        engine.root()->collect(objects);
        for (engine::DisplayObject* o : objects)
            if (o->kind() == engine::DisplayObject::Kind::Image && o->shown()) {
                const std::string& file = static_cast<engine::Image*>(o)->file();
                if (known.insert(file).second) pictures.push_back(file);
            }
    }
};

// Adds what the scene shows once built, and after the rest of the frame it was entered in, with
// the wall clock at `clock`; true when it drew random numbers.
bool addFirstFrame(const engine::SceneRegistry& registry, const std::string& assets,
                   const std::string& scene, std::int64_t clock, bool turned, FirstFrames& seen) {
    engine::HeadlessRuntime run(registry, {"", assets, "device", clock, {false, gameFont()}, ""});
    engine::Engine& engine = run.engine();
    startUp(engine, kBlank);
    if (turned) turnEveryRow(progressStore(engine));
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

std::vector<std::string> firstPicturesOf(const engine::SceneRegistry& registry,
                                         const std::string& assets, const std::string& scene) {
    FirstFrames seen;
    bool random = false;
    for (bool turned : {false, true})
        random = addFirstFrame(registry, assets, scene, kFirstClock, turned, seen) || random;
    if (!random) return seen.pictures;
    const std::size_t once = seen.pictures.size();
    for (std::int64_t k = 1; k < kProbeClocks; ++k)
        addFirstFrame(registry, assets, scene, kFirstClock + k, false, seen);
    if (seen.pictures.size() != once)
        for (std::int64_t k = kProbeClocks; k < kClocks; ++k)
            addFirstFrame(registry, assets, scene, kFirstClock + k, false, seen);
    return seen.pictures;
}

}  // namespace

int writeFirstPictures(const engine::SceneRegistry& registry, const std::string& assets,
                       const std::string& path) {
    engine::SceneRegistry withBlank = registry;
    withBlank.add(kBlank, {nullptr, [](engine::Engine& e) { return std::make_unique<Blank>(e); }});
    // Written whole beside the table, then put in its place: a failed build leaves no half table.
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial);
        for (const std::string& scene : registry.names())
            for (const std::string& picture : firstPicturesOf(withBlank, assets, scene))
                out << scene << " " << picture << "\n";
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
