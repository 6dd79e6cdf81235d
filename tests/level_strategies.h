#pragma once
// How a player wins each kind of level, decided from what a dump shows: each strategy reads one
// dump and says what to do next as runner script lines (empty: nothing to do yet, look again
// later). Only shown pictures with a tap handler now are ever tapped. The scenario tests and the
// whole-game playthrough share them.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "puzzle_support.h"
#include "quiz_support.h"
#include "scenario_support.h"

namespace strategies {

using Dumped = testing_support::ScenarioDump;
using Drawn = Dumped::Drawn;

inline std::string tapAt(double x, double y) {
    return "tap " + std::to_string(std::lround(x)) + " " + std::to_string(std::lround(y)) + "\n";
}

inline bool canTap(const Dumped& d, const std::string& file) {
    const Drawn* o = d.shown(file);
    return o && o->tappable;
}

// The turn of the topmost object showing `file`, from the dump's own field.
inline double rotationOf(const Dumped& d, const std::string& file) {
    double turn = 0;
    for (const auto& o : d.json.value("objects", nlohmann::json::array()))
        if (testing_support::textOf(o, "image") == file) turn = o.value("rotation", 0.0);
    return turn;
}

// The board a puzzle's dump shows, in the form of `Puzzle::starts`: the piece in each cell (0
// where none stands), or each rotation piece's turn.
inline std::vector<int> puzzleBoard(const Dumped& d, const puzzle_support::Puzzle& p) {
    std::vector<int> now(p.cells.size(), 0);
    for (std::size_t k = 1; k <= p.pieces.size(); ++k) {
        if (p.kind == puzzle_support::Kind::Rotation) {
            now[k - 1] = static_cast<int>(std::lround(rotationOf(d, p.pieces[k - 1])));
            continue;
        }
        for (const auto& o : d.objects) {
            if (o.file != p.pieces[k - 1]) continue;
            for (std::size_t c = 0; c < p.cells.size(); ++c)
                if (o.x == p.cells[c].x && o.y == p.cells[c].y) now[c] = static_cast<int>(k);
        }
    }
    return now;
}

// Which of its three starting arrangements a puzzle shows, or 0 when it shows none.
inline int puzzleArrangement(const Dumped& d, const puzzle_support::Puzzle& p) {
    const std::vector<int> now = puzzleBoard(d, p);
    for (int a = 1; a <= 3; ++a)
        if (p.starts[a - 1] == now) return a;
    return 0;
}

// Whether every piece stands in a cell, or every rotation piece at a quarter turn: a board at
// rest, not one with a move under way.
inline bool atRest(const puzzle_support::Puzzle& p, const std::vector<int>& board) {
    for (int v : board)
        if (p.kind == puzzle_support::Kind::Rotation ? v % 90 != 0 : v == 0) return false;
    return true;
}

// The whole solution of the board the dump shows, whatever it is, a move at a time with the time
// a move takes after it; empty when the board is solved or a move is under way.
inline std::string solvePuzzle(const Dumped& d, const puzzle_support::Puzzle& p) {
    const std::vector<int> board = puzzleBoard(d, p);
    if (!atRest(p, board)) return "";
    const std::vector<int> taps = puzzle_support::solution(p, board);
    const std::size_t perMove = p.kind == puzzle_support::Kind::Swap ? 2 : 1;
    std::string script;
    for (std::size_t i = 0; i < taps.size(); ++i) {
        script += "tap-on " + p.pieces[taps[i] - 1] + "\n";
        if ((i + 1) % perMove == 0) script += "wait 300\n";
    }
    return script;
}

// The shadow an option quiz asks for: its prompt icon "game_2_b_opt3_icon.png" asks for
// "game_2_b_opt3_bk.png". Empty when no prompt shows.
inline std::string askedShadow(const Dumped& d) {
    std::string asked;
    for (const auto& o : d.objects) {
        const auto at = o.file.find("_icon.png");
        if (o.alpha > 0 && at != std::string::npos) {
            EXPECT_TRUE(asked.empty()) << "two prompt icons show";
            asked = o.file.substr(0, at) + "_bk.png";
        }
    }
    return asked;
}

inline std::string answerOptionQuiz(const Dumped& d) {
    const std::string shadow = askedShadow(d);
    return !shadow.empty() && canTap(d, shadow) ? "tap-on " + shadow + "\nwait 40\n" : "";
}

// The shadow-match quiz: the right option of the set whose options take taps.
inline std::string answerShadowQuiz(const Dumped& d, const quiz_support::ShadowQuiz& q) {
    for (int set = 5; set >= 1; --set) {
        const std::string right = q.option(set, q.right[set - 1]);
        if (d.shown(q.shadow(set)) && canTap(d, right)) return "tap-on " + right + "\nwait 300\n";
    }
    return "";
}

// The robot level: every robot that shows, tapped near its top-left corner, where it is from the
// moment it shows however far it has grown.
inline std::string tapRobot(const Drawn& robot) { return tapAt(robot.x + 20, robot.y + 20); }

inline std::string breakRobots(const Dumped& d) {
    std::string script;
    for (const auto& o : d.objects)
        if (o.file == "game_1_c_robo.png" && o.alpha > 0 && o.tappable) script += tapRobot(o);
    return script;
}

// Where an egg counts as come into view: its middle well inside the play field.
inline constexpr double kEggInView = 100;

// The egg level: the lowest egg still shown, tapped in its middle once it is in view.
inline const Drawn* eggToTap(const Dumped& d) {
    const Drawn* lowest = nullptr;
    for (const auto& o : d.objects)
        if (o.file == "game_3_c_egg.png" && o.alpha > 0 && (!lowest || o.y > lowest->y))
            lowest = &o;
    return lowest && lowest->y + lowest->h / 2 >= kEggInView ? lowest : nullptr;
}

inline std::string tapMiddle(const Drawn& o) { return tapAt(o.x + o.w / 2, o.y + o.h / 2); }

inline std::string catchEggs(const Dumped& d) {
    const Drawn* egg = eggToTap(d);
    return egg ? tapMiddle(*egg) : "";
}

// The bomb level: what covers a bomb is taken away first, then every bomb in view is found.
inline std::string findBombs(const Dumped& d) {
    for (const char* cover :
         {"game_4_c_mat.png", "game_4_c_left_cub_closed.png", "game_4_c_pic.png"})
        if (canTap(d, cover)) return std::string("tap-on ") + cover + "\n";
    for (int k = 1; k <= 10; ++k) {
        const std::string bomb = "game_4_c_bomb_" + std::to_string(k) + ".png";
        if (canTap(d, bomb)) return "tap-on " + bomb + "\n";
    }
    return "";
}

// --- The scrolling escapes: these keep what they saw, so each entry of a level takes a new one ---

inline std::vector<Drawn> allOf(const Dumped& d, const std::string& file) {
    std::vector<Drawn> out;
    for (const auto& o : d.objects)
        if (o.file == file) out.push_back(o);
    return out;
}

// The car: each group of boxes (boxes laid 30 apart make one double box) is jumped once, by a
// tap on the car when the group's first box is 330 points ahead of the car's front, in the
// middle of the moments a jump clears it.
class JumpEveryBox {
  public:
    std::string operator()(const Dumped& d) {
        const std::vector<Drawn> boxes = allOf(d, "game_2_c_box.png");
        const Drawn* car = d.shown("game_2_c_car.png");
        if (!car || boxes.empty()) return "";
        if (groups_.empty()) {
            for (std::size_t k = 0; k < boxes.size(); ++k)
                if (k == 0 || boxes[k].x - boxes[k - 1].x > 30) groups_.push_back(k);
        }
        if (next_ >= groups_.size() || !car->tappable) return "";
        if (boxes[groups_[next_]].x - (car->x + car->w) > kJumpGap) return "";
        ++next_;
        return tapMiddle(*car);
    }

