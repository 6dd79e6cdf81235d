#pragma once
// Pictures are stored trimmed to their content: the generator keeps, beside them, each one's full
// size as the screens place it and where the stored pixels lie within that size. It lists every
// picture it draws, whole ones too, so a missing picture's stand-in still gets its size. A
// picture the table does not list is stored whole.

#include <map>
#include <optional>
#include <string>

namespace engine {

// The table's file name in the resource folder: one "FILE W H X Y CW CH" a line (the full size,
// then the stored pixels' rectangle within it); # starts a comment.
inline constexpr const char* kPictureFrameTable = "picture_frames.txt";

struct PictureFrame {
    int w = 0, h = 0;                  // the full size
    int x = 0, y = 0, cw = 0, ch = 0;  // the stored pixels within it
    // The stored rectangle lies inside the full size.
    bool fits() const { return x >= 0 && y >= 0 && cw > 0 && ch > 0 && x + cw <= w && y + ch <= h; }
};

using PictureFrames = std::map<std::string, PictureFrame>;

// The folder's table; nothing when it has none (said once a folder on stderr). A malformed line (or
// one whose rectangle leaves the full size) is skipped with its line number on stderr.
std::optional<PictureFrames> readPictureFrames(const std::string& folder);

}  // namespace engine
