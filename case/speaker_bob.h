#pragma once
// The speaker's gentle bob while its line is said: its pictures rise a little and settle again,
// beat after beat, for as long as the line's voice lasts (heard or not), and then stand exactly
// where they stood. Only tweens move them; no picture is drawn anew.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display.h"
#include "engine/handle.h"
#include "engine/tweens.h"

namespace cases {

class SpeakerBob {
  public:
    static constexpr double kRise = 7;            // points
    static constexpr std::int64_t kBeatMs = 560;  // up and down again

    using TweenFn =
        std::function<engine::Handle(std::shared_ptr<engine::DisplayObject>, engine::TweenTo)>;
    explicit SpeakerBob(TweenFn tween) : tween_(std::move(tween)) {}

    // Bobs `pictures` together, as one, for `forMs` rounded to whole beats (at least one).
    void start(std::vector<std::shared_ptr<engine::DisplayObject>> pictures, std::int64_t forMs);
    // Ends the bob at once with the pictures back where they stood.
    void stop();

  private:
    void halfBeat(int left);

    TweenFn tween_;
    std::vector<std::shared_ptr<engine::DisplayObject>> pictures_;
    std::vector<double> restY_;
    std::vector<engine::Handle> running_;
};

}  // namespace cases
