// Conversation screens: line pictures, the cast, and the backgrounds they are told on.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "case/conversation.h"
#include "case/line_looks.h"
#include "catalogue.h"
#include "draw_conversation.h"
#include "draw_props.h"
#include "draw_scenes.h"
#include "draw_vehicles.h"
#include "game/case_table.h"
#include "line_things.h"
#include "palette.h"

namespace assetgen {

using namespace sizes;

namespace {

// How many line pictures each conversation has, case 1 to 6, and on which stage it is told.
struct ConversationFamily {
    const char* infix;  // between "game_N_" and the line number
    // Indexed by case number minus one. A count is also the number of the last line, because the
    // numbers run from 1 without gaps; raising one calls for the matching words in the story, or
    // addConversationPictures stops with an error.
    int lines[6];
    Stage stage;
};

// A row and a case number spell the file names: "intro_d" holds 6 for case 4, which gives
// game_4_intro_d1.png to game_4_intro_d6.png. The names in thoughtOf and lineArt have to match
// what this table spells, or their drawings are never picked up.
const ConversationFamily kFamilies[] = {
    {"intro_d", {5, 4, 4, 6, 3, 3}, Stage::Big},
    {"c_intro_d", {7, 4, 4, 3, 3, 3}, Stage::Small},
    {"b_d", {3, 6, 3, 7, 2, 1}, Stage::Small},
    {"c_end_d", {4, 4, 3, 4, 3, 3}, Stage::Small},
};

// The game's characters and looks, as the generator draws them.
Species speciesOf(cases::Who who) {
    // The result of the lookup below is not looked at, so the species starts with a value that can
    // be drawn even if the lookup writes nothing.
    Species species = Species::Hero;
    speciesFromName(cases::nameOf(who), &species);
    return species;
}

// The two enums differ in one name, Glad against Happy. There is no default branch, so a compiler
// that checks switches can point here when a look is added.
Mood moodOf(cases::Look look) {
    switch (look) {
        case cases::Look::Glad:
            return Mood::Happy;
        case cases::Look::Worried:
            return Mood::Worried;
        case cases::Look::Sad:
            return Mood::Sad;
        case cases::Look::Surprised:
            return Mood::Surprised;
        case cases::Look::Cheeky:
            return Mood::Cheeky;
    }
    // Reached just for a value outside the five looks above; the function still has to return a
    // mood.
    return Mood::Happy;
}

// Whatever is not Big counts as Small, so a third cast size would be drawn on the small stage
// until it gets a branch here.
Stage stageOf(cases::CastSize size) {
    return size == cases::CastSize::Big ? Stage::Big : Stage::Small;
}

// Each character's picture of each size, in the look the game says it wears.
struct CastRow {
    cases::Who who;
    cases::CastSize size;
};

// Rat and Raccoon have a small picture and no big one. The look is left out of the rows on purpose
// of having one source: addConversationPictures asks cases::pictureLook for it.
const CastRow kCast[] = {
    {cases::Who::Hero, cases::CastSize::Big},   {cases::Who::Chief, cases::CastSize::Big},
    {cases::Who::Mole, cases::CastSize::Big},   {cases::Who::Fox, cases::CastSize::Big},
    {cases::Who::Hero, cases::CastSize::Small}, {cases::Who::Chief, cases::CastSize::Small},
    {cases::Who::Mole, cases::CastSize::Small}, {cases::Who::Fox, cases::CastSize::Small},
    {cases::Who::Rat, cases::CastSize::Small},  {cases::Who::Raccoon, cases::CastSize::Small},
};

// Every face any conversation lays over a character, once each.
void addFacePictures(Catalogue& out) {
    // The set is shared by all the scripts, because two conversations may name the same face file.
    // The first one met decides the stage and the mood it is drawn with.
    std::set<std::string> done;
    for (const cases::ConversationScript& script : cases::allConversations())
        for (const cases::ConversationPicture& p : cases::picturesOf(script)) {
            // The order of the two tests matters: a picture without a face must not put its file
            // name into the set. insert() reports false in second when the name was there already,
            // and such a picture is skipped.
            if (!p.face || !done.insert(p.file).second) continue;
            // Species, stage and mood are worked out here and kept in the lambda by value, so it
            // holds no reference to the loop variables. The face is known to be present after the
            // test above.
            out.add(p.file, kScreen,
                    [who = speciesOf(p.who), stage = stageOf(script.castSize),
                     mood = moodOf(*p.face)](Canvas& c) { drawCastFace(c, who, stage, mood); });
        }
}

// The one a line is said to, standing at its own place across from the speaker.
void drawListener(Canvas& c, const std::string& linePicture, Stage stage) {
    // The look is found by the picture's file name, so the name passed in has to be the full one,
    // with its ending.
    const std::optional<cases::LineLook> look = cases::lookOfLine(linePicture);
    // Two ways to have no listener: the line has no look at all, or its look names Nobody. The
    // optional is tested first because the second test reads it.
    if (!look || look->listener == cases::Who::Nobody) return;
    drawCastMember(c, speciesOf(look->listener), stage, moodOf(look->listenerLook));
}

// Copies the words out of the story, so the caller's Line does not depend on it afterwards. On
// failure line stays as it was and error gets the message; error is written without a null check,
// so a real string must be passed.
bool lineOf(const Story& story, const std::string& name, Line* line, std::string* error) {
    const Line* found = story.find(name);
    if (!found) {
        *error = "story.txt has no words for " + name;
        return false;
    }
    *line = *found;
    return true;
}

// Level C conversations happen where the action is. Case 1's robot is no part of the toy shop's
// background: its lines draw it broken or mended, as they tell it.
void drawActionConversationBackground(Canvas& c, int caseNumber) {
    // Case 1 skips drawConversationPlace and draws the plain shop. The true in the other branch
    // asks for the action version of the place; the backgrounds of levels A and B pass false.
    if (caseNumber == 1)
        drawPlace(c, Place::ToyShop, {0, 0, 960, 640});
    else
        drawConversationPlace(c, caseNumber, true, {0, 0, 960, 640});
}

// The big robot stands between the speakers, taller than they are.
constexpr Box kBigRobot{345, 236, 290, 364};

// Broken and mended share one box, so the robot does not shift between the conversations before
// and after the action. The box spans x 345 to 635 and ends at y 600.
void brokenRobot(const Canvas& c) { drawRobot(c, kBigRobot, RobotState::Broken); }
void mendedRobot(const Canvas& c) { drawRobot(c, kBigRobot, RobotState::Happy); }
// The big robot is drawn first and the little ones over it, so they seem to step out in front. The
// middle one comes last and ends lowest, at y 606 against 598 for the other two, which makes it
// the nearest.
void littleRobotsComingOut(const Canvas& c) {
    brokenRobot(c);
    for (Box b : {Box{352, 470, 104, 128}, Box{556, 478, 96, 120}, Box{456, 500, 86, 106}})
        drawRobot(c, b, RobotState::Happy);
}

// The hen yard's tree stands at the right, its crown from y 60 to 300.
constexpr Box kTreeCrown{692, 50, 268, 260};

// x and y are the middle of the egg, tilt is in radians, and the height is 1.3 times the width
// given as size.
void egg(const Canvas& c, double x, double y, double size, double tilt = 0) {
    // The move and the turn below must end with this call, since callers draw several eggs in a
    // row and give each place in screen coordinates.
    Saved saved(c);
    cairo_translate(c.cr(), x, y);
    cairo_rotate(c.cr(), tilt);
    // The box lies around the new origin, so the turn is about the egg's middle. Size 66 gives the
    // box -33, -42, 66, 85 after the cut to whole pixels.
    drawProp(c, Prop::Egg, {int(-size / 2), int(-size * 0.65), int(size), int(size * 1.3)},
             PropStyle::Colour);
}

void nestWithEggs(const Canvas& c) {
    // Eggs stand at x 776, 816 and 856, the middle one 10 higher. They come before the nest, whose
    // ellipse starts at y 146 and so hides their lower parts.
    for (int i = 0; i < 3; ++i) egg(c, 776 + i * 40, 146 - (i % 2) * 10, 66);
    c.ellipse(816, 172, 84, 26);
    c.fillPreserve(palette::kBrown);
    c.strokeWith(palette::kInk, 4);
}

void tailInTheTree(const Canvas& c) {
    // The same curve is stroked twice: ink at width 32, then orange at width 24 on top, which
    // leaves an outline of 4 on both sides. It is laid anew in each pass because a stroke uses up
    // the path.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(c.cr(), 724, 270);
        cairo_curve_to(c.cr(), 740, 320, 700, 350, 728, 412);
        c.strokeWith(pass ? palette::kOrange : palette::kInk, pass ? 24 : 32);
    }
    // The white tip covers the open lower end of the curve, which stops at 728, 412.
    c.ellipse(728, 414, 14, 14);
    c.fillPreserve(palette::kWhite);
    c.strokeWith(palette::kInk, 4);
}

void eggsFalling(const Canvas& c) {
    nestWithEggs(c);
    // Columns are x, y and tilt in radians; the different tilts make the eggs tumble.
    const double eggs[3][3] = {{700, 300, -0.4}, {640, 400, 0.3}, {730, 470, 0.6}};
    for (auto& e : eggs) {
        for (int k = 1; k <= 2; ++k) {  // lines above each egg say it falls
            // The two lines stand 6 to the left and 6 to the right of the egg's middle. For the
            // egg at 700, 300 they are at x 694 and 706 and run from y 260 up to 226.
            cairo_move_to(c.cr(), e[0] - 18 + k * 12, e[1] - 40);
            cairo_line_to(c.cr(), e[0] - 18 + k * 12, e[1] - 74);
        }
        c.strokeWith(palette::kInk.withAlpha(0.5), 4);
        egg(c, e[0], e[1], 66, e[2]);
    }
}

void basketOfEggs(const Canvas& c) {
    // The eggs are 38 apart but 62 wide, so they overlap into a heap. The basket has to follow
    // them, or they would lie on its front instead of inside it.
    for (int i = 0; i < 5; ++i) egg(c, 404 + i * 38, 470 - (i % 2) * 14, 62);
    drawProp(c, Prop::Basket, {350, 420, 260, 190}, PropStyle::Colour);
}

void flowersForHen(const Canvas& c) {
    // Builds on the picture of the line before, so the basket keeps its place while the sunflowers
    // join it. henIsHappy does the same with the hen.
    basketOfEggs(c);
    drawProp(c, Prop::Sunflower, {560, 360, 130, 250}, PropStyle::Colour);
    drawProp(c, Prop::Sunflower, {660, 390, 110, 220}, PropStyle::Colour);
}

void henIsHappy(const Canvas& c) {
    basketOfEggs(c);
    drawCharacter(c, Species::Hen, 630, 600, 230, -1);
}

// Rhino's clock on a little table, with the paw print the mole points at.
void pawPrintOnTheClock(const Canvas& c) {
    // The table top fills y 430 to 454. The legs start at 454 and the clock's box ends at 430, so
    // moving the top means moving all three.
    c.roundedRect(400, 430, 200, 24, 6);
    c.fillPreserve(palette::kBrown);
    c.strokeWith(palette::kInk, 4);
    // Legs 12 wide, placed 20 in from both ends of the top, which runs from x 400 to 600.
    for (double x : {420.0, 568.0}) {
        cairo_rectangle(c.cr(), x, 454, 12, 146);
        c.fillPreserve(palette::kBrown);
        c.strokeWith(palette::kInk, 3);
    }
    drawProp(c, Prop::Clock, {430, 290, 140, 140}, PropStyle::Colour);
    // The pad of the paw first, then four toes above it.
    c.ellipse(512, 372, 11, 9);
    c.fillWith(palette::kInk.withAlpha(0.75));
    for (int i = 0; i < 4; ++i) {
        // The remainder by 3 is zero for the first and last toe, so those sit at y 356 and the two
        // middle ones at 352, which bends the row into an arc.
        c.ellipse(496 + i * 10.5, 356 - (i % 3 ? 4 : 0), 4, 4.5);
        c.fillWith(palette::kInk.withAlpha(0.75));
    }
}

void tailMarkOnTheFloor(const Canvas& c) {
    cairo_move_to(c.cr(), 380, 560);
    cairo_curve_to(c.cr(), 450, 520, 520, 600, 640, 530);
    c.strokeWith(palette::kGrey.mix(palette::kInk, 0.4), 6);
}

void toolsOnTheRoad(const Canvas& c, bool withFur) {
    drawProp(c, Prop::Spanner, {390, 470, 120, 120}, PropStyle::Colour);
    drawProp(c, Prop::FuelCan, {500, 480, 110, 120}, PropStyle::Colour);
    if (!withFur) return;
    for (int i = 0; i < 5; ++i) {  // grey tufts of stripy fur on the tools
        // Tufts start at x 420, 454, 488, 522 and 556, at y 520 and 550 by turns. Grey and ink
        // take turns too, which gives the stripes.
        double x = 420 + i * 34, y = 520 + (i % 2) * 30;
        cairo_move_to(c.cr(), x, y);
        cairo_curve_to(c.cr(), x + 8, y - 12, x + 16, y - 4, x + 22, y - 16);
        c.strokeWith(i % 2 ? palette::kInk : palette::kGrey, 6);
    }
}

void boatHome(const Canvas& c) { drawBoat(c, {400, 300, 210, 136}); }

void bombsInTheSea(const Canvas& c) {
    for (Box b : {Box{400, 330, 70, 70}, Box{800, 350, 64, 64}})
        drawProp(c, Prop::PaintBomb, b, PropStyle::Colour);
}

// The boat covers x 560 to 740, between the bombs at 400 to 470 and 800 to 864, so nothing
// overlaps.
void boatAmongTheBombs(const Canvas& c) {
    drawBoat(c, {560, 290, 180, 116});
    bombsInTheSea(c);
}

void rocketsComingIn(const Canvas& c) {
    drawRocket(c, {700, 236, 150, 70});
    drawRocket(c, {790, 330, 130, 60});
}

// The story intros are told in the office, far from what they are about: there a line shows
// it as a framed picture below its bubble, like a thought, away from the skip button.
using Scene = std::function<void(const Canvas&, Box)>;

// Draws frame, dots and scene in that order. The scene gets the box in screen coordinates and must
// place its parts from it, because the box changes sides with the speaker.
void thought(const Canvas& c, bool speakerLeft, const Scene& scene) {
    // The thought goes to the side away from the speaker: x 480 to 900 when the speaker is on the
    // left, otherwise 60 to 480.
    const Box b = speakerLeft ? Box{480, 296, 420, 236} : Box{60, 296, 420, 236};
    // The frame is 8 wider than the picture all round, and its corner radius of 26 is the
    // picture's 18 plus those 8, so the two curves run parallel.
    c.roundedRect(b.x - 8, b.y - 8, b.w + 16, b.h + 16, 26);
    c.fillPreserve(palette::kWhite);
    c.strokeWith(palette::kInk, 4);
    for (int i = 0; i < 2; ++i) {  // dots lead from the speaker's head to the thought
        // Dots shrink and climb towards the speaker. With the speaker on the left they are at x
        // 450 and 424, y 292 and 272, with radii 10 and 7.
        double x = speakerLeft ? b.x - 30 - i * 26 : b.right() + 30 + i * 26;
        c.ellipse(x, b.y - 4 - i * 20, 10 - i * 3, 10 - i * 3);
        c.fillPreserve(palette::kWhite);
        c.strokeWith(palette::kInk, 3);
    }
    // Frame and dots must be finished before this point, since the clip would cut them off. It has
    // to be lifted again at the end, because the speech bubble is drawn on the same canvas next.
    Saved saved(c);
    c.roundedRect(b.x, b.y, b.w, b.h, 18);
    cairo_clip(c.cr());
    scene(c, b);
}

// Gives a part of b by fractions, cut to whole pixels. For b at 480, 296, sized 420 by 236, the
// fractions 0.3, 0.06, 0.4, 0.9 give 606, 310, 168, 212.
Box within(Box b, double fx, double fy, double fw, double fh) {
    return {int(b.x + b.w * fx), int(b.y + b.h * fy), int(b.w * fw), int(b.h * fh)};
}

// Paints the whole box, so a scene that adds crumbs, tools or small robots has to call this first.
void robotInTheShop(const Canvas& c, Box b, RobotState state) {
    drawPlace(c, Place::ToyShop, b, View::Backdrop);
    drawRobot(c, within(b, 0.3, 0.06, 0.4, 0.9), state);
}

void bigQuestionMark(const Canvas& c, Box b) {
    TextStyle q;
    q.size = b.h * 0.8;
    q.colour = palette::kRed;
    q.outline = 6;
    q.outlineColour = palette::kWhite;
    c.text("?", b.x, b.y, b.w, b.h, q);
}

void paintSplashes(const Canvas& c, Box b) {
    const Rgba colours[] = {palette::kPink, palette::kTeal, palette::kYellow, palette::kPurple};
    for (int i = 0; i < 7; ++i) {
        // Heights go round in threes, at 0.25, 0.45 and 0.65 of the box, and colours in fours. The
        // two cycles do not line up within seven splashes, so the pattern looks random though it
        // is the same on each run.
        c.ellipse(b.x + b.w * (0.12 + 0.13 * i), b.y + b.h * (0.25 + 0.2 * (i % 3)), b.w * 0.06,
                  b.h * 0.08);
        c.fillWith(colours[i % 4]);
    }
}

// Looks a line picture up by its full file name. Some intro lines have no entry, for example
// game_2_intro_d3.png, and these get an empty Scene, which the caller tests before it draws a
// frame. The map is built on the first call and kept.
Scene thoughtOf(const std::string& picture) {
    using S = Species;
    static const std::map<std::string, Scene> scenes = {
        {"game_1_intro_d1.png",
         [](const Canvas& c, Box b) { robotInTheShop(c, b, RobotState::Broken); }},
        {"game_1_intro_d2.png",
         [](const Canvas& c, Box b) {
             robotInTheShop(c, b, RobotState::Broken);
             for (int i = 0; i < 4; ++i) {  // little footprints leading away, and the cheese
                 c.ellipse(b.x + b.w * (0.12 + i * 0.06), b.y + b.h * (0.9 - (i % 2) * 0.05), 7, 5);
                 c.fillWith(palette::kInk.withAlpha(0.6));
             }
             drawProp(c, Prop::Cheese, within(b, 0.7, 0.66, 0.2, 0.3), PropStyle::Colour);
         }},
        {"game_1_intro_d3.png",
         [](const Canvas& c, Box b) {
             robotInTheShop(c, b, RobotState::Broken);
             // One small robot stands left of the big one, which spans 0.3 to 0.7 of the width,
             // and two stand to its right.
             for (double fx : {0.1, 0.7, 0.82})
                 drawRobot(c, within(b, fx, 0.6, 0.14, 0.36), RobotState::Happy);
         }},
        {"game_1_intro_d4.png",
         [](const Canvas& c, Box b) {
             robotInTheShop(c, b, RobotState::Broken);
             drawProp(c, Prop::Spanner, within(b, 0.7, 0.55, 0.22, 0.4), PropStyle::Colour);
             bigQuestionMark(c, within(b, 0.04, 0.1, 0.3, 0.6));
         }},
        {"game_2_intro_d1.png",
         [](const Canvas& c, Box b) {
             drawPlace(c, Place::Farm, b);
             bigQuestionMark(c, within(b, 0.35, 0.45, 0.3, 0.5));
         }},
        {"game_2_intro_d2.png",
         [](const Canvas& c, Box b) {
             drawPlace(c, Place::Farm, b, View::Backdrop);
             drawCharacter(c, S::Pig, b.x + b.w * 0.35, b.y + b.h * 0.95, b.h * 0.8, 1, Mood::Sad);
             drawProp(c, Prop::Basket, within(b, 0.58, 0.55, 0.3, 0.4), PropStyle::Colour);
         }},
        {"game_2_intro_d4.png", [](const Canvas& c, Box b) { drawCaseStory(c, 2, b); }},
        {"game_3_intro_d1.png",
         [](const Canvas& c, Box b) {
             drawPlace(c, Place::HenYard, b, View::Backdrop);
             drawCharacter(c, S::Hen, b.x + b.w * 0.35, b.y + b.h * 0.95, b.h * 0.8, 1, Mood::Sad);
             drawProp(c, Prop::Basket, within(b, 0.58, 0.55, 0.3, 0.4), PropStyle::Colour);
         }},
        {"game_3_intro_d2.png",
         [](const Canvas& c, Box b) {
             drawPlace(c, Place::HenYard, b, View::Backdrop);
             for (int i = 0; i < 9; ++i)  // a nest full of eggs
                 egg(c, b.x + b.w * (0.22 + i * 0.07), b.y + b.h * (0.6 - (i % 2) * 0.08), 62);
             // The nest follows the eggs and hides their lower halves, as in nestWithEggs.
             c.ellipse(b.x + b.w * 0.5, b.y + b.h * 0.72, b.w * 0.34, b.h * 0.12);
             c.fillPreserve(palette::kBrown);
             c.strokeWith(palette::kInk, 4);
         }},
        {"game_3_intro_d3.png",
         [](const Canvas& c, Box b) {
             drawPlace(c, Place::HenYard, b);
             for (int i = 0; i < 4; ++i) {  // orange tufts of fur on the grass
                 double x = b.x + b.w * (0.3 + i * 0.12), y = b.y + b.h * (0.86 - (i % 2) * 0.05);
                 cairo_move_to(c.cr(), x, y);
                 cairo_curve_to(c.cr(), x + 6, y - 12, x + 14, y - 4, x + 20, y - 14);
                 c.strokeWith(palette::kOrange, 7);
             }
         }},
        {"game_4_intro_d1.png",
         [](const Canvas& c, Box b) {
             drawPlace(c, Place::Room, b);
             drawCharacter(c, S::Rhino, b.x + b.w * 0.6, b.y + b.h * 0.97, b.h * 0.85, -1,
                           Mood::Worried);
         }},
        {"game_4_intro_d2.png",
         [](const Canvas& c, Box b) {
             drawPlace(c, Place::Room, b);
             // Bombs are 0.16 of the width wide and start at least 0.17 apart, so they stay clear
             // of each other.
             for (double fx : {0.45, 0.62, 0.8})
                 drawProp(c, Prop::PaintBomb, within(b, fx, 0.68, 0.16, 0.28), PropStyle::Colour);
         }},
        {"game_4_intro_d3.png",
         [](const Canvas& c, Box b) {
             drawPlace(c, Place::Room, b);
             paintSplashes(c, b);
         }},
        {"game_4_intro_d4.png",
         [](const Canvas& c, Box b) {
             drawPlace(c, Place::Room, b, View::Action);
             drawCharacter(c, S::Rhino, b.x + b.w * 0.8, b.y + b.h * 0.97, b.h * 0.85, -1);
         }},
        {"game_4_intro_d6.png", [](const Canvas& c, Box b) { drawCaseStory(c, 4, b); }},
        {"game_5_intro_d2.png",
         [](const Canvas& c, Box b) {
             drawPlace(c, Place::Harbour, b);
             drawBoat(c, within(b, 0.08, 0.35, 0.34, 0.36));
             for (double fx : {0.5, 0.72})
                 drawProp(c, Prop::PaintBomb, within(b, fx, 0.5, 0.18, 0.3), PropStyle::Colour);
         }},
        {"game_6_intro_d1.png",
         [](const Canvas& c, Box b) {
             drawPlace(c, Place::Station, b, View::Backdrop);
             drawTrain(c, within(b, 0.04, 0.36, 0.5, 0.6));
             drawRocket(c, within(b, 0.62, 0.2, 0.34, 0.18));
         }},
        {"game_6_intro_d2.png",
         [](const Canvas& c, Box b) {
             drawPlace(c, Place::Station, b, View::Backdrop);
             drawTrain(c, within(b, 0.04, 0.36, 0.5, 0.6));
             drawCharacter(c, S::Bear, b.x + b.w * 0.76, b.y + b.h * 0.97, b.h * 0.8, -1);
         }},
    };
    auto it = scenes.find(picture);
    return it == scenes.end() ? Scene{} : it->second;
}

// The picture the player has just put together, held up by the one who thanks for it: the photo,
// the map, the room or the train their words name.
void puzzlePictureHeldUp(const Canvas& c, int caseNumber) {
    const Box b{500, 304, 392, 228};
    Saved saved(c);
    // Moves the origin to the middle of the picture, at 696, 418, turns, and moves back. Without
    // the two moves the turn would be about the screen's corner and would shift the picture as
    // well as tilt it.
    cairo_translate(c.cr(), b.x + b.w / 2.0, b.y + b.h / 2.0);
    cairo_rotate(c.cr(), 0.04);
    cairo_translate(c.cr(), -b.x - b.w / 2.0, -b.y - b.h / 2.0);
    c.roundedRect(b.x - 14, b.y - 14, b.w + 28, b.h + 28, 10);
    c.fillPreserve(palette::kWhite);
    c.strokeWith(palette::kInk, 4);
    // The clip is set while the canvas is turned, so the story picture is cut along the tilted
    // frame. The white border is 14 wide and drawn before it, or it would be cut away. Tilt and
    // clip both end with this function, so the speech stays upright.
    cairo_rectangle(c.cr(), b.x, b.y, b.w, b.h);
    cairo_clip(c.cr());
    drawCaseStory(c, caseNumber, b);
}

// What some lines are about, drawn into their line pictures (these screens lay lines under the
// cast) and kept clear of their bubbles.
struct LineArt {
    const char* picture;
    // May be empty: game_3_b_d1.png has nothing to draw and is listed just to keep the tree crown
    // free. Callers test it before the call.
    std::function<void(const Canvas&)> draw;
    // Handed to drawSpeech as the area the bubble should leave free; rows without it set no such
    // area.
    std::optional<Box> keepClear = std::nullopt;
};

// The table is built once and not changed afterwards. That matters because the lambdas in
// addConversationPictures keep pointers to its rows, and a vector that grew could move them.
const std::vector<LineArt>& lineArt() {
    static const std::vector<LineArt> rows = {
        {"game_1_c_intro_d1.png", brokenRobot},
        {"game_1_b_d2.png", [](const Canvas& c) { cheeseCrumbs(c, 480, 590); }},
        {"game_1_c_intro_d2.png",
         [](const Canvas& c) {
             // The robot goes first, so that the crumbs lie in front of it.
             brokenRobot(c);
             cheeseCrumbs(c, 490, 612);
         }},
        {"game_1_c_intro_d3.png",
         [](const Canvas& c) {
             brokenRobot(c);
             redScrewInPaw(c, false);
         }},
        {"game_1_c_intro_d4.png",
         [](const Canvas& c) {
             brokenRobot(c);
             robotsGrowing(c);
         }},
        {"game_1_c_intro_d5.png", littleRobotsComingOut},
        {"game_1_c_intro_d6.png", littleRobotsComingOut},
        // the little robots are still there when Rat gives the screw back
        {"game_1_c_intro_d7.png",
         [](const Canvas& c) {
             littleRobotsComingOut(c);
             redScrewInPaw(c, true);
         }},
        {"game_1_c_end_d1.png", mendedRobot},
        {"game_1_c_end_d2.png", mendedRobot},
        {"game_1_c_end_d3.png", mendedRobot},
        {"game_1_c_end_d4.png", mendedRobot},
        {"game_2_b_d1.png", [](const Canvas& c) { toolsOnTheRoad(c, false); }},
        {"game_2_b_d2.png", [](const Canvas& c) { toolsOnTheRoad(c, true); }},
        {"game_2_b_d5.png", carDrivingAway},
        {"game_2_b_d6.png", detectivesCar},
        {"game_2_c_intro_d2.png", carRacingOff},
        {"game_2_c_intro_d3.png", boxesOnTheRoad},
        {"game_2_c_intro_d4.png", detectivesCar},
        {"game_3_b_d1.png", nullptr, kTreeCrown},
        {"game_3_b_d2.png", tailInTheTree, kTreeCrown},
        {"game_3_b_d3.png", nullptr, kTreeCrown},
        {"game_3_c_intro_d1.png", nestWithEggs, kTreeCrown},
        {"game_3_c_intro_d2.png", eggsFalling, Box{600, 40, 360, 460}},
        {"game_3_c_intro_d3.png", eggsFalling, Box{600, 40, 360, 460}},
        {"game_3_c_intro_d4.png", eggsFalling},
        {"game_3_c_end_d1.png", basketOfEggs},
        {"game_3_c_end_d2.png", flowersForHen},
        {"game_3_c_end_d3.png", henIsHappy},
        {"game_4_b_d2.png", pawPrintOnTheClock},
        {"game_4_b_d3.png", tailMarkOnTheFloor},
        {"game_4_c_end_d1.png", tenBombsPiled},
        {"game_5_b_d2.png", boatAmongTheBombs},
        {"game_5_c_intro_d2.png", bombsInTheSea},
        {"game_5_c_intro_d3.png", sailingHome},
        {"game_5_c_end_d1.png", boatHome},
        {"game_6_c_intro_d2.png", rocketsComingIn},
        {"game_6_c_intro_d3.png", rocketsComingIn},
    };
    return rows;
}

const LineArt* lineArtOf(const std::string& picture) {
    // Compares the text of the names, not the pointers, because the left side is a std::string.
    // The first match wins, so a second row for the same picture would have no effect.
    for (const LineArt& row : lineArt())
        if (picture == row.picture) return &row;
    return nullptr;
}

}  // namespace

