#pragma once
// The game's icon for the desktop: the young detective over a magnifying glass on a sky-blue
// tile, drawn at each of the sizes a desktop's icon theme looks for.

#include <string>

namespace assetgen {

// Writes DIR/hicolor/NxN/apps/ID.png for every usual size N.
bool writeIcons(const std::string& dir, const std::string& id, std::string* error);

}  // namespace assetgen
