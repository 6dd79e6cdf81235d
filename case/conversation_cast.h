#pragma once
// The characters of the conversations and their looks. Each character's picture wears one look;
// every other look is a face picture laid over it, named after the character and its size
// ("chief_small_face_glad.png"), so a character's pictures are found by its name.

#include <string>

namespace cases {

enum class Who { Nobody, Hero, Mole, Chief, Fox, Rat, Raccoon };

// Which character pictures a conversation uses: the big ones of the story intros ("murek_big.png")
// or the small ones ("murek_small.png").
enum class CastSize { Big, Small };

enum class Look { Glad, Worried, Sad, Surprised, Cheeky };

// "glad", "worried", ...: the part of a face picture's name after "_face_".
std::string lookName(Look look);
// "murek", "chief", ...: the part of a character's picture names before the size.
std::string nameOf(Who who);

// The character's own picture ("chief_big.png") and the look it wears.
std::string castPicture(Who who, CastSize size);
Look pictureLook(Who who, CastSize size);
// The face laid over the character's picture for `look`; empty where the picture wears it.
std::string facePicture(Who who, CastSize size, Look look);

}  // namespace cases
