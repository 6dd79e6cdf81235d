#pragma once
// Encodes mono samples as an MP3 file with LAME.

#include <string>
#include <vector>

namespace assetgen {

bool writeMp3(const std::string& path, const std::vector<float>& samples, std::string* error);

}  // namespace assetgen
