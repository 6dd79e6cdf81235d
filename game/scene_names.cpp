/*
 * Makes scene names from a case number and a level, and turns a name back into its family, case
 * and level. The single-name functions go through ofCase, which looks the number up in the played
 * cases. allOf lists the names with the same functions, and find searches that list instead of
 * parsing text, so a scene left out of allOf cannot be found.
 */
#include "game/scene_names.h"

#include "game/name_check.h"

namespace scenes {

namespace {

using game::LevelKind;

// "game_3", checked against the played cases; with a part, "game_3_menu".
std::string ofCase(int caseNumber, const std::string& part) {
    game::playedCases().at(caseNumber);
    return "game_" + std::to_string(caseNumber) + "_" + part;
}

// Level B with "_end" gives "b_end", which ofCase turns into "game_3_b_end" for case 3.
std::string levelPart(LevelKind level, const char* after = "") {
    return std::string(game::letterOf(level)) + after;
}

}  // namespace

std::string storyIntro(int caseNumber) { return ofCase(caseNumber, "intro"); }
std::string caseMenu(int caseNumber) { return ofCase(caseNumber, "menu"); }
std::string help(int caseNumber, LevelKind level) {
    return ofCase(caseNumber, levelPart(level, "_help"));
}
std::string level(int caseNumber, LevelKind level) { return ofCase(caseNumber, levelPart(level)); }
std::string levelCIntro(int caseNumber) { return ofCase(caseNumber, "c_intro"); }

std::string endScreen(int caseNumber, LevelKind level) {
    if (level == LevelKind::A) game::unknownName("level A has no end conversation");
    return ofCase(caseNumber, levelPart(level, "_end"));
}

std::vector<SceneName> allOf(const game::CaseTable& table) {
    // Needed before the loop, since ofCase looks each number up in playedCases() and not in
    // `table`.
    game::CasesInPlace asked(table);
    std::vector<SceneName> out = {
        {kSplash, Family::Splash},
        {kTemplate, Family::Template},
        {kMainMenu, Family::MainMenu},
        {kCaseBoard, Family::CaseBoard},
    };
    for (const game::CaseDefinition& c : table.cases()) {
        const int n = c.number;
        out.push_back({storyIntro(n), Family::StoryIntro, n});
        out.push_back({caseMenu(n), Family::CaseMenu, n});
        for (LevelKind k : game::kLevelKinds) {
            // Level C alone has an intro, listed ahead of its help; for case 3 the run is
            // game_3_c_intro, game_3_c_help, game_3_c, game_3_c_end.
            if (k == LevelKind::C) out.push_back({levelCIntro(n), Family::LevelCIntro, n, k});
            out.push_back({help(n, k), Family::Help, n, k});
            out.push_back({level(n, k), Family::Level, n, k});
            if (k != LevelKind::A) out.push_back({endScreen(n, k), Family::EndScreen, n, k});
        }
    }
    return out;
}

std::optional<SceneName> find(const std::string& name) {
    // The list is a temporary that lives until the loop ends, so the match is moved out rather
    // than referred to.
    for (SceneName& scene : allOf(game::playedCases()))
        if (scene.name == name) return std::move(scene);
    return std::nullopt;
}

}  // namespace scenes
