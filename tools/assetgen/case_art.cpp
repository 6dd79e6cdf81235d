#include "case_art.h"

#include <memory>
#include <mutex>

#include "draw_scenes.h"
#include "levels/puzzle/puzzle_layout.h"
#include "palette.h"

namespace assetgen {

using namespace palette;

Box puzzleArea(int n) {
    static const Box areas[] = {
        {43, 44, 873, 480},   // swap, 3 x 3 cells of 291 x 160
        {42, 42, 876, 484},   // rotation: the whole board
        {261, 65, 437, 438},  // sliding, cells 146 (one column step 145)
        {44, 44, 872, 480},   // swap, 4 x 4 cells of 218 x 120
        {46, 43, 872, 483},   // rotation
        {259, 64, 441, 441},  // sliding, cells 147
    };
    return areas[n - 1];
}

void drawBlankTile(const Canvas& c, Box b) {
    c.roundedRect(b.x + 3, b.y + 3, b.w - 6, b.h - 6, 14);
    c.fillPreserve(kCream.mix(kOrange, 0.25));
    c.strokeWith(kInk.withAlpha(0.4), 4);
    for (int i = 0; i < 3; ++i) {
        c.ellipse(b.x + b.w * (0.3 + 0.2 * i), b.y + b.h / 2.0, 7, 7);
        c.fillWith(kInk.withAlpha(0.25));
    }
}

void drawLevelFrame(Canvas& c, bool openMiddle) {
    cairo_t* cr = c.cr();
    const Box f = sizes::kPlayField;
    cairo_rectangle(cr, 0, 0, c.width(), c.height());
    c.verticalGradient(0, c.height(), hex(0xf9b55a), hex(0xe9853a));
    // friendly dots on the wood
    for (int y = 12; y < c.height(); y += 28)
        for (int x = 14 + (y / 28 % 2) * 14; x < c.width(); x += 28) {
            c.ellipse(x, y, 3, 3);
            c.fillWith(kWhite.withAlpha(0.18));
        }
    c.roundedRect(f.x - 10, f.y - 10, f.w + 20, f.h + 20, 22);
    c.fillPreserve(kCream);
    c.strokeWith(kInk, 6);
    if (openMiddle) {
        // The hole is a little smaller than the play field: pictures laid a few points inside
        // it (the room at (43, 45), a board at (46, 43)) still meet the border without a gap.
        const int inset = 4;
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        c.roundedRect(f.x + inset, f.y + inset, f.w - 2 * inset, f.h - 2 * inset, 8);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

namespace {

// A thin line round each turning piece, cut with it, so a child sees what turns.
void outlinePieces(const Canvas& c, const levels::layout::RotationPieces& pieces) {
    for (const auto& corner : pieces) {
        c.roundedRect(corner.x + 1.5, corner.y + 1.5, sizes::kRotationPiece.w - 3,
                      sizes::kRotationPiece.h - 3, 6);
        c.strokeWith(kInk.withAlpha(0.55), 2.5);
    }
}

}  // namespace

const Canvas& puzzlePreview(int n) {
    static std::once_flag once[6];
    static std::unique_ptr<Canvas> previews[6];
    std::call_once(once[n - 1], [n] {
        auto c = std::make_unique<Canvas>(sizes::kScreen.w, sizes::kScreen.h);
        drawLevelFrame(*c, false);
        Box area = puzzleArea(n);
        bool sliding = n == 3 || n == 6;
        if (sliding) {  // a tray round the grid, on a quiet cloth
            const Box f = sizes::kPlayField;
            cairo_rectangle(c->cr(), f.x, f.y, f.w, f.h);
            c->fillWith(kCream.mix(kTeal, 0.25));
            for (int y = f.y + 20; y < f.bottom(); y += 40)
                for (int x = f.x + 20 + (y / 40 % 2) * 20; x < f.right(); x += 40) {
                    c->ellipse(x, y, 5, 5);
                    c->fillWith(kWhite.withAlpha(0.5));
                }
            c->roundedRect(area.x - 14, area.y - 14, area.w + 28, area.h + 28, 16);
            c->fillPreserve(kBrown);
            c->strokeWith(kInk, 5);
        }
        {
            Saved s(*c);
            cairo_rectangle(c->cr(), area.x, area.y, area.w, area.h);
            cairo_clip(c->cr());
            drawCaseStory(*c, n, area);
        }
        // The sliding puzzles' preview shows the whole picture; only the board has the blank.
        if (n == 2 || n == 5)
            outlinePieces(*c,
                          n == 2 ? levels::layout::kRotationCase2 : levels::layout::kRotationCase5);
        TextStyle s;
        s.size = 34;
        s.colour = kWhite;
        s.outline = 6;
        s.outlineColour = kInk;
        c->text("This is the picture. Tap to go back!", 60, 540, 840, 90, s);
        previews[n - 1] = std::move(c);
    });
    return *previews[n - 1];
}

}  // namespace assetgen
