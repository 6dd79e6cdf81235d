/*
 * Creates the pictures once in the constructor, then only switches alpha values, so one bar
 * picture at a time shows over the background.
 */
#include "engine/waiting_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace engine {

WaitingScreen::WaitingScreen(Engine& engine, const WaitingLook& look, Owner owner)
    : view_(std::make_shared<Group>(owner)) {
    if (!look.background.empty()) view_->insert(engine.newImage(look.background, owner));
    for (const std::string& file : look.bar) {
        auto frame = engine.newImage(file, owner);
        frame->x = look.x;
        frame->y = look.y;
        frame->alpha = 0;
        bar_.push_back(frame);
        view_->insert(frame);
    }
    show(0, 0);
}

void WaitingScreen::show(double progress, std::int64_t ms) {
    if (bar_.empty()) return;
    const int count = static_cast<int>(bar_.size());
    const int reached = 1 + static_cast<int>(std::floor(progress * (count - 1)));
    // With five pictures and progress 0.5, reached is 3, so the bar cycles through indexes 0 to 2,
    // one every 250 ms. A lone picture gives a span of 1.
    const int span = std::min(count, std::max(2, reached));
    const int shown = static_cast<int>((ms / kStepMs) % span);
    for (int k = 0; k < count; ++k) bar_[k]->alpha = k == shown ? 1 : 0;
}

}  // namespace engine
