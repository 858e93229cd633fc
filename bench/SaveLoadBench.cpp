#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/model/Engine.h"
#include "engine/save/FileLayer.h"
#include "engine/save/SaveMachine.h"
#include "engine/save/SaveService.h"
#include "engine/save/SlotFileNames.h"
#include "engine/scene/SceneSlotFiles.h"
#include "platform/display/Clip.h"
#include "platform/services/Clock.h"
#include "platform/services/Services.h"
#include "platform/services/Storage.h"
#include "tests/engine/save/SaveDrive.h"
#include "tests/engine/save/SyntheticWorld.h"

namespace {

namespace fs = std::filesystem;

// The game-sized world on a real clock and real files in a folder of its own, saved as the main
// loop drives a save: one call a frame, 100 ms of work a frame. A second world on the same folder
// (`ownsFolder` false) is the fresh engine of a later start that loads the slot.
struct SaveBenchWorld {
    fs::path Folder = fs::temp_directory_path() / ("adventure-save-bench-" + std::to_string(::getpid()));
    bool OwnsFolder = true;
    std::unique_ptr<platform::Services> Platform = platform::makeTestServices();
    // The test services' clock stays alive for the timers and sounds that hold it.
    std::unique_ptr<platform::Clock> HeldClock;
    platform::FolderStorage Disk{Folder};
    engine::Engine Engine;
    engine::SaveService* Save = nullptr;
    engine::SceneSlotFiles Rooms{Engine};
    syntheticworld::WorldCounts Counts;

    explicit SaveBenchWorld(bool ownsFolder = true) : OwnsFolder(ownsFolder) {
        if (OwnsFolder) {
            fs::remove_all(Folder);
            fs::create_directories(Folder);
        }
        HeldClock = std::move(Platform->clock);
        Platform->clock = std::make_unique<platform::RealClock>();
        Engine.Platform = Platform.get();
        auto service = std::make_unique<engine::SaveService>();
        Save = service.get();
        Save->StorageOverride = &Disk;
        Engine.UseStorage(std::move(service));
        Save->InitStorageFolders();
        Engine.FileAccess = true;
        Save->SceneState = &Rooms;
        Engine.LoaderBudgetMs = 100;
        Counts = syntheticworld::BuildSyntheticWorld(Engine, std::make_shared<platform::Clip>(1));
    }
    ~SaveBenchWorld() {
        std::error_code ec;
        if (OwnsFolder) fs::remove_all(Folder, ec);
    }

    // One whole save; the number of frames it took (0 when it failed).
    int SaveOnce() {
        ++Engine.NewVersion;  // a frame was played since the last save
        const int frames = enginetest::SaveUntilEnded(Engine, *Save);
        return frames < 0 ? 0 : frames;
    }

    // One whole load as the main loop drives it; the number of frames it took (0 when it was refused
    // or did not end). The last frame only finds the end, as the main loop does. `longestMs` is the
    // longest call.
    int LoadOnce(double& longestMs) {
        using Clock = std::chrono::steady_clock;
        auto timed = [&longestMs](const auto& call) {
            const Clock::time_point start = Clock::now();
            const int answer = call();
            longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            return answer;
        };
        longestMs = 0;
        int frames = 1;
        if (timed([&] { return Save->LoadGameStep(engine::Engine::DefaultPlayerName); }) == 2) return 0;
        while (Engine.RestoringGame && !Engine.GameOver && frames < 10000) {
            timed([&] { return Save->LoadGameStep(""); });
            ++frames;
            if (Engine.LoadingState == Engine.LoadingFinalState) {
                Engine.RestoringGame = false;
                Engine.LoadingState = -1;
                Engine.LoadingFinalState = -2;
            }
        }
        return Engine.RestoringGame || Engine.GameOver ? 0 : frames;
    }

