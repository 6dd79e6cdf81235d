#include "engine/sdl/input_recorder.h"

#include "engine/clock.h"

namespace engine {

InputRecorder::InputRecorder(const std::string& path) : out_(path) {
    out_ << "# recorded window session\n";
}

void InputRecorder::waitUntil(std::int64_t frame) {
    const std::int64_t target = frame - 1;
    if (target > frame_) {
        // Rounded down, the wait still ends on the target frame: a wait runs whole frames until
        // the time has passed.
        out_ << "wait " << (target - frame_) * 1000 / FrameClock::kFramesPerSecond << "\n";
        frame_ = target;
    }
}

void InputRecorder::tap(std::int64_t frame, int x, int y) {
    waitUntil(frame);
    out_ << "tap " << x << " " << y << "\n";
    out_.flush();
}

void InputRecorder::key(std::int64_t frame, const std::string& name) {
    waitUntil(frame);
    out_ << "key " << name << "\n";
    out_.flush();
}

}  // namespace engine
