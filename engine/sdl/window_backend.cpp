#include "engine/sdl/window_backend.h"

#include <SDL.h>

#include <iostream>
#include <string>

#include "engine/engine.h"
#include "engine/library_chatter.h"
#include "engine/render.h"
#include "engine/sdl/input_recorder.h"
#include "engine/sdl/presenter.h"
#include "engine/stage_signature.h"

namespace engine {

struct Window::Recording {
    explicit Recording(const std::string& path) : recorder(path) {}
    InputRecorder recorder;
};

namespace {

// Of a frame's 33 ms; one texture of a full-screen picture takes a few.
constexpr double kTextureSliceMs = 4;

#ifdef __EMSCRIPTEN__
// A page's canvas at the screen's own pixels, so a phone's or a tablet's picture is sharp; taps
// still arrive in the page's pixels, which the renderer maps onto the content.
constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#else
constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE;
#endif

constexpr const char* kNoDisplay =
    "no display to open the game's window on; to run without a window, use --headless --script "
    "FILE\n";

// Neither an X nor a Wayland display is named and no video driver was asked for: there is
// nothing to try, and trying only makes the libraries complain.
bool noDisplayNamed() {
    return !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") &&
           !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowSettings& settings) {
#ifndef __EMSCRIPTEN__
    if (noDisplayNamed()) {
        std::cerr << kNoDisplay;
        return nullptr;
    }
#endif
    LibraryChatter chatter;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        chatter.end();
        std::cerr << kNoDisplay;
        return nullptr;
    }
    chatter.end();
    // Without a display SDL falls back to drivers that draw nowhere; a window nobody can see is
    // no window, unless those drivers were asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        std::cerr << kNoDisplay;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touches arrive as finger events; the mouse events SDL makes from them would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         StageRenderer::kWidth, StageRenderer::kHeight, kWindowFlags);
    if (!window) {
        std::cerr << "cannot open a window (" << SDL_GetError()
                  << "); to run without a window, use --headless --script FILE\n";
        return nullptr;
    }
    auto presenter = openPresenter(window);
    if (!presenter) {
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window(window, std::move(presenter), settings));
}

Window::Window(SDL_Window* window, std::unique_ptr<Presenter> presenter, WindowSettings settings)
    : window_(window), presenter_(std::move(presenter)), settings_(std::move(settings)) {
    if (!settings_.recordPath.empty()) {
        recording_ = std::make_unique<Recording>(settings_.recordPath);
        if (!recording_->recorder.ok())
            std::cerr << "cannot write the recording " << settings_.recordPath << "\n";
    }
}

Window::~Window() {
    stage_.reset();
    presenter_.reset();
    SDL_DestroyWindow(window_);
}

void Window::tapAt(Engine& engine, Point at) {
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    // A press on the letterbox bars is outside the content and goes nowhere.
    if (at.x < 0 || at.y < 0 || x >= StageRenderer::kWidth || y >= StageRenderer::kHeight) return;
    // Handled on arrival, between frames: the moment a headless `tap` after the last frame's
    // step stands for, which is what the recording writes.
    if (recording_) recording_->recorder.tap(engine.clock().frame() + 1, x, y);
    engine.tap(x, y);
}

bool Window::handleEvent(Engine& engine, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            engine.device().requestExit();
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) return false;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                if (recording_) recording_->recorder.key(engine.clock().frame() + 1, "back");
                engine.key("back");
            }
            if (e.key.keysym.sym == SDLK_F11) {
                fullscreen_ = !fullscreen_;
                SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID) return false;
            tapAt(engine, presenter_->mouseToContent(e.button.x, e.button.y));
            break;
        case SDL_WINDOWEVENT:
            // Uncovered, resized or restored: what the window showed may be gone.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_RESTORED)
                mustRedraw_ = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            if (stage_) stage_->forgetKept();
            mustRedraw_ = true;
            break;
        case SDL_FINGERDOWN:
            tapAt(engine, presenter_->fingerToContent(e.tfinger.x, e.tfinger.y));
            break;
        default:
            // Pointer motion and the like change nothing on the screen.
            return false;
    }
    return true;
}

bool Window::handlePendingEvents(Engine& engine) {
    SDL_Event e;
    bool handled = false;
    // Once the game has ended, nothing more reaches it.
    while (!engine.exited() && SDL_PollEvent(&e)) handled |= handleEvent(engine, e);
    return handled;
}

Point Window::screenOrigin() const { return presenter_->screenOrigin(); }

bool Window::step(Engine& engine) {
    engine.device().setScreenOrigin(screenOrigin());
    handlePendingEvents(engine);
    if (engine.exited()) return false;
    engine.step();
    return true;
}

void Window::present(Engine& engine) {
    redraw(engine);
    // A small part of what is left of the frame turns pictures decoded ahead into textures.
    stage_->prepareTextures(kTextureSliceMs);
}

void Window::redraw(Engine& engine) {
    if (!stage_) {
        stage_ = std::make_unique<StageRenderer>(
            presenter_->renderer(), engine, StageRenderer::Surfaces::LetGo,
            presenter_->keepsPixels() ? StageRenderer::Pixels::Kept : StageRenderer::Pixels::Lost);
        engine.prepareAhead();
    }
    // A frame that would draw what the window already shows is not drawn: an idle screen then
    // costs only its frame step.
    const std::uint64_t signature = stageSignature(engine);
    if (mustRedraw_ || signature != shownSignature_) {
        presenter_->show(stage_->draw(), mustRedraw_);
        shownSignature_ = signature;
        mustRedraw_ = false;
    }
}

}  // namespace engine
