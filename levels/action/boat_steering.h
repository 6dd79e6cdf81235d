#pragma once
// The boat's control: a tap anywhere on the sea moves the boat in 200 ms to the tapped height,
// kept between 150 and 461, at the x it has at that moment. A move under way is not cancelled;
// the newer one governs. On entry the boat sails in the same way to (150, 251).

#include <vector>

#include "levels/action/scroll_stage.h"

namespace levels {

class BoatSteering : public ScrollControl {
  public:
    BoatSteering(ScrollStage& stage, std::shared_ptr<engine::Image> boat,
                 std::shared_ptr<engine::Image> sea);

    // The sea is hidden, so it takes no more taps, and every move under way ends.
    void stop() override;

  private:
    void sea_fn(double y);
    void moveTo(double x, double y);

    ScrollStage& stage_;
    std::shared_ptr<engine::Image> boat_;
    std::shared_ptr<engine::Image> sea_;
    std::vector<engine::Handle> moves_;
};

}  // namespace levels
