#pragma once
// What the two picture quizzes share: the order in which they ask their items, drawn afresh and
// said on the console on every entry, which item is being asked, and the one rule by which a
// quiz ends, checked every frame: no lives left shows the try-again overlay; every item found
// leaves for the end conversation. Either way play stops, and nothing but the overlay takes a
// tap again.

#include <cstdint>
#include <vector>

#include "engine/engine.h"
#include "levels/level_frame.h"

namespace levels {

class QuizFrame : public LevelFrame {
  protected:
    // `leaveAfterMs`: the wait between the last find and leaving; 0 leaves on that frame.
    QuizFrame(engine::Engine& engine, int caseNumber, int count, std::int64_t leaveAfterMs);

    // Draws the order and says it, then starts the frame rule. Called once the quiz's pictures
    // are in place, after every other draw from the screen's random generator.
    void startAsking();

    int count() const { return count_; }
    // The item being asked, or 0 once every item is found.
    int asked() const { return position_ <= count_ ? order_[position_ - 1] : 0; }
    // The asked item is found: the next one is asked from the next frame on.
    void nextItem() { ++position_; }

    // Every frame while play goes on: the prompt for the item being asked.
    virtual void showAsked(int item) = 0;
    // When play ends, won or lost: what must not stay on the screen under the overlay or up to
    // the leave.
    virtual void clearAtEnd() {}

  private:
    void runtime_fn();
    void stopPlay();

    int count_;
    std::int64_t leaveAfterMs_;
    std::vector<int> order_;
    int position_ = 1;
    engine::Handle runtime_;
};

}  // namespace levels
