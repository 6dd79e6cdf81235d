#pragma once
// Every scene's name, built here and nowhere else: the scenes around the cases are constants, a
// case's scenes are made from its number and level ("game_3_menu", "game_3_b_end"). Asking for a
// case the played table does not have is a fault of the game (game/name_check.h).

#include <optional>
#include <string>
#include <vector>

#include "game/case_table.h"
#include "game/level_kind.h"

namespace scenes {

inline constexpr const char* kSplash = "splash";
inline constexpr const char* kTemplate = "template";
inline constexpr const char* kMainMenu = "main_menu";
inline constexpr const char* kCaseBoard = "game_menu";

std::string storyIntro(int caseNumber);
std::string caseMenu(int caseNumber);
std::string help(int caseNumber, game::LevelKind level);
std::string level(int caseNumber, game::LevelKind level);
std::string levelCIntro(int caseNumber);
// Only levels B and C have an end conversation.
std::string endScreen(int caseNumber, game::LevelKind level);

enum class Family {
    Splash,
    Template,
    MainMenu,
    CaseBoard,
    StoryIntro,
    CaseMenu,
    Help,
    Level,
    LevelCIntro,
    EndScreen
};

struct SceneName {
    std::string name;
    Family family;
    int caseNumber = 0;  // 0 for the scenes around the cases
    std::optional<game::LevelKind> level = std::nullopt;
};

// Every scene of a game of these cases: the four around the cases, then each case's eleven.
std::vector<SceneName> allOf(const game::CaseTable& table);

// The scene of that name among the played cases' scenes, if the game has it.
std::optional<SceneName> find(const std::string& name);

}  // namespace scenes
