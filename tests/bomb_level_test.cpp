// Case 4's bomb level on the headless runtime: the room as it is laid, what each tap uncovers or
// takes away, and the switch to the end screen on the frame after the last bomb is found, in
// any order of finding, with the sound on and off.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "action_support.h"
#include "feedback_pictures.h"

namespace {

using namespace action_support;

// Gives the picture's file for bombs 1 to 10; bomb(3) is "game_4_c_bomb_3.png". The tests find and
// tap bombs by this name.
std::string bomb(int k) { return "game_4_c_bomb_" + std::to_string(k) + ".png"; }
const char* const kMat = "game_4_c_mat.png";
const char* const kCupboard = "game_4_c_left_cub_closed.png";
const char* const kEmptyCupboard = "game_4_c_left_cub_empty.png";
const char* const kPicture = "game_4_c_pic.png";
const char* const kPicturePlace = "game_4_c_pic_empty.png";

// The three bombs that lie under something, and what shows once each is found.
struct Covered {
    int bomb;
    const char* cover;
    const char* leftInView;  // null: nothing
};
// This table and kPlainBombs must split the numbers 1 to 10 between them with none in both. find()
// reads the covers here, and atEntry() shows only the plain bombs.
const Covered kCovered[] = {
    {3, kMat, nullptr}, {9, kCupboard, kEmptyCupboard}, {10, kPicture, kPicturePlace}};
const int kPlainBombs[] = {1, 2, 4, 5, 6, 7, 8};

// Enters the level with the sound on or off. The two scenes named here are the ways out of it: the
// menu button leads to the first, the last bomb to the second.
struct BombGame : ActionGame {
    explicit BombGame(bool soundOn = true)
        : ActionGame("game_4_c", soundOn, {"game_4_menu", "game_4_c_end"}) {}

    bool shown(const std::string& file) const { return game.shown(file); }
    // What the room shows, as the list of shown pictures bottom to top.
    std::vector<std::string> room() const { return withoutFeedback(game.shownImages()); }
    // Finds a bomb: its cover first where it has one.
    void find(int k) {
        // A failed ASSERT returns from find() only, and the calling test goes on. A plain bomb
        // matches no row and is tapped straight away.
        for (const Covered& c : kCovered)
            if (c.bomb == k) {
                ASSERT_TRUE(game.tapOn(c.cover));
            }
        ASSERT_TRUE(game.tapOn(bomb(k))) << "bomb " << k;
    }
};

// The order is the drawing order, bottom to top, and is compared as it stands. Bombs 3, 9 and 10
// and the two pictures left behind are out of sight at entry, which leaves 13 names.
std::vector<std::string> atEntry() {
    std::vector<std::string> shown = {"game_4_c_bg.png"};
    for (int k : kPlainBombs) shown.push_back(bomb(k));
    shown.insert(shown.end(), {kMat, kCupboard, kPicture, "game_bg.png", "game_menubtn.png"});
    return shown;
}

TEST(BombLevel, TheRoomIsLaidInItsOrderWithTheFrameOverItAndTheSoundOfItsKind) {
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        BombGame level(soundOn);
        EXPECT_EQ(level.game.console().back(), "game_4_c");
        struct Laid {
            std::string file;
            double x, y;
        };
        // Lists all 18 pictures, the hidden ones too, in drawing order. Each covered bomb comes
        // before its cover and so lies beneath it; the empty cupboard shares the closed one's
        // place.
        const Laid laid[] = {{"game_4_c_bg.png", 43, 45}, {bomb(1), 404, 48},
                             {bomb(2), 278, 275},         {bomb(3), 423, 426},
                             {bomb(4), 192, 448},         {bomb(5), 561, 376},
                             {bomb(6), 650, 303},         {bomb(7), 595, 236},
                             {bomb(8), 394, 378},         {bomb(9), 302, 316},
                             {bomb(10), 302, 155},        {kMat, 347, 425},
                             {kCupboard, 302, 316},       {kEmptyCupboard, 302, 316},
                             {kPicture, 308, 165},        {kPicturePlace, 302, 155},
                             {"game_bg.png", 0, 0},       {"game_menubtn.png", 436, 542}};
        auto images = level.game.images();
        // Feedback pictures are not part of the room. Taking them out first keeps index i in step
        // with `laid`.
        std::erase_if(images, [](const auto* i) { return isFeedbackPicture(i->file()); });
        // Must stop the test on a mismatch, because the loop indexes `laid` by the number of
        // images found.
        ASSERT_EQ(images.size(), std::size(laid));
        for (std::size_t i = 0; i < images.size(); ++i) {
            EXPECT_EQ(images[i]->file(), laid[i].file) << i;
            EXPECT_EQ(images[i]->x, laid[i].x) << laid[i].file;
            EXPECT_EQ(images[i]->y, laid[i].y) << laid[i].file;
        }
        EXPECT_EQ(level.room(), atEntry());

        for (int channel : {1, 2, 3})
            EXPECT_EQ(level.game.mixer().volume(channel), soundOn ? 0.75 : 0) << channel;
        EXPECT_EQ(level.game.playing(1), soundOn ? "case_3.mp3" : "");
        const std::int64_t length = level.game.mixer().lengthOf(level.game.mixer().soundOn(1));
        if (soundOn) {
            // Goes 500 ms past one full play, when a tune played once would have ended.
            level.until(length + 500);
            EXPECT_EQ(level.game.playing(1), "case_3.mp3") << "the music loops";
        }
    }
}

