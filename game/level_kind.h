#pragma once
// The three levels of every case: A a picture puzzle, B a picture quiz, C an action game. Scene
// and row names carry the level as its letter ("game_3_b", "game_3_b_end").

namespace game {

enum class LevelKind { A, B, C };

inline constexpr LevelKind kLevelKinds[] = {LevelKind::A, LevelKind::B, LevelKind::C};

// "a", "b" or "c".
constexpr const char* letterOf(LevelKind level) {
    return level == LevelKind::A ? "a" : level == LevelKind::B ? "b" : "c";
}

}  // namespace game
