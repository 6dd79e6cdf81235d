#include "spoken_words.h"

#include <cctype>
#include <fstream>

namespace assetgen {

namespace {

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

bool SpokenWords::load(const std::string& path, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        *error = path + ": cannot be read";
        return false;
    }
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        size_t eq = line.find('=');
        std::string written = eq == std::string::npos ? "" : trim(line.substr(0, eq));
        std::string said = eq == std::string::npos ? "" : trim(line.substr(eq + 1));
        if (written.empty() || said.empty()) {
            *error = path + ":" + std::to_string(number) + ": expected 'written = spoken'";
            return false;
        }
        spellings_.emplace_back(written, said);
    }
    return true;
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
            at += said.size();
        }
    }
    return out;
}

}  // namespace assetgen
