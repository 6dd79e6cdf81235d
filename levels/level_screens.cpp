/*
 * Fills the scene registry with the level screens by calling each family's own registration:
 * picture puzzles first, then quizzes, then action levels.
 */
#include "levels/level_screens.h"

#include "levels/action/bomb_level.h"
#include "levels/action/egg_level.h"
#include "levels/action/robot_level.h"
#include "levels/action/scrolling_level.h"
#include "levels/puzzle/rotation_puzzle.h"
#include "levels/puzzle/sliding_puzzle.h"
#include "levels/puzzle/swap_puzzle.h"
#include "levels/quiz/option_quiz.h"
#include "levels/quiz/shadow_match.h"

namespace levels {
// Calls go by family, not by screen: the last one alone covers the car, boat and train levels.
void registerLevelScreens(engine::SceneRegistry& registry) {
    registerSwapPuzzles(registry);
    registerRotationPuzzles(registry);
    registerSlidingPuzzles(registry);
    registerShadowMatches(registry);
    registerOptionQuizzes(registry);
    registerRobotLevel(registry);
    registerEggLevel(registry);
    registerBombLevel(registry);
    registerScrollingLevels(registry);
}
}  // namespace levels
