/*
 * Composes one large PNG with a captioned panel for each step of the conversations.
 * `panelsInPlayOrder` first turns the scripts into a flat list of panels, each naming its pictures
 * from bottom to top. `writeStoryboard` then lays the list out in a grid, gets each picture from
 * the `Pictures` cache, scales it down to the panel and takes the words from the story. A picture
 * the catalogue lacks ends the work before the sheet is written.
 */
#include "storyboard.h"

#include <map>
#include <memory>
#include <vector>

#include "case/conversation.h"
#include "case/line_looks.h"
#include "game/case_table.h"
#include "palette.h"

namespace assetgen {

namespace {

constexpr int kColumns = 3, kPanelW = 480, kPanelH = 320, kCaptionH = 86, kGap = 16;

// A picture file and its offset in the screen's own units; the scaling to panel size comes only
// when it is painted. Left out, the offset is the top left corner.
struct Placed {
    std::string file;
    double x = 0, y = 0;
};

struct Panel {
    std::string scene, step, line;  // line: the line picture whose words the caption gives
    std::vector<Placed> pictures;   // bottom to top
};

// Draws each catalogue picture once, on first use.
class Pictures {
  public:
    explicit Pictures(const Catalogue& catalogue) {
        // Only addresses are kept here, so the catalogue's pictures must stay alive and in place
        // as long as this object.
        for (const Picture& p : catalogue.pictures()) byName_[p.name] = &p;
    }
    // The canvas returned stays owned by the cache and is valid while the `Pictures` object lives.
    // Null means the catalogue has no such name, with the message in `error`.
    const Canvas* get(const std::string& name, std::string* error) {
        auto done = drawn_.find(name);
        if (done != drawn_.end()) return done->second.get();
        auto it = byName_.find(name);
        if (it == byName_.end()) {
            *error = "the storyboard needs " + name + ", which the generator does not draw";
            return nullptr;
        }
        auto canvas = std::make_unique<Canvas>(it->second->size.w, it->second->size.h);
        it->second->draw(*canvas);
        return (drawn_[name] = std::move(canvas)).get();
    }

