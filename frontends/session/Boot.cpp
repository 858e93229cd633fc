/*
 * Turns the command line into boot options, and those options into a clip library with its root
 * clip. addBootOptions has to run before the command line is parsed, and loadRoot after it, since
 * the options are only filled in by parsing. loadRoot then takes one of two paths: the game's
 * library, gathered from several folders, or a single folder's library. Problems it detects while
 * loading come back as failed results with a message instead of exceptions.
 */
#include "frontends/session/Boot.h"

#include <CLI/CLI.hpp>

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/GameConfig.h"
#include "platform/services/SystemInfo.h"

namespace frontends {

namespace {

#ifdef ADV_TEST_BUILD
constexpr bool TestBuildDefault = true;
#else
constexpr bool TestBuildDefault = false;
#endif

}  // namespace

// The parser keeps references to the fields of options and writes to them while parsing, so
// options must live at least until parsing is done. A field whose option is not given keeps the
// value it had.
void addBootOptions(CLI::App& app, BootOptions& options, const std::string& program) {
    app.set_version_flag("--version", program + " " + buildVersion(), "Print the version and leave");
    CLI::Option* scene = app.add_option("--scene", options.startScene, "Room id where a new game begins (e.g. CUARTO_LAGUNA)");
    // needs makes the parser reject --character when --scene is absent.
    CLI::Option* character =
        app.add_option("--character", options.character,
                       "Character clip to play in the --scene room (default: the character of its area)")
            ->needs(scene);
    CLI::Option* language = app.add_option(
        "--language", options.language, "Language stored for the player (Spanish, English, Portugues, Frances, ...)");
    CLI::Option* skipTitle = app.add_flag("--skip-title", options.skipTitle, "Leave the title screen for a new game at once");
    app.add_option("--storage", options.storageFolder, "Storage folder for saves and settings");
    CLI::Option* system = app.add_option("--system-language", options.systemLanguage,
                                         "Locale read as the device's language at start-up (e.g. pt_BR.UTF-8)");

    const std::string dev = "Development options";
    app.add_option("--data", options.dataFolder,
                   "Folder of rooms standing in for the shipped ones (with --demo: the clip library to show)")
        ->group(dev);
    app.add_option("--root", options.rootSymbol, "Library symbol made the stage root (default: Main, or " +
                                                     std::string(DefaultRootSymbol) + " with --demo)")
        ->group(dev);
    app.add_option("--param", options.params, "Loader parameter Name=Value (repeatable)")->group(dev);
    // Both fields get the build's default before their flags are added. Parsing touches them only
    // if a flag is given, and the form with an exclamation mark stores false, so either build can
    // be switched the other way.
    options.testBuild = options.showTaskLog = TestBuildDefault;
    const std::string byDefault = TestBuildDefault ? " (on in this test build)" : "";
    app.add_flag("--test-build,!--no-test-build", options.testBuild,
                 "Test build: the test controls, the bug report and the stricter checks" + byDefault)
        ->group(dev);
    app.add_flag("--show-task-log,!--no-show-task-log", options.showTaskLog,
                 "The task log on screen (its LOG button) and the bug report" + byDefault)
        ->group(dev);
    app.add_flag("--measure-walk-grids", options.measureWalkGrids,
                 "Measure the rooms' walk grids from their clips at start-up and send them to the developer "
                 "endpoint (DevServerHost in data/main/deployment.settings)")
        ->group(dev);
    CLI::Option* placeholders =
        app.add_flag("--placeholder-rooms", options.placeholderRooms,
                     "Give drawn rooms without a builder one that declares their clips as items")
            ->group(dev);
    // The game is the default now; the flag older commands pass changes nothing.
    CLI::Option* game = app.add_flag("--game")->group("");
    CLI::Option* demo =
        app.add_flag("--demo", options.demo, "Show the demo library (or the --data library) without the game")->group(dev);
    // Checked after parsing rather than declared as exclusions, which the help would print on
    // every player's option.
    app.callback([=] {
        // The option pointers are captured by value, because this runs during parsing, after
        // addBootOptions has returned and its locals are gone. The options themselves belong to
        // app.
        if (demo->count() == 0) return;
        // Counts what was actually typed and not the stored values, so defaults cannot trigger the
        // error. For example, --demo with --skip-title is refused, naming --skip-title, while
        // --demo with --data passes.
        for (CLI::Option* gameOnly : {game, scene, character, language, system, skipTitle, placeholders})
            if (gameOnly->count() > 0)
                throw CLI::ValidationError("--demo", "shows no game, so " + gameOnly->get_name() + " cannot go with it");
    });
}

void applySystemLanguage(const BootOptions& options, platform::SystemInfo& system) {
    // Without the option the language already in system stays as it is.
    if (!options.systemLanguage.empty()) system.language = platform::languageFromLocale(options.systemLanguage);
}

// Reads the release version from a default-constructed configuration, so it needs no loaded data
// and can be called while the options are still being declared.
std::string buildVersion() { return engine::ReleaseVersionNumber(engine::MainConfig{}.ReleaseVersion); }

std::filesystem::path defaultDataFolder() { return platform::ClipLibrary::dataDir() / "demo"; }

namespace {

// Appends a folder's .json files, subfolders included. A folder that does not exist adds nothing
// and is no error, so a caller that requires one must check for it first, as loadGameRoot does
// with the --data folder.
void addJsonFiles(const std::filesystem::path& folder, std::vector<std::filesystem::path>& files) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return;
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") found.push_back(entry.path());
    // Directory iteration has no fixed order, so the files are sorted to give the same list on
    // every machine. Only this folder's files are sorted; folders keep the order in which they
    // were added.
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
}

// The game's start-up makes some fifty megabytes of small blocks, a share of them on the library
// reader's threads. Grown by the default 128 KiB, the heaps grew a thousand times (an mprotect or a
// brk each, which stalls every thread's page faults while it runs); by 4 MiB, a few dozen times. The
// pad is only address space until touched, so the peak stays where it was.
void PadHeapGrowth() {
#if defined(__GLIBC__)
    // The value is in bytes: 4 << 20 is 4,194,304, or 4 MiB. With other C libraries the function
    // does nothing.
    mallopt(M_TOP_PAD, 4 << 20);
#endif
}

platform::Result<LoadedRoot> loadGameRoot(const BootOptions& options) {
    // Has to come before the library is read, since the padding only affects heap growth that
    // happens after it is set.
    PadHeapGrowth();
    std::vector<std::filesystem::path> files;
    std::filesystem::path data = platform::ClipLibrary::dataDir();
    addJsonFiles(data / "main", files);
    // The main and characters folders are loaded in either case; --data replaces only the rooms.
    addJsonFiles(data / "characters", files);
    // A data folder of its own rooms stands in for the shipped ones (room symbols may not repeat).
    if (options.dataFolder.empty()) addJsonFiles(data / "rooms", files);
    std::error_code ec;
    if (!options.dataFolder.empty()) {
        // Checked here because addJsonFiles would pass over a mistyped folder in silence, and the
        // game would load without its rooms. The error_code overload reports a file system error
        // as false instead of throwing.
        if (!std::filesystem::is_directory(options.dataFolder, ec))
            return platform::Result<LoadedRoot>::Fail("data folder " + options.dataFolder.string() + " does not exist");
        addJsonFiles(options.dataFolder, files);
    }
    std::string symbol = options.rootSymbol.empty() ? GameRootSymbol : options.rootSymbol;
    LoadedRoot out;
    out.library = std::make_shared<platform::ClipLibrary>();
    try {
        out.library->loadFiles(files);
        // Checked before instantiating so that a wrong --root gives a message naming the symbol.
        if (!out.library->has(symbol))
            return platform::Result<LoadedRoot>::Fail("the game library has no symbol '" + symbol + "' to make the stage root");
        out.root = out.library->instantiateClip(symbol);
    } catch (const std::exception& e) {
        // Parsing and instantiation errors both end up here, so the caller has one kind of failure
        // to handle.
        return platform::Result<LoadedRoot>::Fail("loading the game library: " + std::string(e.what()));
    }
    return out;
}

}  // namespace

