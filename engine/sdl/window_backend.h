#pragma once
// The desktop window: a 960 x 640 content area, letterboxed when the window is resized, full
// screen on F11. A mouse press or a finger press is one tap; Escape is the back key.

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Engine;

struct WindowSettings {
    std::string title;
    std::string recordPath;  // empty: no recording
};

class Window {
  public:
    // Null, with the reason on stderr, when no display can be opened.
    static std::unique_ptr<Window> open(const WindowSettings& settings);
    ~Window();

    // Runs 30 frames a second, sleeping between them, until the app ends or the window closes.
    void run(Engine& engine);

  private:
    Window(SDL_Window* window, SDL_Renderer* renderer, WindowSettings settings);
    void pumpEvents(Engine& engine);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    WindowSettings settings_;
    bool fullscreen_ = false;
    struct Recording;
    std::unique_ptr<Recording> recording_;
};

}  // namespace engine
