#pragma once
// The names of a case's pictures and sounds, built from the case number: `game_3_title.png`,
// `game_3_b_bg.png`. Scene names are game/scene_names.h's, save rows game/save_rows.h's.

#include <string>

namespace cases {

inline const char* const kConversationStartMusic = "game_menu_conv_start.mp3";
inline const char* const kConversationEndMusic = "game_in_conv_end.mp3";

// "game_3" for case 3; with a part, "game_3_title.png".
inline std::string caseScene(int caseNumber, const std::string& part = {}) {
    std::string name = "game_" + std::to_string(caseNumber);
    return part.empty() ? name : name + "_" + part;
}

}  // namespace cases
