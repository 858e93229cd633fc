// The desktop front-end: the stage in a window.
#include <CLI/CLI.hpp>

#include <iostream>
#include <utility>

#include "frontends/window/GameWindow.h"

int main(int argc, char** argv) {
    CLI::App app{"Plays the adventure game in a window"};
    frontends::WindowOptions options;
    app.add_flag("--fullscreen", options.fullscreen, "Start on the full screen (F11 or Alt+Enter switches)");
    // Starts from the defaults in WindowOptions, so leaving out --size keeps 800 by 500.
    std::pair<int, int> size{options.width, options.height};
    app.add_option("--size", size, "W H: first size of the window in pixels")->check(CLI::PositiveNumber);
    addBootOptions(app, options.boot, "adventure");
    std::pair<int, std::string> shot{0, ""};
    app.add_option("--screenshot-after-frames", shot,
                   "N FILE.png: after N frames, write the rendered frame to the file and quit")
        ->group("Development options");
    app.add_option("--frame-log", options.frameLogFile,
                   "FILE: a line for each press, release, presented frame and finished save (for benchmarks)")
        ->group("Development options");
    // The macro returns from main on a parse error or after --help, so no window is made in either
    // case.
    CLI11_PARSE(app, argc, argv);
    // The two pairs are filled during parsing, so their values can be copied into the options only
    // after it.
    options.width = size.first;
    options.height = size.second;
    options.screenshotAfterFrames = shot.first;
    options.screenshotFile = shot.second;

    auto window = frontends::GameWindow::create(options);
    if (!window) {
        std::cerr << "adventure: " << window.reason() << "\n";
        // Exit code 2 reports a window that could not be created; otherwise the code comes from
        // run.
        return 2;
    }
    return window.value()->run();
}
