#pragma once
// Pictures are stored trimmed to their content, so the game decodes, uploads and blends only the
// pixels that show; the full size and the content's place go into the frame table beside them.

#include <string>
#include <vector>

#include "canvas.h"
#include "sizes.h"

namespace assetgen {

// The grid the stored boxes' edges keep to (see contentBox).
inline constexpr int kTrimAlign = 1;

// The smallest box holding every pixel with any opacity, its edges moved outward to multiples of
// `align` (kept inside the canvas). A picture with nothing in it keeps a 1 x 1 box at its corner.
Box contentBox(const Canvas& canvas, int align);

// Writes only the box's pixels.
bool writeTrimmedPng(const Canvas& canvas, const Box& box, const std::string& path,
                     std::string* error);

struct StoredPicture {
    std::string name;
    Size full;
    Box stored;
};

// The frame table of every picture stored smaller than its full size.
bool writeFrameTable(const std::string& path, const std::vector<StoredPicture>& pictures,
                     std::string* error);

}  // namespace assetgen
