#pragma once
// The pictures that show a young child how they are doing (the pointing hand, the stars and
// confetti of a win, the counters, the glint on a cover), drawn over the screens' own: a test of
// a screen's own pictures leaves them out.

#include <string>
#include <vector>

inline bool isFeedbackPicture(const std::string& file) {
    for (const char* prefix : {"hand.png", "glint.png", "cheer_star.png", "confetti_", "count_"})
        if (file.rfind(prefix, 0) == 0) return true;
    return false;
}

inline std::vector<std::string> withoutFeedback(std::vector<std::string> files) {
    std::erase_if(files, isFeedbackPicture);
    return files;
}
