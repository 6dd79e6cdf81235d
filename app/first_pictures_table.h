#pragma once
// The table of the pictures each scene shows in its first frame, which a window reads to decode
// the next screens' pictures ahead. The game writes it itself when it is built, run headless:
// every scene built alone, once on the seed save and once on a save with every row the other
// way (cases and levels open, the sound off, the story seen), so both sides of every choice the
// screens make from the save are in it.

#include <string>

#include "engine/scene_registry.h"

namespace app {

// Writes the table to `path` ("SCENE PICTURE" a line, in scene order, each scene's pictures
// bottom to top). Returns the exit status: 0, or 1 when it cannot be written.
int writeFirstPictures(const engine::SceneRegistry& registry, const std::string& assets,
                       const std::string& path);

}  // namespace app
