/*
 * Sorts the assets into packs by watching which scenes ask for them, and writes the result as a
 * table. Each registered scene is run twice in a runtime of its own, and one more run captures the
 * waiting screen; all of them add to one map from file to scenes. Only when that map is complete
 * is the assets folder walked and each file given its pack, by its users or else by its name.
 */
#include "app/pack_table.h"

#include <filesystem>
#include <set>
#include <vector>

#include "app/scene_probe.h"
#include "game/case_table.h"
#include "game/scene_names.h"
#include "game/scene_packs.h"

namespace app {

namespace {

// Long enough for what a screen adds after a while: the pointing hand after six idle seconds.
constexpr long long kShowMs = 8000;

using Users = std::map<std::string, std::set<std::string>>;  // file -> the scenes that asked

// The files `scene` asks for while it is built and shown; while the director waits for its
// packs, what the waiting screen asks for is the first pack's, as the splash's is.
void learnScene(const engine::SceneRegistry& registry, const std::string& assets,
                const std::string& scene, bool turned, bool waited, Users& users) {
    // The clock is fixed, so what a scene derives from it does not change from one build to the
    // next.
    auto run = probeRuntime(registry, assets, 1700000000, turned);
    engine::Engine& engine = run->engine();
    // The scene is looked up at each request, so a file asked for after the director has moved on
    // is credited to the scene then current, not to the one this run began with.
    engine.watchFiles([&engine, &users](const std::string& file) {
        users[file].insert(engine.director().waiting() ? scenes::kSplash
                                                       : engine.director().currentName());
    });
    // The packs have to be marked late before goTo, or the director would have nothing to wait
    // for.
    if (waited)
        for (const std::string& pack : game::latePacks()) engine.packs().comesLater(pack);
    engine.director().goTo(scene, engine::Effect::None);
    if (waited) {
        engine.step();
        return;
    }
    run->session().wait(kShowMs);
}

// By the scenes that ask for it; empty when none does.
std::string packByUsers(const std::set<std::string>& users) {
    // The widest need wins: splash or an unknown name, then menus, then cases. Users from cases 2
    // and 5 give the shared pack; two scenes of case 3 leave one number in the set and give case
    // 3's pack.
    bool menus = false;
    std::set<int> cases;
    for (const std::string& user : users) {
        const auto scene = scenes::find(user);
        if (!scene || scene->family == scenes::Family::Splash) return kFirstPack;
        if (scene->caseNumber == 0)
            menus = true;
        else
            cases.insert(scene->caseNumber);
    }
    if (menus) return game::kMenusPack;
    if (cases.empty()) return "";
    return cases.size() == 1 ? game::casePack(*cases.begin()) : game::kSharedPack;
}

// "game_3_b_end_d2.png", "voices/game_3_b_end_d2.mp3": case 3's.
std::string packByName(const std::string& file) {
    const std::string name = std::filesystem::path(file).filename().string();
    for (const game::CaseDefinition& played : game::playedCases().cases()) {
        // The closing underscore keeps case 1 from claiming a name that starts with "game_10_".
        const std::string prefix = "game_" + std::to_string(played.number) + "_";
        if (name.rfind(prefix, 0) == 0) return game::casePack(played.number);
    }
    return game::kSharedPack;
}

bool isPictureOrSound(const std::string& file) {
    const std::string ext = std::filesystem::path(file).extension().string();
    return ext == ".png" || ext == ".mp3";
}

}  // namespace

std::map<std::string, std::string> packTable(const engine::SceneRegistry& registry,
                                             const std::string& assets) {
    const engine::SceneRegistry withBlank = withBlankScene(registry);
    Users users;
    for (const std::string& scene : registry.names())
        for (bool turned : {false, true})
            learnScene(withBlank, assets, scene, turned, false, users);
    learnScene(withBlank, assets, scenes::storyIntro(1), false, true, users);

    std::map<std::string, std::string> table;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets, ec)) {
        if (!entry.is_regular_file()) continue;
        // The path must be spelled as the scenes spell it, relative and with forward slashes,
        // because users is searched by exact text. A file nobody asked for gets an empty set
        // there, hence an empty pack and the fallback to its name.
        const std::string file = std::filesystem::relative(entry.path(), assets).generic_string();
        std::string pack = isPictureOrSound(file) ? packByUsers(users[file]) : kFirstPack;
        table[file] = pack.empty() ? packByName(file) : pack;
    }
    return table;
}

int writePackTable(const engine::SceneRegistry& registry, const std::string& assets,
                   const std::string& path) {
    const std::map<std::string, std::string> table = packTable(registry, assets);
    // Rows follow this order, and within a pack the map's order by path; a pack absent from the
    // list would have its files left out.
    std::vector<std::string> order{kFirstPack};
    for (const std::string& pack : game::latePacks()) order.push_back(pack);
    return writeTable(path, [&](std::ostream& out) {
        for (const std::string& pack : order)
            for (const auto& [file, its] : table)
                if (its == pack) out << pack << " " << file << "\n";
    });
}

}  // namespace app
