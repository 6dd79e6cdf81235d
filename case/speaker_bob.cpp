#include "case/speaker_bob.h"

#include <algorithm>

namespace cases {

void SpeakerBob::start(std::vector<std::shared_ptr<engine::DisplayObject>> pictures,
                       std::int64_t forMs) {
    stop();
    pictures_ = std::move(pictures);
    restY_.clear();
    for (const auto& p : pictures_) restY_.push_back(p->y);
    if (pictures_.empty()) return;
    const int beats = std::max<std::int64_t>(1, (forMs + kBeatMs / 2) / kBeatMs);
    halfBeat(2 * beats);
}

// Every half beat is one tween of each picture; the last one lands on the resting place.
void SpeakerBob::halfBeat(int left) {
    running_.clear();
    const bool rising = left % 2 == 0;
    for (size_t i = 0; i < pictures_.size(); ++i) {
        engine::TweenTo to;
        to.timeMs = kBeatMs / 2;
        to.y = restY_[i] - (rising ? kRise : 0);
        // One picture leads the beat, so the next half starts once for all of them.
        if (i == 0 && left > 1) to.onComplete = [this, left] { halfBeat(left - 1); };
        running_.push_back(tween_(pictures_[i], to));
    }
}

void SpeakerBob::stop() {
    for (auto& handle : running_) handle.cancel();
    running_.clear();
    for (size_t i = 0; i < pictures_.size(); ++i) pictures_[i]->y = restY_[i];
    pictures_.clear();
    restY_.clear();
}

}  // namespace cases
