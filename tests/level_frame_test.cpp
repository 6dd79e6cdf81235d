// The frame every level screen stands on: the drawing order and sound of each puzzle screen, the
// preview and its 100 ms wait, a rotation solved under the preview, and the pieces levels B and
// C take from it (menu and back buttons, hearts, try-again overlay and their sound).

#include "levels/level_frame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "puzzle_support.h"

namespace {

using namespace puzzle_support;
using engine::ChannelState;
using game::LevelKind;
using levels::TryAgainTap;

// The frame is tested from two sides: through the puzzle screens listed by puzzle_support, and
// through TrialLevel, a bare screen that opens the frame's own methods to the tests. Results are
// read from outside, by the order of the images, which is also the drawing order, by which of them
// take taps, and by the mixer's channels. For a trial, enterTrial prepares the scene, the sound
// setting and the menu, enters by a tap and hands back the level, so a test can lose lives or hold
// locks directly.
std::vector<std::string> fileOrder(const GameHarness& game) {
    std::vector<std::string> out;
    for (const engine::Image* i : game.images()) out.push_back(i->file());
    return out;
}

// Goes through the images from the last drawn to the first, skipping hidden ones, and gives null
// when nothing is shown.
const engine::Image* topmostShown(const GameHarness& game) {
    const auto all = game.images();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->shown()) return *it;
    return nullptr;
}

// The expected list is put together from the puzzle's own description, so a screen with no board
// or no highlight simply adds nothing at that point.
TEST(LevelFrame, EveryPuzzleScreenDrawsFrameAndPiecesInItsOrder) {
    for (const Puzzle& p : puzzles()) {
        SCOPED_TRACE(p.scene);
        GameHarness game;
        enter(game, p, 1);
        EXPECT_EQ(game.console().back(), p.scene);

        std::vector<std::string> expected = {"game_bg.png"};
        expected.insert(expected.end(), p.board.begin(), p.board.end());
        expected.insert(expected.end(), {"game_menubtn.png", "game_previewbtn.png"});
        expected.insert(expected.end(), p.pieces.begin(), p.pieces.end());
        if (!p.highlight.empty()) expected.push_back(p.highlight);
        // The rotation screens draw their preview above the conversation, the others under it.
        if (!p.characterTakesTap) expected.push_back(p.preview());
        expected.insert(expected.end(), {p.conversation, p.character, "tap.png"});
        if (p.characterTakesTap) expected.push_back(p.preview());
        EXPECT_EQ(fileOrder(game), expected);

        // The last four entries are the preview, the conversation, the character and the tap hint
        // in either order, all hidden at the start. With them cut off, a highlight, where there is
        // one, is the last entry left, so pop_back removes exactly that.
        std::vector<std::string> shown(expected.begin(), expected.end() - 4);
        if (!p.highlight.empty()) shown.pop_back();
        EXPECT_EQ(game.shownImages(), shown);
        EXPECT_EQ(imageOf(game, "game_menubtn.png")->x, 488);
        EXPECT_EQ(imageOf(game, "game_previewbtn.png")->x, 384);
        EXPECT_EQ(imageOf(game, "game_previewbtn.png")->y, 542);
        if (!p.board.empty()) {
            EXPECT_EQ(imageOf(game, p.board[0])->x, p.scene == "game_5_a" ? 46 : 42);
        }
    }
}

