/*
 * Runs a quiz of five sets on top of QuizFrame, which calls `showAsked` on each frame with the set
 * to show. The sets are built hidden at the same places and brought up one at a time. A tap goes
 * to `select_fn`: a wrong picture costs a life and pauses the controls, while the right one
 * retires the set's options, fades its pictures and calls `nextItem` from a timer. QuizFrame then
 * asks the next set or ends the quiz.
 */
#include "levels/quiz/shadow_match.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "game/register_family.h"
#include "game/scene_names.h"
#include "game/screen.h"
#include "levels/level_frame.h"
#include "levels/quiz/quiz_frame.h"

namespace levels {

namespace {

constexpr int kSets = 5;
constexpr int kOptions = 3;

struct ShadowMatchRow {
    int caseNumber;
    const char* screen;
    engine::Point screenAt;
    const char* setPrefix;  // before "set1_sh.png"
    // Indexed by set number less one: in case 1, set 4 is won with option 3.
    std::array<int, kSets> rightOption;
};

const std::vector<ShadowMatchRow> kShadowMatches = {
    {1, "game_1_b_screen.png", {42, 42}, "", {2, 1, 1, 3, 1}},
    {4, "game_4_b_screen.png", {42, 45}, "game_4_", {2, 3, 1, 2, 1}},
};

constexpr engine::Point kShadowAt = {312, 108};
constexpr std::array<double, kOptions> kOptionX = {224, 402, 581};
constexpr double kOptionY = 383;

constexpr std::int64_t kRetryMs = 300;
// Counted from the right tap, the fade runs from 1000 to 2500 ms. A set coming at 2100 overlaps
// its last 400 ms; one at 2550 comes 50 ms after it.
constexpr std::int64_t kFadeDelayMs = 1000;
constexpr std::int64_t kFadeMs = 1500;
// The next set comes while the old one still fades, except after set 3, which waits it out.
constexpr std::int64_t kNextSetMs = 2100;
constexpr std::int64_t kNextSetAfterThirdMs = 2550;
// Compared with the set's number, not its turn, so set 3 waits longer even when it is asked first.
constexpr int kSlowSet = 3;

struct Set {
    std::shared_ptr<engine::Image> shadow;
    std::array<std::shared_ptr<engine::Image>, kOptions> options;
    std::shared_ptr<engine::Image> right;
    bool touched = false;
};

class ShadowMatch : public QuizFrame {
  public:
    // The leave wait is 0 because the timer before `nextItem` already gives the last answer time
    // to show.
    ShadowMatch(engine::Engine& engine, const ShadowMatchRow& row)
        : QuizFrame(engine, row.caseNumber, kSets, 0), row_(row) {
        addBackground();
        screen_ = image(row.screen, row.screenAt.x, row.screenAt.y);
        addMenuButton();
        addHearts();
        for (int s = 1; s <= kSets; ++s) {
            const std::string base = row.setPrefix + std::string("set") + std::to_string(s) + "_";
            Set& set = sets_[s - 1];
            set.shadow = image(base + "sh.png", kShadowAt.x, kShadowAt.y, false);
            for (int n = 1; n <= kOptions; ++n)
                set.options[n - 1] = addControl(
                    base + "op" + std::to_string(n) + ".png", kOptionX[n - 1], kOptionY,
                    [this, n] { select_fn(n); }, false);
            set.right = image(base + "rgt.png", kShadowAt.x, kShadowAt.y, false);
        }
        rightMark_ = image("right.png", 0, 0, false);
        wrongMark_ = image("wrong.png", 0, 0, false);
        addTryAgain(TryAgainTap::Background);
        startAsking();
    }

  private:
    // The wrong tap that takes the last life leaves its mark up, and otherwise only a further tap
    // would hide it.
    void clearAtEnd() override {
        hide(*wrongMark_);
        hideFrame();
        hide(*screen_);
    }

    void showAsked(int item) override {
        Set& set = sets_[item - 1];
        // Without this, the frame after a right tap would bring the hidden shadow back.
        if (set.touched) return;
        show(*set.shadow);
        for (auto& option : set.options) show(*option);
    }

    void mark(const std::shared_ptr<engine::Image>& mark, const engine::Image& option) {
        mark->x = option.x;
        mark->y = option.y;
        show(*mark);
    }

    void select_fn(int n) {
        const int s = asked();
        Set& set = sets_[s - 1];
        set.touched = true;
        hide(*wrongMark_);
        if (n != row_.rightOption[s - 1]) {
            // The options rest while the mark shows; a lost level keeps them resting.
            hold(Lock::Controls);
            mark(wrongMark_, *set.options[n - 1]);
            loseLife();
            after(kRetryMs, [this] { release(Lock::Controls); });
            return;
        }
        // `asked()` still names this set until the timer runs, so a second right tap would call
        // `nextItem` twice and skip a set.
        for (auto& option : set.options) retireControl(*option);
        // The mark's fade from the set before may still be running; it must not take this one.
        rightMarkFade_.cancel();
        mark(rightMark_, *set.options[n - 1]);
        show(*set.right);
        hide(*set.shadow);
        engine::TweenTo fade;
        fade.alpha = 0;
        fade.delayMs = kFadeDelayMs;
        fade.timeMs = kFadeMs;
        tween(set.shadow, fade);
        for (auto& option : set.options) tween(option, fade);
        tween(set.right, fade);
        rightMarkFade_ = tween(rightMark_, fade);
        after(s == kSlowSet ? kNextSetAfterThirdMs : kNextSetMs, [this] { nextItem(); });
    }

    const ShadowMatchRow row_;
    std::shared_ptr<engine::Image> screen_;
    std::array<Set, kSets> sets_;
    std::shared_ptr<engine::Image> rightMark_;
    std::shared_ptr<engine::Image> wrongMark_;
    // Kept for the mark alone, which all sets share; the other faded pictures belong to one set,
    // and each set is asked once.
    engine::Handle rightMarkFade_;
};

}  // namespace

void registerShadowMatches(engine::SceneRegistry& registry) {
    app::registerLevelFamily<ShadowMatch>(registry, kShadowMatches, LevelKind::B);
}

}  // namespace levels
