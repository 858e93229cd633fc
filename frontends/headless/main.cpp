// Runs the stage without a display: on the virtual clock, driven by a script, with screenshots
// rendered off-screen.
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "frontends/headless/HeadlessDriver.h"
#include "frontends/headless/Script.h"
#include "engine/model/Engine.h"

// The exit code is 0 for a clean run, 1 when the script, the screenshot or the state file fails, 2
// when the driver cannot be made and 3 when the engine halted. CLI11_PARSE returns from main on
// its own for bad options and for the help text.
int main(int argc, char** argv) {
    CLI::App app{"Runs the adventure game headless: on a virtual clock, driven by a script, with screenshots"};
    frontends::BootOptions boot;
    int frames = 0;
    std::string script, screenshot, state;
    app.add_option("--frames", frames, "Frames to run (after the script, if any)")->check(CLI::NonNegativeNumber);
    app.add_option("--script", script, "Script of verbs to run, one per line");
    app.add_option("--screenshot", screenshot, "PNG file to write at the end");
    app.add_option("--state", state, "JSON file of the raised flags and the inventory to write at the end");
    addBootOptions(app, boot, "adventure-headless");
    CLI11_PARSE(app, argc, argv);

    auto driver = frontends::HeadlessDriver::create(boot);
    if (!driver) {
        std::cerr << "adventure-headless: " << driver.reason() << "\n";
        return 2;
    }
    frontends::HeadlessDriver& d = *driver.value();
    if (!script.empty()) {
        frontends::ScriptRunner runner(d, std::cout);
        if (auto s = runner.runFile(script); !s) {
            std::cerr << s.reason() << "\n";
            // What the engine was doing, so a failed run in CI says more than the reason.
            const auto& lines = d.traceLines();
            if (!lines.empty()) {
                std::cerr << "the last trace lines:\n";
                // Starts at the twentieth line from the end: 50 lines start at 30, 8 lines at 0.
                // The size is compared first because the subtraction is unsigned and would wrap on
                // a short trace.
                for (std::size_t i = lines.size() > 20 ? lines.size() - 20 : 0; i < lines.size(); ++i)
                    std::cerr << "  " << lines[i] << "\n";
            }
            return 1;
        }
    }
    d.runFrames(frames);
    // A halted engine names its reason and the run fails; a game won on its win screen ends well.
    int halted = 0;
    if (frontends::GameSession* game = d.game()) {
        const engine::Engine& e = game->engine();
        for (const std::string& reason : e.FailedHalts()) {
            std::cerr << "adventure-headless: the engine halted: " << reason << "\n";
            halted = 3;
        }
        if (e.Won()) std::cout << "adventure-headless: the game is won with the score " << static_cast<long long>(e.Puntaje) << "\n";
    }
    if (!screenshot.empty()) {
        if (auto s = d.screenshot(screenshot); !s) {
            std::cerr << "adventure-headless: " << s.reason() << "\n";
            return 1;
        }
    }
    if (!state.empty() && d.game()) {
        std::ofstream out(state);
        out << frontends::GameStateSummary(d.game()->engine()).dump(1) << "\n";
        // A stream that failed to open stays failed through the write, so this one test covers
        // both.
        if (!out) {
            std::cerr << "adventure-headless: cannot write " << state << "\n";
            return 1;
        }
    }
    // The game's own quit code is only printed; it does not become the exit code of the program.
    if (auto code = d.services().app.exitCode())
        std::cout << "adventure-headless: the game quit with code " << *code << "\n";
    // Returned last, so a halted run still leaves its screenshot and state file to look at. If
    // writing one of them fails, the 1 returned there hides the 3.
    return halted;
}
