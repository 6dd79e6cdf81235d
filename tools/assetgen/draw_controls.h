#pragma once
// Buttons, dialogs, titles and the small marks that lie over them.

#include <string>

#include "canvas.h"

namespace assetgen {

enum class Icon {
    None,
    Play,
    Continue,
    SoundOn,
    SoundOff,
    Reset,
    Yes,
    No,
    Back,
    Exit,
    Intro,
    Skip,
    Menu,
    Preview
};

struct ButtonLook {
    std::string label;
    Rgba colour;
    Icon icon = Icon::None;
};

// A rounded button filling the canvas; square canvases put the label under the icon.
void drawButton(Canvas& c, const ButtonLook& look);
// One icon centred at (cx, cy) with the given radius.
void drawIcon(const Canvas& c, Icon icon, double cx, double cy, double radius, const Rgba& ink);

void drawDialog(Canvas& c, const std::string& question, const Rgba& colour);
void drawTitle(Canvas& c, const std::string& text, const std::string& subtitle, const Rgba& colour);

void drawHeart(Canvas& c, bool full);
void drawMark(Canvas& c, bool right);
void drawHighlight(Canvas& c);
void drawGlow(Canvas& c, int frame);  // frames 1 to 4 of a pulsing ring
void drawLock(Canvas& c);
void drawClosedStamp(Canvas& c);
void drawTapHint(Canvas& c);
void drawTryAgain(Canvas& c);
void drawLoadingBar(Canvas& c, int frame);  // frames 1 to 4
void drawShade(Canvas& c);                  // soft darkening towards the edges
// A hand with its finger at (x, y), pointing up, about `size` tall.
void drawHand(const Canvas& c, double x, double y, double size);

}  // namespace assetgen