TEST(LevelFrame, PuzzleSoundFollowsTheSavedSettingAndCaseOneLeavesChannelTwoAlone) {
    for (const Puzzle& p : puzzles()) {
        for (bool soundOn : {true, false}) {
            SCOPED_TRACE(p.scene + (soundOn ? " on" : " off"));
            GameHarness game;
            // 0.3 is neither of the volumes a screen would set, 0.75 or 0, so finding it
            // afterwards proves the channel was not touched.
            game.mixer().setVolume(2, 0.3);
            enter(game, p, 1, soundOn);
            EXPECT_EQ(game.mixer().volume(1), soundOn ? 0.75 : 0);
            // Case one keeps the 0.3 whatever the setting; the other cases give 0.75 with sound on
            // and 0 with it off.
            EXPECT_EQ(game.mixer().volume(2), p.caseNumber == 1 ? 0.3 : soundOn ? 0.75 : 0);
            EXPECT_EQ(game.playing(1), soundOn ? "main_menu_Case_1_2.mp3" : "");
            EXPECT_EQ(game.playing(2), "") << "claiming the jingle's channel is silent";
            if (soundOn) {
                const std::int64_t length = game.mixer().lengthOf(game.mixer().soundOn(1));
                // Half a second past the end of the piece, only looping music can still be
                // playing.
                game.wait(length + 500);
                EXPECT_EQ(game.playing(1), "main_menu_Case_1_2.mp3") << "the music loops";
            }
        }
    }
}

TEST(LevelFrame, ThePreviewLocksPiecesAndButtonsUntilAHundredMillisecondsAfterItGoes) {
    for (const Puzzle& p : puzzles()) {
        SCOPED_TRACE(p.scene);
        GameHarness game;
        enter(game, p, 2);
        // Checks pieces and both buttons together, so that a lock which misses one of them is
        // noticed. A sliding puzzle's last piece is its blank and is left out.
        auto everythingTakesTaps = [&](bool expected) {
            for (const std::string& file : p.pieces) {
                if (p.kind == Kind::Sliding && file == p.pieces.back())
                    continue;  // the blank never does
                EXPECT_EQ(tappable(game, file), expected) << file;
            }
            EXPECT_EQ(tappable(game, "game_menubtn.png"), expected);
            EXPECT_EQ(tappable(game, "game_previewbtn.png"), expected);
        };
        everythingTakesTaps(true);

        ASSERT_TRUE(game.tapOn("game_previewbtn.png"));
        ASSERT_TRUE(game.shown(p.preview()));
        EXPECT_EQ(topmostShown(game), imageOf(game, p.preview()));
        everythingTakesTaps(false);
        // The state of the pieces before the preview goes, to be compared after taps that must not
        // move anything.
        const std::vector<int> before = seen(game, p);

        // The tap that hides the preview lands on the menu button beneath: it does nothing there.
        ASSERT_TRUE(game.tapOn("game_menubtn.png"));
        EXPECT_FALSE(game.shown(p.preview()));
        EXPECT_EQ(game.scene(), p.scene);
        // After two frames the hundred milliseconds are not yet up; the single frame waited for
        // further down completes them.
        waitFrames(game, 2);
        everythingTakesTaps(false);
        // tapOn being true means only that the tap could be aimed at the picture, not that
        // anything answered it; the comparison below shows that nothing did.
        ASSERT_TRUE(game.tapOn(p.pieces[0]));
        ASSERT_TRUE(game.tapOn("game_previewbtn.png"));
        EXPECT_EQ(seen(game, p), before);
        EXPECT_FALSE(game.shown(p.preview()));

        waitFrames(game, 1);
        everythingTakesTaps(true);
        ASSERT_TRUE(game.tapOn("game_previewbtn.png"));
        EXPECT_TRUE(game.shown(p.preview())) << "and it opens again";
    }
}