// The name serves twice: as the file to write and as the key under which the story holds the
// thanks.
std::string thanksPicture(int caseNumber) { return game::playedCases().at(caseNumber).thanks; }

std::string caseConversationBackground(int caseNumber) {
    return game::playedCases().at(caseNumber).conversation;
}

// Stops at the first picture without words, or at a thanks whose speaker is no animal. Pictures
// added up to then stay in the catalogue, so after false it is incomplete. The error string must
// not be null.
bool addConversationPictures(Catalogue& out, const Story& story, std::string* error) {
    for (const ConversationFamily& family : kFamilies)
        for (int n = 1; n <= 6; ++n)
            for (int k = 1; k <= family.lines[n - 1]; ++k) {
                std::string name =
                    "game_" + std::to_string(n) + "_" + family.infix + std::to_string(k) + ".png";
                Line line;
                if (!lineOf(story, name, &line, error)) return false;
                // Null for a line with no art. The pointer may be kept, since the rows live in a
                // static table.
                const LineArt* art = lineArtOf(name);
                Scene scene = thoughtOf(name);
                // Name, words and scene are captured by value because they are locals of this loop
                // round. What is drawn first lies lowest: listener, art, thought, and the speech
                // on top.
                out.add(name, kScreen, [name, line, art, scene, stage = family.stage](Canvas& c) {
                    // the one spoken to stands behind what the line is about
                    drawListener(c, name, stage);
                    if (art && art->draw) art->draw(c);
                    Species who;
                    // who is set by the lookup, so it is read just after a success. A speaker who
                    // is no animal gets the speech but no thought.
                    if (scene && speciesFromName(line.speaker, &who))
                        thought(c, who != Species::Hero, scene);
                    drawSpeech(c, line.speaker, line.words, stage,
                               art ? art->keepClear : std::nullopt);
                });
            }
    for (const CastRow& row : kCast)
        out.add(cases::castPicture(row.who, row.size), kScreen, [row](Canvas& c) {
            drawCastMember(c, speciesOf(row.who), stageOf(row.size),
                           moodOf(cases::pictureLook(row.who, row.size)));
        });
    addFacePictures(out);
    for (const game::CaseDefinition& c : game::playedCases().cases()) {
        const int n = c.number;
        Line line;
        const std::string thanks = thanksPicture(n);
        if (!lineOf(story, thanks, &line, error)) return false;
        Species who;
        // A line picture can do without an animal, but here the speaker is drawn in full as the
        // one who gives thanks, so a name without a species is an error.
        if (!speciesFromName(line.speaker, &who)) {
            *error = "story.txt: " + thanks + " needs an animal speaker";
            return false;
        }
        out.add(thanks, kScreen, [line, who, n](Canvas& c) {
            // The picture is laid over the speaker, so it looks held up, and the bubble comes
            // last.
            drawCastMember(c, who, Stage::Big);
            puzzlePictureHeldUp(c, n);
            drawSpeech(c, line.speaker, line.words, Stage::Big);
        });
    }
    // Backgrounds: the level A and B conversations happen at the case's place, level C's at the
    // place of the action.
    for (const game::CaseDefinition& c : game::playedCases().cases()) {
        // Inside the lambdas below c is the canvas and hides the case, so the number is taken out
        // first.
        const int n = c.number;
        const std::string first = c.conversation;
        const std::string second = c.actionConversation;
        out.add(first, kScreen, [n](Canvas& c) {
            drawConversationPlace(c, n, false, {0, 0, 960, 640});
        });
        out.add(second, kScreen, [n](Canvas& c) { drawActionConversationBackground(c, n); });
    }
    return true;
}

}  // namespace assetgen
