#include "levels/level_frame.h"

#include <algorithm>
#include <array>

#include "case/case_names.h"

namespace levels {

namespace {

struct CaseConversations {
    const char* levelsAB;  // the puzzle's conversation; level B's try-again background
    const char* levelC;    // level C's try-again background
};

const std::array<CaseConversations, cases::kCases> kConversations = {{
    {"game_1_b_conv_bg.png", "game_1_c_conv_bg.png"},
    {"game_2_conv.png", "game_2_c_conv.png"},
    {"game_3_conv.png", "game_3_c_conv.png"},
    {"game_4_conv.png", "game_4_c_conv.png"},
    {"game_5_conv.png", "game_5_c_conv.png"},
    {"game_6_conv.png", "game_6_c_conv.png"},
}};

const char* const kLevelMusic = "main_menu_Case_1_2.mp3";
const char* const kActionMusic = "case_3.mp3";

constexpr double kButtonY = 542;
constexpr double kPuzzleMenuX = 488;
constexpr double kQuizMenuX = 436;
constexpr double kBackX = 785;
constexpr double kBackY = 100;
constexpr int kHearts = 3;
constexpr double kHeartStep = 68;
constexpr double kHeartY = 70;

}  // namespace

app::AudioPlan levelAudio(int caseNumber, Level level, std::vector<app::AudioPlan::Effect> more) {
    app::AudioPlan plan;
    switch (level) {
        case Level::A:
            plan.music = kLevelMusic;
            plan.effects = {{kJingleSound, kJingleChannel}};
            // Case 1's puzzle leaves the jingle's channel at whatever volume it had.
            if (caseNumber != 1) plan.channels = {kJingleChannel};
            break;
        case Level::B:
            plan.music = kLevelMusic;
            plan.musicPlays = engine::Plays::repeated(1);
            if (caseNumber == 1) plan.musicVolume = 0.5;
            plan.effects = {{kLifeLostSound, kLifeLostChannel}};
            plan.channels = {kLifeLostChannel};
            break;
        case Level::C:
            plan.music = kActionMusic;
            plan.effects = {{kLifeLostSound, kLifeLostChannel}};
            plan.channels = {kLifeLostChannel};
            break;
    }
    for (app::AudioPlan::Effect& effect : more) {
        if (effect.channel != 0 && std::find(plan.channels.begin(), plan.channels.end(),
                                             effect.channel) == plan.channels.end())
            plan.channels.push_back(effect.channel);
        plan.effects.push_back(std::move(effect));
    }
    return plan;
}

std::string conversationBackground(int caseNumber, Level level) {
    const CaseConversations& art = kConversations.at(caseNumber - 1);
    return level == Level::C ? art.levelC : art.levelsAB;
}

LevelFrame::LevelFrame(engine::Engine& engine, int caseNumber, Level level)
    : LevelFrame(engine, caseNumber, level, levelAudio(caseNumber, level)) {}

LevelFrame::LevelFrame(engine::Engine& engine, int caseNumber, Level level, app::AudioPlan sound)
    : app::Screen(engine), case_(caseNumber), level_(level) {
    openAudio(std::move(sound));
    // Level A's puzzle ends in a conversation of its own, which leads back to the case menu.
    if (level == Level::A)
        mayLeadTo({cases::caseScene(case_, "menu")});
    else
        mayLeadTo({cases::caseScene(case_, level == Level::B ? "b_end" : "c_end"),
                   cases::caseScene(case_, "menu")});
}

void LevelFrame::addBackground() { frameBackground_ = image("game_bg.png", 0, 0); }

std::shared_ptr<engine::Image> LevelFrame::addButton(const std::string& file, double x, double y,
                                                     std::function<void()> tapped) {
    buttons_.push_back({image(file, x, y), [tapped](const engine::TapEvent&) { tapped(); }});
    applyLocks();
    return buttons_.back().image;
}

std::shared_ptr<engine::Image> LevelFrame::addMenuButton() {
    return addButton("game_menubtn.png", level_ == Level::A ? kPuzzleMenuX : kQuizMenuX, kButtonY,
                     [this] { menubtn_fn(); });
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

void LevelFrame::retireControl(const engine::Image& control) {
    auto it = std::find_if(controls_.begin(), controls_.end(),
                           [&control](const Control& c) { return c.image.get() == &control; });
    if (it == controls_.end()) return;
    disable(*it->image);
    controls_.erase(it);
}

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
    const bool buttonsOn = !holds(Lock::Overlay) && (buttonsOutliveEnd_ || !holds(Lock::Ended));
    for (const Control& button : buttons_) apply(button, buttonsOn);
}

void LevelFrame::addHearts(double firstX) {
    for (int k = 0; k < kHearts; ++k)
        fullHearts_.push_back(image("life_yes.png", firstX + k * kHeartStep, kHeartY));
    for (int k = 0; k < kHearts; ++k)
        emptyHearts_.push_back(image("life_no.png", firstX + k * kHeartStep, kHeartY, false));
}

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

void LevelFrame::showTryAgain() {
    hold(Lock::Ended);
    for (auto* overlay : {&tryAgainBackground_, &tryAgainSign_}) {
        view()->insert(*overlay);
        show(**overlay);
    }
    auto& target = tryAgainTap_ == TryAgainTap::Sign ? tryAgainSign_ : tryAgainBackground_;
    enable(*target, [this](const engine::TapEvent&) { tryagain_fn(); });
    if (soundOn()) audio().pauseMusic();
}

engine::Random& LevelFrame::freshRandom() {
    engine::Random& random = engine().random();
    random.seed(engine().device().wallClockSeconds());
    for (int i = 0; i < 3; ++i) random.between(0, 1);
    return random;
}

void LevelFrame::hideFrame() {
    if (frameBackground_) hide(*frameBackground_);
    for (Control& button : buttons_) hide(*button.image);
    for (auto* hearts : {&fullHearts_, &emptyHearts_})
        for (auto& heart : *hearts) hide(*heart);
}

void LevelFrame::showFrame() {
    if (frameBackground_) show(*frameBackground_);
    for (Control& button : buttons_) show(*button.image);
    showLives();
}

void LevelFrame::leaveToCaseMenu() { leave(cases::caseScene(case_, "menu")); }

void LevelFrame::leaveToEndScreen() {
    leave(cases::caseScene(case_, level_ == Level::B ? "b_end" : "c_end"));
}

}  // namespace levels
