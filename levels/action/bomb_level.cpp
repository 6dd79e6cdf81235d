#include "levels/action/bomb_level.h"

#include <array>
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "game/scene_names.h"
#include "game/screen.h"
#include "levels/level_frame.h"

namespace levels {

namespace {

constexpr int kCase = 4;
constexpr int kBombs = 10;
constexpr std::int64_t kCheckMs = 5;  // runs once a frame

// Bomb k lies at kBombPlaces[k - 1]; bombs 3, 9 and 10 start hidden under their covers.
constexpr std::array<engine::Point, kBombs> kBombPlaces = {{{404, 48},
                                                            {278, 275},
                                                            {423, 426},
                                                            {192, 448},
                                                            {561, 376},
                                                            {650, 303},
                                                            {595, 236},
                                                            {394, 378},
                                                            {302, 316},
                                                            {302, 155}}};
constexpr int kUnderMat = 3;
constexpr int kInCupboard = 9;
constexpr int kBehindPicture = 10;
constexpr std::int64_t kGlintEveryMs = 1500;
constexpr std::int64_t kGlintInMs = 200;
constexpr std::int64_t kGlintOutMs = 500;

class BombLevel : public LevelFrame {
  public:
    explicit BombLevel(engine::Engine& engine)
        : LevelFrame(engine, kCase, LevelKind::C,
                     // The jingle's channel is claimed as well, though the room plays neither
                     // effect.
                     levelAudio(kCase, LevelKind::C, {{kJingleSound, kJingleChannel}})) {
        image("game_4_c_bg.png", 43, 45);
        // A hidden image is never hit, so every control keeps its handler all the time.
        for (int k = 1; k <= kBombs; ++k) {
            const engine::Point& at = kBombPlaces[k - 1];
            const bool covered = k == kUnderMat || k == kInCupboard || k == kBehindPicture;
            bombs_[k - 1] = addControl(
                "game_4_c_bomb_" + std::to_string(k) + ".png", at.x, at.y,
                [this, k] { bomb_fn(k); }, !covered);
        }
        mat_ = addControl("game_4_c_mat.png", 347, 425, [this] { uncover(mat_, kUnderMat); });
        closedCupboard_ = addControl("game_4_c_left_cub_closed.png", 302, 316,
                                     [this] { uncover(closedCupboard_, kInCupboard); });
        emptyCupboard_ = image("game_4_c_left_cub_empty.png", 302, 316, false);
        picture_ =
            addControl("game_4_c_pic.png", 308, 165, [this] { uncover(picture_, kBehindPicture); });
        emptyPicturePlace_ = image("game_4_c_pic_empty.png", 302, 155, false);
        // What hides a bomb winks now and then, unlike the furniture that does nothing.
        covers_ = {mat_, closedCupboard_, picture_};
        for (std::size_t i = 0; i < covers_.size(); ++i)
            glints_[i] = image("glint.png", covers_[i]->x + covers_[i]->width() - 40,
                               covers_[i]->y - 12, false);
        every(kGlintEveryMs, [this] { glint(); });
        // The frame lies over the room, which is played through its open middle.
        addBackground();
        addMenuButton();
        addCounter("bomb", kBombs);
        check_ = every(kCheckMs, [this] { checkFound(); });
    }

  private:
    void uncover(const std::shared_ptr<engine::Image>& cover, int bomb) {
        hide(*cover);
        show(*bombs_[bomb - 1]);
    }

    // The next cover still in place winks: in quickly, out slowly.
    void glint() {
        for (std::size_t tried = 0; tried < covers_.size(); ++tried) {
            const std::size_t i = nextGlint_++ % covers_.size();
            if (!covers_[i]->shown()) continue;
            engine::TweenTo in;
            in.alpha = 1;
            in.timeMs = kGlintInMs;
            in.onComplete = [this, i] {
                engine::TweenTo out;
                out.alpha = 0;
                out.timeMs = kGlintOutMs;
                tween(glints_[i], out);
            };
            tween(glints_[i], in);
            return;
        }
    }

    void bomb_fn(int k) {
        showCount(++found_);
        hide(*bombs_[k - 1]);
        if (k == kInCupboard) show(*emptyCupboard_);
        if (k == kBehindPicture) show(*emptyPicturePlace_);
    }

    void checkFound() {
        for (const auto& bomb : bombs_)
            if (bomb->shown()) return;
        if (mat_->shown() || !emptyCupboard_->shown() || !emptyPicturePlace_->shown()) return;
        check_.cancel();
        recordWin();
        leaveToEndScreen();
    }

    std::array<std::shared_ptr<engine::Image>, kBombs> bombs_;
    std::shared_ptr<engine::Image> mat_, closedCupboard_, emptyCupboard_, picture_,
        emptyPicturePlace_;
    engine::Handle check_;
    // The mat, the closed cupboard and the picture, and the glint that marks each.
    std::array<std::shared_ptr<engine::Image>, 3> covers_;
    std::array<std::shared_ptr<engine::Image>, 3> glints_;
    std::size_t nextGlint_ = 0;
    int found_ = 0;
};

}  // namespace

void registerBombLevel(engine::SceneRegistry& registry) {
    app::registerScreen<BombLevel>(registry, scenes::level(kCase, LevelKind::C), nullptr);
}

}  // namespace levels