platform::Result<LoadedRoot> loadRoot(const BootOptions& options) {
    // The rest of the function serves the case without the game. There the folder defaults to the
    // demo library, and --data replaces that folder entirely instead of only the rooms.
    if (options.runsGame()) return loadGameRoot(options);
    std::filesystem::path folder = options.dataFolder.empty() ? defaultDataFolder() : options.dataFolder;
    std::string symbol = options.rootSymbol.empty() ? DefaultRootSymbol : options.rootSymbol;
    std::error_code ec;
    // Tests the default folder as well as a given one, so a missing demo library is reported by
    // its path.
    if (!std::filesystem::is_directory(folder, ec))
        return platform::Result<LoadedRoot>::Fail("data folder " + folder.string() + " does not exist");
    LoadedRoot out;
    out.library = std::make_shared<platform::ClipLibrary>();
    try {
        out.library->loadFolder(folder);
        if (!out.library->has(symbol))
            return platform::Result<LoadedRoot>::Fail("the library in " + folder.string() + " has no symbol '" +
                                                      symbol + "' to make the stage root");
        // The root is made from the library stored beside it in out, and both are handed to the
        // caller together.
        out.root = out.library->instantiateClip(symbol);
    } catch (const platform::LibraryError& e) {
        return platform::Result<LoadedRoot>::Fail("loading the library in " + folder.string() + ": " + e.what());
    } catch (const std::exception& e) {
        return platform::Result<LoadedRoot>::Fail("loading the library in " + folder.string() + ": " + e.what());
    }
    return out;
}

}  // namespace frontends