TEST(BombLevel, EachCoverTakesItsOwnTapAndTheBombUnderItASecondOne) {
    for (const Covered& c : kCovered) {
        SCOPED_TRACE(c.cover);
        BombGame level;
        // Tried before the cover is touched, so a bomb that could be reached through its cover
        // fails here.
        ASSERT_FALSE(level.game.tapOn(bomb(c.bomb))) << "a covered bomb cannot be found first";
        ASSERT_TRUE(level.game.tapOn(c.cover));
        EXPECT_FALSE(level.shown(c.cover));
        EXPECT_TRUE(level.shown(bomb(c.bomb))) << "the cover's tap does not reach the bomb";
        if (c.leftInView) {
            // The picture left behind must wait for the bomb itself, not for its cover's tap.
            EXPECT_FALSE(level.shown(c.leftInView));
        }
        ASSERT_TRUE(level.game.tapOn(bomb(c.bomb)));
        EXPECT_FALSE(level.shown(bomb(c.bomb)));
        EXPECT_FALSE(level.shown(c.cover)) << "the cover does not come back";
        if (c.leftInView) {
            EXPECT_TRUE(level.shown(c.leftInView));
        }
        // Nothing else in the room changed.
        std::vector<std::string> expected = atEntry(), now = level.room();
        // Each list loses the one picture that may differ. For bomb 9 the entry list drops the
        // closed cupboard and the present one drops the empty cupboard; the bomb is in neither,
        // being covered then and found now.
        std::erase(expected, std::string(c.cover));
        if (c.leftInView) std::erase(now, std::string(c.leftInView));
        EXPECT_EQ(now, expected);
    }
}

TEST(BombLevel, AFoundBombTakesNoMoreTaps) {
    BombGame level;
    for (int k : {1, 5, 9}) level.find(k);
    const std::vector<std::string> before = level.room();
    for (int k : {1, 5, 9}) {
        // A found bomb is hidden but still among the images, so its place can be read and tapped
        // by coordinates.
        const engine::Image* found = imageOf(level.game, bomb(k));
        const engine::Point centre = found->bounds().centre();
        level.game.tap(centre.x, centre.y);
    }
    EXPECT_EQ(level.room(), before);
    level.frames(3);
    EXPECT_EQ(level.game.scene(), "game_4_c");
}

// Seven bombs and three covers make ten taps that each did something, as many as there are bombs.
// A level that counted such taps instead of found bombs would end here.
TEST(BombLevel, TheCoversAndThePlainBombsAloneDoNotWin) {
    BombGame level;
    for (int k : kPlainBombs) level.find(k);
    for (const Covered& c : kCovered) ASSERT_TRUE(level.game.tapOn(c.cover));
    level.until(10000);
    EXPECT_EQ(level.game.scene(), "game_4_c");
    for (const Covered& c : kCovered) EXPECT_TRUE(level.shown(bomb(c.bomb)));
}

