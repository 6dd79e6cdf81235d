// The story that opens each case, played on its first opening and again from the case menu.

#include "case/case_names.h"
#include "case/conversation.h"
#include "game/case_table.h"
#include "game/scene_names.h"

namespace cases {

namespace {

enum class LinePlace { UnderCast, OnTop };

struct StoryIntroRow {
    int caseNumber;
    const char* background;
    std::vector<Who> cast;
    std::vector<Who> speakers;
    LinePlace lines;
};

using enum Who;

const std::vector<StoryIntroRow> kStoryIntros = {
    {1,
     "main_bg.png",
     {Chief, Mole, Hero},
     {Chief, Mole, Chief, Chief, Hero},
     LinePlace::UnderCast},
    {2, "main_bg.png", {Mole, Hero}, {Mole, Mole, Hero, Hero}, LinePlace::OnTop},
    {3, "main_bg.png", {Mole, Hero, Chief}, {Chief, Chief, Mole, Hero}, LinePlace::OnTop},
    {4,
     "main_bg.png",
     {Mole, Hero, Chief},
     {Chief, Chief, Mole, Chief, Hero, Hero},
     LinePlace::OnTop},
    {5, "game_5_menu_bg.png", {Mole, Hero, Fox}, {Hero, Fox, Mole}, LinePlace::OnTop},
    {6, "main_bg.png", {Mole, Hero, Chief}, {Chief, Mole, Hero}, LinePlace::OnTop},
};

std::vector<Layer> layersOf(LinePlace lines) {
    using enum Layer;
    if (lines == LinePlace::UnderCast) return {Background, Lines, Cast, Skip, Shade, TapHint};
    // Full-screen lines over the skip button: the skip still takes its tap through them.
    return {Background, Cast, Skip, Shade, TapHint, Lines};
}

}  // namespace

std::vector<ConversationScript> storyIntros() {
    std::vector<ConversationScript> scripts;
    for (const StoryIntroRow& row : kStoryIntros) {
        // Entered by a tap, which counts as 1 and shows line 1 at once.
        ConversationScript script =
            introScript(scenes::storyIntro(row.caseNumber), row.background, row.cast, row.speakers);
        script.castSize = CastSize::Big;
        script.layers = layersOf(row.lines);
        script.next = scenes::caseMenu(row.caseNumber);
        script.consumesBackKey = game::playedCases().at(row.caseNumber).takesBackKey;
        scripts.push_back(std::move(script));
    }
    return scripts;
}

}  // namespace cases
