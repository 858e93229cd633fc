// Measures the walk-grid tables from the room clips and writes them as the shipped resource file,
// or, with --check, fails when the file no longer matches the clips.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/model/Engine.h"
#include "engine/model/Scene.h"
#include "engine/scene/RoomScan.h"
#include "engine/scene/ScenePresenter.h"
#include "engine/scene/WalkTables.h"
#include "platform/display/Clip.h"
#include "platform/library/ClipLibrary.h"

namespace {

// Binary mode keeps the CR LF line ends as they are on disk. A file that cannot be opened gives an
// empty text, which --check then compares like any other content.
std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Measures the walk-grid tables from the room clips"};
    std::vector<std::string> folders;
    std::string out = engine::ShippedWalkTablesPath().string();
    bool check = false;
    app.add_option("--library", folders, "clip folders to load, in order (default: the data folder's characters and rooms)");
    app.add_option("--out", out, "the tables file to write or check");
    app.add_flag("--check", check, "only compare: exit 1 when the file differs from the clips");
    CLI11_PARSE(app, argc, argv);

    // The rooms place the shared characters, so those load first.
    if (folders.empty())
        for (const char* folder : {"characters", "rooms"}) folders.push_back((platform::ClipLibrary::dataDir() / folder).string());

    engine::Engine e;
    engine::ScenePresenter::Install(e);
    // Rasterising mode: nothing comes from tables, every footprint is hit-tested.
    e.PrecomputeAllowed = false;
    auto root = std::make_shared<platform::Clip>();
    root->setName("root");
    e.Root = root;

    // Exit code 2 means the tables could not be measured or written, and 1 is kept for a --check
    // that found a difference. A folder that is no directory is passed over.
    platform::ClipLibrary library;
    try {
        for (const std::string& folder : folders)
            if (std::filesystem::is_directory(folder)) library.loadFolder(folder);
    } catch (const platform::LibraryError& error) {
        std::cerr << "adventure-walktables: " << error.what() << "\n";
        return 2;
    }
    int rooms = engine::DeclareRoomsFromLibrary(e, library, root);
    // Scenes are numbered from 1, so the loop runs up to and including nScenes.
    for (int s = 1; s <= e.nScenes; ++s) engine::RasterizeSceneGrids(e, *e.Scenes[s]);
    // Halts and declaration errors are collected on the engine during the steps above, so they are
    // looked at here, before the tables file is compared or written.
    if (!e.HaltReasons().empty() || !e.DeclarationErrors().empty()) {
        for (const std::string& reason : e.HaltReasons()) std::cerr << "adventure-walktables: halt: " << reason << "\n";
        for (const std::string& reason : e.DeclarationErrors())
            std::cerr << "adventure-walktables: declaration error: " << reason << "\n";
        return 2;
    }
    const std::string text = engine::ExportWalkTables(e);
    // Reading the export back makes the parser throw on any statement it cannot read before the
    // file is touched. It also supplies the counts for the closing message.
    engine::WalkTableSet tables = engine::ParseWalkTables(text, "export");

    if (check) {
        // The comparison is byte for byte, so a changed line end alone counts as a difference.
        if (ReadWhole(out) != text) {
            std::cerr << "adventure-walktables: " << out
                      << " does not match the room clips; run adventure-walktables to regenerate it\n";
            return 1;
        }
        std::cout << out << " matches the room clips (" << rooms << " rooms)\n";
        return 0;
    }
    std::ofstream file(out, std::ios::binary);
    file << text;
    // One test covers both a file that did not open and a write that failed, since either leaves
    // the stream in a failed state.
    if (!file) {
        std::cerr << "adventure-walktables: " << out << " cannot be written\n";
        return 2;
    }
    std::cout << "wrote " << out << ": " << tables.TerrainMaps.size() << " rooms, " << tables.ItemBaseCaches.size()
              << " footprints\n";
    return 0;
}
