#pragma once
// Virtual time as a frame count at 30 frames per second. Frame n starts at n·1000/30 ms; times
// are compared in thirtieths of a millisecond so that 100 ms is exactly three frames.

#include <cstdint>

namespace engine {

class FrameClock {
  public:
    static constexpr int kFramesPerSecond = 30;

    std::int64_t frame() const { return frame_; }
    // Current time in thirtieths of a millisecond: exact, never rounded.
    std::int64_t ticks() const { return frame_ * 1000; }
    // Current time in whole milliseconds (rounded down).
    std::int64_t ms() const { return frame_ * 1000 / kFramesPerSecond; }
    static std::int64_t ticksOfMs(std::int64_t ms) { return ms * kFramesPerSecond; }

    void advance() { ++frame_; }

  private:
    std::int64_t frame_ = 0;
};

}  // namespace engine
