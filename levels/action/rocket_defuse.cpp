/*
 * Ties each rocket's picture to its physics body by a shared index, so that one tap changes both,
 * until stop() takes the taps away.
 */
#include "levels/action/rocket_defuse.h"

namespace levels {

RocketDefuse::RocketDefuse(ScrollStage& stage, const ScrollPieces& pieces, std::string defusedName)
    : stage_(stage),
      rockets_(pieces.obstacles),
      bodies_(pieces.obstacleBodies),
      defusedName_(std::move(defusedName)) {
    for (std::size_t k = 0; k < rockets_.size(); ++k)
        stage_.onTap(*rockets_[k], [this, k](const engine::TapEvent&) { mis_fn(k); });
}

void RocketDefuse::mis_fn(std::size_t k) {
    stage_.hideObject(*rockets_[k]);
    stage_.offTap(*rockets_[k]);
    // The level's crash test goes by this name.
    bodies_[k].setName(defusedName_);
}

void RocketDefuse::stop() {
    for (const auto& rocket : rockets_) stage_.offTap(*rocket);
}

}  // namespace levels
