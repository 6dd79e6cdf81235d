/*
 * Steers the boat by starting a short tween for each tap on the sea. The constructor sends the
 * boat to its starting place and then listens for taps. Handles of the moves are kept so that stop
 * can cancel those still running.
 */
#include "levels/action/boat_steering.h"

#include <algorithm>

namespace levels {

namespace {

constexpr double kStartX = 150;
constexpr double kStartY = 251;
constexpr double kHighest = 150;
constexpr double kLowest = 461;
constexpr std::int64_t kMoveMs = 200;

}  // namespace

BoatSteering::BoatSteering(ScrollStage& stage, std::shared_ptr<engine::Image> boat,
                           std::shared_ptr<engine::Image> sea)
    : stage_(stage), boat_(std::move(boat)), sea_(std::move(sea)) {
    moveTo(kStartX, kStartY);
    stage_.onTap(*sea_, [this](const engine::TapEvent& tap) { sea_fn(tap.y); });
}

// Taps at 100, 300 and 500 send the boat to 150, 300 and 461.
void BoatSteering::sea_fn(double y) { moveTo(boat_->x, std::clamp(y, kHighest, kLowest)); }

void BoatSteering::moveTo(double x, double y) {
    // Finished moves are dropped here, or the list would grow with every tap.
    std::erase_if(moves_, [](const engine::Handle& h) { return !h.active(); });
    engine::TweenTo to;
    to.timeMs = kMoveMs;
    to.x = x;
    to.y = y;
    to.alpha = 1;
    moves_.push_back(stage_.move(boat_, to));
}

void BoatSteering::stop() {
    stage_.hideObject(*sea_);
    stage_.offTap(*sea_);
    for (engine::Handle& move : moves_) move.cancel();
    moves_.clear();
}

}  // namespace levels
