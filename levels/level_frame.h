#pragma once
// What every level screen shares and has nothing to do with its play: the sound of its kind, the
// background and the way back to the case menu, and in level A the preview picture and the
// completion conversation; in levels with lives the three hearts, in levels that can be lost the
// try-again overlay. The level's own class builds its images on top of these, in its drawing
// order, and says when it is won or lost.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/screen.h"
#include "app/screen_audio.h"
#include "engine/random.h"

namespace levels {

enum class Level { A, B, C };

// The sound a level screen of this kind opens with. A level C screen that uses more sounds adds
// them to this plan before it hands it to the frame.
app::AudioPlan levelAudio(int caseNumber, Level level);

// How a level A conversation lies against the preview picture.
enum class Conversation {
    // Drawn above the preview; its background takes the tap, the character lets taps through.
    OverPreview,
    // Drawn under the preview; only the character takes the tap.
    UnderPreview,
};

// Which image of the try-again overlay takes the tap that leaves.
enum class TryAgainTap { Background, Sign };

class LevelFrame : public app::Screen {
  protected:
    LevelFrame(engine::Engine& engine, int caseNumber, Level level);
    LevelFrame(engine::Engine& engine, int caseNumber, Level level, app::AudioPlan sound);

    int caseNumber() const { return case_; }

    // Frame images; each lands on top of what the screen has so far.
    void addBackground();
    // At the place of its level kind; leaves for the case menu.
    void addMenuButton();
    // The scrolling levels' way back to the case menu.
    void addBackButton();

    // --- Level A ---
    void addPreviewButton();
    // A piece takes taps only while nothing locks the pieces.
    std::shared_ptr<engine::Image> addPiece(const std::string& file, double x, double y,
                                            std::function<void()> tapped);
    // The swap puzzle's selection mark: hidden, and it takes no taps. Completion hides it.
    std::shared_ptr<engine::Image> addHighlight(const std::string& file);
    // The preview picture and the conversation, in the order `layout` gives them.
    void addPreviewAndConversation(Conversation layout);
    // Lets the pieces and buttons take taps, and looks for the solved puzzle on every frame
    // (`everyMs` 0) or every `everyMs`; the first look that finds it solved completes the level.
    void startPlay(std::function<bool()> solved, std::int64_t everyMs = 0);
    // The pieces stop taking taps until `unlockPieces`; the buttons are left alone.
    void lockPieces();
    void unlockPieces();
    bool completed() const { return locks_ & kLevelOver; }
    bool previewShowing() const { return locks_ & kPreviewOpen; }

    // --- Levels B and C ---
    // Three full hearts, then three empty ones at the same places.
    void addHearts();
    int lives() const { return lives_; }
    // One life less, never below none, with the life-lost sound cut off after `cutoffMs`.
    // Returns the lives left.
    int loseLife(int cutoffMs = 500);
    // Heart k full while at least k lives are left.
    void showLives();
    // The try-again background and sign, hidden until `showTryAgain`.
    void addTryAgain(TryAgainTap tap);
    // Puts the overlay on top of everything, shows it and lets it take the tap that leaves; the
    // frame's buttons take no taps from here on.
    void showTryAgain();

    // The seeded generator for the screen's random choices: seeded with the clock's whole
    // seconds, three draws thrown away, so entries within one second choose alike.
    engine::Random& freshRandom();

    void leaveToCaseMenu();

  private:
    // Reasons the controls take no taps; pieces take taps when none holds, the buttons when
    // neither the preview nor the level's end holds.
    enum Lock : unsigned { kPreviewOpen = 1, kPiecesHeld = 2, kLevelOver = 4 };
    struct Control {
        std::shared_ptr<engine::Image> image;
        engine::TapFn fn;
    };
    void hold(Lock lock);
    void release(Lock lock);
    void applyLocks();
    void addButton(const std::string& file, double x, double y, std::function<void()> tapped);

    void menubtn_fn() { leaveToCaseMenu(); }
    void previewbtn_fn();
    void preview_fn();
    void complete();
    void conversation_fn() { leaveToCaseMenu(); }
    void tryagain_fn() { leaveToCaseMenu(); }

    int case_;
    Level level_;
    unsigned locks_ = 0;
    std::vector<Control> pieces_;
    std::vector<Control> buttons_;
    std::shared_ptr<engine::Image> highlight_;
    std::shared_ptr<engine::Image> preview_;
    std::shared_ptr<engine::Image> conversation_;
    std::shared_ptr<engine::Image> character_;
    std::shared_ptr<engine::Image> conversationTarget_;  // set on completion
    Conversation layout_ = Conversation::OverPreview;
    std::function<bool()> solved_;
    engine::Handle winCheck_;

    int lives_ = 3;
    std::vector<std::shared_ptr<engine::Image>> fullHearts_;
    std::vector<std::shared_ptr<engine::Image>> emptyHearts_;
    std::shared_ptr<engine::Image> tryAgainBackground_;
    std::shared_ptr<engine::Image> tryAgainSign_;
    TryAgainTap tryAgainTap_ = TryAgainTap::Background;
};

}  // namespace levels
