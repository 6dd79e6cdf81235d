#pragma once
// A review sheet of every conversation line as the screen shows it: background, cast, bubble,
// skip button and shade composed in the screen's own order, captioned with scene, step and words.

#include <string>

#include "catalogue.h"
#include "story.h"

namespace assetgen {

bool writeStoryboard(const std::string& path, const Catalogue& catalogue, const Story& story,
                     std::string* error);

}  // namespace assetgen
