/*
 * Writes a fault to standard error, then aborts if the strict variable exists, whatever its value.
 */
#include "game/name_check.h"

#include <cstdlib>
#include <iostream>

namespace game {

bool strictSetting() { return std::getenv("DETECTIVE_STRICT_TEARDOWN") != nullptr; }

void unknownName(const std::string& fault) {
    std::cerr << fault << "\n";
    if (strictSetting()) std::abort();
}

}  // namespace game
