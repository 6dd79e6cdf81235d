#pragma once
// Spellings for speech: words of the story that the synthesiser says wrongly as written, each
// with the spelling it says rightly. The shown words never change; only what is read aloud.

#include <string>
#include <utility>
#include <vector>

namespace assetgen {

class SpokenWords {
  public:
    // Reads "written = spoken" lines; '#' starts a comment. False with a message on a bad line
    // or a missing file.
    bool load(const std::string& path, std::string* error);
    // The words with every whole written word replaced by its spoken spelling.
    std::string spoken(const std::string& words) const;

  private:
    std::vector<std::pair<std::string, std::string>> spellings_;
};

}  // namespace assetgen
