#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/services/Result.h"

namespace platform {
class Storage;
}

namespace engine {

class Engine;

// What a marker file holds: the file beside it is plain text.
inline constexpr const char* MarkerText = "YES";
// "Engine.txt" -> "Engine_nocomp.txt": the name is cut at its first dot.
std::string MarkerFileName(const std::string& name);
// "folder/name", or "name" in the storage root ("").
std::string JoinStoragePath(const std::string& folder, const std::string& name);
// The folder and the name of a storage path: the other way of JoinStoragePath.
std::pair<std::string, std::string> SplitStoragePath(const std::string& path);
// A temporary left by an interrupted replace: exactly "<name>.tmp-<pid>-<n>", both numbers digits.
bool IsTemporaryFileName(const std::string& name);
// Where a file that fails to inflate is kept: "<name>.corrupt".
std::string CorruptFileName(const std::string& name);
// The kinds of kept copies: a file that cannot be read, a saved game that cannot be continued.
inline constexpr const char* CorruptSuffix = ".corrupt";
inline constexpr const char* IncompatibleSuffix = ".incompatible";

// Plain files of the storage folders: written whole with their marker, read whole, and inflated
// as one zlib stream when the marker is missing and the rules below say so. Every write goes to a
// temporary beside the file, is flushed and synced, then renamed over it; the marker goes first,
// so a file is never left without the marker that tells how to read it.
class FileLayer {
public:
    // `desktop`: the system is a desktop one (every build of ours is).
    FileLayer(Engine& engine, platform::Storage& storage, bool desktop = true);

    // Nothing happens while FileAccess is off (an ok answer). A failure names the file and step.
    platform::Status WriteTextFile(const std::string& folder, const std::string& name, const std::string& text);
    // "" while FileAccess is off, for a missing or unreadable file, and for one that fails to
    // inflate (that one is moved aside under its .corrupt name and traced).
    std::string ReadTextFile(const std::string& folder, const std::string& name);
    // The same read without a copy: while reads are held, the held text itself (good until the
    // hold ends or the file is written or moved); otherwise the text read into `owner`.
    const std::string& ReadTextFile(const std::string& folder, const std::string& name, std::string& owner);
    // The same read, for a caller that keeps the text itself while reads are held (the slot's
    // pack): the hold keeps no copy of it, and a text it held already is handed over.
    std::string TakeTextFile(const std::string& folder, const std::string& name);
    // How many kept copies of one kind each file keeps.
    static constexpr int KeptCopies = 5;
    // Moves a file aside as a kept copy: "<name><suffix>" for the first, "<name><suffix>.2" and on
    // for later ones; the oldest beyond KeptCopies are deleted. The result names the kept path.
    platform::Result<std::string> KeepAside(const std::string& folder, const std::string& name, const std::string& suffix);
    // Makes a folder and its parents; a failure names the folder.
    platform::Status MakeFolder(const std::string& folder);
    // Deletes the temporaries that interrupted writes left in a folder; returns how many.
    int CleanTemporaries(const std::string& folder);
    // Whether a file without marker is read as compressed.
    bool ReadsCompressed(const std::string& name) const;

    // While reads are held, each file is read once: a later read answers the text read first, so
    // a check and the load after it see the same bytes without reading and checking them again.
    // A write or a move through this layer forgets the file; releasing forgets them all.
    void HoldReads();
    void ReleaseReads();
    bool HoldsReads() const { return holding_; }
    // The texts read since the hold began, by path.
    const std::map<std::string, std::string>& HeldReads() const { return held_; }
    // Holds reads for its own scope unless a hold is already on, which it leaves to its owner.
    class ScopedHold {
    public:
        explicit ScopedHold(FileLayer& files) : files_(files), began_(!files.HoldsReads()) {
            if (began_) files_.HoldReads();
        }
        ~ScopedHold() {
            if (began_) files_.ReleaseReads();
        }
        ScopedHold(const ScopedHold&) = delete;
        ScopedHold& operator=(const ScopedHold&) = delete;

    private:
        FileLayer& files_;
        bool began_;
    };

    // Larger than any file the game writes: such a file is refused before it is read (and kept
    // aside), so a huge file in the folders costs neither the time nor the memory of reading it.
    std::uintmax_t MaxFileBytes = DefaultMaxFileBytes;
    static constexpr std::uintmax_t DefaultMaxFileBytes = 64u << 20;

    // The most a file of its kind holds: a marker is a word, the version file three short fields.
    static constexpr std::uintmax_t MarkerMaxBytes = 64;
    static constexpr std::uintmax_t VersionMaxBytes = 256;
    std::uintmax_t MaxBytesOf(const std::string& name) const;

    platform::Storage& Storage() { return storage_; }
    bool Desktop() const { return desktop_; }

private:
    Engine& engine_;
    platform::Storage& storage_;
    bool desktop_;
    bool holding_ = false;
    std::map<std::string, std::string> held_;
    std::string ReadWithoutHold(const std::string& folder, const std::string& name, const std::string& path);
    // Moves a file that cannot be read aside and says what was found.
    void KeptAside(const std::string& folder, const std::string& name, const std::string& found);
};

// Whether bytes read as text: UTF-8 without control characters but tab, CR and LF. A zlib stream
// cut short or damaged almost never does.
bool LooksLikePlainText(const std::string& bytes);
// Inflates one zlib stream (RFC 1950); a failure gives the reason. Past `maxBytes` of output it
// stops and fails, with `overCap` set.
platform::Result<std::string> InflateZlib(const std::string& bytes, std::uintmax_t maxBytes = UINTMAX_MAX,
                                          bool* overCap = nullptr);

}  // namespace engine
