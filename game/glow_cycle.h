#pragma once
// The glow that marks the newest open button: four frames over the button, one replacing the
// other every 100 ms. The first tick shows frame 2, so the cycle runs 2, 3, 4, 1.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/display.h"

namespace app {

class GlowCycle {
  public:
    static constexpr std::int64_t kTickMs = 100;
    static constexpr int kFrames = 4;
    using Frames = std::array<std::shared_ptr<engine::Image>, kFrames>;

    explicit GlowCycle(Frames frames) : frames_(std::move(frames)) {}

    // One timer tick: the next frame replaces the one before.
    void tick();

  private:
    Frames frames_;
    int counter_ = 1;  // the number of the frame last shown
};

}  // namespace app
