#pragma once
// Pictures are stored trimmed to their content, so the game decodes, uploads and blends only the
// pixels that show; the full size and the content's place go into the frame table beside them.

#include <string>
#include <vector>

#include "canvas.h"
#include "sizes.h"

namespace assetgen {

// The smallest box holding every pixel with any opacity, grown by one transparent pixel on each
// side where the canvas has one: the window draws with linear filtering, which blends an edge
// pixel with its neighbour outside; with that neighbour stored, a picture drawn between whole
// points or scaled blends exactly as the whole picture did. A picture with nothing in it keeps a
// 1 x 1 box at its corner.
Box contentBox(const Canvas& canvas);

// Writes only the box's pixels.
bool writeTrimmedPng(const Canvas& canvas, const Box& box, const std::string& path,
                     std::string* error);

struct StoredPicture {
    std::string name;
    Size full;
    Box stored;
};

// The frame table of every picture: its full size and the part of it that is stored.
bool writeFrameTable(const std::string& path, const std::vector<StoredPicture>& pictures,
                     std::string* error);

}  // namespace assetgen
