#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/model/Engine.h"
#include "engine/save/FileLayer.h"
#include "engine/save/SaveMachine.h"
#include "engine/save/SaveService.h"
#include "engine/scene/SceneSlotFiles.h"
#include "platform/display/Clip.h"
#include "platform/services/Clock.h"
#include "platform/services/Services.h"
#include "platform/services/Storage.h"
#include "tests/engine/save/SyntheticWorld.h"

namespace {

namespace fs = std::filesystem;

// The game-sized world on a real clock and real files in a folder of its own, saved as the main
// loop drives a save: one call a frame, 100 ms of work a frame.
struct SaveBenchWorld {
    fs::path Folder = fs::temp_directory_path() / ("adventure-save-bench-" + std::to_string(::getpid()));
    std::unique_ptr<platform::Services> Platform = platform::makeTestServices();
    // The test services' clock stays alive for the timers and sounds that hold it.
    std::unique_ptr<platform::Clock> HeldClock;
    platform::FolderStorage Disk{Folder};
    engine::Engine Engine;
    engine::SaveService* Save = nullptr;
    engine::SceneSlotFiles Rooms{Engine};
    syntheticworld::WorldCounts Counts;

    SaveBenchWorld() {
        fs::remove_all(Folder);
        fs::create_directories(Folder);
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
        fs::remove_all(Folder, ec);
    }

    // One whole save; the number of frames it took (0 when it failed).
    int SaveOnce() {
        ++Engine.NewVersion;  // a frame was played since the last save
        int frames = 1;
        int answer = Save->SaveGameStep(engine::Engine::DefaultPlayerName);
        while (answer == engine::SaveMachine::StepUnderWay) {
            answer = Save->SaveGameStep("");
            ++frames;
        }
        Engine.SavingGame = false;
        Engine.SavingState = -1;
        Engine.SavingFinalState = -2;
        return answer == engine::SaveMachine::StepEnded ? frames : 0;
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

// The floor for comparison: the same pack bytes written as one plain file and read back.
void BM_WriteAndReadThePackAsOnePlainFile(benchmark::State& state) {
    SaveBenchWorld w;
    if (w.SaveOnce() == 0) {
        state.SkipWithError("the save failed");
        return;
    }
    const std::string pack = w.Save->ReadTextFile(w.Engine.SlotDirectory, "slot1.txt");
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

}  // namespace
