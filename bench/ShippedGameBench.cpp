// The game players run: the shipped game's start-up, and frames of the window's painter in the
// largest room (a painted one, and an idle one that changes no pixel).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <memory>

#include "bench/ShippedGame.h"
#include "frontends/render/StageRenderer.h"

namespace {

// A new game from the process's first call to its first playable frame (--skip-title), the title
// screen's intro left out.
void BM_ShippedStartUp(benchmark::State& state) {
    for (auto _ : state) {
        auto begun = std::chrono::steady_clock::now();
        frontends::BootOptions options;
        options.skipTitle = true;
        options.language = "English";
        auto driver = frontends::HeadlessDriver::create(options);
        if (!driver) return state.SkipWithError("the game did not start");
        auto& d = *driver.value();
        int frames = 0;
        while (frames < 600 && !(d.game()->playing() && d.game()->engine().GameState == engine::GameStatePlaying)) {
            d.runFrames(1);
            ++frames;
        }
        auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        state.SetIterationTime(took);
        state.counters["frames"] = frames;
    }
}
BENCHMARK(BM_ShippedStartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The window's frame in the largest room at 800 x 500 on SDL's software renderer (whose surface
// keeps its pixels, as the window's frame texture does): a tick, then the painting, drawn whole
// (painted), only where it differs from the last (walking: the hero crossing the room, taps
// between two floor points), or not at all when nothing changed (idle).
enum class Frames { Painted, Walking, Idle };

void WindowFrames(benchmark::State& state, Frames kind) {
    const std::string& room = benchgame::LargestRoom();
    auto d = benchgame::Boot(room);
    if (!d) return state.SkipWithError("the game did not start");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 500, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) return state.SkipWithError("no software renderer");
    int painted = 0, frames = 0;
    {
        frontends::StageRenderer painter(renderer);
        painter.setKeepsPixels(true);
        const auto viewport = frontends::Viewport::letterbox(800, 500);
        painter.render(d->stage(), viewport);
        for (auto _ : state) {
            if (kind == Frames::Walking && frames % 90 == 0) {
                state.PauseTiming();
                (void)d->tapAt(frames % 180 == 0 ? 250 : 550, 330);
                state.ResumeTiming();
            }
            d->runFrames(1);
            painted += painter.renderIfChanged(d->stage(), viewport, kind == Frames::Painted) ? 1 : 0;
            ++frames;
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    state.counters["painted"] = frames ? static_cast<double>(painted) / frames : 0;
    state.SetLabel(room);
}

void BM_ShippedWindowFramePainted(benchmark::State& state) { WindowFrames(state, Frames::Painted); }
BENCHMARK(BM_ShippedWindowFramePainted)->Unit(benchmark::kMillisecond);

void BM_ShippedWindowFrameWalking(benchmark::State& state) { WindowFrames(state, Frames::Walking); }
BENCHMARK(BM_ShippedWindowFrameWalking)->Unit(benchmark::kMillisecond)->Iterations(900);

void BM_ShippedWindowFrameIdle(benchmark::State& state) { WindowFrames(state, Frames::Idle); }
BENCHMARK(BM_ShippedWindowFrameIdle)->Unit(benchmark::kMillisecond);

}  // namespace
