#pragma once
// The six picture puzzles as a player sees them: where their pieces stand, the three starting
// arrangements, which clock second leads to which arrangement, and the fewest taps that solve
// each one, found here by search rather than taken from the game.

#include <array>
#include <cstdint>
#include <map>
#include <queue>
#include <string>
#include <vector>

#include "clock_search.h"
#include "engine/random.h"
#include "game_harness.h"

namespace puzzle_support {

using testing_support::GameHarness;

enum class Kind { Swap, Rotation, Sliding };

struct Corner {
    double x, y;
};

struct Puzzle {
    std::string scene;
    int caseNumber;
    Kind kind;
    std::vector<std::string> pieces;  // piece k is pieces[k - 1]; the sliding blank comes last
    std::vector<Corner> cells;        // the cells' corners, or the rotation pieces' places
    // Swap and sliding: the piece in each cell. Rotation: each piece's turn.
    std::array<std::vector<int>, 3> starts;
    std::array<int, 3> fewestMoves;
    std::string conversation;
    std::string character;
    bool characterTakesTap;
    std::vector<std::string> board;  // the board picture, where there is one
    std::string highlight;           // the swap puzzle's

    std::string menu() const { return "game_" + std::to_string(caseNumber) + "_menu"; }
    std::string levelB() const { return "game_" + std::to_string(caseNumber) + "_b"; }
    std::string preview() const { return scene + "_preview.png"; }
};

inline std::vector<std::string> files(const std::string& prefix, int count,
                                      const std::string& last = {}) {
    std::vector<std::string> out;
    for (int k = 1; k <= count; ++k) out.push_back(prefix + std::to_string(k) + ".png");
    if (!last.empty()) out.push_back(last);
    return out;
}

inline std::vector<Corner> grid(const std::vector<double>& xs, const std::vector<double>& ys) {
    std::vector<Corner> out;
    for (double y : ys)
        for (double x : xs) out.push_back({x, y});
    return out;
}

inline const std::vector<Puzzle>& puzzles() {
    static const std::array<std::vector<int>, 3> rotationStarts = {{
        {90, 270, 180, 270, 90, 180, 0, 90},
        {270, 180, 90, 90, 180, 90, 270, 180},
        {180, 90, 270, 90, 180, 0, 180, 270},
    }};
    static const std::array<std::vector<int>, 3> slidingStarts = {{
        {5, 4, 1, 8, 9, 7, 2, 3, 6},
        {7, 2, 5, 8, 1, 6, 3, 4, 9},
        {1, 9, 7, 2, 3, 5, 8, 4, 6},
    }};
    static const std::vector<Puzzle> all = {
        {"game_1_a",
         1,
         Kind::Swap,
         files("game_1_a", 9),
         grid({43, 334, 625}, {44, 204, 364}),
         {{{3, 9, 7, 8, 4, 1, 2, 6, 5}, {4, 8, 5, 2, 6, 3, 1, 7, 9}, {5, 7, 1, 3, 2, 9, 4, 8, 6}}},
         {8, 6, 6},
         "game_1_b_conv_bg.png",
         "duck_conv.png",
         false,
         {},
         "select.png"},
        {"game_4_a",
         4,
         Kind::Swap,
         files("game_4_a", 16),
         grid({44, 262, 480, 698}, {44, 164, 284, 404}),
         {{{8, 3, 11, 16, 15, 5, 7, 13, 1, 4, 2, 10, 6, 9, 12, 14},
           {14, 4, 10, 1, 12, 7, 5, 16, 9, 2, 11, 8, 3, 13, 6, 15},
           {3, 7, 16, 13, 1, 11, 5, 9, 2, 10, 4, 6, 14, 8, 12, 15}}},
         {13, 12, 14},
         "game_4_conv.png",
         "rino_conv.png",
         false,
         {},
         "select_2.png"},
        {"game_2_a",
         2,
         Kind::Rotation,
         files("game_2_a_", 8),
         {{150, 84},
          {416, 84},
          {682, 84},
          {283, 217},
          {549, 217},
          {150, 351},
          {416, 351},
          {682, 351}},
         rotationStarts,
         {15, 17, 14},
         "game_2_conv.png",
         "pig_conv.png",
         true,
         {"game_2_a_bg.png"},
         ""},
        {"game_5_a",
         5,
         Kind::Rotation,
         files("game_5_a_", 8),
         {{147, 84},
          {413, 84},
          {680, 84},
          {281, 218},
          {547, 217},
          {147, 350},
          {413, 352},
          {680, 350}},
         rotationStarts,
         {15, 17, 14},
         "game_5_conv.png",
         "fox_conv.png",
         true,
         {"game_5_a_bg.png"},
         ""},
        {"game_3_a",
         3,
         Kind::Sliding,
         files("game_3_a", 8, "game_3_a9.png"),
         grid({261, 407, 552}, {65, 211, 357}),
         slidingStarts,
         {24, 24, 19},
         "game_3_conv.png",
         "hen_conv.png",
         false,
         {"game_3_a_bg.png"},
         ""},
        {"game_6_a",
         6,
         Kind::Sliding,
         files("game_6_a", 8, "game_3_a9.png"),
         grid({259, 406, 553}, {64, 211, 358}),
         slidingStarts,
         {24, 24, 19},
         "game_6_conv.png",
         "bear_conv.png",
         false,
         {"game_6_a_bg.png"},
         ""},
    };
    return all;
}

inline const Puzzle& puzzle(const std::string& scene) {
    for (const Puzzle& p : puzzles())
        if (p.scene == scene) return p;
    throw std::runtime_error("no puzzle " + scene);
}

// Which arrangement an entry at `seconds` must show: the generator seeded with the whole
// seconds, three draws thrown away, then one from 1 to 3.
inline int arrangementFor(std::int64_t seconds) {
    engine::Random random;
    random.seed(seconds);
    for (int i = 0; i < 3; ++i) random.between(0, 1);
    return random.between(1, 3);
}

inline std::int64_t clockFor(int arrangement) {
    return testing_support::firstSecondWhere(
        [arrangement](std::int64_t s) { return arrangementFor(s) == arrangement; });
}

// The k-th image of `file` in the scene, shown or not.
inline engine::Image* imageOf(const GameHarness& game, const std::string& file, int nth = 1) {
    for (engine::Image* i : game.images())
        if (i->file() == file && --nth == 0) return i;
    return nullptr;
}

inline int indexOf(const GameHarness& game, const std::string& file) {
    const auto all = game.images();
    for (std::size_t k = 0; k < all.size(); ++k)
        if (all[k]->file() == file) return static_cast<int>(k);
    return -1;
}

inline engine::Image* piece(const GameHarness& game, const Puzzle& p, int k) {
    return imageOf(game, p.pieces[k - 1]);
}

// What the screen shows now, in the form of `Puzzle::starts`; 0 marks a piece off every cell.
inline std::vector<int> seen(const GameHarness& game, const Puzzle& p) {
    std::vector<int> out(p.cells.size(), 0);
    for (std::size_t k = 1; k <= p.pieces.size(); ++k) {
        const engine::Image* image = piece(game, p, static_cast<int>(k));
        if (!image) continue;
        if (p.kind == Kind::Rotation) {
            out[k - 1] = static_cast<int>(image->rotation);
            continue;
        }
        for (std::size_t c = 0; c < p.cells.size(); ++c)
            if (image->x == p.cells[c].x && image->y == p.cells[c].y) out[c] = static_cast<int>(k);
    }
    return out;
}

inline int arrangementSeen(const GameHarness& game, const Puzzle& p) {
    const std::vector<int> now = seen(game, p);
    for (int a = 0; a < 3; ++a)
        if (p.starts[a] == now) return a + 1;
    return 0;
}

// The pieces to tap, in order, to solve the board (in the form of `Puzzle::starts`) in the
// fewest moves; for the swap puzzle every two taps make one swap.
inline std::vector<int> solution(const Puzzle& p, std::vector<int> start) {
    std::vector<int> taps;
    if (p.kind == Kind::Rotation) {
        for (std::size_t k = 0; k < start.size(); ++k)
            for (int turn = start[k]; turn % 360 != 0; turn += 90)
                taps.push_back(static_cast<int>(k) + 1);
        return taps;
    }
    if (p.kind == Kind::Swap) {
        // Bringing each cell's own tile home, one cell after another, is a fewest-swaps solution.
        for (std::size_t c = 0; c < start.size(); ++c) {
            const int own = static_cast<int>(c) + 1;
            if (start[c] == own) continue;
            std::size_t from = 0;
            while (start[from] != own) ++from;
            taps.push_back(start[c]);
            taps.push_back(own);
            std::swap(start[c], start[from]);
        }
        return taps;
    }
    // Sliding: breadth-first search over the boards, moving the tile next to the blank.
    const std::vector<int> goal = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::map<std::vector<int>, std::pair<std::vector<int>, int>> cameFrom;  // board: previous, tile
    std::queue<std::vector<int>> open;
    cameFrom[start] = {{}, 0};
    open.push(start);
    while (!open.empty() && !cameFrom.count(goal)) {
        const std::vector<int> board = open.front();
        open.pop();
        int blank = 0;
        while (board[blank] != 9) ++blank;
        for (int cell = 0; cell < 9; ++cell) {
            if (std::abs(cell / 3 - blank / 3) + std::abs(cell % 3 - blank % 3) != 1) continue;
            std::vector<int> next = board;
            std::swap(next[cell], next[blank]);
            if (cameFrom.emplace(next, std::make_pair(board, board[cell])).second) open.push(next);
        }
    }
    for (std::vector<int> b = goal; b != start; b = cameFrom[b].first)
        taps.insert(taps.begin(), cameFrom[b].second);
    return taps;
}

inline std::vector<int> solution(const Puzzle& p, int arrangement) {
    return solution(p, p.starts[arrangement - 1]);
}

inline int moves(const Puzzle& p, const std::vector<int>& taps) {
    return p.kind == Kind::Swap ? static_cast<int>(taps.size()) / 2 : static_cast<int>(taps.size());
}

// Enters the puzzle as its help screen does, at a clock second that leads to `arrangement`.
inline void enter(GameHarness& game, const Puzzle& p, int arrangement, bool soundOn = true) {
    game.setRow(store::Table::GameMenu, "sound", soundOn ? 1 : 0);
    game.standIn(p.menu());
    game.setClock(clockFor(arrangement));
    game.enterByTap(p.scene);
}

// Runs exactly n frames (a frame is 1000/30 ms).
inline void waitFrames(GameHarness& game, int n) { game.wait(n * 1000LL / 30); }

inline bool tappable(const GameHarness& game, const std::string& file, int nth = 1) {
    const engine::Image* i = imageOf(game, file, nth);
    return i && i->hasTapHandler();
}

}  // namespace puzzle_support
