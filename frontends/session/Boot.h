#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/library/ClipLibrary.h"
#include "platform/services/Result.h"

namespace platform {
struct SystemInfo;
}

namespace CLI {
class App;
}

namespace frontends {

// The symbol of the demo library's main timeline, the stage root of --demo.
inline constexpr const char* DefaultRootSymbol = "mcDemoMain";
// The game's main timeline; with it as the root the engine runs.
inline constexpr const char* GameRootSymbol = "Main";

// What both front-ends are started with.
struct BootOptions {
    std::filesystem::path dataFolder;  // the game: rooms of its own; the demo: its library (empty: data/demo)
    std::string rootSymbol;            // empty: GameRootSymbol, or DefaultRootSymbol for the demo
    std::filesystem::path storageFolder;  // empty: a default (the window) or a temporary one (headless)
    std::string startScene;            // play begins in this room
    std::string character;             // with this character clip there (default: the room's group's)
    std::string language;              // stored as the player's language before the start
    std::string systemLanguage;        // a locale ("pt_BR.UTF-8") the start-up reads as the device's language
    bool demo = false;                 // show the demo library (or dataFolder's) without the engine
    bool placeholderRooms = false;     // rooms without a builder get one that declares their clips
    bool skipTitle = false;            // leave the title for a new game at once (also with a start scene)
    std::vector<std::string> params;   // "Name=Value"
    bool webPage = false;              // the browser build: a web build, not the installed application
    bool testBuild = false;            // TestVersion: the test controls and the stricter checks
    bool showTaskLog = false;          // ShowTaskLog: the on-screen task log and its button
    bool measureWalkGrids = false;     // measure the walk grids at start-up and send them to the endpoint

    // The engine runs the game unless the demo was asked for.
    bool runsGame() const { return !demo; }
};

// The device language of a locale given with --system-language, in place of the environment's.
void applySystemLanguage(const BootOptions& options, platform::SystemInfo& system);

// The options both executables share. The player's (--scene, --character, --language, --skip-title,
// --storage, --version) come first in the help; --data, --root, --param, --placeholder-rooms and
// --demo are listed apart as development options, with --test-build and --show-task-log, which are
// on by default in a test build (ADV_TEST_BUILD). `program` names the executable in --version.
void addBootOptions(CLI::App& app, BootOptions& options, const std::string& program);

// "1.0.23": the game's release version, the build's version.
std::string buildVersion();

// The default data folder: the demo library under the shipped data folder.
std::filesystem::path defaultDataFolder();

struct LoadedRoot {
    std::shared_ptr<platform::ClipLibrary> library;  // kept alive with the tree it made
    platform::ClipPtr root;
};

// Loads every library file under the data folder and makes the root symbol. For the game: the
// shipped main timeline and rooms, then the data folder (if given) in one load. The reason names the
// folder, file and JSON path of a load failure, or the missing symbol.
platform::Result<LoadedRoot> loadRoot(const BootOptions& options);

}  // namespace frontends
