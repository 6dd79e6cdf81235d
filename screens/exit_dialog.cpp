#include "screens/exit_dialog.h"

#include "screens/dialog_layout.h"

namespace screens {

void ExitDialogScreen::addExitDialog(ExitRule rule) {
    rule_ = std::move(rule);
    button_ = image("exit_btn.png", dialog::kExitButton.x, dialog::kExitButton.y);
    background_ = image("exit_bg.png", dialog::kBackground.x, dialog::kBackground.y, false);
    yes_ = image(dialog::kYesFile, dialog::kYes.x, dialog::kYes.y, false);
    no_ = image(dialog::kNoFile, dialog::kNo.x, dialog::kNo.y, false);
    enable(*button_, [this](const engine::TapEvent&) { exit_btn_fn(); });
    enable(*yes_, [this](const engine::TapEvent&) { exit_yes_fn(); });
    enable(*no_, [this](const engine::TapEvent&) { exit_no_fn(); });
}

void ExitDialogScreen::exit_btn_fn() {
    // Opened again while the controls wait to come back: they must stay deaf.
    uncover_.cancel();
    showDialog(true);
    if (rule_.cover) rule_.cover(true);
}

void ExitDialogScreen::exit_no_fn() {
    showDialog(false);
    if (!rule_.cover) return;
    if (rule_.uncoverAfterMs > 0)
        uncover_ = after(rule_.uncoverAfterMs, [this] { rule_.cover(false); });
    else
        rule_.cover(false);
}

void ExitDialogScreen::exit_yes_fn() {
    hide(*button_);
    leaveApp();
}

// The exit button gives way to the dialog and comes back with its no.
void ExitDialogScreen::showDialog(bool open) {
    open_ = open;
    for (const auto& part : {background_, yes_, no_}) open ? show(*part) : hide(*part);
    open ? hide(*button_) : show(*button_);
}

}  // namespace screens
