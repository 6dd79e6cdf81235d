/*
 * Swaps words of a text for the spellings to read aloud. `load` takes the pairs from a file
 * through `readLines`, and `spoken` applies them one after another in file order, so a later pair
 * also works on what an earlier one put in.
 */
#include "spoken_words.h"

#include <cctype>

#include "story.h"

namespace assetgen {

namespace {

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

bool SpokenWords::load(const std::string& path, std::string* error) {
    return readLines(path, error, [&](const std::string& line, const std::string& where) {
        size_t eq = line.find('=');
        std::string written = eq == std::string::npos ? "" : trimmed(line.substr(0, eq));
        std::string said = eq == std::string::npos ? "" : trimmed(line.substr(eq + 1));
        // An empty written word must not get in: `spoken` would find it at every position.
        if (written.empty() || said.empty()) {
            *error = where + "expected 'written = spoken'";
            return false;
        }
        spellings_.emplace_back(written, said);
        return true;
    });
}

std::string SpokenWords::spoken(const std::string& words) const {
    std::string out = words;
    for (const auto& [written, said] : spellings_) {
        for (size_t at = out.find(written); at != std::string::npos; at = out.find(written, at)) {
            const size_t end = at + written.size();
            // Whole words only: "Rat" is not the start of "Rather".
            const bool whole = (at == 0 || !isWordChar(out[at - 1])) &&
                               (end == out.size() || !isWordChar(out[end]));
            if (!whole) {
                at = end;
                continue;
            }
            out.replace(at, written.size(), said);
            // Going on after the inserted text keeps a spelling that contains its own written
            // word, such as "Rat = Rat a", from being replaced without end.
            at += said.size();
        }
    }
    return out;
}

}  // namespace assetgen
