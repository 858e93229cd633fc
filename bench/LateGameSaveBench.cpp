// A late-game save and continue of the shipped game: the whole game's walkthrough played to the
// bridge (CUARTO_JEFF, before Jeff is pulled off), saved from the pause menu into slot 1 on real
// files; a fresh game on that folder then continues it from the title.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Scene.h"
#include "frontends/headless/GameSession.h"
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

// From the tap on the title's play button of a fresh game on the saved folder to play in the
// bridge room.
void BM_ShippedLateGameContinue(benchmark::State& state) {
    if (PlayAndSave() < 0) return state.SkipWithError("the game did not reach the bridge and save");
    for (auto _ : state) {
        auto d = Boot("");
        if (!d) return state.SkipWithError("the game did not start");
        d->runFrames(20);
        const auto begun = Clock::now();
        if (!d->tapObject("mcPresentation.btnMainJugar")) return state.SkipWithError("no play button");
        int n = 0;
        while (n < 1500 && !Playing(*d)) d->runFrames(1), ++n;
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begun).count());
        if (!Playing(*d) || d->game()->engine().curScene == nullptr)
            return state.SkipWithError("the saved game did not continue");
        state.SetLabel(d->game()->engine().curScene->Name);
        state.counters["frames"] = n;
    }
    fs::remove_all(Folder);
}
BENCHMARK(BM_ShippedLateGameContinue)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
