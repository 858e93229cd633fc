// A late-game save, load and continue of the shipped game: the whole game's walkthrough played to the
// bridge (CUARTO_JEFF, before Jeff is pulled off), saved from the pause menu into slot 1 on real
// files; a fresh game on that folder then loads it, or continues it from the title.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Scene.h"
#include "frontends/session/GameSession.h"
#include "frontends/headless/HeadlessDriver.h"
#include "frontends/headless/Script.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path Folder = fs::temp_directory_path() / ("adventure-late-save-bench-" + std::to_string(::getpid()));

// The walkthrough's lines up to the bridge's first tap.
std::string ScriptToTheBridge() {
    std::ifstream in(fs::path(ADV_SOURCE_DIR) / "tests/rooms/walkthroughs/whole_game.txt");
    std::string line, text;
    while (std::getline(in, line) && line != "tap 250 282") text += line + "\n";
    return text;
}

std::unique_ptr<frontends::HeadlessDriver> Boot(const std::string& scene) {
    frontends::BootOptions options;
    options.storageFolder = Folder;
    options.startScene = scene;
    options.character = scene.empty() ? "" : "mcZarodod";
    options.language = "English";
    auto driver = frontends::HeadlessDriver::create(options);
    return driver ? std::move(driver.value()) : nullptr;
}

bool Playing(frontends::HeadlessDriver& d) {
    const engine::Engine& e = d.game()->engine();
    return d.game()->playing() && e.GameState == engine::GameStatePlaying && !e.ResumingLoadedGame && !e.RestoringGame;
}

// Plays to the bridge on a fresh folder and saves there; the seconds from the tap on "save" to
// the save's end, or a negative number when the game did not get there.
double PlayAndSave() {
    fs::remove_all(Folder);
    auto d = Boot("CUARTO_LAGUNA");
    if (!d) return -1;
    std::ostringstream out;
    frontends::ScriptRunner runner(*d, out);
    if (!runner.runText(ScriptToTheBridge(), "whole_game.txt")) return -1;
    engine::Engine& e = d->game()->engine();
    if (!d->tapObject("mcSetupGame")) return -1;
    d->runFrames(10);
    // The walkthrough's play has saved by itself before: this save is the one that writes a new version.
    const auto before = e.NewVersionSaved;
    const auto begun = Clock::now();
    if (!d->tapObject("mcExit.mcSave")) return -1;
    for (int n = 0; n < 120 && (e.SavingGame || e.NewVersionSaved == before); ++n) d->runFrames(1);
    const double took = std::chrono::duration<double>(Clock::now() - begun).count();
    return e.SavingGame || e.NewVersionSaved == before ? -1 : took;
}

void BM_ShippedLateGameSave(benchmark::State& state) {
    for (auto _ : state) {
        const double took = PlayAndSave();
        if (took < 0) return state.SkipWithError("the game did not reach the bridge and save");
        state.SetIterationTime(took);
    }
    fs::remove_all(Folder);
}
BENCHMARK(BM_ShippedLateGameSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A fresh game on the saved folder, its title shown, continued with the title's play button until
// it plays; the seconds from the tap to play, and those of the frames that ran the load (each
// frame that began or ended with the slot being restored). Negative when it did not get there.
struct Continued {
    double Seconds = -1;
    double LoadSeconds = 0;
    int Frames = 0;
    std::string Room;
};
Continued ContinueFromTitle() {
    Continued c;
    auto d = Boot("");
    if (!d) return c;
    d->runFrames(20);
    const engine::Engine& e = d->game()->engine();
    const auto begun = Clock::now();
    if (!d->tapObject("mcPresentation.btnMainJugar")) return c;
    while (c.Frames < 1500 && !Playing(*d)) {
        const bool restoring = e.RestoringGame;
        const auto frame = Clock::now();
        d->runFrames(1);
        ++c.Frames;
        if (restoring || e.RestoringGame) c.LoadSeconds += std::chrono::duration<double>(Clock::now() - frame).count();
    }
    const double took = std::chrono::duration<double>(Clock::now() - begun).count();
    if (!Playing(*d) || e.curScene == nullptr) return c;
    c.Seconds = took;
    c.Room = e.curScene->Name;
    return c;
}

// Continues of the saved slot, each iteration timed by one of a continue's figures.
void TimeContinues(benchmark::State& state, double Continued::*timed) {
    if (PlayAndSave() < 0) return state.SkipWithError("the game did not reach the bridge and save");
    for (auto _ : state) {
        const Continued c = ContinueFromTitle();
        if (c.Seconds < 0) return state.SkipWithError("the saved game did not continue");
        state.SetIterationTime(c.*timed);
        state.SetLabel(c.Room);
        state.counters["frames"] = c.Frames;
    }
    fs::remove_all(Folder);
}

// The load of that slot into a fresh game: the frames of the continue that restore the slot.
void BM_ShippedLateGameLoad(benchmark::State& state) { TimeContinues(state, &Continued::LoadSeconds); }
BENCHMARK(BM_ShippedLateGameLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// From the tap on the title's play button of a fresh game on the saved folder to play in the
// bridge room.
void BM_ShippedLateGameContinue(benchmark::State& state) { TimeContinues(state, &Continued::Seconds); }
BENCHMARK(BM_ShippedLateGameContinue)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
