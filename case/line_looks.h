#pragma once
// How the characters look while a line is said: the speaker's face, and, on the small stage, the
// one the line is said to, standing across from the speaker. One table for every conversation
// line, so the pictures and the screens agree on it.

#include <optional>
#include <string>
#include <vector>

#include "case/conversation_cast.h"

namespace cases {

struct LineLook {
    Look speaker = Look::Glad;
    // Whom the line is said to, drawn in the line picture at its own place; Nobody: no one.
    Who listener = Who::Nobody;
    Look listenerLook = Look::Glad;
};

// The look of a line picture ("game_2_c_end_d3.png"), or nothing for a picture of no line.
std::optional<LineLook> lookOfLine(const std::string& linePicture);

// Every line picture the table knows, in table order.
std::vector<std::string> linesWithLooks();

}  // namespace cases
