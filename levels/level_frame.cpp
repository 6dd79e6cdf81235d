#include "levels/level_frame.h"

#include <array>

#include "case/case_names.h"

namespace levels {

namespace {

struct CaseArt {
    const char* conversation;        // level A and B; also level B's try-again background
    const char* levelCConversation;  // level C's try-again background
    const char* character;           // level A's conversation
};

const std::array<CaseArt, cases::kCases> kCaseArt = {{
    {"game_1_b_conv_bg.png", "game_1_c_conv_bg.png", "duck_conv.png"},
    {"game_2_conv.png", "game_2_c_conv.png", "pig_conv.png"},
    {"game_3_conv.png", "game_3_c_conv.png", "hen_conv.png"},
    {"game_4_conv.png", "game_4_c_conv.png", "rino_conv.png"},
    {"game_5_conv.png", "game_5_c_conv.png", "fox_conv.png"},
    {"game_6_conv.png", "game_6_c_conv.png", "bear_conv.png"},
}};

const CaseArt& caseArt(int caseNumber) { return kCaseArt.at(caseNumber - 1); }

const char* const kLevelMusic = "main_menu_Case_1_2.mp3";
const char* const kActionMusic = "case_3.mp3";
const char* const kJingle = "splash_sd.mp3";
const char* const kLifeLost = "game_over_life.mp3";
constexpr int kJingleChannel = 2;
constexpr int kLifeLostChannel = 3;
constexpr int kJingleCutoffMs = 2200;

constexpr double kButtonY = 542;
constexpr double kPuzzleMenuX = 488;
constexpr double kQuizMenuX = 436;
constexpr double kPreviewX = 384;
constexpr double kBackX = 785;
constexpr double kBackY = 100;
constexpr std::array<double, 3> kHeartX = {70, 138, 206};
constexpr double kHeartY = 70;
constexpr std::int64_t kPreviewWaitMs = 100;

std::string sceneOf(int caseNumber, Level level) {
    return cases::caseScene(caseNumber, level == Level::A ? "a" : level == Level::B ? "b" : "c");
}

}  // namespace

app::AudioPlan levelAudio(int caseNumber, Level level) {
    app::AudioPlan plan;
    switch (level) {
        case Level::A:
            plan.music = kLevelMusic;
            plan.effects = {{kJingle, kJingleChannel}};
            // Case 1's puzzle leaves the jingle's channel at whatever volume it had.
            if (caseNumber != 1) plan.channels = {kJingleChannel};
            break;
        case Level::B:
            plan.music = kLevelMusic;
            plan.musicRepeats = 1;
            if (caseNumber == 1) plan.musicVolume = 0.5;
            plan.effects = {{kLifeLost, kLifeLostChannel}};
            plan.channels = {kLifeLostChannel};
            break;
        case Level::C:
            plan.music = kActionMusic;
            plan.effects = {{kLifeLost, kLifeLostChannel}};
            plan.channels = {kLifeLostChannel};
            break;
    }
    return plan;
}

LevelFrame::LevelFrame(engine::Engine& engine, int caseNumber, Level level)
    : LevelFrame(engine, caseNumber, level, levelAudio(caseNumber, level)) {}

LevelFrame::LevelFrame(engine::Engine& engine, int caseNumber, Level level, app::AudioPlan sound)
    : app::Screen(engine, sceneOf(caseNumber, level)), case_(caseNumber), level_(level) {
    openAudio(std::move(sound));
}

void LevelFrame::addBackground() { image("game_bg.png", 0, 0); }

void LevelFrame::addButton(const std::string& file, double x, double y,
                           std::function<void()> tapped) {
    Control button{image(file, x, y), [tapped](const engine::TapEvent&) { tapped(); }};
    enable(*button.image, button.fn);
    buttons_.push_back(std::move(button));
}

void LevelFrame::addMenuButton() {
    addButton("game_menubtn.png", level_ == Level::A ? kPuzzleMenuX : kQuizMenuX, kButtonY,
              [this] { menubtn_fn(); });
}

void LevelFrame::addBackButton() {
    addButton("back_btn.png", kBackX, kBackY, [this] { menubtn_fn(); });
}

void LevelFrame::addPreviewButton() {
    addButton("game_previewbtn.png", kPreviewX, kButtonY, [this] { previewbtn_fn(); });
}

std::shared_ptr<engine::Image> LevelFrame::addPiece(const std::string& file, double x, double y,
                                                    std::function<void()> tapped) {
    auto piece = image(file, x, y);
    pieces_.push_back({piece, [tapped](const engine::TapEvent&) { tapped(); }});
    return piece;
}

std::shared_ptr<engine::Image> LevelFrame::addHighlight(const std::string& file) {
    highlight_ = image(file, 0, 0, false);
    return highlight_;
}

void LevelFrame::addPreviewAndConversation(Conversation layout) {
    layout_ = layout;
    const CaseArt& art = caseArt(case_);
    const std::string preview = cases::caseScene(case_, "a_preview.png");
    if (layout == Conversation::OverPreview) preview_ = image(preview, 0, 0, false);
    conversation_ = image(art.conversation, 0, 0, false);
    character_ = image(art.character, 0, 0, false);
    if (layout == Conversation::UnderPreview) preview_ = image(preview, 0, 0, false);
}

void LevelFrame::startPlay(std::function<bool()> solved, std::int64_t everyMs) {
    solved_ = std::move(solved);
    auto look = [this] {
        if (solved_()) complete();
    };
    winCheck_ = everyMs > 0 ? every(everyMs, look) : onFrame(look);
    applyLocks();
}

void LevelFrame::lockPieces() { hold(kPiecesHeld); }
void LevelFrame::unlockPieces() { release(kPiecesHeld); }

void LevelFrame::hold(Lock lock) {
    locks_ |= lock;
    applyLocks();
}

void LevelFrame::release(Lock lock) {
    locks_ &= ~static_cast<unsigned>(lock);
    applyLocks();
}

void LevelFrame::applyLocks() {
    // Pieces wait for every lock, so a preview closed during a swap cannot let a tile be taken
    // while it is still sliding.
    for (Control& piece : pieces_) {
        if (locks_ == 0)
            enable(*piece.image, piece.fn);
        else
            disable(*piece.image);
    }
    const bool buttonsOn = (locks_ & (kPreviewOpen | kLevelOver)) == 0;
    for (Control& button : buttons_) {
        if (buttonsOn)
            enable(*button.image, button.fn);
        else
            disable(*button.image);
    }
    // A conversation that finished under the preview takes taps only once the preview has gone,
    // so the tap that hides the preview does not also leave the screen.
    if (conversationTarget_ && completed() &&
        !(previewShowing() && layout_ == Conversation::UnderPreview))
        enable(*conversationTarget_, [this](const engine::TapEvent&) { conversation_fn(); });
}

void LevelFrame::previewbtn_fn() {
    show(*preview_);
    hold(kPreviewOpen);
    enable(*preview_, [this](const engine::TapEvent&) { preview_fn(); });
}

void LevelFrame::preview_fn() {
    hide(*preview_);
    disable(*preview_);
    // Not within this tap: it would reach the controls beneath as well.
    after(kPreviewWaitMs, [this] { release(kPreviewOpen); });
}

void LevelFrame::complete() {
    winCheck_.cancel();
    if (highlight_) hide(*highlight_);
    // A preview under the conversation is covered for good, so it takes no more taps; one above
    // it may still be tapped away to uncover the character.
    if (layout_ == Conversation::OverPreview) disable(*preview_);
    show(*conversation_);
    show(*character_);
    conversationTarget_ = layout_ == Conversation::UnderPreview ? character_ : conversation_;
    hold(kLevelOver);
    progress().set(store::Table::GameOne, cases::caseScene(case_, "b"), 1);
    audio().pauseMusic();
    audio().jingle(kJingle, kJingleCutoffMs);
}

void LevelFrame::addHearts() {
    for (double x : kHeartX) fullHearts_.push_back(image("life_yes.png", x, kHeartY));
    for (double x : kHeartX) emptyHearts_.push_back(image("life_no.png", x, kHeartY, false));
}

int LevelFrame::loseLife(int cutoffMs) {
    if (lives_ > 0) --lives_;
    audio().jingle(kLifeLost, cutoffMs);
    return lives_;
}

void LevelFrame::showLives() {
    for (std::size_t k = 0; k < fullHearts_.size(); ++k) {
        const bool full = lives_ > static_cast<int>(k);
        fullHearts_[k]->alpha = full ? 1 : 0;
        emptyHearts_[k]->alpha = full ? 0 : 1;
    }
}

void LevelFrame::addTryAgain(TryAgainTap tap) {
    tryAgainTap_ = tap;
    const CaseArt& art = caseArt(case_);
    tryAgainBackground_ =
        image(level_ == Level::C ? art.levelCConversation : art.conversation, 0, 0, false);
    tryAgainSign_ = image("try_again.png", 0, 0, false);
}

void LevelFrame::showTryAgain() {
    hold(kLevelOver);
    for (auto* overlay : {&tryAgainBackground_, &tryAgainSign_}) {
        view()->insert(*overlay);
        show(**overlay);
    }
    auto& target = tryAgainTap_ == TryAgainTap::Sign ? tryAgainSign_ : tryAgainBackground_;
    enable(*target, [this](const engine::TapEvent&) { tryagain_fn(); });
}

engine::Random& LevelFrame::freshRandom() {
    engine::Random& random = engine().random();
    random.seed(engine().device().wallClockSeconds());
    for (int i = 0; i < 3; ++i) random.between(0, 1);
    return random;
}

void LevelFrame::leaveToCaseMenu() { leave(cases::caseScene(case_, "menu")); }

}  // namespace levels
