#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/Result.h"

namespace platform {

using Bytes = std::vector<std::uint8_t>;

// Checks a storage path: relative, not empty, no ".." part, no NUL. The reason names the path.
Status checkStoragePath(const std::string& path);

// Permission requests wait here until they are answered together; one asked while answering waits
// for the next round.
class PendingPermissions {
public:
    void add(std::function<void(bool granted)> onAnswer) { answers_.push_back(std::move(onAnswer)); }
    // Returns how many were answered.
    int answerAll(bool granted);

private:
    std::deque<std::function<void(bool)>> answers_;
};

// Why a capped read gave no text.
enum class ReadRefusal {
    None,
    Missing,
    Folder,
    NotAFile,  // a pipe, a device or a link in the file's place: never opened through
    TooLarge,  // more than the cap: not read past it
    Failed,    // the file is there but could not be read (its reason says why)
};
struct ReadOutcome {
    ReadRefusal Refusal = ReadRefusal::None;
    std::uintmax_t Size = 0;  // with TooLarge: the size found (at least the cap and one)
};

// What is found at a path, the last part not followed when it is a link.
enum class EntryKind { Missing, File, Folder, Other };

// A file of a batch of replaces: its path and the text it gets (kept by the caller).
struct Replacement {
    std::string path;
    const std::string* text = nullptr;
};

// Files under one root folder; every path is relative to it and checked by checkStoragePath.
class Storage {
public:
    virtual ~Storage() = default;

    // Every file the game reads is read this way: a regular file of at most `maxBytes`, a link
    // in its place not followed unless `followLink`. `outcome`, when given, says why there is no text.
    virtual Result<std::string> readCapped(const std::string& path, std::uintmax_t maxBytes,
                                           ReadOutcome* outcome = nullptr, bool followLink = false);
    // Whether the path is a regular file (a link in its place is not followed) that holds exactly
    // `text`, read no further than the text's own size; a file of another size costs nothing.
    virtual bool holdsText(const std::string& path, const std::string& text);
    // What stands at the path: a link, a pipe or a device is Other, whatever a link leads to.
    virtual EntryKind entryKind(const std::string& path);

    virtual Result<std::string> readText(const std::string& path) = 0;
    virtual Result<Bytes> readBytes(const std::string& path) = 0;
    // Whole-file writes; the parent folder must exist.
    virtual Status writeText(const std::string& path, const std::string& text) = 0;
    virtual Status writeBytes(const std::string& path, const Bytes& bytes) = 0;
    // Writes a temporary file in the same folder, flushes and syncs it, then renames it over path,
    // so a reader sees the old file or the new one, never a part.
    virtual Status replaceAtomically(const std::string& path, const std::string& text) = 0;
    // The same, but the folder is left unsynced: a batch of these is made durable by one
    // syncFolder, which must come before anything relies on the renames surviving a power cut.
    virtual Status replaceWithoutFolderSync(const std::string& path, const std::string& text) {
        return replaceAtomically(path, text);
    }
    // replaceWithoutFolderSync of each file, in order; each is synced before this returns. A failure
    // may leave the files before the failing one in place, never one after it.
    virtual Status replaceAllWithoutFolderSync(const std::vector<Replacement>& files);
    virtual bool exists(const std::string& path) = 0;
    virtual bool isFolder(const std::string& path) = 0;
    // The size of a file in bytes, without reading it.
    virtual Result<std::uintmax_t> fileSize(const std::string& path) = 0;
    // Deletes a file or an empty folder.
    virtual Status remove(const std::string& path) = 0;
    // Renames a file or folder; an existing file at `to` is replaced.
    virtual Status move(const std::string& from, const std::string& to) = 0;
    // Makes the folder and any missing parents; ok when it exists.
    virtual Status makeFolders(const std::string& path) = 0;
    // Makes the renames and deletions done in a folder survive a power cut ("" or "." is the root).
    virtual Status syncFolder(const std::string& path) = 0;
    // Names of the entries of a folder (not paths), sorted; "" or "." is the root.
    virtual Result<std::vector<std::string>> list(const std::string& path) = 0;

    // Asks for permission to use the storage; the answer arrives later, from pump().
    virtual void requestPermission(std::function<void(bool granted)> onAnswer) = 0;
    // Delivers pending answers; returns how many.
    virtual int pump() = 0;

    // Where the files are, for messages.
    virtual std::string describe() const = 0;

