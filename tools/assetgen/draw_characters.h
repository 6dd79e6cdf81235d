#pragma once
// The cast, drawn by one routine from a table of looks so each animal looks the same everywhere.

#include <string>

#include "canvas.h"

namespace assetgen {

enum class Species { Hero, Chief, Mole, Fox, Rat, Raccoon, Duck, Pig, Hen, Rhino, Bear };

// How the face looks: brows, mouth and, when sad, a tear; cheeky winks with a lopsided grin.
enum class Mood { Happy, Sad, Worried, Surprised, Cheeky };

// Maps a speaker name of the story ("hero", "rino" or "rhino", ...) to its species.
bool speciesFromName(const std::string& name, Species* out);

// Draws the character standing with its feet on (x, footY), `height` tall. `facing` is +1 to
// turn slightly to the right (towards a bubble on the right), -1 to the left.
void drawCharacter(const Canvas& c, Species who, double x, double footY, double height,
                   int facing = 1, Mood mood = Mood::Happy);
// Only the head (ears, face, hat and brows) of the same figure: laid over the whole figure, it
// gives it another face.
void drawCharacterFace(const Canvas& c, Species who, double x, double footY, double height,
                       int facing, Mood mood);

}  // namespace assetgen
