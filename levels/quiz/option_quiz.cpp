#include "levels/quiz/option_quiz.h"

#include <memory>
#include <string>
#include <vector>

#include "case/case_names.h"
#include "engine/geometry.h"
#include "game/register_family.h"
#include "game/scene_names.h"
#include "game/screen.h"
#include "levels/level_frame.h"
#include "levels/quiz/option_places.h"
#include "levels/quiz/quiz_frame.h"

namespace levels {

namespace {

struct OptionQuizRow {
    int caseNumber;
    engine::Point pictureAt;  // the case picture, "game_2_b_bg.png"
    engine::Point promptAt;
    double firstHeartX;
    // Option k is entry k; its file number gives its pictures' names.
    const std::vector<layout::OptionPlace>* options;
};

const std::vector<OptionQuizRow> kOptionQuizzes = {
    {2, {42, 42}, {740, 380}, 70, &layout::kOptionsCase2},
    {3, {42, 43}, {710, 330}, 100, &layout::kOptionsCase3},
    {5, {42, 43}, {710, 72}, 70, &layout::kOptionsCase5},
    {6, {42, 42}, {676, 60}, 70, &layout::kOptionsCase6},
};

constexpr std::int64_t kWrongFadeMs = 500;
// The last find shows a moment before the quiz leaves.
constexpr std::int64_t kWinWaitMs = 200;
// A shadow takes taps where it is drawn, a little beyond its edge, and always over a finger's
// width around its middle; the case picture around it in its box is not the answer.
constexpr engine::PixelTapShape kShadowTaps{6, app::kFingerPoints};

struct Option {
    std::shared_ptr<engine::Image> shadow;
    std::shared_ptr<engine::Image> icon;
    std::shared_ptr<engine::Image> found;
    std::shared_ptr<engine::Image> wrong;
};

class OptionQuiz : public QuizFrame {
  public:
    OptionQuiz(engine::Engine& engine, const OptionQuizRow& row)
        : QuizFrame(engine, row.caseNumber, static_cast<int>(row.options->size()), kWinWaitMs),
          options_(row.options->size()) {
        const std::string scene = cases::caseScene(row.caseNumber, "b");
        addBackground();
        image(scene + "_bg.png", row.pictureAt.x, row.pictureAt.y);
        addMenuButton();
        addHearts(row.firstHeartX);
        auto file = [&](int k, const char* part) {
            return scene + "_opt" + std::to_string((*row.options)[k - 1].file) + "_" + part +
                   ".png";
        };
        auto at = [&](int k) { return (*row.options)[k - 1]; };
        for (int k = 1; k <= count(); ++k) {
            options_[k - 1].shadow =
                addControl(file(k, "bk"), at(k).x, at(k).y, [this, k] { shadow_fn(k); });
            options_[k - 1].shadow->pixelTapShape = kShadowTaps;
        }
        for (int k = 1; k <= count(); ++k)
            options_[k - 1].icon = image(file(k, "icon"), row.promptAt.x, row.promptAt.y, false);
        for (int k = 1; k <= count(); ++k)
            options_[k - 1].found = image(file(k, "rt"), at(k).x, at(k).y, false);
        for (int k = 1; k <= count(); ++k)
            options_[k - 1].wrong = image(file(k, "wr"), at(k).x, at(k).y, false);
        addTryAgain(TryAgainTap::Background);
        startAsking();
    }

  private:
    // Past the last find no option is asked for, so any tap then counts as wrong.
    void shadow_fn(int k) {
        Option& option = options_[k - 1];
        if (asked() == k) {
            show(*option.found);
            nextItem();
            return;
        }
        show(*option.wrong);
        engine::TweenTo fade;
        fade.alpha = 0;
        fade.timeMs = kWrongFadeMs;
        tween(option.wrong, fade);
        loseLife();
    }

    void showAsked(int item) override {
        for (int k = 1; k <= count(); ++k) {
            if (k == item)
                show(*options_[k - 1].icon);
            else
                hide(*options_[k - 1].icon);
        }
    }

    std::vector<Option> options_;
};

}  // namespace

void registerOptionQuizzes(engine::SceneRegistry& registry) {
    app::registerLevelFamily<OptionQuiz>(registry, kOptionQuizzes, LevelKind::B);
}

}  // namespace levels
