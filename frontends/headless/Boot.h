#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/library/ClipLibrary.h"
#include "platform/services/Result.h"

namespace CLI {
class App;
}

namespace frontends {

// The symbol of the demo library's main timeline, made the stage root until the engine exists.
inline constexpr const char* DefaultRootSymbol = "mcDemoMain";

// What both front-ends are started with.
struct BootOptions {
    std::filesystem::path dataFolder;  // empty: the shipped demo library
    std::string rootSymbol;            // empty: DefaultRootSymbol
    std::filesystem::path storageFolder;  // empty: a default (the window) or a temporary one (headless)
    std::string startScene;            // kept for the engine
    std::vector<std::string> params;   // "Name=Value"
};

// The options both executables share: --data, --storage, --scene, --param, --root.
void addBootOptions(CLI::App& app, BootOptions& options);

// The default data folder: the demo library under the shipped data folder.
std::filesystem::path defaultDataFolder();

struct LoadedRoot {
    std::shared_ptr<platform::ClipLibrary> library;  // kept alive with the tree it made
    platform::ClipPtr root;
};

// Loads every library file under the data folder and makes the root symbol. The reason names the
// folder, file and JSON path of a load failure, or the missing symbol.
platform::Result<LoadedRoot> loadRoot(const BootOptions& options);

}  // namespace frontends
