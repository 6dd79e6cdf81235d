#include "draw_conversation.h"

#include <algorithm>
#include <map>

#include "palette.h"

namespace assetgen {

using namespace palette;

namespace {

struct Spot {
    double x, footY, height;
};

// The skip button takes the bottom-left corner (0, 550, 150 x 80), and some screens draw the cast
// over it: whoever stands on the left keeps their feet, tail and all, to the right of it.
Spot spotOf(Species who, Stage stage) {
    bool right = who == Species::Hero;
    if (stage == Stage::Big) return {right ? 735.0 : 260.0, 600, 470};
    return {right ? 790.0 : 268.0, 600, 330};
}

std::string displayName(const std::string& speaker) {
    static const std::map<std::string, std::string> names = {
        {"hero", "Murek"}, {"chief", "Chief"},     {"mole", "Mole"},  {"fox", "Fox"},
        {"rat", "Rat"},    {"raccoon", "Raccoon"}, {"duck", "Duck"},  {"pig", "Pig"},
        {"hen", "Hen"},    {"rhino", "Rhino"},     {"rino", "Rhino"}, {"bear", "Bear"}};
    auto it = names.find(speaker);
    return it == names.end() ? speaker : it->second;
}

void bubble(Canvas& c, double x, double y, double w, double h, double tipX, double tipY,
            const Rgba& border) {
    cairo_t* cr = c.cr();
    // the tail leaves the body as near the tip as the rounded corners allow
    double baseX = std::clamp(tipX, x + 70, x + w - 70);
    // tail first, then the body over its root, both inside one outline
    cairo_move_to(cr, baseX - 32, y + h - 12);
    cairo_line_to(cr, tipX, tipY);
    cairo_line_to(cr, baseX + 32, y + h - 12);
    cairo_close_path(cr);
    c.roundedRect(x, y, w, h, 44);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 4, 7);
    cairo_append_path(cr, path);
    c.fillWith(kInk.withAlpha(0.22));
    cairo_restore(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    c.fillPreserve(kWhite);
    c.strokeWith(border, 6);
    // hide the outline where the tail meets the body
    c.roundedRect(x + 3, y + 3, w - 6, h - 6, 41);
    c.fillWith(kWhite);
}

bool overlaps(const Box& a, const Box& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

}  // namespace

void drawCastMember(Canvas& c, Species who, Stage stage, Mood mood) {
    Spot s = spotOf(who, stage);
    drawCharacter(c, who, s.x, s.footY, s.height, who == Species::Hero ? -1 : 1, mood);
}

void drawCastFace(Canvas& c, Species who, Stage stage, Mood mood) {
    Spot s = spotOf(who, stage);
    drawCharacterFace(c, who, s.x, s.footY, s.height, who == Species::Hero ? -1 : 1, mood);
}

void drawSpeech(Canvas& c, const std::string& speaker, const std::string& words, Stage stage,
                const std::optional<Box>& keepClear) {
    TextStyle text;
    text.size = 40;
    text.colour = kInk;
    Species who;
    if (!speciesFromName(speaker, &who)) {  // the narrator's story box
        double x = 170, y = 50, w = 620, h = 190;
        c.roundedRect(x + 4, y + 7, w, h, 24);
        c.fillWith(kInk.withAlpha(0.22));
        c.roundedRect(x, y, w, h, 24);
        c.fillPreserve(kCream);
        c.strokeWith(kPurple, 6);
        c.roundedRect(x + 12, y + 12, w - 24, h - 24, 16);
        c.strokeWith(kPurple.withAlpha(0.5), 2.5);
        c.text(words, x + 40, y + 24, w - 80, h - 48, text);
        return;
    }
    Spot s = spotOf(who, stage);
    bool speakerLeft = s.x < 480;
    // Beside the speaker, towards the middle of the screen; the small stage keeps its bubbles high
    // so the place between the speakers shows.
    double w = stage == Stage::Big ? 500 : 560, h = stage == Stage::Big ? 220 : 184;
    double x = stage == Stage::Big ? (speakerLeft ? 920 - w : 40) : (speakerLeft ? 370 : 630 - w);
    double y = stage == Stage::Big ? 60 : 24;
    // the tail points at the speaker's mouth, just beside the face
    double side = speakerLeft ? 1 : -1;
    double tipX = s.x + side * s.height * 0.24, tipY = s.footY - s.height * 0.62;
    if (keepClear && overlaps({int(x), int(y), int(w), int(h)}, *keepClear)) {
        // what the line is about stands there: the bubble goes over the speaker's head instead
        x = speakerLeft ? 20 : 940 - w;
        tipX = s.x + side * s.height * 0.12;
        tipY = s.footY - s.height * 1.04;
    }
    Rgba border = who == Species::Hero ? kOrange : kTeal;
    bubble(c, x, y, w, h, tipX, tipY, border);
    // name tag on the bubble's top edge
    std::string name = displayName(speaker);
    double tagW = 40 + 22.0 * name.size(), tagX = speakerLeft ? x + 30 : x + w - 30 - tagW;
    c.roundedRect(tagX, y - 22, tagW, 44, 22);
    c.fillPreserve(border);
    c.strokeWith(kInk, 4);
    TextStyle tag;
    tag.size = 28;
    tag.colour = kWhite;
    c.text(name, tagX + 8, y - 20, tagW - 16, 40, tag);
    c.text(words, x + 34, y + 30, w - 68, h - 48, text);
}

}  // namespace assetgen
