// Every win is greeted by a burst of stars and confetti over the screen that follows it, with
// the win's cheer: a solved puzzle over its thanks, a won quiz or action level over its end
// conversation; the last case closed by a bigger burst on the case board, with the chief's voice.
// The pieces fade by themselves and go with the screen.

#include "game/celebration.h"

#include <gtest/gtest.h>

#include <string>

#include "puzzle_support.h"

namespace {

using namespace puzzle_support;

bool isPiece(const std::string& file) {
    return file == app::kCelebrationStar || file.rfind("confetti_", 0) == 0;
}

int piecesShown(const GameHarness& game) {
    int n = 0;
    for (const std::string& file : game.shownImages()) n += isPiece(file);
    return n;
}

int piecesBuilt(const GameHarness& game) {
    int n = 0;
    for (const engine::Image* i : game.images()) n += isPiece(i->file());
    return n;
}

// The burst is under way, then has faded with nothing of it running; the screen still shows.
void expectBurst(GameHarness& game, const std::string& scene, int atLeast) {
    game.wait(200);
    EXPECT_GE(piecesShown(game), atLeast / 4) << "flying";
    EXPECT_GE(piecesBuilt(game), atLeast);
    game.wait(app::kCelebrationMs);
    EXPECT_EQ(piecesShown(game), 0) << "faded";
    EXPECT_EQ(game.scene(), scene);
}

TEST(Celebration, EveryKindOfWinBurstsOverTheScreenThatFollowsWithOneCheer) {
    struct Case {
        const char* scene;  // what follows the win
        const char* next;   // where its taps lead
    };
    // The quiz's and the level's end conversations, entered as the won level leaves for them.
    const Case ends[] = {{"game_2_b_end", "game_2_menu"}, {"game_4_c_end", "game_menu"}};
    for (const Case& c : ends) {
        SCOPED_TRACE(c.scene);
        GameHarness game;
        game.standIn(c.next);
        game.startAt(c.scene);
        EXPECT_EQ(game.playing(2), app::kCheerSound) << "the cheer on the first free channel";
        expectBurst(game, c.scene, 24);
        ASSERT_TRUE(game.tapOn("skip_btn.png"));
        EXPECT_EQ(game.scene(), c.next);
        EXPECT_EQ(piecesBuilt(game), 0) << "gone with the screen";
    }
}

TEST(Celebration, ASolvedPuzzleBurstsOverItsThanks) {
    const Puzzle& p = puzzle("game_2_a");
    GameHarness game;
    enter(game, p, 1);
    EXPECT_EQ(piecesBuilt(game), 0);
    for (int k : solution(p, 1)) {
        ASSERT_TRUE(game.tapOn(p.pieces[k - 1]));
        game.wait(600);
    }
    ASSERT_TRUE(game.find(p.character)) << "solved, the thanks shows";
    // The jingle on channel 2 under the paused music, the cheer on channel 3, which a puzzle
    // leaves free.
    EXPECT_EQ(game.playing(2), "splash_sd.mp3");
    EXPECT_EQ(game.playing(3), app::kCheerSound);
    game.wait(app::kCelebrationMs);
    EXPECT_GE(piecesBuilt(game), 24);
    EXPECT_EQ(piecesShown(game), 0);
    ASSERT_TRUE(game.tapOn(p.characterTakesTap ? p.character : p.conversation));
    EXPECT_EQ(game.scene(), p.menu());
    EXPECT_EQ(piecesBuilt(game), 0);
}

TEST(Celebration, TheLastCaseClosedBurstsBiggerOnTheCaseBoardWithTheChiefsVoice) {
    GameHarness game;
    game.setRow(store::Table::GameMenu, "end", 1);
    game.startAt("game_6_c_end");
    ASSERT_TRUE(game.tapOn("skip_btn.png"));
    ASSERT_EQ(game.scene(), "game_menu");
    EXPECT_EQ(game.playing(2), app::kCheerSound);
    EXPECT_EQ(game.playing(engine::Mixer::kVoiceChannel), "") << "after the cheer";
    expectBurst(game, "game_menu", 64);
    EXPECT_EQ(game.playing(engine::Mixer::kVoiceChannel), "chief_all_cases_closed.mp3");

    // Any other way onto the board is quiet.
    for (const char* before : {"main_menu", "game_5_c_end"}) {
        SCOPED_TRACE(before);
        GameHarness again;
        again.setRow(store::Table::GameMenu, "end", 1);
        again.startAt(before);
        ASSERT_TRUE(
            again.tapOn(std::string(before) == "main_menu" ? "newgame.png" : "skip_btn.png"));
        again.wait(500);
        ASSERT_EQ(again.scene(), "game_menu");
        EXPECT_EQ(piecesBuilt(again), 0);
    }
}

}  // namespace
