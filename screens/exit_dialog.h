#pragma once
// The exit button and its yes/no dialog, shared by the main menu and the case board: the button
// gives way to the dialog, no brings the button back, yes tears the screen down and ends the app.
// What the dialog covers is each screen's own: it says so in an ExitRule.

#include <cstdint>
#include <functional>
#include <memory>

#include "game/screen.h"

namespace screens {

struct ExitRule {
    // The screen's controls under the dialog: called with true as the dialog opens, so they take
    // no taps meant for it, and with false when they may take taps again after a no.
    std::function<void(bool covered)> cover;
    // How long after the no the controls wait before they are given back; 0 gives them back
    // within the tap, which suits controls that are hidden rather than only deaf.
    std::int64_t uncoverAfterMs = 0;
};

class ExitDialogScreen : public app::Screen {
  protected:
    using app::Screen::Screen;

    // The exit button, then the hidden dialog, on top of what the screen has so far.
    void addExitDialog(ExitRule rule);
    bool exitDialogOpen() const { return open_; }

  private:
    void exit_btn_fn();
    void exit_no_fn();
    void exit_yes_fn();
    void showDialog(bool open);

    ExitRule rule_;
    bool open_ = false;
    std::shared_ptr<engine::Image> button_, background_, yes_, no_;
    engine::Handle uncover_;
};

}  // namespace screens