TEST(BombLevel, TheEndScreenComesOnTheFrameAfterTheLastBombInAnyOrder) {
    // What matters is the bomb that comes last: 10 under its cover in the first order, the plain
    // bomb 1 in the second, and the plain bomb 8 after all the covered ones in the third.
    std::vector<std::vector<int>> orders = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                            {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
                                            {3, 9, 10, 1, 2, 4, 5, 6, 7, 8}};
    // The fixed seed makes runs with the same standard library shuffle alike. Another library may
    // give other orders, which the test allows for by putting the order in its trace.
    std::mt19937 shuffler(4);
    for (int i = 0; i < 3; ++i) {
        // A copy, because shuffling must not touch the first order, and push_back may move the
        // vectors that a reference would point to.
        std::vector<int> order = orders[0];
        std::shuffle(order.begin(), order.end(), shuffler);
        orders.push_back(order);
    }
    for (const auto& order : orders) {
        for (bool soundOn : {true, false}) {
            std::string name;
            for (int k : order) name += std::to_string(k) + " ";
            SCOPED_TRACE(name + (soundOn ? "sound on" : "sound off"));
            BombGame level(soundOn);
            for (int k : order) {
                // Checked before each bomb, so a switch that comes too early is caught at the bomb
                // that caused it.
                ASSERT_EQ(level.game.scene(), "game_4_c");
                level.find(k);
                level.frames(2);
            }
            EXPECT_EQ(level.game.scene(), "game_4_c_end");
            EXPECT_TRUE(level.saveUntouched()) << "the level itself writes nothing";
            for (int channel = 1; channel <= 8; ++channel)
                EXPECT_EQ(level.game.playing(channel), "") << channel;
            // Gathers what was heard over the whole level: the tune and nothing else, so neither
            // finding a bomb nor winning adds a sound here.
            EXPECT_EQ(level.heard(),
                      soundOn ? std::set<std::string>{"case_3.mp3"} : std::set<std::string>{});
        }
    }
}

TEST(BombLevel, TheSwitchWaitsForTheNextFrameAndNoLonger) {
    BombGame level;
    // Stops at nine, so that the tenth bomb can be taken by hand and the scene looked at between
    // its tap and the next frame.
    for (int k = 1; k < 10; ++k) level.find(k);
    level.frames(5);
    ASSERT_TRUE(level.game.tapOn(kPicture));
    ASSERT_TRUE(level.game.tapOn(bomb(10)));
    EXPECT_EQ(level.game.scene(), "game_4_c") << "not within the tap";
    level.step();
    EXPECT_EQ(level.game.scene(), "game_4_c_end");
}

TEST(BombLevel, LeavingByTheMenuButtonAndEnteringAgainResetsTheRoom) {
    BombGame level;
    // Leaves the room half done in each way there is: a plain bomb found, covered bombs found, and
    // the picture lifted with bomb 10 still in place. All of it must be back on the second entry.
    for (int k : {2, 3, 9}) level.find(k);
    ASSERT_TRUE(level.game.tapOn(kPicture));
    ASSERT_TRUE(level.game.tapOn("game_menubtn.png"));
    EXPECT_EQ(level.game.scene(), "game_4_menu");
    for (int channel = 1; channel <= 8; ++channel)
        EXPECT_EQ(level.game.playing(channel), "") << channel;
    level.game.enterByTap("game_4_c");
    EXPECT_EQ(level.room(), atEntry());
    EXPECT_TRUE(level.saveUntouched());
}

// Everything but one: each bomb in turn is the one left, under its cover or with the cover lifted;
// the room goes on, and finding that bomb wins on the next frame.
TEST(BombLevel, EveryBombButOneKeepsTheRoomAndThatOneWinsOnTheNextFrame) {
    // Makes 13 runs: ten with the last bomb untouched, and three more with its cover already
    // lifted. Plain bombs have no cover and skip the second kind.
    for (int left = 1; left <= 10; ++left) {
        const char* cover = nullptr;
        for (const Covered& c : kCovered)
            if (c.bomb == left) cover = c.cover;
        for (const bool lifted : {false, true}) {
            if (lifted && !cover) continue;
            SCOPED_TRACE("bomb " + std::to_string(left) + (lifted ? ", its cover lifted" : ""));
            BombGame level;
            for (int k = 1; k <= 10; ++k)
                if (k != left) level.find(k);
            if (lifted) {
                ASSERT_TRUE(level.game.tapOn(cover));
            }
            // Thirty frames, where the switch needs only one, show that nine bombs are not enough.
            level.frames(30);
            ASSERT_EQ(level.game.scene(), "game_4_c");
            // A cover lifted earlier is gone, and tapping it again would fail the assertion.
            if (cover && !lifted) {
                ASSERT_TRUE(level.game.tapOn(cover));
            }
            ASSERT_TRUE(level.game.tapOn(bomb(left)));
            level.step();
            EXPECT_EQ(level.game.scene(), "game_4_c_end");
        }
    }
}

}  // namespace
