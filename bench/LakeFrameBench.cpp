// The frame time of the lake room on the desktop, to set beside the page's (bench/page-lake.js):
// a stage tick of the game standing at the lake, and a painting of it into SDL's software renderer.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "frontends/headless/HeadlessDriver.h"
#include "frontends/render/StageRenderer.h"

namespace {

std::unique_ptr<frontends::HeadlessDriver> LakeGame() {
    frontends::BootOptions options;
    options.startScene = "CUARTO_LAGUNA";
    options.skipTitle = true;
    options.language = "English";
    auto driver = frontends::HeadlessDriver::create(options);
    if (!driver) return nullptr;
    driver.value()->runFrames(60);
    return std::move(driver.value());
}

void BM_LakeTick(benchmark::State& state) {
    auto game = LakeGame();
    if (!game) return state.SkipWithError("the game did not start");
    for (auto _ : state) game->runFrames(1);
}
BENCHMARK(BM_LakeTick)->Unit(benchmark::kMillisecond);

void BM_LakePainting(benchmark::State& state) {
    auto game = LakeGame();
    if (!game) return state.SkipWithError("the game did not start");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 500, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) return state.SkipWithError("no software renderer");
    {
        frontends::StageRenderer painter(renderer);
        for (auto _ : state) painter.render(game->stage(), frontends::Viewport::letterbox(800, 500));
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_LakePainting)->Unit(benchmark::kMillisecond);

}  // namespace
