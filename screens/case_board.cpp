#include "screens/case_board.h"

#include <array>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/glow_cycle.h"
#include "game/screen.h"
#include "case/case_names.h"
#include "screens/dialog_layout.h"
#include "screens/exit_dialog.h"

namespace screens {

namespace {

// The top-left corner of each case's button; its stamp, lock and glow lie exactly over it.
constexpr std::array<dialog::Spot, cases::kCases> kCaseSpots = {{
    {173, 91},
    {387, 91},
    {602, 91},
    {173, 315},
    {387, 315},
    {602, 315},
}};

// What a row of `game_menu` at 1 opens: cases 1 to `open` shown without locks, cases 1 to
// `closed` stamped. Rows act in this order, so the last open one places the glow.
struct BoardRow {
    const char* row;
    int open;
    int closed;
};

constexpr BoardRow kBoardRows[] = {
    {"game_1", 1, 0}, {"game_2", 2, 1}, {"game_3", 3, 2}, {"game_4", 4, 3},
    {"game_5", 5, 4}, {"game_6", 6, 5}, {"end", 6, 6},
};

// Long enough that the tap on the dialog's no button is over before the buttons under it listen.
constexpr std::int64_t kReopenMs = 200;

// The row that reads 1 until case N's story has been opened.
std::string introRow(int caseNumber) { return "intro_" + std::to_string(caseNumber); }

// Where case N's button leads: its story the first time, its case menu ever after.
std::string entryScene(int caseNumber, bool firstVisit) {
    return cases::caseScene(caseNumber, firstVisit ? "intro" : "menu");
}

class CaseBoard : public ExitDialogScreen {
  public:
    explicit CaseBoard(engine::Engine& engine) : ExitDialogScreen(engine) {
        image("main_bg.png", 0, 0);
        for (int i = 0; i < cases::kCases; ++i)
            buttons_[i] =
                image(cases::caseScene(i + 1, "btn.png"), kCaseSpots[i].x, kCaseSpots[i].y, false);
        for (int i = 0; i < cases::kCases; ++i)
            stamps_[i] = image("case_closed.png", kCaseSpots[i].x, kCaseSpots[i].y, false);
        // Case 1 has no lock.
        for (int i = 1; i < cases::kCases; ++i)
            locks_[i] = image("game_lock_btn.png", kCaseSpots[i].x, kCaseSpots[i].y);
        back_ = image("back_btn.png", 785, 540);
        image("main_bg_shadow.png", 0, 0);
        app::GlowCycle::Frames glow;
        for (int f = 0; f < app::GlowCycle::kFrames; ++f)
            glow[f] = image("game_menu_glow_" + std::to_string(f + 1) + ".png", 0, 0, false);
        // The board's buttons stay visible under the dialog, so they only go deaf, and come back
        // after the no's tap is over.
        addExitDialog(
            {[this](bool covered) { covered ? disableBoard() : enableBoard(); }, kReopenMs});

        app::AudioPlan plan;
        plan.music = "game_menu_conv_start.mp3";
        openAudio(plan);

        // The save always reads case 1 open, so some case always has the glow.
        int newest = 1;
        const store::Flags cases = progress().read(store::Table::GameMenu);
        for (const BoardRow& row : kBoardRows)
            if (cases.find(row.row) == 1) {
                open(row);
                newest = row.open;
            }
        for (auto& frame : glow) {
            frame->x = kCaseSpots[newest - 1].x;
            frame->y = kCaseSpots[newest - 1].y;
        }
        glow_.emplace(glow);
        every(app::GlowCycle::kTickMs, [this] { glow_->tick(); });

        enableBoard();
        consumeBackKey();
        mayLeadTo(nextScenes(newest));
    }

  private:
    void open(const BoardRow& row) {
        for (int i = 0; i < row.open; ++i) show(*buttons_[i]);
        for (int i = 1; i < row.open; ++i) hide(*locks_[i]);
        for (int i = 0; i < row.closed; ++i) show(*stamps_[i]);
    }

    // Locked cases take no taps: their buttons are hidden, and the locks have no handler.
    void enableBoard() {
        for (int i = 0; i < cases::kCases; ++i)
            enable(*buttons_[i], [this, i](const engine::TapEvent&) { game_N_btn_fn(i + 1); });
        enable(*back_, [this](const engine::TapEvent&) { back_btn_fn(); });
    }
    void disableBoard() {
        for (auto& button : buttons_) disable(*button);
        disable(*back_);
    }

    // Where the open cases' buttons lead now, the newest case first.
    std::vector<std::string> nextScenes(int newest) const {
        const store::Flags intros = progress().read(store::Table::GameOne);
        std::vector<std::string> scenes;
        for (int n = newest; n >= 1; --n)
            scenes.push_back(entryScene(n, intros.find(introRow(n)) == 1));
        return scenes;
    }

    // Into case N, reading its story as opened the first time.
    void game_N_btn_fn(int caseNumber) {
        const std::string row = introRow(caseNumber);
        const std::optional<int> intro = progress().flag(store::Table::GameOne, row);
        if (!intro)
            std::cerr << "the save file has no usable row " << row << "; opening the case menu\n";
        const bool firstVisit = intro == 1;
        if (firstVisit) progress().set(store::Table::GameOne, row, 0);
        leave(entryScene(caseNumber, firstVisit));
    }

    void back_btn_fn() { leave("main_menu"); }

    std::array<std::shared_ptr<engine::Image>, cases::kCases> buttons_;
    std::array<std::shared_ptr<engine::Image>, cases::kCases> stamps_;
    std::array<std::shared_ptr<engine::Image>, cases::kCases> locks_;
    std::shared_ptr<engine::Image> back_;
    std::optional<app::GlowCycle> glow_;
};

}  // namespace

void registerCaseBoard(engine::SceneRegistry& registry) {
    app::registerScreen<CaseBoard>(registry, "game_menu", nullptr);
}

}  // namespace screens
