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

// The headless driver run as its own process, as `/usr/bin/time` sees it. A program started by
// exec inherits the peak of the process that started it (the kernel folds the old address space's
// high-water mark into the new program's), and this process grows as other benchmarks boot the
// game; so the runs are started by a launcher forked before any benchmark runs, while small.
class Launcher {
public:
    struct Run {
        bool ok = false;
        long peakKiB = 0;
        double seconds = 0;
    };

    Launcher() {
        if (::pipe(requests_) != 0 || ::pipe(replies_) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(requests_[1]);
            ::close(replies_[0]);
            serve();
            ::_exit(0);
        }
        ::close(requests_[0]);
        ::close(replies_[1]);
    }
    ~Launcher() {
        if (pid_ <= 0) return;
        ::close(requests_[1]);
        ::close(replies_[0]);
        ::waitpid(pid_, nullptr, 0);
    }

    Run run(const std::vector<std::string>& args) {
        Run out;
        if (pid_ <= 0) return out;
        std::string request;
        for (const auto& a : args) request += a + '\0';
        const std::size_t size = request.size();
        if (!writeAll(requests_[1], &size, sizeof size) || !writeAll(requests_[1], request.data(), size) ||
            !readAll(replies_[0], &out, sizeof out))
            return {};
        return out;
    }

private:
    static bool writeAll(int fd, const void* data, std::size_t n) {
        for (auto* p = static_cast<const char*>(data); n > 0;) {
            const ssize_t put = ::write(fd, p, n);
            if (put <= 0) return false;
            p += put, n -= static_cast<std::size_t>(put);
        }
        return true;
    }
    static bool readAll(int fd, void* data, std::size_t n) {
        for (auto* p = static_cast<char*>(data); n > 0;) {
            const ssize_t got = ::read(fd, p, n);
            if (got <= 0) return false;
            p += got, n -= static_cast<std::size_t>(got);
        }
        return true;
    }

    void serve() {
        std::size_t size = 0;
        while (readAll(requests_[0], &size, sizeof size)) {
            std::string request(size, '\0');
            if (!readAll(requests_[0], request.data(), size)) return;
            std::vector<char*> argv;
            for (std::size_t at = 0; at < size; at = request.find('\0', at) + 1) argv.push_back(&request[at]);
            argv.push_back(nullptr);
            posix_spawn_file_actions_t quiet;
            posix_spawn_file_actions_init(&quiet);
            posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
            Run out;
            const auto begun = std::chrono::steady_clock::now();
            pid_t pid = 0;
            const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
            posix_spawn_file_actions_destroy(&quiet);
            int status = 0;
            rusage usage{};
            out.ok = spawned == 0 && ::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) &&
                     WEXITSTATUS(status) == 0;
            out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
            out.peakKiB = usage.ru_maxrss;
            if (!writeAll(replies_[1], &out, sizeof out)) return;
        }
    }

    int requests_[2] = {-1, -1};
    int replies_[2] = {-1, -1};
    pid_t pid_ = -1;
};

Launcher& TheLauncher() {
    static Launcher launcher;
    return launcher;
}
// Made at start-up, before any benchmark has grown this process.
[[maybe_unused]] Launcher& launcherAtStart = TheLauncher();

// The peak resident memory (MiB) and the wall clock of a run on a fresh storage folder; a negative
// peak when it failed.
double PeakMemoryOf(std::vector<std::string> args, double& seconds) {
    namespace fs = std::filesystem;
    const fs::path storage = fs::temp_directory_path() / ("adventure-peak-bench-" + std::to_string(::getpid()));
    fs::remove_all(storage);
    args.insert(args.begin(), ADV_HEADLESS);
    args.insert(args.end(), {"--language", "English", "--storage", storage.string()});
    const Launcher::Run run = TheLauncher().run(args);
    seconds = run.seconds;
    fs::remove_all(storage);
    return run.ok ? run.peakKiB / 1024.0 : -1;  // ru_maxrss is in KiB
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
// keeps its pixels, as the window's own image does): a tick, then the painting, drawn whole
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