  private:
    std::map<std::string, const Picture*> byName_;
    std::map<std::string, std::unique_ptr<Canvas>> drawn_;
};

// "line 2, rat cheeky, to murek surprised": where the step is and how its characters look.
std::string stepTitle(const cases::ConversationScript& script, const cases::Step& step) {
    std::string title = step.line ? "line " + std::to_string(step.line) : "opening";
    // `step.look` is read only when somebody is there, since a step with nobody may have none.
    if (step.who != cases::Who::Nobody)
        title += ", " + cases::nameOf(step.who) + " " + cases::lookName(*step.look);
    const auto look =
        step.line ? cases::lookOfLine(script.linePrefix + std::to_string(step.line) + ".png")
                  : std::nullopt;
    if (look && look->listener != cases::Who::Nobody)
        title +=
            ", to " + cases::nameOf(look->listener) + " " + cases::lookName(look->listenerLook);
    return title;
}

// Adds one panel for each step seen. The script's pictures are filtered per step in the order they
// come, which is the order they are painted in.
void addScript(const cases::ConversationScript& script, std::vector<Panel>* panels) {
    const auto pictures = cases::picturesOf(script);
    for (const cases::Step& step : cases::stepsSeen(script)) {
        Panel panel{script.scene,
                    stepTitle(script, step),
                    step.line ? script.linePrefix + std::to_string(step.line) + ".png" : "",
                    {}};
        for (const auto& p : pictures)
            if (cases::shownAt(p, step)) panel.pictures.push_back({p.file, p.x, p.y});
        panels->push_back(std::move(panel));
    }
}

// Case by case in the order a player meets them: story, level A's thanks, level B's end, level
// C's intro and end.
std::vector<Panel> panelsInPlayOrder() {
    const auto intros = cases::storyIntros(), cIntros = cases::levelCIntros();
    const auto ends = cases::endScreens();
    std::vector<Panel> panels;
    for (const game::CaseDefinition& c : game::playedCases().cases()) {
        const int n = c.number;
        auto ofCase = [n](const cases::ConversationScript& s) {
            // The underscore after the number keeps case 1 from also taking the scenes of case 10:
            // "game_1_" does not begin "game_10_b".
            return s.scene.rfind("game_" + std::to_string(n) + "_", 0) == 0;
        };
        for (const auto& s : intros)
            if (ofCase(s)) addScript(s, &panels);
        const std::string thanks = thanksPicture(n);
        // The thanks are no script, so their panel is put together by hand: the background, then
        // the thanks picture over it, whose name also finds the caption.
        panels.push_back({"game_" + std::to_string(n) + "_a (solved)",
                          "thanks",
                          thanks,
                          {{caseConversationBackground(n)}, {thanks}}});
        // `ends` holds the end screens of both levels, so it is walked twice, with level C's intro
        // in between, to keep the play order.
        for (const auto& s : ends)
            if (ofCase(s) && s.scene.find("_b_end") != std::string::npos) addScript(s, &panels);
        for (const auto& s : cIntros)
            if (ofCase(s)) addScript(s, &panels);
        for (const auto& s : ends)
            if (ofCase(s) && s.scene.find("_c_end") != std::string::npos) addScript(s, &panels);
    }
    return panels;
}

}  // namespace

bool writeStoryboard(const std::string& path, const Catalogue& catalogue, const Story& story,
                     std::string* error) {
    const std::vector<Panel> panels = panelsInPlayOrder();
    Pictures pictures(catalogue);
    const int cellW = kPanelW + kGap, cellH = kPanelH + kCaptionH + kGap;
    // Rounds up so that a part-filled last row gets its place: 7 panels in 3 columns give (7 + 2)
    // / 3 = 3 rows.
    const int rows = (static_cast<int>(panels.size()) + kColumns - 1) / kColumns;
    // Each cell brings the gap on its right and below; the one more gap added here is the margin
    // at the left and top.
    Canvas sheet(kColumns * cellW + kGap, rows * cellH + kGap);
    sheet.fillAll(hex(0xf4efe6));
    cairo_t* cr = sheet.cr();
    // One factor for both directions keeps the pictures' proportions; what would reach below the
    // panel is cut off by the clip.
    const double scale = double(kPanelW) / sizes::kScreen.w;
    for (size_t i = 0; i < panels.size(); ++i) {
        const Panel& panel = panels[i];
        // Panel 4, for example, is in column 1 of row 1: x = 16 + 496 = 512 and y = 16 + 422 =
        // 438.
        const double x = kGap + (i % kColumns) * cellW, y = kGap + (i / kColumns) * cellH;
        {
            // The frame and caption further down use sheet coordinates, so the clip, shift and
            // scale set in this block must end with it.
            Saved saved(sheet);
            cairo_rectangle(cr, x, y, kPanelW, kPanelH);
            // The clip is set before the shift and scale, while x and y still count in sheet
            // pixels.
            cairo_clip(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, scale, scale);
            for (const Placed& p : panel.pictures) {
                const Canvas* picture = pictures.get(p.file, error);
                if (!picture) return false;
                cairo_set_source_surface(cr, picture->surface(), p.x, p.y);
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
                cairo_paint(cr);
            }
        }
        // Half a pixel outside the panel, a stroke of width 1 fills exactly the row or column of
        // pixels next to it, instead of blurring over two.
        cairo_rectangle(cr, x - 0.5, y - 0.5, kPanelW + 1, kPanelH + 1);
        sheet.strokeWith(palette::kInk.withAlpha(0.5), 1);
        TextStyle head;
        head.size = 17;
        head.colour = palette::kInk;
        sheet.text(panel.scene + "  ·  " + panel.step, x, y + kPanelH + 4, kPanelW, 22, head);
        TextStyle words;
        words.size = 16;
        words.bold = false;
        words.colour = palette::kInk;
        const Line* line = panel.line.empty() ? nullptr : story.find(panel.line);
        const std::string caption =
            line ? line->speaker + ": " + line->words : "(no line: the character waits alone)";
        sheet.text(caption, x + 6, y + kPanelH + 28, kPanelW - 12, kCaptionH - 30, words);
    }
    return sheet.writePng(path, error);
}

}  // namespace assetgen
