#pragma once
// The help pages: which picture explains which kind of level, and the instruction each shows.
// The pictures draw these words and the voices read them, so they stand in one place.

#include <vector>

namespace assetgen {

enum class HelpKind {
    Swap,
    Rotate,
    Arrange,
    ShadowSelect,
    ShadowClick,
    Robot,
    Car,
    Egg,
    Bomb,
    Boat,
    Train
};

struct HelpWords {
    const char* picture;
    HelpKind kind;
    const char* instruction;
};

const std::vector<HelpWords>& helpPages();
const char* helpInstruction(HelpKind kind);

}  // namespace assetgen
