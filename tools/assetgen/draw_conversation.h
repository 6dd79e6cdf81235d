#pragma once
// Conversation pictures: the cast standing on stage, and speech bubbles near whoever speaks.

#include <optional>
#include <string>

#include "canvas.h"
#include "draw_characters.h"
#include "sizes.h"

namespace assetgen {

// Where the cast stands in a full-screen conversation picture. The hero stands on the right,
// everyone else on the left, so a bubble can point at its speaker.
enum class Stage { Big, Small };

void drawCastMember(Canvas& c, Species who, Stage stage, Mood mood = Mood::Happy);
// The head of a cast member where it stands, for a face laid over its picture.
void drawCastFace(Canvas& c, Species who, Stage stage, Mood mood);
// A bubble with the words near the speaker; "narrator" gives a story box with no tail. A bubble
// that would cover `keepClear` (what the line is about) moves over the speaker's head.
void drawSpeech(Canvas& c, const std::string& speaker, const std::string& words, Stage stage,
                const std::optional<Box>& keepClear = std::nullopt);

}  // namespace assetgen
