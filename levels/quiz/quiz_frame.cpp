/*
 * Draws the order of the items, then on each frame refreshes the lives and either ends the quiz or
 * shows the item being asked.
 */
#include "levels/quiz/quiz_frame.h"

#include <string>

#include "levels/quiz/quiz_order.h"

namespace levels {

QuizFrame::QuizFrame(engine::Engine& engine, int caseNumber, int count, std::int64_t leaveAfterMs)
    : LevelFrame(engine, caseNumber, LevelKind::B), count_(count), leaveAfterMs_(leaveAfterMs) {}

void QuizFrame::startAsking() {
    order_ = drawQuizOrder(freshRandom(), count_);
    for (int item : order_) say(std::to_string(item));
    runtime_ = onFrame([this] { runtime_fn(); });
}

void QuizFrame::stopPlay() {
    clearAtEnd();
    hold(Lock::Ended);
    // Without the cancel, later frames would run the ending again.
    runtime_.cancel();
}

void QuizFrame::runtime_fn() {
    showLives();
    // Lives come first: with none left and nothing more to ask, the quiz counts as lost.
    if (lives() == 0) {
        stopPlay();
        showTryAgain();
        return;
    }
    if (asked() == 0) {
        stopPlay();
        if (leaveAfterMs_ == 0)
            leaveToEndScreen();
        else
            after(leaveAfterMs_, [this] { leaveToEndScreen(); });
        return;
    }
    showAsked(asked());
}

}  // namespace levels
