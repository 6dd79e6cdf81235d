#pragma once
// Writes the player's input in a window session as a runner script, so the session replays
// headless to the same console lines. Each event is written after a wait that brings the headless
// clock to the frame before the one that delivered it: a queued event is delivered at the start
// of a frame, which is the same moment as just after the frame before.

#include <cstdint>
#include <fstream>
#include <string>

namespace engine {

class InputRecorder {
  public:
    explicit InputRecorder(const std::string& path);
    bool ok() const { return static_cast<bool>(out_); }

    // `frame` is the frame whose input step delivers the event.
    void tap(std::int64_t frame, int x, int y);
    void key(std::int64_t frame, const std::string& name);

  private:
    void waitUntil(std::int64_t frame);
    std::ofstream out_;
    std::int64_t frame_ = 0;
};

}  // namespace engine
