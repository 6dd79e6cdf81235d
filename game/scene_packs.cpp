/*
 * Works out which packs a scene needs by looking its name up among the played cases' scenes.
 */
#include "game/scene_packs.h"

#include "game/case_table.h"
#include "game/scene_names.h"

namespace game {

std::string casePack(int caseNumber) { return "case_" + std::to_string(caseNumber); }

std::vector<std::string> packsOf(const std::string& scene) {
    const auto found = scenes::find(scene);
    if (!found || found->family == scenes::Family::Splash ||
        found->family == scenes::Family::Template)
        return {};
    // Splash and template have returned already, so 0 here means the main menu or the case board.
    // "game_3_b_end" goes on to menus, shared and case_3.
    if (found->caseNumber == 0) return {kMenusPack};
    return {kMenusPack, kSharedPack, casePack(found->caseNumber)};
}

std::vector<std::string> latePacks() {
    std::vector<std::string> packs{kMenusPack, kSharedPack};
    for (const CaseDefinition& played : playedCases().cases())
        packs.push_back(casePack(played.number));
    return packs;
}

}  // namespace game
