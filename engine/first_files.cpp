/*
 * Keeps a list of files for each scene, without repeats. Both of() and learn() make sure the table
 * has been read before they touch the lists, so its files come ahead of learned ones.
 */
#include "engine/first_files.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace engine {

void FirstFiles::read() {
    // Set before opening, so a missing table is looked for and reported only once.
    read_ = true;
    const std::string path = resourceDir_ + "/" + table_;
    std::ifstream in(path);
    if (!in) {
        std::cerr << "no table " << path
                  << "; the next screens' files are decoded ahead once they have been seen\n";
        return;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty()) continue;
        std::istringstream words(line);
        std::string scene, file, more;
        // Exactly two words pass: a file name with a space in it makes a third, and the line is
        // skipped.
        if (!(words >> scene >> file) || (words >> more)) {
            std::cerr << path << " line " << number << " is not \"SCENE FILE\"; skipped\n";
            continue;
        }
        scenes_[scene].add(file);
    }
}

const std::vector<std::string>& FirstFiles::of(const std::string& scene) {
    if (!read_) read();
    return scenes_[scene].ordered;
}

void FirstFiles::learn(const std::string& scene, const std::vector<std::string>& files) {
    if (!read_) read();
    FileList& known = scenes_[scene];
    for (const std::string& file : files) known.add(file);
}

}  // namespace engine
