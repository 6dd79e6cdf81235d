#include "screens/main_menu.h"

#include <array>
#include <memory>
#include <utility>

#include "game/save_rows.h"
#include "game/scene_names.h"
#include "game/screen.h"
#include "screens/dialog_layout.h"
#include "screens/exit_dialog.h"

namespace screens {

namespace {

// Kept from one visit of the menu to the next within a run: which first button it shows. The
// save row decides on every visit; this is what stays when the row cannot be read.
struct MainMenuMemory {
    int newgame_flag = 1;
};

enum Control {
    NewGame,
    Continue,
    SoundOn,
    SoundOff,
    Reset,
    ResetBackground,
    ResetYes,
    ResetNo,
    kControls,
    kDecor = kControls,
};

struct Placement {
    const char* file;
    dialog::Spot at;
    Control control;
};

// Bottom to top, under the exit button and its dialog. Whether a control shows follows from the
// menu's state (MainMenu::refresh).
constexpr Placement kImages[] = {
    {"main_bg.png", {0, 0}, kDecor},
    {"main_bg_shadow.png", {0, 0}, kDecor},
    {"menu_title.png", {285, 72}, kDecor},
    {"newgame.png", {325, 267}, NewGame},
    {"continue.png", {325, 267}, Continue},
    {"sound_on.png", {325, 387}, SoundOn},
    {"sound_off.png", {325, 387}, SoundOff},
    {"reset.png", {325, 507}, Reset},
    {"reset_bg.png", dialog::kBackground, ResetBackground},
    {dialog::kYesFile, dialog::kYes, ResetYes},
    {dialog::kNoFile, dialog::kNo, ResetNo},
};

class MainMenu : public ExitDialogScreen {
  public:
    MainMenu(engine::Engine& engine, std::shared_ptr<MainMenuMemory> memory)
        : ExitDialogScreen(engine), memory_(std::move(memory)) {
        for (const Placement& p : kImages) {
            auto picture = image(p.file, p.at.x, p.at.y);
            if (p.control != kDecor) controls_[p.control] = picture;
        }
        // The menu hides what the dialog covers, so it may come back within the no's tap; an
        // open reset dialog stays open under it.
        addExitDialog({[this](bool) { refresh(); }});

        app::AudioPlan plan;
        plan.music = "main_menu_Case_1_2.mp3";
        plan.channels = {2, 3};
        openAudio(plan);

        if (auto newGame = rows::read(progress(), rows::newGame()))
            memory_->newgame_flag = *newGame;

        using Handler = void (MainMenu::*)();
        const std::pair<Control, Handler> handlers[] = {
            {NewGame, &MainMenu::newgame_fn},  {Continue, &MainMenu::continue_fn},
            {SoundOn, &MainMenu::sound_on_fn}, {SoundOff, &MainMenu::sound_off_fn},
            {Reset, &MainMenu::reset_fn},      {ResetYes, &MainMenu::reset_yes_fn},
            {ResetNo, &MainMenu::reset_no_fn},
        };
        for (const auto& [control, handler] : handlers)
            enable(*controls_[control],
                   // (an init-capture: clang before 16 cannot capture a structured binding)
                   [this, h = handler](const engine::TapEvent&) { (this->*h)(); });
        consumeBackKey();
        refresh();
        // The way into the cases, whichever of the two shows; none while a dialog asks.
        pointWhenIdle([this]() -> const engine::DisplayObject* {
            for (Control c : {NewGame, Continue})
                if (controls_[c]->shown()) return controls_[c].get();
            return nullptr;
        });
        mayLeadTo({scenes::kCaseBoard});
    }

  private:
    void newgame_fn() {
        rows::write(progress(), rows::newGame(), 0);
        leave(scenes::kCaseBoard, engine::Effect::Fade);
    }
    void continue_fn() { leave(scenes::kCaseBoard, engine::Effect::Fade); }

    void sound_on_fn() {
        rows::write(progress(), rows::sound(), 0);
        audio().turnOff();
        refresh();
    }
    void sound_off_fn() {
        audio().turnOn();
        rows::write(progress(), rows::sound(), 1);
        refresh();
    }

    void reset_fn() {
        resetDialogOpen_ = true;
        refresh();
    }
    void reset_no_fn() {
        resetDialogOpen_ = false;
        refresh();
    }
    void reset_yes_fn() {
        // A fresh copy of the seed has the sound on, so the menu is as on a first run.
        if (progress().reset()) {
            memory_->newgame_flag = 1;
            audio().turnOn();
        }
        resetDialogOpen_ = false;
        refresh();
    }

    // Shows exactly the controls of the menu's state. An open dialog hides the buttons beneath
    // it: a shown control would take the taps meant for the dialog lying over it.
    void refresh() {
        const bool menu = !resetDialogOpen_ && !exitDialogOpen();
        const bool newGame = memory_->newgame_flag == 1;
        const bool soundOn = audio().on();
        const bool answering = resetDialogOpen_ && !exitDialogOpen();
        std::array<bool, kControls> shownNow{};
        shownNow[NewGame] = menu && newGame;
        shownNow[Continue] = menu && !newGame;
        shownNow[SoundOn] = menu && soundOn;
        shownNow[SoundOff] = menu && !soundOn;
        shownNow[Reset] = menu;
        shownNow[ResetBackground] = resetDialogOpen_;
        // The exit dialog's own yes and no lie over these, showing the same pictures.
        shownNow[ResetYes] = shownNow[ResetNo] = answering;
        for (int c = 0; c < kControls; ++c) shownNow[c] ? show(*controls_[c]) : hide(*controls_[c]);
    }

    std::shared_ptr<MainMenuMemory> memory_;
    std::array<std::shared_ptr<engine::Image>, kControls> controls_;
    bool resetDialogOpen_ = false;
};

}  // namespace

void registerMainMenu(engine::SceneRegistry& registry) {
    app::registerScreen<MainMenu>(registry, scenes::kMainMenu, nullptr,
                                  std::make_shared<MainMenuMemory>());
}

}  // namespace screens
