#pragma once
// The words of every conversation picture, read from story.txt.

#include <map>
#include <string>

namespace assetgen {

struct Line {
    std::string speaker;  // "hero", "chief", ..., or "narrator"
    std::string words;
};

class Story {
  public:
    // Reads the file; on a malformed line or a missing file, returns false with a message.
    bool load(const std::string& path, std::string* error);
    // The line of a picture, or nullptr when the story has none.
    const Line* find(const std::string& picture) const;
    // Every line, by picture name.
    const std::map<std::string, Line>& lines() const { return lines_; }

  private:
    std::map<std::string, Line> lines_;
};

}  // namespace assetgen
