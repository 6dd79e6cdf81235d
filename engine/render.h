#pragma once
// Draws the stage with any SDL renderer: the window's, or a software renderer on a surface for
// screenshots. One drawing path, so a headless screenshot shows what the window shows. A frame
// where only a little changed draws again only the part of the screen where it did: straight
// into a renderer whose pixels stay from frame to frame (a surface of its own), else into a
// texture that keeps the last frame, where the renderer can draw into one, which is then copied
// whole. A screen where a glow moves costs the glow's box. The display list itself, and so the
// dump, is not touched.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/changed_region.h"
#include "engine/display.h"
#include "engine/still_layers.h"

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
    // Whether what the renderer drew is still there at the next frame: a window's back buffer
    // is lost once shown; a surface of the renderer's own keeps it.
    enum class Pixels { Lost, Kept };

    StageRenderer(SDL_Renderer* renderer, Engine& engine, Surfaces surfaces = Surfaces::Keep,
                  Pixels pixels = Pixels::Lost);
    ~StageRenderer();
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // Draws every shown object, the fade veil and the overlays over black, and gives back the
    // parts of the screen that differ from the frame before (all of it where the renderer's
    // pixels are lost).
    std::vector<Box> draw();
    // Makes textures of the pictures decoded ahead, for about `sliceMs` (at least one), so that
    // the screen that shows them draws its first frame at once.
    void prepareTextures(double sliceMs);
    // The renderer's textures lost their pixels (a reset device): the kept frame is drawn anew.
    void forgetKept() {
        frameKept_ = false;
        still_.drop();
    }

  private:
    // One thing drawn: a picture or a text at its opacity, or the fade veil (no object), and
    // the part of the screen its pixels may cover.
    struct Item {
        const DisplayObject* object;
        double alpha;
        std::uint64_t look;
        Box box;
    };
    std::vector<Item> items() const;
    void collectItems(const DisplayObject& object, std::vector<Item>& out) const;
    void drawItem(const Item& item);
    // Where a picture's stored pixels land: a picture stored trimmed covers only its content.
    Box boxOf(const DisplayObject& leaf) const;
    // Draws the items that meet `box`, within it, over the still layers or black.
    void drawInto(const Box& box, const std::vector<Item>& shown);
    void drawLeaf(const DisplayObject& object, double alpha);
    Box storedPart(const Image& image) const;
    SDL_Texture* imageTexture(const std::string& file);
    SDL_Texture* textTexture(const Text& text);

    void dropReleasedTextures();

    SDL_Renderer* renderer_;
    Engine& engine_;
    Surfaces surfaces_;
    Pixels pixels_;
    std::map<std::string, SDL_Texture*> textures_;
    std::deque<std::string> toUpload_;  // decoded ahead, no texture yet
    std::uint64_t imageGeneration_ = 0;
    SDL_Texture* frame_ = nullptr;  // the last frame, where the renderer can draw into textures
    bool frameKept_ = false;        // it holds the last frame drawn
    Frame last_;                    // what the last frame drew, bottom first, and where
    StillLayers still_;
    std::size_t fromStill_ = 0;  // how many items at the bottom still_ stands for this frame
};

}  // namespace engine