    // The bytes of the slot folder and the version file.
    double SlotBytes() const {
        double bytes = 0;
        for (const auto& entry : fs::recursive_directory_iterator(Folder))
            if (entry.is_regular_file()) bytes += static_cast<double>(entry.file_size());
        return bytes;
    }
};

void BM_SaveWholeWorld(benchmark::State& state) {
    SaveBenchWorld w;
    int frames = 0;
    for (auto _ : state) {
        frames = w.SaveOnce();
        if (frames == 0) {
            state.SkipWithError(w.Save->Saver().FailureReason.c_str());
            return;
        }
    }
    state.counters["frames"] = frames;
    state.counters["slot_bytes"] = w.SlotBytes();
    state.counters["rooms"] = w.Counts.Rooms;
    state.counters["items"] = w.Counts.Items;
    state.counters["tasks"] = w.Counts.Tasks;
}
BENCHMARK(BM_SaveWholeWorld)->Unit(benchmark::kMillisecond);

// The first save of that world into an empty folder, as a new game's first save from the menu:
// every file of the slot is new, so each is staged and synced before the commit list is written
// (a later save that changes the pack alone replaces it in one rename). Each world is built, and
// its folder emptied, outside the timing.
void BM_FirstSaveWholeWorld(benchmark::State& state) {
    double files = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<SaveBenchWorld>();
        state.ResumeTiming();
        const int frames = w->SaveOnce();
        state.PauseTiming();
        if (frames == 0) {
            state.SkipWithError(w->Save->Saver().FailureReason.c_str());
            return;
        }
        files = 0;
        for (const auto& entry : fs::recursive_directory_iterator(w->Folder)) files += entry.is_regular_file();
        w.reset();
        state.ResumeTiming();
    }
    state.counters["files"] = files;
}
BENCHMARK(BM_FirstSaveWholeWorld)->Unit(benchmark::kMillisecond)->Iterations(15);

// The memory of the world: heap in use once it is built and saved, and the process's peak so far
// (run alone, `--benchmark_filter=BM_WholeWorldMemory`, for the world's own peak).
void BM_WholeWorldMemory(benchmark::State& state) {
    double heapMb = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        SaveBenchWorld w;
        if (w.SaveOnce() == 0) {
            state.SkipWithError("the save failed");
            return;
        }
        heapMb = static_cast<double>(mallinfo2().uordblks - before) / (1024.0 * 1024.0);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["heap_mb"] = heapMb;
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_WholeWorldMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// The floor for comparison: the same pack bytes written as one plain file and read back.
void BM_WriteAndReadThePackAsOnePlainFile(benchmark::State& state) {
    SaveBenchWorld w;
    if (w.SaveOnce() == 0) {
        state.SkipWithError("the save failed");
        return;
    }
    const std::string pack = w.Save->ReadTextFile(w.Engine.SlotDirectory, engine::PackFileName);
    const std::string path = engine::JoinStoragePath(w.Engine.GameDirectory, "plain_copy.txt");
    for (auto _ : state) {
        if (!w.Disk.replaceAtomically(path, pack)) {
            state.SkipWithError("the write failed");
            return;
        }
        platform::Result<std::string> back = w.Disk.readText(path);
        benchmark::DoNotOptimize(back);
    }
    state.counters["bytes"] = static_cast<double>(pack.size());
}
BENCHMARK(BM_WriteAndReadThePackAsOnePlainFile)->Unit(benchmark::kMillisecond);

// The load of the slot saved above into a fresh engine of the same build (built outside the
// timing): ms of work, and the frames it takes under the 100 ms budget.
void BM_LoadWholeWorld(benchmark::State& state) {
    SaveBenchWorld saved;
    if (saved.SaveOnce() == 0) {
        state.SkipWithError(saved.Save->Saver().FailureReason.c_str());
        return;
    }
    int frames = 0;
    double longestMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<SaveBenchWorld>(/*ownsFolder=*/false);
        state.ResumeTiming();
        frames = fresh->LoadOnce(longestMs);
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
        if (frames == 0) {
            state.SkipWithError("the load was refused or did not end");
            return;
        }
    }
    state.counters["frames"] = frames;
    state.counters["longest_frame_ms"] = longestMs;
    const std::string pack = saved.Save->ReadTextFile(saved.Engine.SlotDirectory, engine::PackFileName);
    state.counters["pack_bytes"] = static_cast<double>(pack.size());
    state.counters["rooms"] = saved.Counts.Rooms;
    state.counters["items"] = saved.Counts.Items;
    state.counters["tasks"] = saved.Counts.Tasks;
}
BENCHMARK(BM_LoadWholeWorld)->Unit(benchmark::kMillisecond);

// The floor for the load: the same pack bytes read as one plain file.
void BM_ReadThePackAsOnePlainFile(benchmark::State& state) {
    SaveBenchWorld w;
    if (w.SaveOnce() == 0) {
        state.SkipWithError("the save failed");
        return;
    }
    const std::string path = engine::JoinStoragePath(w.Engine.SlotDirectory, engine::PackFileName);
    double bytes = 0;
    for (auto _ : state) {
        platform::Result<std::string> back = w.Disk.readText(path);
        if (!back) {
            state.SkipWithError("the read failed");
            return;
        }
        bytes = static_cast<double>(back.value().size());
        benchmark::DoNotOptimize(back);
    }
    state.counters["bytes"] = bytes;
}
BENCHMARK(BM_ReadThePackAsOnePlainFile)->Unit(benchmark::kMillisecond);

}  // namespace
