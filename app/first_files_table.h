#pragma once
// The tables of the pictures each scene shows in its first frame and of the sounds it loads, which
// a window reads to decode the next screens' pictures and sounds ahead. The game writes it itself
// when it is built, run headless: every scene built alone, once on the seed save and once on a save
// with every row the other way (cases and levels open, the sound off, the story seen), so both
// sides of every choice the screens make from the save are in it.

#include <string>

#include "engine/scene_registry.h"

namespace app {

// Writes the pictures' table to `picturesPath` ("SCENE PICTURE" a line, in scene order, each
// scene's pictures bottom to top) and the sounds' to `soundsPath` ("SCENE SOUND", in the order
// loaded); an empty path is not written. Returns the exit status: 0, or 1 when one cannot be
// written.
int writeFirstFiles(const engine::SceneRegistry& registry, const std::string& assets,
                    const std::string& picturesPath, const std::string& soundsPath);

}  // namespace app
