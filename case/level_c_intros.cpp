// The short conversation before each level C, reached from the case menu's level C button.

#include "case/case_names.h"
#include "case/conversation.h"
#include "game/scene_names.h"

namespace cases {

namespace {

struct LevelCIntroRow {
    int caseNumber;
    const char* background;
    std::vector<Who> cast;
    std::vector<Who> speakers;  // Nobody: the line shows without a character
};

using enum Who;

const std::vector<LevelCIntroRow> kLevelCIntros = {
    {1, "game_1_c_conv_bg.png", {Mole, Rat, Hero}, {Hero, Hero, Rat, Rat, Nobody, Mole, Rat}},
    {2, "game_2_c_conv.png", {Mole, Raccoon, Hero}, {Hero, Raccoon, Mole, Hero}},
    {3, "game_3_c_conv.png", {Mole, Fox, Hero}, {Hero, Fox, Mole, Hero}},
    {4, "game_4_c_conv.png", {Mole, Rat, Hero}, {Hero, Rat, Mole}},
    {5, "game_5_c_conv.png", {Mole, Fox, Hero}, {Fox, Mole, Hero}},
    {6, "game_6_c_conv.png", {Mole, Raccoon, Hero}, {Hero, Raccoon, Mole}},
};

}  // namespace

std::vector<ConversationScript> levelCIntros() {
    using enum Layer;
    std::vector<ConversationScript> scripts;
    for (const LevelCIntroRow& row : kLevelCIntros) {
        ConversationScript script = introScript(scenes::levelCIntro(row.caseNumber), row.background,
                                                row.cast, row.speakers);
        script.castSize = CastSize::Small;
        script.layers = {Background, Lines, Cast, Skip, Shade, TapHint};
        // Line 1 shows from the start, so the tap that opened the screen (count 1) changes
        // nothing and the player's first tap shows line 2.
        script.opening = {1, row.speakers.front()};
        script.next = scenes::help(row.caseNumber, game::LevelKind::C);
        scripts.push_back(std::move(script));
    }
    return scripts;
}

}  // namespace cases
