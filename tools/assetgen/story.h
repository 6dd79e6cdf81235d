#pragma once
// The words of every conversation picture, read from story.txt.

#include <functional>
#include <map>
#include <string>

namespace assetgen {

struct Line {
    std::string speaker;  // "hero", "chief", ..., or "narrator"
    std::string words;
};

// The text without its leading and trailing blanks.
std::string trimmed(const std::string& s);

// Reads a text file of the story's kind: blank lines and '#' comments are skipped, every other
// line goes trimmed to `take` with its place ("story.txt:12: ") for messages. `take` returns
// false with a message in `error` to stop; a missing file is an error too.
bool readLines(const std::string& path, std::string* error,
               const std::function<bool(const std::string& line, const std::string& where)>& take);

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
