/*
 * Tells which face the speaker wears while a line is said and, where a listener is drawn, who that
 * is and with what face. One constant table, keyed by the line's picture name, feeds both
 * functions: one finds a single name through a map built from the table, the other lists the names
 * straight from the table. The map is filled once, on the first lookup, so that lookup must come
 * after this file's table has been constructed. Nothing changes afterwards, so a look is altered
 * by editing its row alone.
 */
#include "case/line_looks.h"

#include <map>

namespace cases {

namespace {

// The row doesn't say who speaks; the conversation script's list of speakers does. A row may give
// the first look alone: {Worried} leaves the listener as Nobody and the listener's look as Glad,
// by LineLook's defaults, while {Sad, Hero, Glad} is a sad speaker facing a glad Hero.
struct Row {
    const char* picture;
    LineLook look;
};

using enum Look;
using enum Who;

// Read from the words: bad news looks worried, sorry looks sad, a joke or a boast looks cheeky,
// news and discoveries look surprised. The story intros are told on the big stage, where the
// speaker fills the screen alone.
const std::vector<Row> kLooks = {
    {"game_1_intro_d1.png", {Worried}},
    {"game_1_intro_d2.png", {Surprised}},
    {"game_1_intro_d3.png", {Worried}},
    {"game_1_intro_d4.png", {Worried}},
    {"game_1_intro_d5.png", {Glad}},
    {"game_1_b_d1.png", {Glad, Hero, Glad}},
    {"game_1_b_d2.png", {Glad, Mole, Surprised}},
    {"game_1_b_d3.png", {Surprised, Mole, Surprised}},
    {"game_1_c_intro_d1.png", {Glad, Rat, Worried}},
    {"game_1_c_intro_d2.png", {Glad, Rat, Worried}},
    {"game_1_c_intro_d3.png", {Sad, Hero, Surprised}},
    {"game_1_c_intro_d4.png", {Surprised, Hero, Surprised}},
    {"game_1_c_intro_d5.png", {Surprised}},
    {"game_1_c_intro_d6.png", {Worried, Hero, Worried}},
    {"game_1_c_intro_d7.png", {Sad, Hero, Glad}},
    {"game_1_c_end_d1.png", {Glad, Chief, Glad}},
    {"game_1_c_end_d2.png", {Glad, Hero, Glad}},
    {"game_1_c_end_d3.png", {Glad, Hero, Glad}},
    {"game_1_c_end_d4.png", {Glad, Chief, Glad}},

    {"game_2_intro_d1.png", {Surprised}},
    {"game_2_intro_d2.png", {Sad}},
    {"game_2_intro_d3.png", {Worried}},
    {"game_2_intro_d4.png", {Glad}},
    {"game_2_b_d1.png", {Glad, Chief, Glad}},
    {"game_2_b_d2.png", {Surprised, Chief, Surprised}},
    {"game_2_b_d3.png", {Worried, Chief, Glad}},
    {"game_2_b_d4.png", {Surprised, Hero, Surprised}},
    {"game_2_b_d5.png", {Worried, Hero, Worried}},
    {"game_2_b_d6.png", {Glad, Chief, Glad}},
    {"game_2_c_intro_d1.png", {Worried, Raccoon, Cheeky}},
    {"game_2_c_intro_d2.png", {Cheeky, Hero, Surprised}},
    {"game_2_c_intro_d3.png", {Surprised, Hero, Surprised}},
    {"game_2_c_intro_d4.png", {Glad, Mole, Glad}},
    {"game_2_c_end_d1.png", {Glad, Raccoon, Sad}},
    {"game_2_c_end_d2.png", {Worried, Raccoon, Sad}},
    {"game_2_c_end_d3.png", {Sad, Hero, Worried}},
    {"game_2_c_end_d4.png", {Glad, Hero, Glad}},

    {"game_3_intro_d1.png", {Sad}},
    {"game_3_intro_d2.png", {Worried}},
    {"game_3_intro_d3.png", {Surprised}},
    {"game_3_intro_d4.png", {Surprised}},
    {"game_3_b_d1.png", {Surprised, Mole, Glad}},
    // The tail in the tree and the falling eggs are where the hero would stand.
    {"game_3_b_d2.png", {Surprised}},
    {"game_3_b_d3.png", {Glad, Mole, Glad}},
    {"game_3_c_intro_d1.png", {Glad, Fox, Worried}},
    {"game_3_c_intro_d2.png", {Surprised}},
    {"game_3_c_intro_d3.png", {Worried}},
    {"game_3_c_intro_d4.png", {Glad, Mole, Glad}},
    {"game_3_c_end_d1.png", {Glad, Fox, Sad}},
    {"game_3_c_end_d2.png", {Sad, Hero, Glad}},
    {"game_3_c_end_d3.png", {Glad, Hero, Glad}},

    {"game_4_intro_d1.png", {Worried}},
    {"game_4_intro_d2.png", {Surprised}},
    {"game_4_intro_d3.png", {Worried}},
    {"game_4_intro_d4.png", {Worried}},
    {"game_4_intro_d5.png", {Glad}},
    {"game_4_intro_d6.png", {Glad}},
    {"game_4_b_d1.png", {Glad, Mole, Glad}},
    {"game_4_b_d2.png", {Surprised, Hero, Surprised}},
    {"game_4_b_d3.png", {Surprised, Mole, Surprised}},
    {"game_4_b_d4.png", {Worried, Hero, Worried}},
    {"game_4_b_d5.png", {Glad, Mole, Glad}},
    {"game_4_b_d6.png", {Worried, Hero, Glad}},
    {"game_4_b_d7.png", {Worried, Hero, Glad}},
    {"game_4_c_intro_d1.png", {Worried, Rat, Cheeky}},
    {"game_4_c_intro_d2.png", {Cheeky, Hero, Surprised}},
    {"game_4_c_intro_d3.png", {Glad, Hero, Glad}},
    {"game_4_c_end_d1.png", {Glad, Chief, Glad}},
    {"game_4_c_end_d2.png", {Glad, Rat, Sad}},
    {"game_4_c_end_d3.png", {Sad, Hero, Glad}},
    {"game_4_c_end_d4.png", {Cheeky, Hero, Glad}},

    {"game_5_intro_d1.png", {Worried}},
    {"game_5_intro_d2.png", {Sad}},
    {"game_5_intro_d3.png", {Glad}},
    {"game_5_b_d1.png", {Glad, Mole, Glad}},
    {"game_5_b_d2.png", {Glad, Hero, Glad}},
    {"game_5_c_intro_d1.png", {Glad, Hero, Glad}},
    {"game_5_c_intro_d2.png", {Worried, Hero, Glad}},
    {"game_5_c_intro_d3.png", {Glad, Fox, Glad}},
    {"game_5_c_end_d1.png", {Glad, Hero, Glad}},
    {"game_5_c_end_d2.png", {Glad, Chief, Glad}},
    {"game_5_c_end_d3.png", {Worried, Chief, Worried}},

    {"game_6_intro_d1.png", {Surprised}},
    {"game_6_intro_d2.png", {Glad}},
    {"game_6_intro_d3.png", {Glad}},
    {"game_6_b_d1.png", {Glad}},
    {"game_6_c_intro_d1.png", {Surprised, Raccoon, Cheeky}},
    {"game_6_c_intro_d2.png", {Cheeky, Hero, Surprised}},
    {"game_6_c_intro_d3.png", {Worried, Hero, Worried}},
    {"game_6_c_end_d1.png", {Glad, Hero, Glad}},
    {"game_6_c_end_d2.png", {Glad, Hero, Glad}},
    {"game_6_c_end_d3.png", {Glad, Chief, Glad}},
};

}  // namespace

// The name must match a row exactly, ".png" included. A name without a row is an ordinary result
// and not an error, so a caller must check the optional before reading it.
std::optional<LineLook> lookOfLine(const std::string& linePicture) {
    // Built by the first call and kept for the rest of the run; the language makes other threads
    // wait while it is being built. Its keys are strings, so names are compared by their text and
    // not by the table's pointers.
    static const std::map<std::string, LineLook> byPicture = [] {
        std::map<std::string, LineLook> m;
        // If two rows share a name, emplace keeps the first and ignores the later one, while
        // linesWithLooks lists the name twice.
        for (const Row& row : kLooks) m.emplace(row.picture, row.look);
        return m;
    }();
    auto it = byPicture.find(linePicture);
    if (it == byPicture.end()) return std::nullopt;
    return it->second;
}

// Reads the table and not the map, which would give the names sorted by text.
std::vector<std::string> linesWithLooks() {
    std::vector<std::string> out;
    for (const Row& row : kLooks) out.push_back(row.picture);
    return out;
}

}  // namespace cases
