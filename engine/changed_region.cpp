/*
 * Compares two frames as lists of looks and returns the boxes to draw again. The looks alike at
 * the bottom and top are cut off, the middles are matched by their longest common subsequence, and
 * a look left unmatched in either frame gives its box. Those boxes are rounded out to pixels,
 * clipped to the screen and merged until few remain.
 */
#include "engine/changed_region.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace engine {

namespace {

// Two boxes this close to touching cost less drawn as one than as two.
constexpr double kMergeSlack = 48 * 48;
// Past so many boxes, each more costs more in its own pass over the stage than it saves.
constexpr std::size_t kMostBoxes = 24;

Box unionOf(const Box& a, const Box& b) {
    const double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const double x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

double area(const Box& b) { return b.w * b.h; }

// The whole pixels `b` touches, a pixel more on each side, within the screen.
std::optional<Box> pixelsOf(const Box& b, int width, int height) {
    // A box at x 10.2 and 5.5 wide runs from floor(10.2) - 1 = 9 to ceil(15.7) + 1 = 17, so it
    // becomes 8 pixels wide.
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(b.y)) - 1);
    const int x1 = std::min(width, static_cast<int>(std::ceil(b.x + b.w)) + 1);
    const int y1 = std::min(height, static_cast<int>(std::ceil(b.y + b.h)) + 1);
    // A box wholly off the screen ends up with no width or height here and adds nothing.
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Box{double(x0), double(y0), double(x1 - x0), double(y1 - y0)};
}

// Which looks of each frame's middle are kept in order in the other: the longest common run.
void keptInOrder(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b,
                 std::vector<bool>& keptA, std::vector<bool>& keptB) {
    const std::size_t n = a.size(), m = b.size();
    // at(i, j) is the longest match between a from i on and b from j on. The extra row and column
    // stay 0 for an exhausted list, and filling from the end has the three neighbours ready. Time
    // and memory grow with n times m.
    std::vector<int> table((n + 1) * (m + 1), 0);
    auto at = [&](std::size_t i, std::size_t j) -> int& { return table[i * (m + 1) + j]; };
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            at(i, j) = a[i] == b[j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    keptA.assign(n, false);
    keptB.assign(m, false);
    // With a = 1 2 3 and b = 2 3 1, at(1, 0) = 2 beats at(0, 1) = 1, so 1 is passed over and 2 and
    // 3 are kept. The look that changed its place in the order is then unmatched in both frames.
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
        if (a[i] == b[j]) {
            keptA[i++] = keptB[j++] = true;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
}

void merge(std::vector<Box>& boxes) {
    // Each merge starts the search over, because the grown box may now be near one already passed.
    // It ends because every merge leaves one box fewer.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < boxes.size() && !merged; ++j) {
                const Box u = unionOf(boxes[i], boxes[j]);
                // Two 100 by 100 boxes side by side with a gap of 20 span 22000, within 20000 +
                // 2304, and are joined; with a gap of 30 they span 23000 and stay apart.
                if (area(u) > area(boxes[i]) + area(boxes[j]) + kMergeSlack) continue;
                boxes[i] = u;
                boxes.erase(boxes.begin() + static_cast<long>(j));
                merged = true;
            }
    }
    while (boxes.size() > kMostBoxes) {
        std::size_t bi = 0, bj = 1;
        double least = -1;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const double grows =
                    area(unionOf(boxes[i], boxes[j])) - area(boxes[i]) - area(boxes[j]);
                if (least < 0 || grows < least) least = grows, bi = i, bj = j;
            }
        boxes[bi] = unionOf(boxes[bi], boxes[bj]);
        // bj is the larger index, so erasing it leaves the box at bi in place.
        boxes.erase(boxes.begin() + static_cast<long>(bj));
    }
}

}  // namespace

Change changedRegion(const Frame& before, const Frame& now, int width, int height) {
    const std::size_t n = now.looks.size(), m = before.looks.size();
    // The runs alike at either end need no matching.
    std::size_t head = 0, tail = 0;
    while (head < n && head < m && now.looks[head] == before.looks[head]) ++head;
    // The limits keep the tail off looks the head already took. For 1 1 against 1 1 1 the head is
    // 2 and the tail must stay 0, or the ranges below would run backwards.
    while (tail < n - head && tail < m - head &&
           now.looks[n - 1 - tail] == before.looks[m - 1 - tail])
        ++tail;
    const std::vector<std::uint64_t> a(now.looks.begin() + head, now.looks.end() - tail);
    const std::vector<std::uint64_t> b(before.looks.begin() + head, before.looks.end() - tail);
    std::vector<bool> keptA, keptB;
    keptInOrder(a, b, keptA, keptB);
    std::vector<Box> boxes;
    auto add = [&](const Box& box) {
        if (auto pixels = pixelsOf(box, width, height)) boxes.push_back(*pixels);
    };
    // Boxes come from both frames: a picture that moved has to be drawn where it is now and
    // cleared from where it was. boxes runs parallel to looks, so head shifts the index in both.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!keptA[i]) add(now.boxes[head + i]);
    for (std::size_t j = 0; j < b.size(); ++j)
        if (!keptB[j]) add(before.boxes[head + j]);
    merge(boxes);
    return {std::move(boxes), head};
}

double areaOf(const std::vector<Box>& boxes) {
    double sum = 0;
    for (const Box& b : boxes) sum += area(b);
    return sum;
}

}  // namespace engine
