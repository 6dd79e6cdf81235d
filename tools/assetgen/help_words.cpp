/*
 * Holds the table that ties each help picture to its kind of level and its words. The table is
 * built on the first call and shared by reference afterwards, and the lookup by kind walks that
 * same table, so a text changed there reaches both callers.
 */
#include "help_words.h"

namespace assetgen {

const std::vector<HelpWords>& helpPages() {
    static const std::vector<HelpWords> pages = {
        {"swap_help.png", HelpKind::Swap, "Tap one piece, then another: they swap places."},
        {"rotate_help.png", HelpKind::Rotate, "Tap a piece to turn it round."},
        {"arrange_help.png", HelpKind::Arrange, "Tap a piece next to the gap to slide it in."},
        {"shadow_select_help.png", HelpKind::ShadowSelect,
         "Look at the shadow. Tap the picture that fits it."},
        {"shadow_click_help.png", HelpKind::ShadowClick,
         "Look at the card. Tap its shadow in the picture."},
        {"robo_help.png", HelpKind::Robot, "Tap each little robot before it grows too big!"},
        {"car_help.png", HelpKind::Car, "Tap the car to jump over the boxes."},
        {"egg_help.png", HelpKind::Egg, "Tap every egg before it lands on the grass."},
        {"bomb_help.png", HelpKind::Bomb, "Tap the bombs. Look under and behind things too!"},
        {"boat_help.png", HelpKind::Boat, "Tap the sea above or below the boat to move it there."},
        {"train_help.png", HelpKind::Train, "Tap each rocket before it reaches the train."},
    };
    return pages;
}

// Returns the text of the first entry of this kind, so a second entry for the same kind would go
// unread here. The pointer is to a string literal and stays valid for the whole run.
const char* helpInstruction(HelpKind kind) {
    for (const HelpWords& page : helpPages())
        if (page.kind == kind) return page.instruction;
    // A kind with no entry gives an empty string, not null, so callers can print or measure the
    // result directly.
    return "";
}

}  // namespace assetgen
