#pragma once
// Draws the stage with any SDL renderer: the window's, or a software renderer on a surface for
// screenshots. One drawing path, so a headless screenshot shows what the window shows.

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "engine/display.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Engine;

class StageRenderer {
  public:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 640;

    // Whether a picture's surface stays once its texture is made. A renderer that lives as long
    // as the window lets it go, since the texture holds the pixels; a screenshot's keeps it.
    enum class Surfaces { Keep, LetGo };

    StageRenderer(SDL_Renderer* renderer, Engine& engine, Surfaces surfaces = Surfaces::Keep);
    ~StageRenderer();
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // Clears to black and draws every shown object, the fade veil and the overlays.
    void draw();
    // Makes textures of the pictures decoded ahead, for about `sliceMs` (at least one), so that
    // the screen that shows them draws its first frame at once.
    void prepareTextures(double sliceMs);

  private:
    void drawObject(const DisplayObject& object);
    Box storedPart(const Image& image);
    SDL_Texture* imageTexture(const std::string& file);
    SDL_Texture* textTexture(const Text& text);

    void dropReleasedTextures();

    SDL_Renderer* renderer_;
    Engine& engine_;
    Surfaces surfaces_;
    std::map<std::string, SDL_Texture*> textures_;
    std::deque<std::string> toUpload_;  // decoded ahead, no texture yet
    std::uint64_t imageGeneration_ = 0;
};

}  // namespace engine
