#pragma once
// What every level screen shares and has nothing to do with its play: the sound of its kind, the
// background and the way back to the case menu, the three hearts of the levels with lives, the
// try-again overlay of the levels that can be lost, the locks that keep taps off the level's own
// controls while something covers them, and the leave routine. The level's own class builds its
// images on top of these, in its drawing order, and says when it is won or lost. What only the
// picture puzzles use (preview, completion conversation) is the puzzle frame's, in
// levels/puzzle/puzzle_frame.h.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/random.h"
#include "game/level_kind.h"
#include "game/screen.h"
#include "game/screen_audio.h"

namespace levels {

using game::LevelKind;

inline constexpr const char* kJingleSound = "splash_sd.mp3";
inline constexpr int kJingleChannel = 2;
inline constexpr const char* kLifeLostSound = "game_over_life.mp3";
inline constexpr int kLifeLostChannel = 3;

// The sound a level screen of this kind opens with. A level C screen that uses more sounds names
// them in `more`: each is claimed on its channel, and that channel is silenced and raised with the
// others.
app::AudioPlan levelAudio(int caseNumber, LevelKind level,
                          std::vector<app::AudioPlan::Effect> more = {});

// The case's conversation picture for a level of this kind: levels A and B share one (the puzzle's
// conversation, level B's try-again background), level C has its own.
std::string conversationBackground(int caseNumber, LevelKind level);

// Which image of the try-again overlay takes the tap that leaves.
enum class TryAgainTap { Background, Sign };

class LevelFrame : public app::Screen {
  protected:
    LevelFrame(engine::Engine& engine, int caseNumber, LevelKind level);
    LevelFrame(engine::Engine& engine, int caseNumber, LevelKind level, app::AudioPlan sound);

    int caseNumber() const { return case_; }
    LevelKind level() const { return level_; }

    // Frame images; each lands on top of what the screen has so far, so a level C screen whose
    // frame picture lies over its play field adds the background after the play field.
    void addBackground();
    // At the place of its level kind; leaves for the case menu.
    std::shared_ptr<engine::Image> addMenuButton();
    // The scrolling levels' way back to the case menu.
    void addBackButton();
    // The frame's buttons keep taking taps after the level has ended, under its closing overlay
    // too, for a level whose way back stays open to the last.
    void keepButtonsAtEnd();

    // Why taps are kept off. The level's own controls take taps while no lock holds; the frame's
    // buttons only while neither an overlay nor the level's end holds.
    enum class Lock : unsigned {
        Controls = 1,  // the level's own: a move animating, an answer being marked
        Overlay = 2,   // a picture over everything, the frame's buttons included
        Ended = 4,     // won, lost or solved: nothing but the closing overlay takes taps again
    };
    void hold(Lock lock);
    void release(Lock lock);
    bool holds(Lock lock) const { return (locks_ & static_cast<unsigned>(lock)) != 0; }
    bool ended() const { return holds(Lock::Ended); }

    // One of the level's own controls (a piece, an answer option): it takes taps while no lock
    // holds.
    std::shared_ptr<engine::Image> addControl(const std::string& file, double x, double y,
                                              std::function<void()> tapped, bool shown = true);
    // A control that is done with (an answered option): nothing enables it again.
    void retireControl(const engine::Image& control);
    // A frame button: it takes taps while neither an overlay nor the level's end holds.
    std::shared_ptr<engine::Image> addButton(const std::string& file, double x, double y,
                                             std::function<void()> tapped);

    // --- Levels with lives ---
    // Three full hearts 68 points apart from `firstX`, then three empty ones at the same places.
    void addHearts(double firstX = 70);
    int lives() const { return lives_; }
    // One life less, never below none, with the life-lost sound cut off after `cutoffMs`.
    // Returns the lives left.
    int loseLife(int cutoffMs = 500);
    // The two halves of losing a life, for a level whose loss is sometimes silent.
    int dropLife();
    void playLifeLost(int cutoffMs = 500);
    // Heart k full while at least k lives are left.
    void showLives();

    // --- Levels that collect or survive things (levels/level_counter.cpp) ---
    // A row of `total` faint pictures of `thing` ("count_bomb.png" counted, "count_bomb_empty.png"
    // not yet) along the top, on top of what the screen has so far.
    void addCounter(const std::string& thing, int total);
    // The first `counted` show full.
    void showCount(int counted);

    // --- Levels that can be lost ---
    // The try-again background and sign, hidden until `showTryAgain`.
    void addTryAgain(TryAgainTap tap);
    // Puts the overlay on top of everything, shows it and lets it take the tap that leaves; the
    // level has ended, so nothing else takes taps from here on, and the music pauses.
    void showTryAgain();

    // The seeded generator for the screen's random choices: seeded with the clock's whole
    // seconds, three draws thrown away, so entries within one second choose alike.
    engine::Random& freshRandom();

    // Hides the background, the buttons and the hearts, for a level that clears the screen when
    // it ends, or that keeps its frame under a screen of its own until `showFrame`.
    void hideFrame();
    // Shows them again, the hearts as the lives left.
    void showFrame();

    // Tells the progress owner the level is won, which writes what it opens when this is the
    // moment for it.
    void recordWin();

    void leaveToCaseMenu();
    // A won level B or C goes on to its end conversation.
    void leaveToEndScreen();

  private:
    struct Control {
        std::shared_ptr<engine::Image> image;
        engine::TapFn fn;
    };
    void applyLocks();
    void apply(const Control& control, bool on);

    void menubtn_fn() { leaveToCaseMenu(); }
    void tryagain_fn() { leaveToCaseMenu(); }

    int case_;
    LevelKind level_;
    unsigned locks_ = 0;
    bool buttonsOutliveEnd_ = false;
    std::vector<Control> controls_;
    std::vector<Control> buttons_;
    std::shared_ptr<engine::Image> frameBackground_;

    int lives_ = 3;
    std::vector<std::shared_ptr<engine::Image>> fullHearts_;
    std::vector<std::shared_ptr<engine::Image>> emptyHearts_;
    std::vector<std::shared_ptr<engine::Image>> counted_;
    std::shared_ptr<engine::Image> tryAgainBackground_;
    std::shared_ptr<engine::Image> tryAgainSign_;
    TryAgainTap tryAgainTap_ = TryAgainTap::Background;
};

}  // namespace levels