    // Files kept elsewhere after the write returns (the page's database) reach it later; a save is
    // done only once they are there. Disk and memory storage keep them at once.
    enum class Persistence { Kept, Pending, Failed };
    virtual Persistence persistence() { return Persistence::Kept; }
    // Sends everything not yet kept again, after a failed transfer too.
    virtual void persist() {}
};

// Files on disk. The desktop answers every permission request with yes.
class FolderStorage : public Storage {
public:
    explicit FolderStorage(std::filesystem::path root);

    // $XDG_DATA_HOME/<appId>, else $HOME/.local/share/<appId>, else ./<appId>.
    static std::filesystem::path defaultRoot(const std::string& appId);

    const std::filesystem::path& root() const { return root_; }
    // Makes the root folder itself.
    Status makeRoot();

    Result<std::string> readCapped(const std::string& path, std::uintmax_t maxBytes, ReadOutcome* outcome = nullptr,
                                   bool followLink = false) override;
    // Compared a piece at a time: a slot's file is not read whole beside its new text.
    bool holdsText(const std::string& path, const std::string& text) override;
    EntryKind entryKind(const std::string& path) override;
    Result<std::string> readText(const std::string& path) override;
    Result<Bytes> readBytes(const std::string& path) override;
    Status writeText(const std::string& path, const std::string& text) override;
    Status writeBytes(const std::string& path, const Bytes& bytes) override;
    Status replaceAtomically(const std::string& path, const std::string& text) override;
    Status replaceWithoutFolderSync(const std::string& path, const std::string& text) override;
    // Every temporary is written and its write to the disk started before the first is synced, so
    // one flush of the file system's journal serves them all instead of one flush a file.
    Status replaceAllWithoutFolderSync(const std::vector<Replacement>& files) override;
    bool exists(const std::string& path) override;
    bool isFolder(const std::string& path) override;
    Result<std::uintmax_t> fileSize(const std::string& path) override;
    Status remove(const std::string& path) override;
    Status move(const std::string& from, const std::string& to) override;
    Status makeFolders(const std::string& path) override;
    Status syncFolder(const std::string& path) override;
    Result<std::vector<std::string>> list(const std::string& path) override;
    void requestPermission(std::function<void(bool)> onAnswer) override;
    int pump() override;
    std::string describe() const override { return root_.string(); }

private:
    Result<std::filesystem::path> resolve(const std::string& path) const;
    Status replace(const std::string& path, const std::string& text, bool syncFolder);
    // One batch of at most MaxOpenTemporaries files, whose temporaries stay open until synced.
    Status replaceBatch(const Replacement* files, std::size_t count);
    static constexpr std::size_t MaxOpenTemporaries = 64;

    std::filesystem::path root_;
    PendingPermissions pendingAnswers_;
};

// In memory, with the rules of FolderStorage: a write needs its folder, made by makeFolders.
class MemoryStorage : public Storage {
public:
    Result<std::string> readText(const std::string& path) override;
    Result<Bytes> readBytes(const std::string& path) override;
    Status writeText(const std::string& path, const std::string& text) override;
    Status writeBytes(const std::string& path, const Bytes& bytes) override;
    Status replaceAtomically(const std::string& path, const std::string& text) override;
    bool exists(const std::string& path) override;
    bool isFolder(const std::string& path) override;
    Result<std::uintmax_t> fileSize(const std::string& path) override;
    Status remove(const std::string& path) override;
    Status move(const std::string& from, const std::string& to) override;
    Status makeFolders(const std::string& path) override;
    // Nothing to sync in memory: the folder must exist; the count is for tests.
    Status syncFolder(const std::string& path) override;
    Result<std::vector<std::string>> list(const std::string& path) override;
    void requestPermission(std::function<void(bool)> onAnswer) override;
    int pump() override;
    std::string describe() const override { return "memory"; }
    int folderSyncs() const { return folderSyncs_; }

    // Test controls: the answer to permission requests (yes by default), and a failure for every write.
    void setPermissionAnswer(bool granted) { permission_ = granted; }
    void failWrites(std::string reason) { writeFailure_ = std::move(reason); }
    const std::map<std::string, Bytes>& files() const { return files_; }

private:
    Status writeFile(const std::string& path, Bytes bytes, const char* what);
    bool parentExists(const std::string& path) const;

    std::map<std::string, Bytes> files_;
    std::set<std::string> folders_;
    bool permission_ = true;
    int folderSyncs_ = 0;
    std::string writeFailure_;
    PendingPermissions pendingAnswers_;
};

}  // namespace platform
