#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/Clip.h"

namespace platform {

struct ChildDef;
struct SymbolDef;
struct FrameHostLink;

// What engine-bound frame actions call. The engine implements it; the defaults do nothing so a
// library without an engine (tests, the demo window) still plays its clips.
class FrameActionHost {
public:
    virtual ~FrameActionHost() = default;
    // The clip reached the end (the sync frame) of an animation.
    virtual void syncEnd(Clip&) {}
    // A walk cycle ended; direction is e.g. "Front" or "Back@SinUniforme".
    virtual void playWalk(Clip&, const std::string& /*direction*/) {}
    // The clip should show the frame of the current language.
    virtual void languageFrame(Clip&) {}
    // A named script of the engine, e.g. "LoadingProgress" or "PreloaderTick".
    virtual void callScript(Clip&, const std::string& /*name*/) {}
    // A library sound started by the clip.
    virtual void playSound(Clip&, const std::string& /*name*/) {}
    // While true the clips' own stop, play and goto actions do nothing either, so clips keep the
    // frames and play states a saved game gives them.
    virtual bool holdsClipsStill() const { return false; }
};

// A load or instantiate failure: the file, the JSON path inside it (may be empty) and the problem.
class LibraryError : public std::runtime_error {
public:
    LibraryError(std::string file, std::string path, std::string message);
    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    const std::string& message() const { return message_; }

private:
    std::string file_;
    std::string path_;
    std::string message_;
};

// One library text to load: the name used in messages and its JSON.
struct LibrarySource {
    std::string file;
    std::string text;
};

// The clip library: symbols read from JSON files, all in one namespace, built into display trees
// on demand. A load call either adds all its symbols or, on error, none. A library held by a shared
// pointer makes the timeline children of a "childrenWhenShown" symbol when they are first shown
// (none once it is gone); one held otherwise makes them with the clip.
class ClipLibrary : public std::enable_shared_from_this<ClipLibrary> {
public:
    ClipLibrary();
    ~ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    // The shipped data folder (platform::dataFolder()).
    static std::filesystem::path dataDir();

    // Every *.json under the folder, recursively, in sorted path order.
    void loadFolder(const std::filesystem::path& folder);
    void loadFile(const std::filesystem::path& file);
    // Files that refer to each other's symbols must be loaded in one call (or an earlier one).
    void loadFiles(const std::vector<std::filesystem::path>& files);
    void loadSources(const std::vector<LibrarySource>& sources);
    void loadText(const std::string& file, const std::string& text) { loadSources({{file, text}}); }

    // Lets the definitions go that the trees made so far no longer need (they keep what they play
    // of them), keeping those a symbol whose children are made when shown makes them of. A symbol let
    // go and asked for again is read again from its file, and then kept; symbols loaded from texts
    // are always kept. By default a library keeps every definition.
    void letDefinitionsGo();

    bool has(const std::string& symbol) const;
    // Names of all symbols, sorted (template parts such as "mcLlave/mcGraph" included).
    std::vector<std::string> symbols() const;
    // Names of the symbols marked as rooms, sorted.
    std::vector<std::string> rooms() const;
    // A room's vertical place on the stage (its "stageY"; 0 when unknown).
    double stageY(const std::string& room) const;
    // The file that defined a symbol ("" when unknown).
    std::string fileOf(const std::string& symbol) const;

    // A fresh display tree of the symbol; every object made carries its symbol name (inline parts
    // carry "<symbol>/<instance name or child index>"). Throws LibraryError for an unknown symbol.
    DisplayPtr instantiate(const std::string& symbol) const;
    // As instantiate, for symbols that make clips or buttons; throws for other kinds.
    ClipPtr instantiateClip(const std::string& symbol) const;

    // A child of the owner's definition, made as the owner's clip would make it (for a child made
    // when first shown).
    DisplayPtr buildChild(const ChildDef& child, const std::shared_ptr<const SymbolDef>& owner) const;

    // The host of engine-bound frame actions (may be null). Clips made earlier use the new host too.
    void setHost(FrameActionHost* host);
    FrameActionHost* host() const;

private:
    struct Entry {
        std::shared_ptr<const SymbolDef> def;  // null once let go
        std::uint32_t file = 0;                // in files_
        bool room = false;
        double stageY = 0;
    };
    struct File {
        std::string name;
        bool readAgain = false;  // loaded from this file, so it can be read again
    };

    void load(const std::vector<LibrarySource>& sources, bool fromFiles);
    // The definition as the library holds it, read again when it was let go.
    const std::shared_ptr<const SymbolDef>& find(const std::string& symbol) const;
    // Reads the symbol's file again and keeps the symbol and the file's symbols it is made of.
    void readAgain(const std::string& symbol, Entry& entry) const;
    DisplayPtr build(const std::shared_ptr<const SymbolDef>& def) const;

    // Mutable: a definition read again is kept by a const lookup. One thread uses a library.
    mutable std::map<std::string, Entry> symbols_;
    std::vector<File> files_;
    std::shared_ptr<FrameHostLink> host_;  // shared with the frame scripts of made clips
};

}  // namespace platform
