// The boat level is fair to a young child who only ever dodges the nearest bomb: on every clock
// tried, such a player reaches the end of the course.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/headless/dump.h"
#include "engine/headless/script.h"
#include "game_harness.h"
#include "level_strategies.h"

namespace {

using testing_support::GameHarness;

// Plays `game_5_c` from its help screen's tap to its end; true when it was won.
bool dodgerWins(std::int64_t clock) {
    GameHarness game;
    game.setRow(store::Table::GameMenu, "sound", 0);
    game.standIn("game_5_c_end");
    game.standIn("game_5_menu");
    game.setClock(clock);
    game.enterByTap("game_5_c");
    strategies::DodgeNearestBomb dodge;
    // The course takes about 32 s; a crash shows the try-again sign within a second.
    while (game.scene() == "game_5_c" && !game.shown("try_again.png") &&
           game.engine().clock().ms() < 40000) {
        const auto d = testing_support::readDumpText(
            engine::dumpText(engine::dumpState(game.engine())), "the boat level");
        const std::string move = dodge(d);
        engine::ScriptError error;
        const auto commands = engine::parseScript(move.empty() ? "wait 33\n" : move, error);
        std::ostringstream err;
        if (!commands || game.session().run(*commands, err) != 0) {
            ADD_FAILURE() << error.message << err.str();
            return false;
        }
    }
    return game.scene() == "game_5_c_end";
}

TEST(BoatFairness, APlayerWhoDodgesOnlyTheNearestBombWinsOnFiftyClocks) {
    for (std::int64_t clock = 1700000000; clock < 1700000000 + 50 * 7919; clock += 7919)
        EXPECT_TRUE(dodgerWins(clock)) << "clock " << clock;
}

}  // namespace
