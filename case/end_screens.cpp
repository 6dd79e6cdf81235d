// The conversations that close a won level. The one after level B opens level C of its case; the
// one after level C returns to the case board and, for some cases, opens the next case.

#include "case/case_names.h"
#include "case/conversation.h"
#include "game/screen_audio.h"

namespace cases {

namespace {

enum class Level { B, C };
enum class SkipPlace { UnderCast, OverCast };

struct EndScreenRow {
    Level level;
    int caseNumber;
    const char* background;
    std::vector<Who> cast;
    std::vector<Who> speakers;
    std::optional<SaveWrite> write;
    SkipPlace skip;
    // Who shows alone, with no line, before the first counted tap; when unset, line 1 shows from
    // the start.
    std::optional<Who> aloneAtFirst = std::nullopt;
};

using enum Who;
using store::Table;

const std::vector<EndScreenRow> kEndScreens = {
    {Level::B,
     1,
     "game_1_b_conv_bg.png",
     {Hero, Mole},
     {Mole, Hero, Hero},
     SaveWrite{Table::GameOne, "game_1_c"},
     SkipPlace::OverCast},
    {Level::B,
     2,
     "game_2_conv.png",
     {Hero, Chief},
     {Hero, Hero, Hero, Chief, Chief, Hero},
     SaveWrite{Table::GameOne, "game_2_c"},
     SkipPlace::OverCast},
    {Level::B,
     3,
     "game_3_conv.png",
     {Hero, Mole},
     {Hero, Mole, Hero},
     SaveWrite{Table::GameOne, "game_3_c"},
     SkipPlace::OverCast},
    {Level::B,
     4,
     "game_4_conv.png",
     {Hero, Mole, Chief},
     {Hero, Mole, Hero, Mole, Hero, Chief, Chief},
     SaveWrite{Table::GameOne, "game_4_c"},
     SkipPlace::OverCast},
    {Level::B,
     5,
     "game_5_conv.png",
     {Hero, Mole},
     {Hero, Mole},
     SaveWrite{Table::GameOne, "game_5_c"},
     SkipPlace::OverCast},
    {Level::B,
     6,
     "game_6_conv.png",
     {Hero},
     {Hero},
     SaveWrite{Table::GameOne, "game_6_c"},
     SkipPlace::OverCast},
    // Case 1's robot level may be won on its tick, with no tap to count: the hero waits alone.
    {Level::C,
     1,
     "game_1_c_conv_bg.png",
     {Mole, Chief, Hero},
     {Hero, Chief, Mole, Hero},
     std::nullopt,
     SkipPlace::UnderCast,
     Hero},
    {Level::C,
     2,
     "game_2_c_conv.png",
     {Raccoon, Hero},
     {Hero, Hero, Raccoon, Raccoon},
     std::nullopt,
     SkipPlace::UnderCast},
    {Level::C,
     3,
     "game_3_c_conv.png",
     {Mole, Fox, Hero},
     {Hero, Fox, Mole},
     SaveWrite{Table::GameMenu, "game_4"},
     SkipPlace::UnderCast},
    {Level::C,
     4,
     "game_4_c_conv.png",
     {Chief, Rat, Hero},
     {Hero, Hero, Rat, Chief},
     SaveWrite{Table::GameMenu, "game_5"},
     SkipPlace::UnderCast},
    {Level::C,
     5,
     "game_5_conv.png",
     {Chief, Hero},
     {Chief, Hero, Hero},
     SaveWrite{Table::GameMenu, "game_6"},
     SkipPlace::UnderCast},
    {Level::C,
     6,
     "game_6_c_conv.png",
     {Chief, Hero},
     {Chief, Chief, Hero},
     std::nullopt,
     SkipPlace::OverCast},
};

std::vector<Layer> layersOf(SkipPlace skip) {
    using enum Layer;
    if (skip == SkipPlace::UnderCast) return {Background, Lines, Skip, Cast, Shade};
    return {Background, Lines, Cast, Skip, Shade};
}

// The praise each kind of win earns; its words stand in the story file under the same key.
std::string praiseOf(Level level) {
    return app::voiceFileOf(level == Level::B ? "praise_found_them_all" : "praise_well_done");
}

ConversationScript scriptOf(const EndScreenRow& row) {
    const bool afterB = row.level == Level::B;
    const std::string scene = caseScene(row.caseNumber, afterB ? "b_end" : "c_end");
    // Entered from the level's timer or frame check, so no tap counts on entry.
    const int startCount = row.aloneAtFirst ? 0 : 1;
    const Step opening =
        row.aloneAtFirst ? Step{0, *row.aloneAtFirst} : Step{1, row.speakers.front()};
    return {
        .scene = scene,
        .background = row.background,
        .linePrefix = afterB ? caseScene(row.caseNumber, "b_d") : scene + "_d",
        .speakers = row.speakers,
        .cast = row.cast,
        .castSize = CastSize::Small,
        .layers = layersOf(row.skip),
        .startCount = startCount,
        .opening = opening,
        .music = afterB ? kConversationStartMusic : kConversationEndMusic,
        .praise = praiseOf(row.level),
        .write = row.write,
        .next = afterB ? caseScene(row.caseNumber, "menu") : std::string("game_menu"),
        .consumesBackKey = false,
    };
}

}  // namespace

std::vector<ConversationScript> endScreens() {
    std::vector<ConversationScript> scripts;
    for (const EndScreenRow& row : kEndScreens) scripts.push_back(scriptOf(row));
    return scripts;
}

}  // namespace cases
