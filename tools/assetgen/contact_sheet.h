#pragma once
// A review page of every picture, small, with its name and size under it.

#include <memory>
#include <string>
#include <vector>

#include "canvas.h"
#include "sizes.h"

namespace assetgen {

struct Thumbnail {
    std::string name;
    Size size;
    std::unique_ptr<Canvas> image;
};

// Shrinks a finished picture to fit a sheet cell.
std::unique_ptr<Canvas> makeThumbnail(const Canvas& picture);

bool writeContactSheet(const std::string& path, const std::vector<Thumbnail>& thumbs,
                       std::string* error);

}  // namespace assetgen
