/*
 * Gives level screens their common frame: the sound plan, buttons and controls, hearts, the
 * try-again overlay and the ways out. Taps are governed by one set of lock bits: hold and release
 * change it, and applyLocks then switches every registered control and button to match. The
 * try-again images stay outside that set and are enabled directly, so the overlay can take its tap
 * while the end lock is held. Lives are counted apart from their pictures, so a lost life appears
 * only once showLives runs.
 */
#include "levels/level_frame.h"

#include <algorithm>

#include "game/case_table.h"
#include "game/progress_owner.h"
#include "game/scene_names.h"

namespace levels {

namespace {

const char* const kLevelMusic = "main_menu_Case_1_2.mp3";
const char* const kActionMusic = "case_3.mp3";

constexpr double kButtonY = 542;
constexpr double kPuzzleMenuX = 488;
constexpr double kQuizMenuX = 436;
constexpr double kBackX = 785;
constexpr double kBackY = 100;
// Matches the starting value of lives_; with fewer hearts than lives, the first loss would change
// no picture.
constexpr int kHearts = 3;
constexpr double kHeartStep = 68;
constexpr double kHeartY = 70;

}  // namespace

app::AudioPlan levelAudio(int caseNumber, LevelKind level,
                          std::vector<app::AudioPlan::Effect> more) {
    app::AudioPlan plan;
    switch (level) {
        case LevelKind::A:
            plan.music = kLevelMusic;
            plan.effects = {{kJingleSound, kJingleChannel}};
            // The jingle stays among the effects either way; the case's flag only decides whether
            // its channel is listed too.
            if (!game::playedCases().at(caseNumber).puzzleLeavesJingleChannel)
                plan.channels = {kJingleChannel};
            break;
        case LevelKind::B:
            plan.music = kLevelMusic;
            plan.musicPlays = engine::Plays::repeated(1);
            if (const auto volume = game::playedCases().at(caseNumber).quizMusicVolume)
                plan.musicVolume = *volume;
            plan.effects = {{kLifeLostSound, kLifeLostChannel}};
            plan.channels = {kLifeLostChannel};
            break;
        case LevelKind::C:
            plan.music = kActionMusic;
            plan.effects = {{kLifeLostSound, kLifeLostChannel}};
            plan.channels = {kLifeLostChannel};
            break;
    }
    for (app::AudioPlan::Effect& effect : more) {
        // An effect on channel 0 is added without listing a channel, and a channel already listed
        // is not repeated: a level C extra on channel 3 leaves the channels at {3} but still joins
        // the effects.
        if (effect.channel != 0 && std::find(plan.channels.begin(), plan.channels.end(),
                                             effect.channel) == plan.channels.end())
            plan.channels.push_back(effect.channel);
        plan.effects.push_back(std::move(effect));
    }
    return plan;
}

std::string conversationBackground(int caseNumber, LevelKind level) {
    const game::CaseDefinition& c = game::playedCases().at(caseNumber);
    return level == LevelKind::C ? c.actionConversation : c.conversation;
}

LevelFrame::LevelFrame(engine::Engine& engine, int caseNumber, LevelKind level)
    : LevelFrame(engine, caseNumber, level, levelAudio(caseNumber, level)) {}

LevelFrame::LevelFrame(engine::Engine& engine, int caseNumber, LevelKind level,
                       app::AudioPlan sound)
    : app::Screen(engine), case_(caseNumber), level_(level) {
    openAudio(std::move(sound));
    // Level A's puzzle ends in a conversation of its own, which leads back to the case menu.
    if (level == LevelKind::A)
        mayLeadTo({scenes::caseMenu(case_)});
    else
        mayLeadTo({scenes::endScreen(case_, level), scenes::caseMenu(case_)});
}

void LevelFrame::addBackground() { frameBackground_ = image("game_bg.png", 0, 0); }

std::shared_ptr<engine::Image> LevelFrame::addButton(const std::string& file, double x, double y,
                                                     std::function<void()> tapped) {
    buttons_.push_back({image(file, x, y), [tapped](const engine::TapEvent&) { tapped(); }});
    // Applying the locks at once makes a button added while the overlay or end lock is held start
    // without taps.
    applyLocks();
    return buttons_.back().image;
}

std::shared_ptr<engine::Image> LevelFrame::addMenuButton() {
    return addButton("game_menubtn.png", level_ == LevelKind::A ? kPuzzleMenuX : kQuizMenuX,
                     kButtonY, [this] { menubtn_fn(); });
}

void LevelFrame::addBackButton() {
    addButton("back_btn.png", kBackX, kBackY, [this] { menubtn_fn(); });
}

void LevelFrame::keepButtonsAtEnd() {
    buttonsOutliveEnd_ = true;
    applyLocks();
}

std::shared_ptr<engine::Image> LevelFrame::addControl(const std::string& file, double x, double y,
                                                      std::function<void()> tapped, bool shown) {
    auto control = image(file, x, y, shown);
    controls_.push_back({control, [tapped](const engine::TapEvent&) { tapped(); }});
    applyLocks();
    return control;
}

// Finds the control by the address of its image; an image that is not among the controls is
// ignored.
void LevelFrame::retireControl(const engine::Image& control) {
    auto it = std::find_if(controls_.begin(), controls_.end(),
                           [&control](const Control& c) { return c.image.get() == &control; });
    if (it == controls_.end()) return;
    // Must come before the erase: applyLocks walks only the list, so a control dropped while
    // enabled would go on taking taps whatever locks are held.
    disable(*it->image);
    controls_.erase(it);
}

// Locks are bits, not counts, so holding one twice is undone by a single release. With Controls
// and Overlay held the value is 3; releasing Overlay leaves 1, which gives the buttons back but
// keeps the controls off.
void LevelFrame::hold(Lock lock) {
    locks_ |= static_cast<unsigned>(lock);
    applyLocks();
}

void LevelFrame::release(Lock lock) {
    locks_ &= ~static_cast<unsigned>(lock);
    applyLocks();
}

void LevelFrame::apply(const Control& control, bool on) {
    if (on)
        enable(*control.image, control.fn);
    else
        disable(*control.image);
}

void LevelFrame::applyLocks() {
    // Controls wait for every lock, so an overlay closed during a move cannot let a piece be
    // taken while it is still sliding.
    for (const Control& control : controls_) apply(control, locks_ == 0);
    // The Controls lock alone does not stop the buttons, so the way out stays open during a move.
    // After keepButtonsAtEnd the end lock no longer counts, but an overlay still does.
    const bool buttonsOn = !holds(Lock::Overlay) && (buttonsOutliveEnd_ || !holds(Lock::Ended));
    for (const Control& button : buttons_) apply(button, buttonsOn);
}

// With firstX 70 the hearts stand at 70, 138 and 206. Both rows share these places, and showLives
// picks which of each pair is seen.
void LevelFrame::addHearts(double firstX) {
    for (int k = 0; k < kHearts; ++k)
        fullHearts_.push_back(image("life_yes.png", firstX + k * kHeartStep, kHeartY));
    for (int k = 0; k < kHearts; ++k)
        emptyHearts_.push_back(image("life_no.png", firstX + k * kHeartStep, kHeartY, false));
}

// The sound plays even when no life was left to take; the hearts are not redrawn here.
int LevelFrame::loseLife(int cutoffMs) {
    dropLife();
    playLifeLost(cutoffMs);
    return lives_;
}

int LevelFrame::dropLife() {
    if (lives_ > 0) --lives_;
    return lives_;
}

void LevelFrame::playLifeLost(int cutoffMs) { audio().jingle(kLifeLostSound, cutoffMs); }

void LevelFrame::showLives() {
    for (std::size_t k = 0; k < fullHearts_.size(); ++k) {
        // With 2 lives, hearts 0 and 1 are full and heart 2 is empty. A level without hearts has
        // empty rows, so the loop does nothing.
        const bool full = lives_ > static_cast<int>(k);
        fullHearts_[k]->alpha = full ? 1 : 0;
        emptyHearts_[k]->alpha = full ? 0 : 1;
    }
}

void LevelFrame::addTryAgain(TryAgainTap tap) {
    tryAgainTap_ = tap;
    tryAgainBackground_ = image(conversationBackground(case_, level_), 0, 0, false);
    tryAgainSign_ = image("try_again.png", 0, 0, false);
}

// Needs addTryAgain first, since both overlay pointers are dereferenced here.
void LevelFrame::showTryAgain() {
    hold(Lock::Ended);
    // The background goes in before the sign, so the sign ends up above it, and both lie over
    // images added since addTryAgain.
    for (auto* overlay : {&tryAgainBackground_, &tryAgainSign_}) {
        view()->insert(*overlay);
        show(**overlay);
    }
    auto& target = tryAgainTap_ == TryAgainTap::Sign ? tryAgainSign_ : tryAgainBackground_;
    enable(*target, [this](const engine::TapEvent&) { tryagain_fn(); });
    if (soundOn()) audio().pauseMusic();
}

// Reseeds the engine's shared generator on each call, so a second call within the same second
// restarts the same sequence. For several choices, keep the returned reference and draw on from
// it.
engine::Random& LevelFrame::freshRandom() {
    engine::Random& random = engine().random();
    random.seed(engine().device().wallClockSeconds());
    for (int i = 0; i < 3; ++i) random.between(0, 1);
    return random;
}

void LevelFrame::hideFrame() {
    // The background is optional, and a level that never added one has a null pointer here.
    if (frameBackground_) hide(*frameBackground_);
    for (Control& button : buttons_) hide(*button.image);
    for (auto* hearts : {&fullHearts_, &emptyHearts_})
        for (auto& heart : *hearts) hide(*heart);
}

void LevelFrame::showFrame() {
    if (frameBackground_) show(*frameBackground_);
    for (Control& button : buttons_) show(*button.image);
    // The hearts go through showLives because showing both rows would put empty hearts over full
    // ones.
    showLives();
}

void LevelFrame::leaveToCaseMenu() { leave(scenes::caseMenu(case_)); }

void LevelFrame::leaveToEndScreen() { leave(scenes::endScreen(case_, level_)); }

// Only reports the win; locking the controls and leaving the screen are separate calls.
void LevelFrame::recordWin() {
    game::recordWin(progress(), case_, level_, game::WinMoment::LevelWon);
}

}  // namespace levels