// Two rules meet here: the preview blocks taps while it is up and shortly after, and a solved
// puzzle keeps its pieces and buttons locked. Once both have had their say, the character is the
// one thing left to tap.
TEST(LevelFrame, ARotationSolvedUnderThePreviewTakesTheConversationTapOnlyOnceThePreviewHasGone) {
    const Puzzle& p = puzzle("game_2_a");
    GameHarness game;
    enter(game, p, 1);
    // Tiles in the solution are numbered from 1 and pieces from 0, so tile 3 is pieces[2].
    for (int tile : solution(p, 1)) ASSERT_TRUE(game.tapOn(p.pieces[tile - 1]));
    // The preview is opened before any time has passed since the last turn, so the check for a
    // solved puzzle happens beneath it.
    ASSERT_TRUE(game.tapOn("game_previewbtn.png"));
    waitFrames(game, 3);
    // Solving game_2_a is written to the row of game_2_b, which shows the check ran although the
    // preview covered the board.
    ASSERT_EQ(game.row(store::Table::GameOne, "game_2_b"), 1) << "the check found it solved";
    EXPECT_TRUE(game.shown(p.character));
    EXPECT_GT(indexOf(game, p.preview()), indexOf(game, p.character));
    EXPECT_FALSE(tappable(game, p.character));

    ASSERT_TRUE(game.tapOn(p.preview()));
    EXPECT_EQ(game.scene(), p.scene) << "the tap that hides the preview does not leave as well";
    EXPECT_TRUE(game.shown(p.character));
    waitFrames(game, 2);
    EXPECT_FALSE(tappable(game, p.character));
    waitFrames(game, 1);
    // The wait is over, yet these stay locked because the puzzle is solved; only the character has
    // been let go.
    EXPECT_FALSE(tappable(game, "game_previewbtn.png"));
    EXPECT_FALSE(tappable(game, p.pieces[0]));
    ASSERT_TRUE(game.tapOn(p.character));
    EXPECT_EQ(game.scene(), "game_2_menu");
}

// The position in this list is also the index into TrialLevel's options and taps.
const char* const kOptions[] = {"reset_yes.png", "reset_no.png"};

// Describes one trial screen and derives its scene names from the case and level: case 3 with
// level B gives game_3_b, game_3_menu and game_3_b_end.
struct Trial {
    int caseNumber;
    LevelKind level;
    TryAgainTap tap = TryAgainTap::Background;
    // Sounds a level C screen adds to its kind's plan.
    std::vector<app::AudioPlan::Effect> moreSounds = {};
    // Anything other than level B is named _c, so a trial is meant for levels B and C alone.
    std::string scene() const {
        return "game_" + std::to_string(caseNumber) + (level == LevelKind::B ? "_b" : "_c");
    }
    std::string menu() const { return "game_" + std::to_string(caseNumber) + "_menu"; }
    std::string end() const { return scene() + "_end"; }
};

// A level B or C screen standing on the frame alone, with the pieces those levels take from it
// and two controls of its own (two answer-like pictures), until their own screens exist.
class TrialLevel : public levels::LevelFrame {
  public:
    // The order of the add calls matters, since images are drawn in the order they are added: the
    // background comes first and the try-again overlay last, above the controls.
    TrialLevel(engine::Engine& engine, const Trial& t)
        : levels::LevelFrame(engine, t.caseNumber, t.level,
                             levels::levelAudio(t.caseNumber, t.level, t.moreSounds)) {
        addBackground();
        addMenuButton();
        if (t.level == LevelKind::C) addBackButton();
        addHearts();
        // k is captured by value, because the handler runs long after the loop has ended; a
        // reference would be left dangling. The two controls stand at x 100 and 400.
        for (int k = 0; k < 2; ++k)
            options.push_back(
                addControl(kOptions[k], 100 + 300 * k, 300, [this, k] { ++taps[k]; }));
        addTryAgain(t.tap);
    }
    using levels::LevelFrame::hold;
    using levels::LevelFrame::leaveToEndScreen;
    using levels::LevelFrame::lives;
    using levels::LevelFrame::Lock;
    using levels::LevelFrame::loseLife;
    using levels::LevelFrame::release;
    using levels::LevelFrame::retireControl;
    using levels::LevelFrame::showLives;
    using levels::LevelFrame::showTryAgain;

    // Kept so that a test can hand one particular control to retireControl.
    std::vector<std::shared_ptr<engine::Image>> options;
    int taps[2] = {0, 0};
};

// Gives back the level that was built, or null if the scene was never made, which is why callers
// check it first. The scene's owner is the engine, so the pointer must not be used after the level
// has been left.
TrialLevel* enterTrial(GameHarness& game, const Trial& t, bool soundOn = true) {
    // A shared slot for the pointer: the factory keeps its own copy of the slot and fills it when
    // the scene is built, and this function reads it afterwards.
    auto made = std::make_shared<TrialLevel*>(nullptr);
    game.addScene(t.scene(), [made, t](engine::Engine& e) {
        // The address is noted before ownership goes out with the return.
        auto level = std::make_unique<TrialLevel>(e, t);
        *made = level.get();
        return level;
    });
    // Written before the level is entered, because its sound follows the saved setting from the
    // start.
    game.setRow(store::Table::GameMenu, "sound", soundOn ? 1 : 0);
    game.standIn(t.menu());
    game.enterByTap(t.scene());
    return *made;
}

