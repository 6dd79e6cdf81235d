#include "screens/case_board.h"

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "case/case_names.h"
#include "game/case_table.h"
#include "game/glow_cycle.h"
#include "game/save_rows.h"
#include "game/scene_names.h"
#include "game/screen.h"
#include "screens/dialog_layout.h"
#include "screens/exit_dialog.h"

namespace screens {

namespace {

// What a row of `game_menu` at 1 opens: cases 1 to `open` shown without locks, cases 1 to
// `closed` stamped. Rows act in this order, so the last open one places the glow.
struct BoardRow {
    rows::Row row;
    int open;
    int closed;
};

std::vector<BoardRow> boardRows(const game::CaseTable& table) {
    std::vector<BoardRow> out;
    for (const game::CaseDefinition& c : table.cases())
        out.push_back({rows::caseOpen(c.number), c.number, c.number - 1});
    out.push_back({rows::allClosed(), table.count(), table.count()});
    return out;
}

// What the chief says when every case is closed; its words stand in the story file.
const std::string kFinaleVoice = app::voiceFileOf("chief_all_cases_closed");

// Long enough that the tap on the dialog's no button is over before the buttons under it listen.
constexpr std::int64_t kReopenMs = 200;

// Where case N's button leads: its story the first time, its case menu ever after.
std::string entryScene(int caseNumber, bool firstVisit) {
    return firstVisit ? scenes::storyIntro(caseNumber) : scenes::caseMenu(caseNumber);
}

// The newest case the save reads open; the save always reads case 1 open.
int newestOpenCase(const store::Flags& cases) {
    int newest = 1;
    for (const BoardRow& row : boardRows(game::playedCases()))
        if (cases.find(row.row.name) == 1) newest = row.open;
    return newest;
}

class CaseBoard : public ExitDialogScreen {
  public:
    explicit CaseBoard(engine::Engine& engine)
        : ExitDialogScreen(engine), cases_(game::playedCases().cases()) {
        image("main_bg.png", 0, 0);
        for (const game::CaseDefinition& c : cases_)
            buttons_.push_back(
                image(cases::caseScene(c.number, "btn.png"), c.boardSpot.x, c.boardSpot.y, false));
        for (const game::CaseDefinition& c : cases_)
            stamps_.push_back(image("case_closed.png", c.boardSpot.x, c.boardSpot.y, false));
        // Case 1 has no lock.
        locks_.push_back(nullptr);
        for (std::size_t i = 1; i < cases_.size(); ++i)
            locks_.push_back(
                image("game_lock_btn.png", cases_[i].boardSpot.x, cases_[i].boardSpot.y));
        back_ = image("back_btn.png", 785, 540);
        image("main_bg_shadow.png", 0, 0);
        app::GlowCycle::Frames glow;
        for (int f = 0; f < app::GlowCycle::kFrames; ++f)
            glow[f] = image("game_menu_glow_" + std::to_string(f + 1) + ".png", 0, 0, false);
        // The board's buttons stay visible under the dialog, so they only go deaf, and come back
        // after the no's tap is over.
        addExitDialog(
            {[this](bool covered) { covered ? disableBoard() : enableBoard(); }, kReopenMs});

        // Straight from the end conversation of the last case, with every case closed: the whole
        // game is won, and the chief says so over a bigger burst.
        const bool finale = engine.director().previousName() ==
                                cases::caseScene(game::playedCases().count(), "c_end") &&
                            progress().flag(rows::allClosed().table, rows::allClosed().name) == 1;
        app::AudioPlan plan;
        plan.music = "game_menu_conv_start.mp3";
        if (finale) {
            app::withCheer(plan);
            plan.voices.push_back(kFinaleVoice);
        }
        openAudio(plan);

        // The save always reads case 1 open, so some case always has the glow.
        const store::Flags cases = progress().read(store::Table::GameMenu);
        for (const BoardRow& row : boardRows(game::playedCases()))
            if (cases.find(row.row.name) == 1) open(row);
        const int newest = newestOpenCase(cases);
        for (auto& frame : glow) {
            frame->x = cases_[newest - 1].boardSpot.x;
            frame->y = cases_[newest - 1].boardSpot.y;
        }
        glow_.emplace(glow);
        every(app::GlowCycle::kTickMs, [this] { glow_->tick(); });
        // The glowing case is the one to open next; not while the exit dialog asks.
        pointWhenIdle([this, at = glow[0]] { return exitDialogOpen() ? nullptr : at.get(); });

        if (finale) {
            celebrate(app::Celebration::AllCasesClosed);
            audio().cheer();
            audio().speakInTurn(kFinaleVoice);
        }
        enableBoard();
        consumeBackKey();
        mayLeadTo(caseBoardLeadsTo(progress()));
    }

  private:
    void open(const BoardRow& row) {
        for (int i = 0; i < row.open; ++i) show(*buttons_[i]);
        for (int i = 1; i < row.open; ++i) hide(*locks_[i]);
        for (int i = 0; i < row.closed; ++i) show(*stamps_[i]);
    }

    // Locked cases take no taps: their buttons are hidden, and the locks have no handler.
    void enableBoard() {
        for (std::size_t i = 0; i < buttons_.size(); ++i)
            enable(*buttons_[i],
                   [this, i](const engine::TapEvent&) { game_N_btn_fn(static_cast<int>(i) + 1); });
        enable(*back_, [this](const engine::TapEvent&) { back_btn_fn(); });
    }
    void disableBoard() {
        for (auto& button : buttons_) disable(*button);
        disable(*back_);
    }

    // Into case N, reading its story as opened the first time.
    void game_N_btn_fn(int caseNumber) {
        const rows::Row row = rows::intro(caseNumber);
        const std::optional<int> intro = rows::read(progress(), row);
        if (!intro)
            std::cerr << "the save file has no usable row " << row.name
                      << "; opening the case menu\n";
        const bool firstVisit = intro == 1;
        if (firstVisit) rows::write(progress(), row, 0);
        leave(entryScene(caseNumber, firstVisit));
    }

    void back_btn_fn() { leave(scenes::kMainMenu); }

    const std::vector<game::CaseDefinition> cases_;
    std::vector<std::shared_ptr<engine::Image>> buttons_;
    std::vector<std::shared_ptr<engine::Image>> stamps_;
    std::vector<std::shared_ptr<engine::Image>> locks_;  // none for case 1
    std::shared_ptr<engine::Image> back_;
    std::optional<app::GlowCycle> glow_;
};

}  // namespace

std::vector<std::string> caseBoardLeadsTo(const store::ProgressStore& save) {
    const store::Flags intros = save.read(store::Table::GameOne);
    std::vector<std::string> scenes;
    for (int n = newestOpenCase(save.read(store::Table::GameMenu)); n >= 1; --n)
        scenes.push_back(entryScene(n, intros.find(rows::intro(n).name) == 1));
    return scenes;
}

void registerCaseBoard(engine::SceneRegistry& registry) {
    app::registerScreen<CaseBoard>(registry, scenes::kCaseBoard, nullptr);
}

}  // namespace screens
