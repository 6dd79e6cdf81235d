/*
 * Reads the text files of the story and holds one spoken line for each picture. `readLines` does
 * the walking, skipping and place-keeping for every such file, and a caller's `take` parses a line
 * and may stop the reading. `Story::load` is one such caller; `find` then looks up what it stored.
 */
#include "story.h"

#include <fstream>

namespace assetgen {

std::string trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool readLines(const std::string& path, std::string* error,
               const std::function<bool(const std::string& line, const std::string& where)>& take) {
    std::ifstream in(path);
    if (!in) {
        *error = path + ": cannot be read";
        return false;
    }
    std::string raw;
    // The number rises for skipped lines too, so messages give the place an editor shows.
    for (int number = 1; std::getline(in, raw); ++number) {
        std::string line = trimmed(raw);
        if (line.empty() || line[0] == '#') continue;
        if (!take(line, path + ":" + std::to_string(number) + ": ")) return false;
    }
    return true;
}

bool Story::load(const std::string& path, std::string* error) {
    return readLines(path, error, [&](const std::string& line, const std::string& where) {
        size_t bar1 = line.find('|');
        // Without a first bar the second is missing as well, so one test covers both. A third bar
        // stays part of the words.
        size_t bar2 = bar1 == std::string::npos ? bar1 : line.find('|', bar1 + 1);
        if (bar2 == std::string::npos) {
            *error = where + "expected 'picture | speaker | words'";
            return false;
        }
        std::string picture = trimmed(line.substr(0, bar1));
        Line entry{trimmed(line.substr(bar1 + 1, bar2 - bar1 - 1)), trimmed(line.substr(bar2 + 1))};
        if (picture.empty() || entry.speaker.empty() || entry.words.empty()) {
            *error = where + "picture, speaker and words must all be given";
            return false;
        }
        // `emplace` leaves an existing entry alone, so a repeated picture is reported and the
        // first words stay.
        if (!lines_.emplace(picture, entry).second) {
            *error = where + picture + " has a line already";
            return false;
        }
        return true;
    });
}

const Line* Story::find(const std::string& picture) const {
    auto it = lines_.find(picture);
    return it == lines_.end() ? nullptr : &it->second;
}

}  // namespace assetgen
