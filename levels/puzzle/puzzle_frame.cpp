#include "levels/puzzle/puzzle_frame.h"

#include "case/case_names.h"
#include "game/case_table.h"
#include "game/tap_hint.h"

namespace levels {

namespace {

constexpr double kPreviewX = 384;
constexpr double kPreviewY = 542;
constexpr std::int64_t kPreviewWaitMs = 100;
constexpr int kJingleCutoffMs = 2200;

// The case's animal, who thanks the detective for the solved puzzle.
std::string thanks(int caseNumber) { return game::playedCases().at(caseNumber).thanks; }

std::string thanksVoice(int caseNumber) { return app::voiceFileOf(thanks(caseNumber)); }

// The level's sounds and the animal's thanks read aloud.
app::AudioPlan puzzleAudio(int caseNumber) {
    app::AudioPlan plan = levelAudio(caseNumber, LevelKind::A);
    plan.voices.push_back(thanksVoice(caseNumber));
    app::withCheer(plan);
    return plan;
}

}  // namespace

PuzzleFrame::PuzzleFrame(engine::Engine& engine, int caseNumber)
    : LevelFrame(engine, caseNumber, LevelKind::A, puzzleAudio(caseNumber)) {}

void PuzzleFrame::addPreviewButton() {
    addButton("game_previewbtn.png", kPreviewX, kPreviewY, [this] { previewbtn_fn(); });
}

std::shared_ptr<engine::Image> PuzzleFrame::addHighlight(const std::string& file) {
    highlight_ = image(file, 0, 0, false);
    return highlight_;
}

void PuzzleFrame::addPreviewAndConversation(Conversation layout) {
    layout_ = layout;
    const std::string preview = cases::caseScene(caseNumber(), "a_preview.png");
    if (layout == Conversation::OverPreview) preview_ = image(preview, 0, 0, false);
    conversation_ = image(conversationBackground(caseNumber(), LevelKind::A), 0, 0, false);
    character_ = image(thanks(caseNumber()), 0, 0, false);
    // The thanks waits for a tap, as every conversation does, and says so.
    tapHint_ = image(app::kTapHintPicture, app::kTapHintAt.x, app::kTapHintAt.y, false);
    if (layout == Conversation::UnderPreview) preview_ = image(preview, 0, 0, false);
}

void PuzzleFrame::startPlay(std::function<bool()> solved, std::int64_t everyMs) {
    solved_ = std::move(solved);
    auto look = [this] {
        if (solved_()) complete();
    };
    winCheck_ = everyMs > 0 ? every(everyMs, look) : onFrame(look);
}

void PuzzleFrame::previewbtn_fn() {
    show(*preview_);
    hold(Lock::Overlay);
    enable(*preview_, [this](const engine::TapEvent&) { preview_fn(); });
}

void PuzzleFrame::preview_fn() {
    hide(*preview_);
    disable(*preview_);
    // Not within this tap: it would reach the controls beneath as well.
    after(kPreviewWaitMs, [this] {
        release(Lock::Overlay);
        offerConversation();
    });
}

void PuzzleFrame::offerConversation() {
    // A conversation that finished under the preview takes taps only once the preview has gone,
    // so the tap that hides the preview does not also leave the screen.
    if (!conversationTarget_ || (previewShowing() && layout_ == Conversation::UnderPreview)) return;
    enable(*conversationTarget_, [this](const engine::TapEvent&) { conversation_fn(); });
}

void PuzzleFrame::complete() {
    winCheck_.cancel();
    if (highlight_) hide(*highlight_);
    // A preview under the conversation is covered for good, so it takes no more taps; one above
    // it may still be tapped away to uncover the character.
    if (layout_ == Conversation::OverPreview) disable(*preview_);
    show(*conversation_);
    show(*character_);
    show(*tapHint_);
    conversationTarget_ = layout_ == Conversation::UnderPreview ? character_ : conversation_;
    hold(Lock::Ended);
    offerConversation();
    recordWin();
    audio().pauseMusic();
    audio().jingle(kJingleSound, kJingleCutoffMs);
    // Over the thanks: the solved puzzle is a win like the others.
    celebrate(app::Celebration::Win);
    audio().cheer();
    // The thanks waits for the jingle, so neither covers the other.
    audio().speakInTurn(thanksVoice(caseNumber()));
}

}  // namespace levels
