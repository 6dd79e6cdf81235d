// Every picture puzzle in each of its three arrangements, solved through taps on its pieces in
// the fewest moves, with the completion that follows: the conversation on top and alone taking
// taps, level B's row written, the music paused, and the jingle and the animal's thanks only with
// the sound on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle_support.h"

namespace {

using namespace puzzle_support;
using engine::ChannelState;
using store::Table;

// Makes one move: a tap on the piece, and for the swap puzzle a second tap and the lock's wait.
// Leaves the clock just after the move's last tap.
void play(GameHarness& game, const Puzzle& p, const std::vector<int>& taps, std::size_t& next) {
    ASSERT_TRUE(game.tapOn(p.pieces[taps[next++] - 1]));
    if (p.kind == Kind::Swap) {
        ASSERT_TRUE(game.tapOn(p.pieces[taps[next++] - 1]));
    }
}

// On which frame after the final move the screen sees the puzzle solved: the swap on the one its
// slide lands on, the sliding puzzle on the next, the rotation at the check timer's next look.
struct Recognition {
    int earliest, latest;
};
Recognition recognition(Kind kind) {
    switch (kind) {
        case Kind::Swap:
            return {6, 6};
        case Kind::Rotation:
            return {1, 3};
        case Kind::Sliding:
            return {1, 1};
    }
    return {};
}

TEST(PuzzleSolve, EveryArrangementSolvedInTheFewestMovesEndsInTheConversation) {
    for (const Puzzle& p : puzzles()) {
        for (int arrangement = 1; arrangement <= 3; ++arrangement) {
            const std::vector<int> taps = solution(p, arrangement);
            ASSERT_EQ(moves(p, taps), p.fewestMoves[arrangement - 1])
                << p.scene << " " << arrangement;
            for (bool soundOn : {true, false}) {
                SCOPED_TRACE(p.scene + " arrangement " + std::to_string(arrangement) +
                             (soundOn ? " sound on" : " sound off"));
                GameHarness game;
                enter(game, p, arrangement, soundOn);
                ASSERT_EQ(game.scene(), p.scene);
                ASSERT_EQ(arrangementSeen(game, p), arrangement);
                EXPECT_EQ(game.playing(1), soundOn ? "main_menu_Case_1_2.mp3" : "");

                std::size_t next = 0;
                while (next < taps.size()) {
                    play(game, p, taps, next);
                    if (next < taps.size()) waitFrames(game, p.kind == Kind::Swap ? 9 : 1);
                    ASSERT_FALSE(game.shown(p.conversation)) << "solved early, after tap " << next;
                }
                EXPECT_EQ(game.row(Table::GameOne, p.levelB()), 0);
                const Recognition seen = recognition(p.kind);
                waitFrames(game, seen.earliest - 1);
                EXPECT_FALSE(game.shown(p.conversation)) << "seen solved before it was";
                waitFrames(game, seen.latest - seen.earliest + 1);

                ASSERT_TRUE(game.shown(p.conversation));
                EXPECT_TRUE(game.shown(p.character));
                EXPECT_EQ(game.row(Table::GameOne, p.levelB()), 1);
                EXPECT_EQ(game.mixer().state(1),
                          soundOn ? ChannelState::Paused : ChannelState::Free);
                EXPECT_EQ(game.playing(2), soundOn ? "splash_sd.mp3" : "");
                EXPECT_EQ(game.playing(engine::Mixer::kVoiceChannel), "")
                    << "the thanks is said over the jingle";
                for (const std::string& file : p.pieces) EXPECT_FALSE(tappable(game, file)) << file;
                EXPECT_FALSE(tappable(game, "game_menubtn.png"));
                EXPECT_FALSE(tappable(game, "game_previewbtn.png"));
                // The rotation screens take the tap on the character, the others on the
                // background, through the character.
                EXPECT_EQ(tappable(game, p.character), p.characterTakesTap);
                EXPECT_EQ(tappable(game, p.conversation), !p.characterTakesTap);
                if (!p.highlight.empty()) {
                    EXPECT_FALSE(game.shown(p.highlight));
                }

                // Nothing happens by itself: the conversation stays until it is tapped.
                game.wait(2200);
                const std::string thanks = p.character.substr(0, p.character.rfind('.')) + ".mp3";
                EXPECT_EQ(game.playing(engine::Mixer::kVoiceChannel), soundOn ? thanks : "")
                    << "the thanks follows the jingle";
                game.wait(800);
                ASSERT_EQ(game.scene(), p.scene);
                EXPECT_EQ(game.mixer().state(1),
                          soundOn ? ChannelState::Paused : ChannelState::Free);
                ASSERT_TRUE(game.tapOn(p.characterTakesTap ? p.character : p.conversation));
                EXPECT_EQ(game.scene(), p.menu());
                EXPECT_EQ(game.mixer().state(1), ChannelState::Free);
            }
        }
    }
}

TEST(PuzzleSolve, TheJingleEndsByItsCutOffAndTheMusicStaysPaused) {
    const Puzzle& p = puzzle("game_4_a");
    GameHarness game;
    enter(game, p, 2);
    const std::vector<int> taps = solution(p, 2);
    for (std::size_t next = 0; next < taps.size();) {
        play(game, p, taps, next);
        game.wait(300);
    }
    ASSERT_TRUE(game.shown(p.conversation));
    game.wait(2200);
    EXPECT_EQ(game.playing(2), "");
    EXPECT_EQ(game.mixer().state(1), ChannelState::Paused) << "the music stays paused";
}

TEST(PuzzleSolve, TappingTheConversationDuringTheJingleStopsIt) {
    const Puzzle& p = puzzle("game_3_a");
    GameHarness game;
    enter(game, p, 3);
    const std::vector<int> taps = solution(p, 3);
    for (std::size_t next = 0; next < taps.size();) play(game, p, taps, next);
    waitFrames(game, 1);
    ASSERT_EQ(game.playing(2), "splash_sd.mp3");
    ASSERT_TRUE(game.tapOn(p.conversation));
    EXPECT_EQ(game.scene(), p.menu());
    for (int channel = 1; channel <= engine::Mixer::kVoiceChannel; ++channel)
        EXPECT_EQ(game.playing(channel), "") << channel;
}

TEST(PuzzleSolve, ASolvedPuzzleEnteredAgainStartsAfreshAndWritesTheSameRowAgain) {
    const Puzzle& p = puzzle("game_1_a");
    GameHarness game;
    game.setRow(Table::GameOne, p.levelB(), 1);
    enter(game, p, 1);
    EXPECT_EQ(arrangementSeen(game, p), 1);
    EXPECT_FALSE(game.shown(p.conversation));
    const std::vector<int> taps = solution(p, 1);
    for (std::size_t next = 0; next < taps.size();) {
        play(game, p, taps, next);
        game.wait(300);
    }
    EXPECT_TRUE(game.shown(p.conversation));
    EXPECT_EQ(game.row(Table::GameOne, p.levelB()), 1);
    EXPECT_EQ(game.row(Table::GameOne, "game_1_c"), 0);
}

TEST(PuzzleSolve, TwoEntriesWithinOneSecondStartAlikeAndLaterSecondsReachEveryArrangement) {
    for (const Puzzle& p : puzzles()) {
        SCOPED_TRACE(p.scene);
        for (int arrangement = 1; arrangement <= 3; ++arrangement) {
            GameHarness game;
            enter(game, p, arrangement);
            ASSERT_EQ(arrangementSeen(game, p), arrangement);
            // A few moves, then out by the menu button and straight back in, within the second.
            ASSERT_TRUE(game.tapOn(p.pieces[solution(p, arrangement)[0] - 1]));
            game.wait(400);
            ASSERT_TRUE(game.tapOn("game_menubtn.png"));
            ASSERT_EQ(game.scene(), p.menu());
            game.enterByTap(p.scene);
            ASSERT_EQ(game.scene(), p.scene);
            EXPECT_EQ(arrangementSeen(game, p), arrangement);
        }
    }
}

}  // namespace
