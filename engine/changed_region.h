#pragma once
// Where two frames of the stage differ. Each frame is what it draws, bottom first: the look of
// each picture (what, where, how opaque) and the box its pixels may cover. A pixel outside every
// box given back is covered by the same looks in the same order in both frames, so it is the
// same; the boxes are whole pixels with one of room for the smoothing of an edge, and boxes
// close together are merged, so a change costs about its own area and a few draws.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Frame {
    std::vector<std::uint64_t> looks;
    std::vector<Box> boxes;
};

struct Change {
    std::vector<Box> boxes;      // empty when nothing differs
    std::size_t alikeBelow = 0;  // how many looks at the bottom are as they were
};

Change changedRegion(const Frame& before, const Frame& now, int width, int height);

// The area the boxes cover, counting overlaps twice.
double areaOf(const std::vector<Box>& boxes);

}  // namespace engine
