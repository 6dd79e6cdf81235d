#pragma once
// The train's control: a tap on a live rocket defuses it: it is hidden and renamed, keeps its
// body and its place on the course, and no longer counts for a crash. A tap reaches every rocket
// under the finger, so one tap defuses two that overlap.

#include <string>

#include "levels/action/scroll_stage.h"

namespace levels {

class RocketDefuse : public ScrollControl {
  public:
    RocketDefuse(ScrollStage& stage, const ScrollPieces& pieces, std::string defusedName);

    void stop() override;

  private:
    void mis_fn(std::size_t k);

    ScrollStage& stage_;
    std::vector<std::shared_ptr<engine::Image>> rockets_;
    std::vector<engine::Body> bodies_;
    std::string defusedName_;
};

}  // namespace levels
