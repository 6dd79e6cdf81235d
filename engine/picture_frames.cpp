/*
 * Loads a folder's picture frame table into a map from file name to frame, line by line, so a bad
 * line costs only its own entry. A folder without the file gives nullopt, while a file with no
 * usable line gives an empty map.
 */
#include "engine/picture_frames.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <set>
#include <sstream>

#include "engine/table_lines.h"

namespace engine {

std::optional<PictureFrames> readPictureFrames(const std::string& folder) {
    const std::string path = folder + "/" + kPictureFrameTable;
    std::ifstream in(path);
    if (!in) {
        // Shared by every call, so the lock guards the set; insert reports true only for a folder
        // not yet seen, which keeps later reads quiet.
        static std::mutex mutex;
        static std::set<std::string> told;
        std::lock_guard<std::mutex> lock(mutex);
        if (told.insert(folder).second)
            std::cerr << "no picture frame table " << path << "; every picture there is whole\n";
        return std::nullopt;
    }
    // The same bound as a PNG header's; nothing of a 960 x 640 game comes near it.
    constexpr int kLargest = 1 << 15;
    PictureFrames frames;
    forEachTableLine(in, [&](int number, std::istringstream& fields) {
        std::string name, rest;
        PictureFrame f;
        // A seventh field lets the second extraction succeed and so rejects the line, as a missing
        // or non-numeric number does.
        const bool read =
            (fields >> name >> f.w >> f.h >> f.x >> f.y >> f.cw >> f.ch) && !(fields >> rest);
        const int numbers[] = {f.w, f.h, f.x, f.y, f.cw, f.ch};
        // Bounded before they are added, so no sum can overflow.
        const bool inRange = std::all_of(std::begin(numbers), std::end(numbers),
                                         [](int v) { return v >= 0 && v <= kLargest; });
        if (!read || !inRange || !f.fits()) {
            std::cerr << path << " line " << number
                      << " is not FILE W H X Y CW CH with the rectangle inside W x H; skipped\n";
            return;
        }
        frames[name] = f;
    });
    return frames;
}

}  // namespace engine