  private:
    static constexpr double kJumpGap = 330;
    std::vector<std::size_t> groups_;
    std::size_t next_ = 0;
};

// The boat: kept 100 points or more in height from every bomb coming at it, by a tap on the sea
// at the height that leaves the most room.
class SteerBetweenBombs {
  public:
    std::string operator()(const Dumped& d) {
        const Drawn* boat = d.shown("boat.png");
        if (!boat) return "";
        std::vector<double> coming;
        for (const auto& b : allOf(d, "game_5_c_bomb.png"))
            if (b.x + b.w >= boat->x - 10 && b.x <= boat->x + boat->w + 300)
                coming.push_back(b.y + b.h / 2);
        auto clearance = [&coming](double y) {
            double least = 1e9;
            for (double c : coming) least = std::min(least, std::fabs(c - y));
            return least;
        };
        if (clearance(target_) >= 100) return "";
        double best = target_;
        for (double y : {150.0, 230.0, 310.0, 390.0, 461.0})
            if (clearance(y) > clearance(best)) best = y;
        target_ = best;
        return tapAt(kSeaTapX, target_);
    }

  private:
    static constexpr double kSeaTapX = 400;  // clear of the back button
    double target_ = 251;
};

// The boat steered as a young child does: only the nearest bomb still coming counts. When it
// comes within reach and lies in the boat's way, the child takes a moment, then one tap moves the
// boat just clear of it, to the nearer side that has room; nothing else is looked at.
class DodgeNearestBomb {
  public:
    std::string operator()(const Dumped& d) {
        const Drawn* boat = d.shown("boat.png");
        if (!boat) return "";
        std::optional<Drawn> nearest;
        for (const auto& b : allOf(d, "game_5_c_bomb.png"))
            if (b.x + b.w >= boat->x && (!nearest || b.x < nearest->x)) nearest = b;
        if (!nearest || nearest->x - (boat->x + boat->w) > kReach) return "";
        const double y = nearest->y + nearest->h / 2;
        const double clear = (boat->h + nearest->h) / 2 + kMargin;
        if (std::fabs(target_ - y) >= clear) return "";
        const double up = y - clear, down = y + clear;
        const bool upFits = up >= kHighest, downFits = down <= kLowest;
        target_ = upFits && (!downFits || target_ - up <= down - target_) ? up : down;
        return "wait " + std::to_string(kReactionMs) + "\n" + tapAt(kSeaTapX, target_);
    }

  private:
    static constexpr double kReach = 400;  // about half a second ahead
    static constexpr int kReactionMs = 200;
    static constexpr double kMargin = 6;
    static constexpr double kHighest = 150, kLowest = 461;  // where a tap can send the boat
    static constexpr double kSeaTapX = 400;                 // clear of the back button
    double target_ = 251;
};

// The train: every live rocket tapped as soon as it is on the screen.
inline std::string defuseRockets(const Dumped& d) {
    std::string script;
    for (const auto& r : allOf(d, "game_6_c_mis.png"))
        if (r.alpha > 0 && r.tappable && r.x < 900) script += tapMiddle(r);
    return script;
}

}  // namespace strategies