TEST(LevelFrame, LevelBAndCSoundTheirMusicAndClaimTheLifeLostChannel) {
    struct Case {
        Trial trial;
        const char* music;
        double musicVolume;
        bool loops;
    };
    // Level B's volume depends on the case, 0.5 in case one and 0.75 in case four, so both are
    // tried.
    const Case cases[] = {
        {{1, LevelKind::B}, "main_menu_Case_1_2.mp3", 0.5, false},
        {{4, LevelKind::B}, "main_menu_Case_1_2.mp3", 0.75, false},
        {{1, LevelKind::C}, "case_3.mp3", 0.75, true},
    };
    for (const Case& c : cases) {
        for (bool soundOn : {true, false}) {
            SCOPED_TRACE(c.trial.scene() + (soundOn ? " on" : " off"));
            GameHarness game;
            ASSERT_NE(enterTrial(game, c.trial, soundOn), nullptr);
            EXPECT_EQ(game.console().back(), c.trial.scene());
            EXPECT_EQ(game.mixer().volume(1), soundOn ? c.musicVolume : 0);
            EXPECT_EQ(game.mixer().volume(3), soundOn ? 0.75 : 0);
            EXPECT_EQ(game.playing(1), soundOn ? c.music : "");
            EXPECT_EQ(game.playing(3), "");
            // With sound off nothing is on channel 1, so there is no length to measure.
            if (!soundOn) continue;
            // Level B's music plays twice, then stays silent; level C's loops.
            const std::int64_t length = game.mixer().lengthOf(game.mixer().soundOn(1));
            // This lands 500 ms into the second playing. Waiting one more length lands 500 ms
            // after its end, where only a looping piece is still heard.
            game.wait(length + 500);
            EXPECT_EQ(game.playing(1), c.music);
            game.wait(length);
            EXPECT_EQ(game.playing(1), c.loops ? c.music : "");
        }
    }
}

