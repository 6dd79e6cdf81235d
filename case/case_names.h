#pragma once
// The names every case's screens, pictures and save rows share, built from the case number: the
// scene `game_3_menu`, the picture `game_3_title.png`, the row `game_3_b` that opens level B.

#include <string>

namespace cases {

constexpr int kCases = 6;

inline const char* const kConversationStartMusic = "game_menu_conv_start.mp3";
inline const char* const kConversationEndMusic = "game_in_conv_end.mp3";

// "game_3" for case 3; with a part, "game_3_menu".
inline std::string caseScene(int caseNumber, const std::string& part = {}) {
    std::string name = "game_" + std::to_string(caseNumber);
    return part.empty() ? name : name + "_" + part;
}

}  // namespace cases
