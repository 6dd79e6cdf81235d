#pragma once
// What shows while a switch waits for its scene's files: a full-screen picture and a bar that
// keeps moving and fills as the files arrive, so a child never sees a blank or a still screen.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/handle.h"

namespace engine {

class Engine;

struct WaitingLook {
    std::string background;
    // The bar from its emptiest to its fullest, drawn with its top-left corner at (x, y).
    std::vector<std::string> bar;
    double x = 0, y = 0;
};

class WaitingScreen {
  public:
    static constexpr std::int64_t kStepMs = 250;

    WaitingScreen(Engine& engine, const WaitingLook& look, Owner owner);

    const std::shared_ptr<Group>& view() const { return view_; }
    // The bar steps through its pictures up to the one that `progress` (0 to 1) has reached,
    // always over two at least, so it moves before anything has arrived.
    void show(double progress, std::int64_t ms);

  private:
    std::shared_ptr<Group> view_;
    std::vector<std::shared_ptr<Image>> bar_;
};

}  // namespace engine
