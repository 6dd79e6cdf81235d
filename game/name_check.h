#pragma once
// What happens when the game asks for a scene or a save row that no table defines: a fault in the
// game itself, never in the player's save. Under the strict setting (DETECTIVE_STRICT_TEARDOWN,
// set for every test) it stops the run at once, so a misspelt or forgotten name cannot pass a test
// as a line on standard error; a player's game says so there and goes on.

#include <string>

namespace game {

bool strictSetting();

// Reports `fault`; under the strict setting the run ends here.
void unknownName(const std::string& fault);

}  // namespace game
