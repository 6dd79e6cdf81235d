/*
 * Keeps the drawn frame in a stage surface and copies it from there to the window's own surface.
 * The factory makes the stage in the window's pixel format, and a software renderer draws into it.
 * Each show fetches the window surface again, lays the content out for its current size, copies
 * either everything or the changed areas, and then has SDL display them. Input positions go
 * through the same layout, computed afresh from the window size.
 */
#include "engine/sdl/surface_presenter.h"

#include <SDL.h>

#include <iostream>
#include <vector>

#include "engine/render.h"
#include "engine/sdl/letterbox.h"

namespace engine {

namespace {

constexpr int kW = StageRenderer::kWidth, kH = StageRenderer::kHeight;

// Owns the stage and its renderer from construction, even when the renderer could not be made, but
// not the window, which must outlive it.
class SurfacePresenter : public Presenter {
  public:
    SurfacePresenter(SDL_Window* window, SDL_Surface* stage)
        : window_(window), stage_(stage), renderer_(SDL_CreateSoftwareRenderer(stage)) {}
    ~SurfacePresenter() override {
        // The renderer draws into the stage, so it has to go before the surface is freed.
        if (renderer_) SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(stage_);
    }
    bool ok() const { return renderer_ != nullptr; }

    SDL_Renderer* renderer() const override { return renderer_; }
    bool keepsPixels() const override { return true; }
    void show(const std::vector<Box>& changed, bool whole) override;
    Point mouseToContent(int x, int y) const override { return letterbox().toContent(x, y); }
    // Finger positions are fractions of the whole window, bars included: 0.5 across a 1920 x 1080
    // window is pixel 960, which is content x 480.
    Point fingerToContent(float x, float y) const override {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return letterbox().toContent(x * w, y * h);
    }
    Point screenOrigin() const override { return letterbox().toContent(0, 0); }

  private:
    Letterbox letterbox() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return Letterbox::of(w, h, kW, kH);
    }

    SDL_Window* window_;
    SDL_Surface* stage_;
    SDL_Renderer* renderer_;
    bool failed_ = false;  // said once, until the window's pixels come back
    int shownW_ = 0, shownH_ = 0;
};

void SurfacePresenter::show(const std::vector<Box>& changed, bool whole) {
    SDL_Surface* out = SDL_GetWindowSurface(window_);
    // The copies below move raw 32-bit pixels, so both surfaces must share a format.
    if (!out || out->format->format != stage_->format->format) {
        if (!failed_) std::cerr << "cannot show the game in its window: " << SDL_GetError() << "\n";
        failed_ = true;
        return;
    }
    // A new surface (the window was resized) holds nothing yet.
    if (failed_ || out->w != shownW_ || out->h != shownH_) whole = true;
    failed_ = false;
    shownW_ = out->w;
    shownH_ = out->h;
    // SDL queues drawing commands; without the flush the stage could still lack part of this frame
    // when it is copied.
    SDL_RenderFlush(renderer_);
    const Letterbox box = Letterbox::of(out->w, out->h, kW, kH);
    std::vector<SDL_Rect> areas;
    if (whole) {
        // Clears the bars too, which the changed areas never cover because they are clipped to the
        // viewport.
        SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
        areas.push_back(box.viewport);
    } else {
        for (const Box& b : changed) {
            const SDL_Rect area = box.windowArea(b);
            if (area.w > 0 && area.h > 0) areas.push_back(area);
        }
    }
    if (areas.empty()) return;
    for (const SDL_Rect& area : areas) {
        if (box.oneToOne()) {
            // Scale 1 can still have bars: in a 1200 x 640 window the viewport starts at x 120, so
            // window x 130 is read from stage x 10.
            SDL_Rect from{area.x - box.viewport.x, area.y - box.viewport.y, area.w, area.h};
            // A copy, because SDL writes the clipped rectangle back into it, while the areas are
            // still needed for the update below.
            SDL_Rect to = area;
            SDL_BlitSurface(stage_, &from, out, &to);
        } else {
            SDL_LockSurface(out);
            stretchInto(*stage_, *out, box, area);
            SDL_UnlockSurface(out);
        }
    }
    if (whole)
        SDL_UpdateWindowSurface(window_);
    else
        SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size()));
}

}  // namespace

std::unique_ptr<Presenter> surfacePresenter(SDL_Window* window) {
    // Else SDL would hand the window's pixels to the display through OpenGL after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* out = SDL_GetWindowSurface(window);
    if (!out || out->format->BytesPerPixel != 4) return nullptr;
    SDL_Surface* stage = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, out->format->format);
    if (!stage) return nullptr;
    // Copied as they are, not blended: the stage is opaque.
    SDL_SetSurfaceBlendMode(stage, SDL_BLENDMODE_NONE);
    auto presenter = std::make_unique<SurfacePresenter>(window, stage);
    // Dropping the presenter here also frees the stage it took over.
    if (!presenter->ok()) return nullptr;
    return presenter;
}

}  // namespace engine
