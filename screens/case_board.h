#pragma once
// `game_menu`: the board of the six cases, each open, locked or stamped closed, the newest open
// case glowing; the way into a case (through its story on the first visit), back to the main
// menu, and out of the app.

#include <string>
#include <vector>

#include "engine/scene_registry.h"
#include "store/progress_store.h"

namespace screens {
void registerCaseBoard(engine::SceneRegistry& registry);
// Where the open cases' buttons lead as the save reads now, the newest case first.
std::vector<std::string> caseBoardLeadsTo(const store::ProgressStore& save);
}  // namespace screens
