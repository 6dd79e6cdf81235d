#include "levels/action/robot_level.h"

#include <array>
#include <memory>
#include <string>

#include "game/scene_names.h"
#include "game/screen.h"
#include "levels/level_frame.h"

namespace levels {

namespace {

constexpr int kCase = 1;
constexpr int kRobots = 19;
constexpr int kLoadingFrames = 4;
constexpr int kLoadingTicks = 20;
constexpr std::int64_t kTickMs = 100;
constexpr std::int64_t kFlashMs = 200;
constexpr int kFirstX = 156;
constexpr int kLastX = 728;
constexpr double kRobotY = 230;
constexpr double kLoadingX = 217;
constexpr double kLoadingY = 399;

// How the robot on show grows: on every step the factor rises by 0.005 and multiplies the scale.
// The factor is a running double sum, which after sixteen steps is still a hair under 1.08, so a
// robot explodes on its seventeenth step.
struct Growth {
    static constexpr double kStartScale = 0.4;
    static constexpr double kStep = 0.005;
    static constexpr double kExplodeAt = 1.08;

    double factor = 1;

    // Grows `scale` by one step; true when the robot is now full size.
    bool step(double& scale) {
        factor += kStep;
        scale *= factor;
        return factor >= kExplodeAt;
    }

    // The scale a robot has when it explodes.
    static double fullScale() {
        Growth growth;
        double scale = kStartScale;
        while (!growth.step(scale)) {
        }
        return scale;
    }
};

class RobotLevel : public LevelFrame {
  public:
    explicit RobotLevel(engine::Engine& engine) : LevelFrame(engine, kCase, LevelKind::C) {
        addBackground();
        field_ = image("game_1_c_bg.png", 42, 42, false);
        menuButton_ = addMenuButton();
        loadingBackdrop_ = image("loading_bg.png", 0, 0);
        for (int f = 1; f <= kLoadingFrames; ++f)
            loading_[f - 1] =
                image("loading_" + std::to_string(f) + ".png", kLoadingX, kLoadingY, f == 1);
        addHearts();
        // The frame waits, hidden, under the loading screen.
        hideFrame();
        for (int k = 1; k <= kRobots; ++k) {
            auto& robot = robots_[k - 1];
            robot = addControl(
                "game_1_c_robo.png", engine.random().between(kFirstX, kLastX), kRobotY,
                [this, k] { robo_fn(k); }, false);
            setScale(*robot, Growth::kStartScale);
        }
        broken_ = image("game_1_c_robo_broken.png", 0, 0, false);
        setScale(*broken_, Growth::kStartScale);
        explosion_ = image("game_1_c_robo_explode.png", 0, 0, false);
        setScale(*explosion_, Growth::fullScale());
        addTryAgain(TryAgainTap::Background);
        tick_ = every(kTickMs, [this] { tick(); });
    }

  private:
    static void setScale(engine::Image& image, double scale) {
        image.xScale = scale;
        image.yScale = scale;
    }

    void tick() {
        if (!loadingDone_) advanceLoading();
        if (lives() == 0) return lose();
        if (!loadingDone_) return;
        showLives();
        // A robot shown by an explosion comes later in the order, so it grows in this tick too.
        for (int k = 1; k <= kRobots; ++k)
            if (robots_[k - 1]->shown()) grow(k);
    }

    void advanceLoading() {
        ++loadingTicks_;
        hide(*loading_[loadingFrame_ - 1]);
        loadingFrame_ = loadingFrame_ % kLoadingFrames + 1;
        show(*loading_[loadingFrame_ - 1]);
        if (loadingTicks_ < kLoadingTicks) return;
        loadingDone_ = true;
        hide(*loadingBackdrop_);
        for (auto& frame : loading_) hide(*frame);
        showFrame();
        show(*field_);
        show(*robots_[0]);
    }

    void grow(int k) {
        engine::Image& robot = *robots_[k - 1];
        double scale = robot.xScale;
        const bool full = growth_.step(scale);
        setScale(robot, scale);
        if (!full) return;
        hide(robot);
        explosionFade_ = flash(explosion_, robot);
        if (k < kRobots) {
            next(k);
            loseLife();
            return;
        }
        // The last robot's explosion makes no sound: the screen is gone at once, or lost on the
        // next tick with a sound of its own.
        dropLife();
        if (lives() > 0) win();
    }

    void robo_fn(int k) {
        engine::Image& robot = *robots_[k - 1];
        hide(robot);
        flash(broken_, robot);
        if (k == kRobots) return win();
        next(k);
    }

    void next(int k) {
        show(*robots_[k]);
        growth_ = Growth();
    }

    // Shows `picture` on the robot's corner and fades it out.
    engine::Handle flash(const std::shared_ptr<engine::Image>& picture,
                         const engine::Image& robot) {
        picture->x = robot.x;
        picture->y = robot.y;
        show(*picture);
        engine::TweenTo to;
        to.timeMs = kFlashMs;
        to.alpha = 0;
        return tween(picture, to);
    }

    void lose() {
        showLives();
        tick_.cancel();
        // Hidden for good: its fade would bring it back.
        explosionFade_.cancel();
        hide(*explosion_);
        showTryAgain();
        hide(*field_);
        hide(*menuButton_);
        playLifeLost();
    }

    void win() {
        tick_.cancel();
        recordWin();
        leaveToEndScreen();
    }

    std::shared_ptr<engine::Image> field_, menuButton_, loadingBackdrop_;
    std::array<std::shared_ptr<engine::Image>, kLoadingFrames> loading_;
    std::array<std::shared_ptr<engine::Image>, kRobots> robots_;
    std::shared_ptr<engine::Image> broken_, explosion_;
    engine::Handle tick_, explosionFade_;
    Growth growth_;
    int loadingFrame_ = 1;
    int loadingTicks_ = 0;
    bool loadingDone_ = false;
};

}  // namespace

void registerRobotLevel(engine::SceneRegistry& registry) {
    app::registerScreen<RobotLevel>(registry, scenes::level(kCase, LevelKind::C), nullptr);
}

}  // namespace levels
