/*
 * Declares the command-line options shared by the front-ends and turns the parsed result into a
 * loaded clip library with its root clip. loadRoot fills in defaults for empty options, checks the
 * folder, loads it, and then makes the root symbol. Failures of these steps come back as a Result
 * with a reason, not as exceptions.
 */
#include "frontends/headless/Boot.h"

#include <CLI/CLI.hpp>

namespace frontends {

void addBootOptions(CLI::App& app, BootOptions& options) {
    app.add_option("--data", options.dataFolder, "Folder of the clip library (default: the demo library)");
    app.add_option("--storage", options.storageFolder, "Storage folder for saves and settings");
    app.add_option("--scene", options.startScene, "Start scene, handed to the engine");
    app.add_option("--param", options.params, "Loader parameter Name=Value (repeatable)");
    app.add_option("--root", options.rootSymbol,
                   std::string("Library symbol made the stage root (default: ") + DefaultRootSymbol + ")");
}

std::filesystem::path defaultDataFolder() { return platform::ClipLibrary::dataDir() / "demo"; }

platform::Result<LoadedRoot> loadRoot(const BootOptions& options) {
    std::filesystem::path folder = options.dataFolder.empty() ? defaultDataFolder() : options.dataFolder;
    std::string symbol = options.rootSymbol.empty() ? DefaultRootSymbol : options.rootSymbol;
    std::error_code ec;
    // The error_code overload does not throw, so a folder that cannot be examined is reported
    // through the same Result as a missing one.
    if (!std::filesystem::is_directory(folder, ec))
        return platform::Result<LoadedRoot>::Fail("data folder " + folder.string() + " does not exist");
    LoadedRoot out;
    out.library = std::make_shared<platform::ClipLibrary>();
    try {
        out.library->loadFolder(folder);
        // Asked before instantiating, so that a wrong --root value gets a message naming the
        // symbol and the folder.
        if (!out.library->has(symbol))
            return platform::Result<LoadedRoot>::Fail("the library in " + folder.string() + " has no symbol '" +
                                                      symbol + "' to make the stage root");
        out.root = out.library->instantiateClip(symbol);
    } catch (const platform::LibraryError& e) {
        return platform::Result<LoadedRoot>::Fail("loading the library in " + folder.string() + ": " + e.what());
    } catch (const std::exception& e) {
        return platform::Result<LoadedRoot>::Fail("loading the library in " + folder.string() + ": " + e.what());
    }
    // Library and root leave together, because the caller has to keep the library alive as long as
    // the tree.
    return out;
}

}  // namespace frontends
