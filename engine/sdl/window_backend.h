#pragma once
// The game's window: a 960 x 640 content area, letterboxed when the window is resized, full
// screen on F11. A mouse press or a finger press is one tap; Escape is the back key. The same
// window serves the desktop and the browser (SDL draws into the page's canvas there); only the
// frame loop differs, in sdl/desktop_frame_loop.cpp and web/browser_frame_loop.cpp.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/geometry.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;
class Presenter;
class StageRenderer;

struct WindowSettings {
    std::string title;
    std::string recordPath;  // empty: no recording
};

class Window {
  public:
    // Null, with the reason on stderr, when no display can be opened.
    static std::unique_ptr<Window> open(const WindowSettings& settings);
    ~Window();

    // The window's top-left corner in content coordinates.
    Point screenOrigin() const;
    // Runs the game 30 frames a second until it ends or the window closes. `owner` holds what
    // the engine works with (device, mixer, scenes, this window) and is kept until the loop
    // ends: on the desktop run() returns then; in a browser it hands the loop to the page and
    // never returns.
    void run(Engine& engine, std::shared_ptr<void> owner);

    // One frame: the input not yet handled, then the engine's step. False, without a step,
    // once the game has ended.
    bool step(Engine& engine);
    // Draws the stage and shows it, when what it shows has changed or the window was uncovered,
    // then makes textures of pictures decoded ahead for part of what is left of the frame.
    void present(Engine& engine);
    // Sleeps on the window's events until `dueMs` (SDL's ticks), answering each tap or key as
    // it comes with a drawn frame.
    void answerInputUntil(Engine& engine, std::uint64_t dueMs);

  private:
    Window(SDL_Window* window, std::unique_ptr<Presenter> presenter, WindowSettings settings);
    // Input is handled when it is read: a tap or the back key reaches the game at once. True
    // when the event may have changed what the window shows.
    bool handleEvent(Engine& engine, const SDL_Event& event);
    bool handlePendingEvents(Engine& engine);
    // Draws and shows the stage when what it shows has changed (present() without the textures
    // made ahead, for a change between frames).
    void redraw(Engine& engine);
    void tapAt(Engine& engine, Point at);

    SDL_Window* window_;
    std::unique_ptr<Presenter> presenter_;
    WindowSettings settings_;
    std::unique_ptr<StageRenderer> stage_;
    bool fullscreen_ = false;
    bool mustRedraw_ = true;
    std::uint64_t shownSignature_ = 0;
    struct Recording;
    std::unique_ptr<Recording> recording_;
};

}  // namespace engine
