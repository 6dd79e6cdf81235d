#pragma once
// Which pack of files each of the assets goes in, for a page that fetches the packs after its
// start (tools/web/split-packs.py splits the page's copy by it):
// - the first pack, there from the start: whatever the splash or the waiting screen asks for,
//   and every file that is no picture or sound (the seed save, the tables);
// - the menus' pack: what the main menu or the case board asks for;
// - case N's pack: what only case N's scenes ask for;
// - the shared pack: what the scenes of more than one case ask for.
// What a scene asks for is learned by building it and showing it for a while, under the seed's
// rows and under every row turned; a picture or sound that no scene asks for then goes by its
// name: one that starts with a case's scene name (or is its voice) to that case, the rest to the
// shared pack.

#include <map>
#include <string>

#include "engine/scene_registry.h"

namespace app {

inline constexpr const char* kFirstPack = "first";

// Every file under `assets`, by its path there ("voices/game_1_intro_d1.mp3"), to its pack.
std::map<std::string, std::string> packTable(const engine::SceneRegistry& registry,
                                             const std::string& assets);

// Writes the table to `path`, "PACK FILE" a line, the first pack first, then the shared one, then
// the cases in order; the exit status.
int writePackTable(const engine::SceneRegistry& registry, const std::string& assets,
                   const std::string& path);

}  // namespace app
