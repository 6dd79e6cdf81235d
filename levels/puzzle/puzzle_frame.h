#pragma once
// What the three picture puzzles add to the level frame: the preview button with its full-screen
// preview picture, the swap puzzle's selection mark, the look for the solved puzzle, and the
// completion that opens level B of the case (its `game_N_b` row) and shows the case's animal in a
// conversation whose tap returns to the case menu.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "levels/level_frame.h"

namespace levels {

// How a puzzle's conversation lies against the preview picture.
enum class Conversation {
    // Drawn above the preview; its background takes the tap, the character lets taps through.
    OverPreview,
    // Drawn under the preview; only the character takes the tap.
    UnderPreview,
};

class PuzzleFrame : public LevelFrame {
  protected:
    PuzzleFrame(engine::Engine& engine, int caseNumber);

    void addPreviewButton();
    // The swap puzzle's selection mark: hidden, and it takes no taps. Completion hides it.
    std::shared_ptr<engine::Image> addHighlight(const std::string& file);
    // The preview picture and the conversation, in the order `layout` gives them.
    void addPreviewAndConversation(Conversation layout);
    // Looks for the solved puzzle on every frame (`everyMs` 0) or every `everyMs`; the first look
    // that finds it solved completes the level.
    void startPlay(std::function<bool()> solved, std::int64_t everyMs = 0);
    bool completed() const { return ended(); }
    bool previewShowing() const { return holds(Lock::Overlay); }

  private:
    void previewbtn_fn();
    void preview_fn();
    void complete();
    // The conversation takes its tap once the level is complete and no preview lies over it.
    void offerConversation();
    void conversation_fn() { leaveToCaseMenu(); }

    std::shared_ptr<engine::Image> highlight_;
    std::shared_ptr<engine::Image> preview_;
    std::shared_ptr<engine::Image> conversation_;
    std::shared_ptr<engine::Image> character_;
    std::shared_ptr<engine::Image> tapHint_;
    std::shared_ptr<engine::Image> conversationTarget_;  // set on completion
    Conversation layout_ = Conversation::OverPreview;
    std::function<bool()> solved_;
    engine::Handle winCheck_;
};

}  // namespace levels
