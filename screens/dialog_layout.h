#pragma once
// Where the exit button and the confirmation dialogs lie: the exit dialog (screens/exit_dialog.h)
// of the main menu and the case board, and the main menu's reset dialog at the same place; both
// dialogs answer with the same yes and no pictures.

namespace screens::dialog {

struct Spot {
    double x;
    double y;
};

constexpr Spot kExitButton{30, 30};
constexpr Spot kBackground{202, 221};
constexpr Spot kYes{260, 382};
constexpr Spot kNo{500, 382};

inline constexpr const char* kYesFile = "reset_yes.png";
inline constexpr const char* kNoFile = "reset_no.png";

}  // namespace screens::dialog
