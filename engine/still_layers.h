#pragma once
// The layers at the bottom of the stage that stay still while something above them moves (a
// background, a conversation's line, the case board's cards under the glow), composed once
// into one texture: a box drawn again then copies one picture instead of blending each layer.
// Held only while those layers stay as they were, so it costs memory only on a screen that
// moves over a still bottom. The display list, and so the dump, knows nothing of it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class StillLayers {
  public:
    explicit StillLayers(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~StillLayers() { drop(); }
    StillLayers(const StillLayers&) = delete;
    StillLayers& operator=(const StillLayers&) = delete;

    // Told each frame what it draws, bottom first, and how many of those at the bottom look as
    // they did in the frame before while something above them changed. The two or more that
    // stay so through two changes in a row are composed (by `drawRun`, over black, into the
    // texture); the texture goes once its layers change.
    void observe(const std::vector<std::uint64_t>& looks, std::size_t still,
                 const std::function<void(std::size_t count)>& drawRun);
    // How many layers at the bottom of `looks` the texture stands for; 0 when none.
    std::size_t covers(const std::vector<std::uint64_t>& looks) const;
    // Copies `box` of the composed layers where they lie, replacing what was there.
    void copy(const SDL_Rect& box);
    // The renderer's textures lost their pixels.
    void drop();

  private:
    void compose(std::vector<std::uint64_t> run,
                 const std::function<void(std::size_t count)>& drawRun);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    std::vector<std::uint64_t> held_;       // the looks of the layers in the texture
    std::vector<std::uint64_t> candidate_;  // the still run of the last change
};

}  // namespace engine
