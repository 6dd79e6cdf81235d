#pragma once
// The plain tables written beside the assets: one entry a line, its fields apart by spaces; an
// empty line or one that starts with '#' says nothing.

#include <istream>
#include <sstream>
#include <string>

namespace engine {

// Calls `entry(number, fields)` for every line that says something, numbered from 1 as an
// editor counts them, so a message can name the line.
template <typename Entry>
void forEachTableLine(std::istream& in, Entry&& entry) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        entry(number, fields);
    }
}

}  // namespace engine
