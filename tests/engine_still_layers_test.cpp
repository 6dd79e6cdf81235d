// The still bottom layers of a screen are composed once and kept while they stay still. A layer
// that moves now and then under one that moves all the time (the case board's glow under a
// burst of stars) must not be composed with the still ones, or each of its moves would throw
// the composition away and the next frames would compose it all again.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render.h"
#include "engine/still_layers.h"

namespace {

struct Observed {
    int composed = 0;           // how many times layers were composed
    std::size_t lastCount = 0;  // how many the last composition held
};

// Each step gives the looks of a frame and how many at the bottom stayed as they were.
struct Step {
    std::vector<std::uint64_t> looks;
    std::size_t still;
};

Observed observe(const std::vector<Step>& steps, std::vector<std::size_t>* covered = nullptr) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, engine::StageRenderer::kWidth,
                                                          engine::StageRenderer::kHeight, 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Observed seen;
    {
        engine::StillLayers still(renderer);
        for (const Step& step : steps) {
            still.observe(step.looks, step.still, [&](std::size_t count) {
                ++seen.composed;
                seen.lastCount = count;
            });
            if (covered) covered->push_back(still.covers(step.looks));
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return seen;
}

TEST(StillLayers, ARunStillThroughTwoChangesIsComposedAndKept) {
    // A background, two cards and a moving hand on top.
    std::vector<Step> steps;
    for (std::uint64_t hand = 10; hand < 16; ++hand) steps.push_back({{1, 2, 3, hand}, 3});
    std::vector<std::size_t> covered;
    const Observed seen = observe(steps, &covered);
    EXPECT_EQ(seen.composed, 1);
    EXPECT_EQ(seen.lastCount, 3u);
    EXPECT_EQ(covered.front(), 0u);
    EXPECT_EQ(covered.back(), 3u);
}

TEST(StillLayers, ALayerMovingNowAndThenUnderOneMovingAlwaysStaysOutOfTheComposition) {
    // A background and two cards, a glow that moves every third frame, stars on top that move
    // every frame.
    std::vector<Step> steps;
    std::uint64_t glow = 100;
    for (std::uint64_t stars = 10; stars < 40; ++stars) {
        const bool glowMoves = stars % 3 == 0;
        if (glowMoves) ++glow;
        steps.push_back({{1, 2, 3, glow, stars}, glowMoves ? 3u : 4u});
    }
    std::vector<std::size_t> covered;
    const Observed seen = observe(steps, &covered);
    // Once with the glow, before it first moves; once without it; then no more.
    EXPECT_EQ(seen.composed, 2);
    EXPECT_EQ(seen.lastCount, 3u);
    EXPECT_EQ(covered.back(), 3u);
}

TEST(StillLayers, NothingIsComposedWhereTheBottomItselfMoves) {
    std::vector<Step> steps;
    for (std::uint64_t back = 10; back < 16; ++back) steps.push_back({{back, 2, 3}, 0});
    EXPECT_EQ(observe(steps).composed, 0);
}

}  // namespace
