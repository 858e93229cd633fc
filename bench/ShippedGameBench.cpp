// The game players run: the shipped game's start-up, its peak memory, and frames of the window's
// painter in the largest room (a painted one, and an idle one that changes no pixel).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

// The headless driver run as its own process on a fresh storage folder, as `/usr/bin/time` sees
// it: the peak resident memory (MiB) and the wall clock of the run; a negative peak when it failed.
double PeakMemoryOf(std::vector<std::string> args, double& seconds) {
    namespace fs = std::filesystem;
    const fs::path storage = fs::temp_directory_path() / ("adventure-peak-bench-" + std::to_string(::getpid()));
    fs::remove_all(storage);
    args.insert(args.begin(), ADV_HEADLESS);
    args.insert(args.end(), {"--language", "English", "--storage", storage.string()});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto begun = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    rusage usage{};
    const bool ran = spawned == 0 && ::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) &&
                     WEXITSTATUS(status) == 0;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    fs::remove_all(storage);
    return ran ? usage.ru_maxrss / 1024.0 : -1;  // ru_maxrss is in KiB
}

void PeakMemory(benchmark::State& state, const std::vector<std::string>& args) {
    double peak = 0;
    for (auto _ : state) {
        double seconds = 0;
        peak = PeakMemoryOf(args, seconds);
        if (peak < 0) return state.SkipWithError("the headless driver failed");
        state.SetIterationTime(seconds);
    }
    state.counters["peak_MiB"] = peak;
}

// From start to the whole game's end: the whole-game walkthrough from the lake.
void BM_ShippedPeakMemoryWholeGame(benchmark::State& state) {
    PeakMemory(state, {"--scene", "CUARTO_LAGUNA", "--character", "mcZarodod", "--script",
                       std::string(ADV_SOURCE_DIR) + "/tests/rooms/walkthroughs/whole_game.txt"});
}
BENCHMARK(BM_ShippedPeakMemoryWholeGame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Start-up alone: a new game (--skip-title) run a second past its first frames.
void BM_ShippedPeakMemoryStartUp(benchmark::State& state) {
    PeakMemory(state, {"--skip-title", "--frames", "25"});
}
BENCHMARK(BM_ShippedPeakMemoryStartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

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
