#include "engine/sdl/renderer_presenter.h"

#include <SDL.h>

#include "engine/render.h"

namespace engine {

namespace {

class RendererPresenter : public Presenter {
  public:
    explicit RendererPresenter(SDL_Renderer* renderer) : renderer_(renderer) {
        SDL_RenderSetLogicalSize(renderer_, StageRenderer::kWidth, StageRenderer::kHeight);
    }
    ~RendererPresenter() override { SDL_DestroyRenderer(renderer_); }

    SDL_Renderer* renderer() const override { return renderer_; }
    bool keepsPixels() const override { return false; }
    void show(const std::vector<Box>&, bool) override { SDL_RenderPresent(renderer_); }
    // With a logical size set, SDL hands mouse positions over in content points already.
    Point mouseToContent(int x, int y) const override { return {double(x), double(y)}; }
    // And finger positions normalised to the content area, so the bars lie outside 0 to 1.
    Point fingerToContent(float x, float y) const override {
        return {x * StageRenderer::kWidth, y * StageRenderer::kHeight};
    }
    Point screenOrigin() const override {
        float x = 0, y = 0;
        SDL_RenderWindowToLogical(renderer_, 0, 0, &x, &y);
        return {x, y};
    }

  private:
    SDL_Renderer* renderer_;
};

}  // namespace

std::unique_ptr<Presenter> rendererPresenter(SDL_Renderer* renderer) {
    return std::make_unique<RendererPresenter>(renderer);
}

}  // namespace engine
