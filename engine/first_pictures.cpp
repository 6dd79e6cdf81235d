/*
 * Keeps one list of pictures per scene without duplicates, filled from the table on the first `of`
 * or `learn` and extended by later `learn` calls.
 */
#include "engine/first_pictures.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace engine {

void FirstPictures::Pictures::add(const std::string& picture) {
    // The set decides whether a picture is new and the vector keeps its place, so adding "a.png"
    // again changes neither.
    if (known.insert(picture).second) ordered.push_back(picture);
}

void FirstPictures::read() {
    // Set before the file is opened, so a missing table is reported once and not tried again at
    // each call.
    read_ = true;
    const std::string path = resourceDir_ + "/" + kFileName;
    std::ifstream in(path);
    if (!in) {
        std::cerr << "no table of first pictures at " << path
                  << "; the next screens' pictures are decoded ahead once they have been seen\n";
        return;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty()) continue;
        std::istringstream words(line);
        std::string scene, picture, more;
        if (!(words >> scene >> picture) || (words >> more)) {
            std::cerr << path << " line " << number << " is not \"SCENE PICTURE\"; skipped\n";
            continue;
        }
        scenes_[scene].add(picture);
    }
}

const std::vector<std::string>& FirstPictures::of(const std::string& scene) {
    if (!read_) read();
    // A scene not met before gets an empty entry here, so there is a list to refer to; map entries
    // stay in place as other scenes are added.
    return scenes_[scene].ordered;
}

void FirstPictures::learn(const std::string& scene, const std::vector<std::string>& pictures) {
    if (!read_) read();
    Pictures& known = scenes_[scene];
    for (const std::string& picture : pictures) known.add(picture);
}

}  // namespace engine
