// Level B: the shadow-match sets, the option quiz pictures, hearts, marks and the try-again sign.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue.h"
#include "draw_controls.h"
#include "draw_props.h"
#include "draw_scenes.h"
#include "levels/quiz/option_places.h"
#include "palette.h"

namespace assetgen {

using namespace sizes;

namespace {

// A shadow-match set: the thing whose shadow is shown, and the three options offered.
struct ShadowSet {
    Prop shadow;
    Prop options[3];
};

// The right option of each set sits where the quiz expects it (case 1: 2 1 1 3 1; case 4: 2 3 1 2
// 1).
const ShadowSet kToyShopSets[5] = {
    {Prop::Gear, {Prop::Spanner, Prop::Gear, Prop::Bulb}},
    {Prop::Battery, {Prop::Battery, Prop::Magnet, Prop::Gear}},
    {Prop::Bulb, {Prop::Bulb, Prop::Screw, Prop::Battery}},
    {Prop::Spanner, {Prop::Magnet, Prop::Bulb, Prop::Spanner}},
    {Prop::Magnet, {Prop::Magnet, Prop::Spanner, Prop::Battery}},
};
const ShadowSet kRoomSets[5] = {
    {Prop::Teddy, {Prop::Clock, Prop::Teddy, Prop::Lamp}},
    {Prop::Clock, {Prop::Lamp, Prop::Book, Prop::Clock}},
    {Prop::Lamp, {Prop::Lamp, Prop::Teddy, Prop::Vase}},
    {Prop::Vase, {Prop::Book, Prop::Vase, Prop::Clock}},
    {Prop::Book, {Prop::Book, Prop::Lamp, Prop::Teddy}},
};

// The shadow-match screen: the case's place, faded, with a frame for the shadow and a table
// for the three options, so nothing in the room looks like an answer.
void drawQuizTable(Canvas& c, Place place) {
    drawPlace(c, place, {0, 0, c.width(), c.height()});
    cairo_rectangle(c.cr(), 0, 0, c.width(), c.height());
    c.fillWith(palette::kCream.withAlpha(0.7));
    // screen (312, 108) is (270, 66) here; the options stand from y 383, here 341
    c.roundedRect(254, 50, 368, 294, 30);
    c.fillPreserve(palette::kWhite);
    c.strokeWith(palette::kOrange, 6);
    c.roundedRect(150, 326, 576, 150, 24);
    c.fillPreserve(palette::kBrown.mix(palette::kYellow, 0.3));
    c.strokeWith(palette::kInk, 5);
    TextStyle ask;
    ask.size = 72;
    ask.colour = palette::kOrange;
    ask.outline = 8;
    ask.outlineColour = palette::kInk;
    c.text("?", 660, 110, 120, 140, ask);
    c.text("?", 96, 110, 120, 140, ask);
}

void addShadowSets(Catalogue& out, const std::string& prefix, const ShadowSet (&sets)[5]) {
    Box shadowBox{0, 0, kShadow.w, kShadow.h}, optionBox{0, 0, kShadowOption.w, kShadowOption.h};
    for (int s = 1; s <= 5; ++s) {
        const ShadowSet& set = sets[s - 1];
        std::string base = prefix + "set" + std::to_string(s) + "_";
        out.add(base + "sh.png", kShadow, [set, shadowBox](Canvas& c) {
            drawProp(c, set.shadow, shadowBox, PropStyle::Shadow);
        });
        out.add(base + "rgt.png", kShadow, [set, shadowBox](Canvas& c) {
            drawProp(c, set.shadow, shadowBox, PropStyle::Found);
        });
        for (int o = 1; o <= 3; ++o)
            out.add(base + "op" + std::to_string(o) + ".png", kShadowOption,
                    [prop = set.options[o - 1], optionBox](Canvas& c) {
                        drawProp(c, prop, optionBox, PropStyle::Icon);
                    });
    }
}

// The things hidden in each option quiz picture, by the option's file number. Their
// silhouettes differ in outline, since a shadow is all the player sees.
struct OptionQuiz {
    int caseNumber;
    Box picture;
    const std::vector<levels::layout::OptionPlace>* places;
    const OptionArt* art;
    int count;
    Prop props[9];
    int groundY;  // on the screen: a thing whose bottom is above it hangs on a washing line
};

const OptionQuiz kOptionQuizzes[] = {
    {2,
     {42, 42, 876, 484},
     &levels::layout::kOptionsCase2,
     kOptions2,
     5,
     {Prop::Spanner, Prop::FuelCan, Prop::Cone, Prop::Battery, Prop::Key},
     340},
    {3,
     {42, 43, 876, 483},
     &levels::layout::kOptionsCase3,
     kOptions3,
     6,
     {Prop::Basket, Prop::Bucket, Prop::Sunflower, Prop::Umbrella, Prop::WateringCan, Prop::Boot},
     320},
    {5,
     {42, 43, 876, 483},
     &levels::layout::kOptionsCase5,
     kOptions5,
     7,
     {Prop::Bottle, Prop::Fish, Prop::Shell, Prop::Flag, Prop::Anchor, Prop::Starfish,
      Prop::LifeRing},
     300},
    {6,
     {42, 42, 876, 484},
     &levels::layout::kOptionsCase6,
     kOptions6,
     9,
     {Prop::Ticket, Prop::Suitcase, Prop::Lantern, Prop::Key, Prop::Hat, Prop::Flag, Prop::Whistle,
      Prop::Teddy, Prop::Umbrella},
     300},
};

// Where option k's thing is drawn, on the screen.
Box drawnOnScreen(const OptionQuiz& quiz, int k) {
    const levels::layout::OptionPlace& at = (*quiz.places)[k];
    const OptionArt& art = quiz.art[k];
    if (art.file != at.file) throw std::logic_error("option sizes and places disagree");
    return {at.x + art.clearLeft, at.y + art.clearTop, art.size.w - art.clearLeft,
            art.size.h - art.clearTop};
}

// A line across the sky between two posts on the ground, each thing hung from it on a peg.
void washingLine(const Canvas& c, const std::vector<Box>& things, int groundY) {
    if (things.empty()) return;
    int top = things.front().y;
    for (const Box& b : things) top = std::min(top, b.y);
    const double lineY = std::max(12, top - 18);
    cairo_t* cr = c.cr();
    for (double x : {14.0, c.width() - 14.0}) {
        cairo_rectangle(cr, x - 5, lineY - 6, 10, groundY - lineY + 6);
        c.fillPreserve(palette::kBrown);
        c.strokeWith(palette::kInk, 2.5);
    }
    cairo_move_to(cr, 14, lineY);
    cairo_line_to(cr, c.width() - 14, lineY);
    c.strokeWith(palette::kInk.withAlpha(0.7), 3);
    for (const Box& b : things) {
        const double x = b.x + b.w / 2.0;
        cairo_move_to(cr, x, lineY);  // down to the thing's middle, which its shadow covers
        cairo_line_to(cr, x, b.y + b.h / 2.0);
        c.strokeWith(palette::kInk.withAlpha(0.6), 2.5);
        c.roundedRect(x - 4, lineY - 9, 8, 18, 3);
        c.fillPreserve(palette::kOrange);
        c.strokeWith(palette::kInk, 2);
    }
}

void addOptionQuiz(Catalogue& out, const OptionQuiz& quiz) {
    std::string prefix = "game_" + std::to_string(quiz.caseNumber) + "_b_";
    out.add(prefix + "bg.png", {quiz.picture.w, quiz.picture.h}, [quiz](Canvas& c) {
        drawPlace(c, placeOfCase(quiz.caseNumber), {0, 0, quiz.picture.w, quiz.picture.h},
                  View::CornerFree);
        // a soft patch of shade under each hidden thing that stands on the ground, so it stands
        // in the picture; a thing up in the sky hangs from a washing line instead
        std::vector<Box> hanging;
        for (int k = 0; k < quiz.count; ++k) {
            Box b = drawnOnScreen(quiz, k);
            b.x -= quiz.picture.x;
            b.y -= quiz.picture.y;
            if (b.bottom() + quiz.picture.y < quiz.groundY) {
                hanging.push_back(b);
                continue;
            }
            c.ellipse(b.x + b.w / 2.0, b.bottom() - 6, b.w * 0.42, std::max(6.0, b.h * 0.07));
            c.fillWith(palette::kInk.withAlpha(0.16));
        }
        washingLine(c, hanging, quiz.groundY - quiz.picture.y);
    });
    for (int k = 0; k < quiz.count; ++k) {
        const OptionArt& art = quiz.art[k];
        Prop prop = quiz.props[k];
        std::string base = prefix + "opt" + std::to_string(art.file) + "_";
        Box drawn{art.clearLeft, art.clearTop, art.size.w - art.clearLeft,
                  art.size.h - art.clearTop};
        out.add(base + "bk.png", art.size,
                [prop, drawn](Canvas& c) { drawProp(c, prop, drawn, PropStyle::Shadow); });
        out.add(base + "rt.png", art.size,
                [prop, drawn](Canvas& c) { drawProp(c, prop, drawn, PropStyle::Found); });
        out.add(base + "wr.png", art.size,
                [prop, drawn](Canvas& c) { drawProp(c, prop, drawn, PropStyle::Wrong); });
        out.add(base + "icon.png", kPromptIcon, [prop](Canvas& c) {
            drawProp(c, prop, {0, 0, kPromptIcon.w, kPromptIcon.h}, PropStyle::Icon);
        });
    }
}

}  // namespace

void addQuizPictures(Catalogue& out) {
    out.add("game_1_b_screen.png", kBoard, [](Canvas& c) { drawQuizTable(c, Place::ToyShop); });
    out.add("game_4_b_screen.png", {kBoard.w, 481},
            [](Canvas& c) { drawQuizTable(c, Place::Room); });
    addShadowSets(out, "", kToyShopSets);
    addShadowSets(out, "game_4_", kRoomSets);
    out.add("right.png", kShadowOption, [](Canvas& c) { drawMark(c, true); });
    out.add("wrong.png", kShadowOption, [](Canvas& c) { drawMark(c, false); });
    out.add("life_yes.png", kHeart, [](Canvas& c) { drawHeart(c, true); });
    out.add("life_no.png", kHeart, [](Canvas& c) { drawHeart(c, false); });
    out.add("try_again.png", kScreen, drawTryAgain);
    for (const OptionQuiz& quiz : kOptionQuizzes) addOptionQuiz(out, quiz);
}

}  // namespace assetgen
