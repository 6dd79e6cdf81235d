#pragma once
// The scrolling escape levels played on the headless runtime: the level entered from its help
// screen's tap with its case menu and end screen stood in, and what a player reads off the screen
// (the vehicle, the obstacles, the scenery pieces) to time the taps.

#include <algorithm>
#include <string>
#include <vector>

#include "action_support.h"
#include "levels/action/scrolling_level.h"
#include "levels/action/scrolling_member.h"

namespace scroll_support {

using action_support::ActionGame;
using action_support::imageOf;
using testing_support::GameHarness;

struct Level {
    std::string scene;
    int caseNumber;
    std::string vehicle;
    std::string obstacle;
    std::string winRow;
    int winStep;
    std::string menu() const { return "game_" + std::to_string(caseNumber) + "_menu"; }
    std::string end() const { return scene + "_end"; }
};

inline const Level kCar{"game_2_c", 2, "game_2_c_car.png", "game_2_c_box.png", "game_3", 1524};
inline const Level kBoat{"game_5_c", 5, "boat.png", "game_5_c_bomb.png", "game_6", 969};
inline const Level kTrain{"game_6_c", 6, "game_6_c_train.png", "game_6_c_mis.png", "end", 1138};

inline constexpr int kObstacles = 19;

// Two on-screen rectangles that meet or overlap.
inline bool touching(const engine::Box& a, const engine::Box& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

class ScrollGame : public ActionGame {
  public:
    // With `course`, the level is played as that member makes it.
    explicit ScrollGame(const Level& level, bool soundOn = true,
                        const levels::ScrollingMember* course = nullptr)
        : ActionGame(level.scene, soundOn, {level.menu(), level.end()},
                     [this, course, level](GameHarness& g) {
                         if (course) levels::registerScrollingLevel(g.registry(), *course);
                         // The end screen notes the win's row as it is when it is built.
                         g.addScene(level.end(), [this, level](engine::Engine& e) {
                             rowAtEnd_ = game.row(store::Table::GameMenu, level.winRow);
                             return std::unique_ptr<engine::Scene>(
                                 new testing_support::StandInScene(e, level.end()));
                         });
                     }),
          level_(level) {}

    // The win's row as the end screen found it when it was built; -1 before.
    int rowAtEnd() const { return rowAtEnd_; }

    const Level& level() const { return level_; }
    engine::Image* vehicle() const { return imageOf(game, level_.vehicle); }
    // Obstacle k, 1 to 19, shown or not.
    engine::Image* obstacle(int k) const { return imageOf(game, level_.obstacle, k); }
    engine::Box box(engine::Image* i) const { return i->bounds(); }
    engine::Point centreOf(engine::Image* i) const { return i->bounds().centre(); }
    void tapOn(engine::Image* i) {
        const engine::Point c = centreOf(i);
        game.tap(c.x, c.y);
    }
    int gameOvers() const {
        return static_cast<int>(
            std::count(game.console().begin(), game.console().end(), "game over"));
    }
    // The car says so on the console; the boat and the train explode.
    bool crashed() const { return gameOvers() > 0 || explosionShown(); }
    bool explosionShown() const {
        return game.shown("boat_explode.png") || game.shown("train_explode.png");
    }
    bool atEnd() const { return game.scene() == level_.end(); }
    bool inLevel() const { return game.scene() == level_.scene; }

    engine::Physics::State world() const { return game.engine().physics().state(); }

    // Frames since entry.
    int steps() const { return static_cast<int>(game.engine().clock().frame() - entry_); }

  private:
    Level level_;
    int rowAtEnd_ = -1;
    std::int64_t entry_ = game.engine().clock().frame();
};

}  // namespace scroll_support