// Four lives are taken from three, so the last round checks that the count and the row stay at
// none.
TEST(LevelFrame, HeartsEmptyFromTheRightWithTheLifeLostSoundAndNeverBelowNone) {
    GameHarness game;
    TrialLevel* level = enterTrial(game, {3, LevelKind::B});
    ASSERT_NE(level, nullptr);
    const double xs[] = {70, 138, 206};
    // Reads the row from left to right. Each place holds a full and an empty heart at the same
    // position, numbered from 1, and only their visibility changes.
    auto hearts = [&](const std::string& file) {
        std::vector<bool> out;
        for (int k = 1; k <= 3; ++k) {
            const engine::Image* heart = imageOf(game, file, k);
            EXPECT_EQ(heart->x, xs[k - 1]);
            EXPECT_EQ(heart->y, 70);
            out.push_back(heart->shown());
        }
        return out;
    };
    EXPECT_EQ(level->lives(), 3);
    EXPECT_EQ(hearts("life_yes.png"), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(hearts("life_no.png"), (std::vector<bool>{false, false, false}));
    EXPECT_GT(indexOf(game, "life_no.png"), indexOf(game, "life_yes.png"));

    // Row lost - 1 is what remains after that many losses; the last two rows are equal because
    // nothing is left to take.
    const std::vector<std::vector<bool>> full = {
        {true, true, false}, {true, false, false}, {false, false, false}, {false, false, false}};
    for (int lost = 1; lost <= 4; ++lost) {
        SCOPED_TRACE("lives lost: " + std::to_string(lost));
        // The value returned is the number of lives left: 2, 1, 0, and 0 again for the fourth
        // loss.
        EXPECT_EQ(level->loseLife(), std::max(0, 3 - lost));
        level->showLives();
        EXPECT_EQ(hearts("life_yes.png"), full[lost - 1]);
        std::vector<bool> empty;
        // The empty hearts must be the exact opposite, so each place shows one heart, never both
        // and never neither.
        for (bool f : full[lost - 1]) empty.push_back(!f);
        EXPECT_EQ(hearts("life_no.png"), empty);
        EXPECT_EQ(game.playing(2), "game_over_life.mp3") << "on the first free channel";
        // The 500 ms of the cut-off and one frame of 34 ms for it to take effect. It also leaves
        // the channel free for the next round.
        game.wait(534);
        EXPECT_EQ(game.playing(2), "") << "cut off after 500 ms";
    }
}

TEST(LevelFrame, TryAgainOverlayLiesOnTopAndItsTapTargetLeavesForTheCaseMenu) {
    struct Case {
        Trial trial;
        const char* background;
        const char* target;
        const char* other;
    };
    // The third trial asks for the sign to take the tap, which swaps target and other; the first
    // two rely on the default, the background.
    const Case cases[] = {
        {{2, LevelKind::B}, "game_2_conv.png", "game_2_conv.png", "try_again.png"},
        {{1, LevelKind::C}, "game_1_c_conv_bg.png", "game_1_c_conv_bg.png", "try_again.png"},
        {{5, LevelKind::C, TryAgainTap::Sign},
         "game_5_c_conv.png",
         "try_again.png",
         "game_5_c_conv.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trial.scene());
        GameHarness game;
        TrialLevel* level = enterTrial(game, c.trial);
        ASSERT_NE(level, nullptr);
        EXPECT_FALSE(game.shown(c.background));
        EXPECT_FALSE(game.shown("try_again.png"));
        ASSERT_NE(game.find("game_menubtn.png"), nullptr);
        EXPECT_EQ(game.find("game_menubtn.png")->x, 436);

        level->showTryAgain();
        const auto all = game.images();
        // Guards the index below: the size is unsigned, so with fewer than two images size() - 2
        // would wrap round to a huge number.
        ASSERT_GE(all.size(), 2u);
        EXPECT_EQ(all[all.size() - 2]->file(), c.background);
        EXPECT_EQ(all.back()->file(), "try_again.png");
        EXPECT_TRUE(all.back()->shown());
        EXPECT_TRUE(all[all.size() - 2]->shown());
        EXPECT_TRUE(tappable(game, c.target));
        EXPECT_FALSE(tappable(game, c.other));
        // The buttons beneath must be locked too. Level B has no back button, and for it the next
        // check holds because there is nothing to tap.
        EXPECT_FALSE(tappable(game, "game_menubtn.png"));
        EXPECT_FALSE(tappable(game, "back_btn.png"));

        // A second without a tap shows that the overlay does not leave by itself.
        game.wait(1000);
        EXPECT_EQ(game.scene(), c.trial.scene()) << "it waits for a tap";
        ASSERT_TRUE(game.tapOn(c.target));
        EXPECT_EQ(game.scene(), c.trial.menu());
    }
}

TEST(LevelFrame, MenuAndBackButtonsLeaveAtOnceForTheCaseMenu) {
    const std::pair<Trial, const char*> cases[] = {
        {{6, LevelKind::B}, "game_menubtn.png"},
        {{6, LevelKind::C}, "game_menubtn.png"},
        {{6, LevelKind::C}, "back_btn.png"},
    };
    for (const auto& [trial, button] : cases) {
        SCOPED_TRACE(trial.scene() + " " + button);
        GameHarness game;
        ASSERT_NE(enterTrial(game, trial), nullptr);
        // Only level C has this button, so its place is checked just in the row that uses it.
        if (std::string(button) == "back_btn.png") {
            EXPECT_EQ(game.find(button)->x, 785);
            EXPECT_EQ(game.find(button)->y, 100);
        }
        ASSERT_TRUE(game.tapOn(button));
        EXPECT_EQ(game.scene(), trial.menu());
        // Music, jingle and life-lost channels alike must be silent once the level has been left.
        for (int channel = 1; channel <= 3; ++channel)
            EXPECT_EQ(game.playing(channel), "") << channel;
    }
}

TEST(LevelFrame, LocksKeepTapsOffTheLevelsControlsAndTheEndKeepsThemOffForGood) {
    GameHarness game;
    TrialLevel* level = enterTrial(game, {2, LevelKind::B});
    ASSERT_NE(level, nullptr);
    // Takes what is expected of the two options and the menu button in one go, so that every step
    // below checks all three.
    auto takes = [&](bool option0, bool option1, bool menu) {
        EXPECT_EQ(tappable(game, kOptions[0]), option0);
        EXPECT_EQ(tappable(game, kOptions[1]), option1);
        EXPECT_EQ(tappable(game, "game_menubtn.png"), menu);
    };
    takes(true, true, true);
    ASSERT_TRUE(game.tapOn(kOptions[1]));
    EXPECT_EQ(level->taps[1], 1);

    // An answer being marked: the level's controls wait, the way back does not.
    level->hold(TrialLevel::Lock::Controls);
    takes(false, false, true);
    // The tap is aimed but finds no one to take it, so the count stays at the 1 from before the
    // lock.
    ASSERT_TRUE(game.tapOn(kOptions[1]));
    EXPECT_EQ(level->taps[1], 1);
    level->release(TrialLevel::Lock::Controls);
    takes(true, true, true);

    // An overlay over everything keeps the buttons off as well.
    level->hold(TrialLevel::Lock::Overlay);
    takes(false, false, false);
    level->release(TrialLevel::Lock::Overlay);

    // An answered control stays off whatever is released after it.
    level->retireControl(*level->options[0]);
    // A full round of hold and release, because the release is what could wrongly wake the retired
    // control.
    level->hold(TrialLevel::Lock::Controls);
    level->release(TrialLevel::Lock::Controls);
    takes(false, true, true);

    // Lost: only the try-again overlay takes taps, whatever the level releases afterwards.
    level->showTryAgain();
    // Neither lock was held by the test at this point; releasing them must not undo what
    // showTryAgain has locked.
    level->release(TrialLevel::Lock::Controls);
    level->release(TrialLevel::Lock::Overlay);
    takes(false, false, false);
    ASSERT_TRUE(game.tapOn("game_2_conv.png"));
    EXPECT_EQ(game.scene(), "game_2_menu");
}

TEST(LevelFrame, AWonLevelLeavesForItsOwnEndScreen) {
    for (const Trial& t : {Trial{3, LevelKind::B}, Trial{5, LevelKind::C}}) {
        SCOPED_TRACE(t.scene());
        GameHarness game;
        TrialLevel* level = enterTrial(game, t);
        ASSERT_NE(level, nullptr);
        game.standIn(t.end());
        level->leaveToEndScreen();
        EXPECT_EQ(game.scene(), t.end());
        for (int channel = 1; channel <= 3; ++channel)
            EXPECT_EQ(game.playing(channel), "") << channel;
    }
}

// The extra sound puts channel 2 in the level's plan, so its volume moves from the planted 0.3 to
// 0.75 or 0, while nothing is heard on it. A channel outside the plan would have kept the 0.3.
TEST(LevelFrame, ALevelCScreensOwnSoundIsClaimedSilentlyAndRaisedWithTheSetting) {
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "on" : "off");
        GameHarness game;
        game.mixer().setVolume(2, 0.3);
        const Trial t{3, LevelKind::C, TryAgainTap::Sign, {{levels::kJingleSound, 2}}};
        ASSERT_NE(enterTrial(game, t, soundOn), nullptr);
        EXPECT_EQ(game.mixer().volume(2), soundOn ? 0.75 : 0);
        EXPECT_EQ(game.mixer().volume(3), soundOn ? 0.75 : 0);
        EXPECT_EQ(game.playing(2), "");
        EXPECT_EQ(game.playing(1), soundOn ? "case_3.mp3" : "");
    }
}

}  // namespace
