// The screens in front of the cases: splash, main menu, case board and case menus.

#include <string>

#include "case_art.h"
#include "catalogue.h"
#include "draw_characters.h"
#include "draw_controls.h"
#include "draw_help.h"
#include "draw_props.h"
#include "draw_scenes.h"
#include "draw_vehicles.h"
#include "game/case_table.h"
#include "palette.h"

namespace assetgen {

using namespace palette;
using namespace sizes;

namespace {

const game::CaseDefinition& caseOf(int caseNumber) { return game::playedCases().at(caseNumber); }

// Gives a case one colour throughout: its badge, its title, its spot on the splash and the board
// in its menu.
Rgba colourOf(int caseNumber) {
    switch (caseOf(caseNumber).colour) {
        case game::CaseColour::Teal:
            return kTeal;
        case game::CaseColour::Red:
            return kRed;
        case game::CaseColour::Amber:
            return kYellow.mix(kOrange, 0.4);
        case game::CaseColour::Purple:
            return kPurple;
        case game::CaseColour::Blue:
            return kBlue;
        case game::CaseColour::Green:
            return kGreen;
    }
    // Reached just for a value outside the six colours; ink still shows up against the light
    // cards.
    return kInk;
}

// What a card's picture shows of its case: the case itself, or the kind of level.
enum class CardPicture { Story, Puzzle, Quiz, Action };

// The action of level C, small: what the player will tap.
void drawAction(const Canvas& c, int caseNumber, Box a) {
    // The place fills the whole box, so the things to tap come after it. A case number outside 1
    // to 6 would get the place alone.
    drawPlace(c, placeOfCase(caseNumber), a,
              caseNumber == 3 ? View::Action : View::Usual);  // the tall tree
    // Fractions of the box, cut to whole pixels, so one layout serves the big level card and the
    // tiny splash badge. In a box at 456, 444, sized 74 by 52, the car's 0.08, 0.5, 0.5, 0.35
    // becomes 461, 470, 37, 18.
    auto box = [&](double fx, double fy, double fw, double fh) {
        return Box{int(a.x + a.w * fx), int(a.y + a.h * fy), int(a.w * fw), int(a.h * fh)};
    };
    switch (caseNumber) {
        case 1:
            // The robots grow from left to right on one floor: the tops are at 0.5, 0.35 and 0.2
            // and the heights 0.3, 0.45 and 0.6, so all of them end at 0.8.
            for (int i = 0; i < 3; ++i)
                drawRobot(c, box(0.05 + i * 0.3, 0.5 - i * 0.15, 0.2 + i * 0.06, 0.3 + i * 0.15),
                          RobotState::Happy);
            break;
        case 2:
            drawCar(c, box(0.08, 0.5, 0.5, 0.35), kRed);
            drawCrate(c, box(0.7, 0.62, 0.14, 0.25));
            break;
        case 3:
            // The eggs go down in steps, at 0.15, 0.35 and 0.55 of the height, as if caught in the
            // middle of a fall.
            for (int i = 0; i < 3; ++i)
                drawProp(c, Prop::Egg, box(0.1 + i * 0.3, 0.15 + i * 0.2, 0.2, 0.3),
                         PropStyle::Colour);
            break;
        case 4:
            // The middle bomb hangs higher, at 0.25 against 0.55 for its neighbours.
            for (int i = 0; i < 3; ++i)
                drawProp(c, Prop::PaintBomb, box(0.1 + i * 0.3, 0.55 - (i % 2) * 0.3, 0.22, 0.3),
                         PropStyle::Colour);
            break;
        case 5:
            drawBoat(c, box(0.05, 0.35, 0.45, 0.4));
            drawProp(c, Prop::PaintBomb, box(0.65, 0.45, 0.2, 0.28), PropStyle::Colour);
            break;
        case 6:
            drawTrain(c, box(0.02, 0.35, 0.5, 0.55));
            drawRocket(c, box(0.6, 0.3, 0.35, 0.16));
            break;
    }
}

// Works from the canvas size, so case buttons and level buttons share it. Layers go from back to
// front: shadow, card, picture, picture frame, label, badge.
void drawCard(Canvas& c, int caseNumber, const std::string& label, const std::string& badge,
              CardPicture picture) {
    double w = c.width(), h = c.height();
    // The shadow has the card's size but lies 1 to the right and 4 lower, so a thin dark edge
    // shows below the card.
    c.roundedRect(5, 8, w - 10, h - 12, 26);
    c.fillWith(kInk.withAlpha(0.25));
    c.roundedRect(4, 4, w - 10, h - 12, 26);
    c.fillPreserve(kCream);
    c.strokeWith(kInk, 5);
    // The picture ends at about 0.68 of the height and the label starts at 0.7; change the two
    // together or they will overlap.
    Box pic{16, 16, int(w - 32), int(h * 0.68 - 16)};
    {
        // The block around this ends the clip before the frame is drawn. Inside the clip the frame
        // would lose the outer half of its line.
        Saved s(c);
        c.roundedRect(pic.x, pic.y, pic.w, pic.h, 18);
        cairo_clip(c.cr());
        if (picture == CardPicture::Action)
            drawAction(c, caseNumber, pic);
        else
            drawCaseStory(c, caseNumber, pic);
        if (picture == CardPicture::Puzzle) {  // cut into pieces
            cairo_t* cr = c.cr();
            // Two cuts each way, at one and two thirds, make nine pieces. All four lines go into
            // one path and are stroked together after the loop.
            for (int i = 1; i < 3; ++i) {
                cairo_move_to(cr, pic.x + pic.w * i / 3.0, pic.y);
                cairo_line_to(cr, pic.x + pic.w * i / 3.0, pic.bottom());
                cairo_move_to(cr, pic.x, pic.y + pic.h * i / 3.0);
                cairo_line_to(cr, pic.right(), pic.y + pic.h * i / 3.0);
            }
            c.strokeWith(kWhite, 5);
        } else if (picture == CardPicture::Quiz) {  // in shadow, with a question
            // The shade goes over the finished story picture and under the question mark, so the
            // case can still be made out.
            c.roundedRect(pic.x, pic.y, pic.w, pic.h, 18);
            c.fillWith(palette::kShadow.withAlpha(0.55));
            TextStyle q;
            q.size = pic.h * 0.6;
            q.colour = kYellow;
            q.outline = 8;
            q.outlineColour = kInk;
            c.text("?", pic.x, pic.y, pic.w, pic.h, q);
        }
    }
    c.roundedRect(pic.x, pic.y, pic.w, pic.h, 18);
    c.strokeWith(kInk, 4);
    TextStyle s;
    s.size = h * 0.13;
    s.colour = kInk;
    c.text(label, 14, h * 0.7, w - 28, h * 0.24, s);
    // The badge takes its radius from the shorter side, so it stays in proportion on wide and tall
    // cards. The circle and the text below both fill the square from 4 to 4 plus twice the radius.
    double r = std::min(w, h) * 0.14;
    c.ellipse(r + 4, r + 4, r, r);
    c.fillPreserve(colourOf(caseNumber));
    c.strokeWith(kInk, 4);
    TextStyle b;
    b.size = r * 1.3;
    b.colour = kWhite;
    b.outline = 4;
    b.outlineColour = kInk;
    c.text(badge, 4, 4, 2 * r, 2 * r, b);
}

void drawSplash(Canvas& c) {
    drawPlace(c, Place::Office, {0, 0, 960, 640});
    drawCharacter(c, Species::Hero, 250, 610, 470, 1);
    drawCharacter(c, Species::Mole, 850, 610, 270, -1);
    Box title{360, 90, 560, 230};
    c.roundedRect(title.x, title.y, title.w, title.h, 40);
    c.fillPreserve(kCream.withAlpha(0.92));
    c.strokeWith(kInk, 6);
    TextStyle t;
    t.size = 92;
    t.colour = kOrange;
    t.outline = 10;
    t.outlineColour = kInk;
    c.text("Detective Murek", title.x + 20, title.y + 10, title.w - 40, 150, t);
    TextStyle sub;
    sub.size = 40;
    sub.colour = kInk;
    c.text("and the six cases", title.x + 20, title.y + 150, title.w - 40, 60, sub);
    // the six cases in a row of badges
    for (int n = 1; n <= game::playedCases().count(); ++n) {
        // Badges are 58 wide and start 62 apart, which leaves gaps of 4. With six cases the row
        // runs from x 402 to 770; a longer list would need smaller steps to stay on the screen.
        Box badge{int(402 + (n - 1) * 62), 440, 58, 58};
        c.ellipse(badge.x + 29, badge.y + 29, 29, 29);
        c.fillPreserve(colourOf(n).mix(kWhite, 0.5));
        c.strokeWith(kInk, 4);
        // Lives for one round of the loop, so the next badge is not cut by this one's clip.
        Saved s(c);
        // The clip's radius is 25 inside a circle of 29, so a ring in the case's colour stays
        // visible.
        c.ellipse(badge.x + 29, badge.y + 29, 25, 25);
        cairo_clip(c.cr());
        // The picture is wider than the round window, 74 against 50, so that its corners fall
        // outside and the place fills the circle.
        drawAction(c, n, {badge.x - 8, badge.y + 4, 74, 52});
    }
}

// The case's place, softened, with a board behind the three level cards. Case 5's story is told on
// its menu's background, so that one is the beach the story happens on, with no board.
void drawCaseMenuBackground(Canvas& c, int caseNumber) {
    if (caseNumber == 5) {
        drawConversationPlace(c, caseNumber, false, {0, 0, 960, 640});
        return;
    }
    drawPlace(c, placeOfCase(caseNumber), {0, 0, 960, 640});
    // A thin cream layer over the whole screen pales the place, so that the board and the cards
    // stand out from it.
    cairo_rectangle(c.cr(), 0, 0, 960, 640);
    c.fillWith(kCream.withAlpha(0.3));
    c.roundedRect(70, 128, 884, 396, 34);
    // The board lets a quarter of the place show through and takes a pale tint of the case's
    // colour.
    c.fillPreserve(colourOf(caseNumber).mix(kWhite, 0.55).withAlpha(0.75));
    c.strokeWith(kInk.withAlpha(0.6), 4);
}

// The detective's office; the story intros are told on it too, so nobody stands in it.
void drawMainBackground(Canvas& c) { drawPlace(c, Place::Office, {0, 0, 960, 640}); }

}  // namespace

// Fills the catalogue with names, sizes and drawing functions. The case loops follow the game's
// own table, so a case added there gets its board button and menu pictures here, though drawAction
// still needs a branch for it.
void addMenuPictures(Catalogue& out) {
    out.add("splash_bg.png", kScreen, drawSplash);
    out.add("main_bg.png", kScreen, drawMainBackground);
    out.add("main_bg_shadow.png", kScreen, drawShade);
    out.add("menu_title.png", kMenuTitle,
            [](Canvas& c) { drawTitle(c, "Detective Murek", "Six cases to solve", kOrange); });

    struct ButtonRow {
        const char* name;
        Size size;
        ButtonLook look;
    };
    const ButtonRow buttons[] = {
        {"newgame.png", kMenuButton, {"New game", kGreen, Icon::Play}},
        {"continue.png", kMenuButton, {"Continue", kGreen, Icon::Continue}},
        {"sound_on.png", kMenuButton, {"Sound on", kBlue, Icon::SoundOn}},
        {"sound_off.png", kMenuButton, {"Sound off", kGrey, Icon::SoundOff}},
        {"reset.png", kMenuButton, {"Reset", kRed, Icon::Reset}},
        {"reset_yes.png", kDialogButton, {"Yes", kGreen, Icon::Yes}},
        {"reset_no.png", kDialogButton, {"No", kRed, Icon::No}},
        {"exit_btn.png", kExitButton, {"Exit", kRed, Icon::Exit}},
        {"back_btn.png", kCornerButton, {"Back", kPurple, Icon::Back}},
        {"intro_btn.png", kCornerButton, {"Intro", kTeal, Icon::Intro}},
        {"skip_btn.png", kCornerButton, {"Skip", kPurple, Icon::Skip}},
        {"game_menubtn.png", kFrameButton, {"Menu", kPurple, Icon::Menu}},
        {"game_previewbtn.png", kFrameButton, {"Preview", kTeal, Icon::Preview}},
    };
    // The look is copied into the lambda, because the table is a local array and is gone once this
    // function returns.
    for (const ButtonRow& row : buttons)
        out.add(row.name, row.size, [look = row.look](Canvas& c) { drawButton(c, look); });

    out.add("reset_bg.png", kDialog,
            [](Canvas& c) { drawDialog(c, "Start all cases again?", kRed); });
    out.add("exit_bg.png", kDialog, [](Canvas& c) { drawDialog(c, "Leave the game?", kPurple); });
    out.add("tap.png", kTapHint, drawTapHint);

    // Case board
    for (const game::CaseDefinition& info : game::playedCases().cases())
        out.add("game_" + std::to_string(info.number) + "_btn.png", kCaseButton,
                [n = info.number](Canvas& c) {
                    // The lambda keeps the number alone and reads the short name from the case
                    // table when it draws.
                    drawCard(c, n, caseOf(n).shortName, std::to_string(n), CardPicture::Story);
                });
    // Stamp and lock have the size of the case button, so they match it edge for edge.
    out.add("case_closed.png", kCaseButton, drawClosedStamp);
    out.add("game_lock_btn.png", kCaseButton, drawLock);
    // Four steps of the glow, in two sizes: one set for the case buttons and one for the level
    // buttons. The step is passed on and the same function draws both.
    for (int f = 1; f <= 4; ++f) {
        out.add("game_menu_glow_" + std::to_string(f) + ".png", kCaseButton,
                [f](Canvas& c) { drawGlow(c, f); });
        out.add("game_in_glow_" + std::to_string(f) + ".png", kLevelButton,
                [f](Canvas& c) { drawGlow(c, f); });
    }

    // Case menus
    out.add("game_x_lock.png", kLevelButton, drawLock);
    // Five pictures for a case: background, title and three level cards. The words on cards A and
    // B are the same in all cases, while C takes its label from the case table, since the action
    // differs.
    for (const game::CaseDefinition& info : game::playedCases().cases()) {
        const int n = info.number;
        std::string prefix = "game_" + std::to_string(n);
        out.add(prefix + "_menu_bg.png", kScreen, [n](Canvas& c) { drawCaseMenuBackground(c, n); });
        // The empty second text leaves the title without a line below it, unlike the main menu's.
        out.add(prefix + "_title.png", kCaseTitle,
                [n](Canvas& c) { drawTitle(c, caseOf(n).title, "", colourOf(n)); });
        out.add(prefix + "_a.png", kLevelButton,
                [n](Canvas& c) { drawCard(c, n, "Puzzle", "A", CardPicture::Puzzle); });
        out.add(prefix + "_b.png", kLevelButton,
                [n](Canvas& c) { drawCard(c, n, "Find it", "B", CardPicture::Quiz); });
        out.add(prefix + "_c.png", kLevelButton, [n](Canvas& c) {
            drawCard(c, n, caseOf(n).actionLabel, "C", CardPicture::Action);
        });
    }
}

void addHelpPictures(Catalogue& out) {
    // The help pages bring their own file names, so a page added to helpPages gets its picture
    // without a change here; drawHelp tells them apart by kind.
    for (const HelpWords& page : helpPages())
        out.add(page.picture, kScreen, [kind = page.kind](Canvas& c) { drawHelp(c, kind); });
}

}  // namespace assetgen
