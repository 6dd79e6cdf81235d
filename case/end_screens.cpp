// The conversations that close a won level. The one after level B opens level C of its case; the
// one after level C returns to the case board and, for some cases, opens the next case.

#include "case/case_names.h"
#include "case/conversation.h"
#include "game/scene_names.h"
#include "game/screen_audio.h"

namespace cases {

namespace {

using game::LevelKind;
enum class SkipPlace { UnderCast, OverCast };

struct EndScreenRow {
    LevelKind level;
    int caseNumber;
    const char* background;
    std::vector<Who> cast;
    std::vector<Who> speakers;
    SkipPlace skip;
    // Who shows alone, with no line, before the first counted tap; when unset, line 1 shows from
    // the start.
    std::optional<Who> aloneAtFirst = std::nullopt;
};

using enum Who;

const std::vector<EndScreenRow> kEndScreens = {
    {LevelKind::B,
     1,
     "game_1_b_conv_bg.png",
     {Hero, Mole},
     {Mole, Hero, Hero},
     SkipPlace::OverCast},
    {LevelKind::B,
     2,
     "game_2_conv.png",
     {Hero, Chief},
     {Hero, Hero, Hero, Chief, Chief, Hero},
     SkipPlace::OverCast},
    {LevelKind::B, 3, "game_3_conv.png", {Hero, Mole}, {Hero, Mole, Hero}, SkipPlace::OverCast},
    {LevelKind::B,
     4,
     "game_4_conv.png",
     {Hero, Mole, Chief},
     {Hero, Mole, Hero, Mole, Hero, Chief, Chief},
     SkipPlace::OverCast},
    {LevelKind::B, 5, "game_5_conv.png", {Hero, Mole}, {Hero, Mole}, SkipPlace::OverCast},
    {LevelKind::B, 6, "game_6_conv.png", {Hero}, {Hero}, SkipPlace::OverCast},
    // Case 1's robot level may be won on its tick, with no tap to count: the hero waits alone.
    {LevelKind::C,
     1,
     "game_1_c_conv_bg.png",
     {Mole, Chief, Hero},
     {Hero, Chief, Mole, Hero},
     SkipPlace::UnderCast,
     Hero},
    {LevelKind::C,
     2,
     "game_2_c_conv.png",
     {Raccoon, Hero},
     {Hero, Hero, Raccoon, Raccoon},
     SkipPlace::UnderCast},
    {LevelKind::C,
     3,
     "game_3_c_conv.png",
     {Mole, Fox, Hero},
     {Hero, Fox, Mole},
     SkipPlace::UnderCast},
    {LevelKind::C,
     4,
     "game_4_c_conv.png",
     {Chief, Rat, Hero},
     {Hero, Hero, Rat, Chief},
     SkipPlace::UnderCast},
    {LevelKind::C, 5, "game_5_conv.png", {Chief, Hero}, {Chief, Hero, Hero}, SkipPlace::UnderCast},
    {LevelKind::C,
     6,
     "game_6_c_conv.png",
     {Chief, Hero},
     {Chief, Chief, Hero},
     SkipPlace::OverCast},
};

std::vector<Layer> layersOf(SkipPlace skip) {
    using enum Layer;
    if (skip == SkipPlace::UnderCast) return {Background, Lines, Skip, Cast, Shade, TapHint};
    return {Background, Lines, Cast, Skip, Shade, TapHint};
}

// The praise each kind of win earns; its words stand in the story file under the same key.
std::string praiseOf(LevelKind level) {
    return app::voiceFileOf(level == LevelKind::B ? "praise_found_them_all" : "praise_well_done");
}

ConversationScript scriptOf(const EndScreenRow& row) {
    const bool afterB = row.level == LevelKind::B;
    const std::string scene = scenes::endScreen(row.caseNumber, row.level);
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
        .won = WonLevel{row.caseNumber, row.level},
        .next = afterB ? scenes::caseMenu(row.caseNumber) : std::string(scenes::kCaseBoard),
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
