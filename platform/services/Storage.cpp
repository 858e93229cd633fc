/*
 * Keeps text and bytes under relative paths, either in a real folder or in maps in memory, behind
 * one set of calls. Each path given by a caller is checked first, and then joined to the root
 * folder or brought to one spelling that serves as a map key. On disk, a replacement is written to
 * a temporary, synced and renamed over its target, so the target's name leads to the old content
 * or the new. Folder syncs are a separate step that a caller can leave out and ask for later.
 * Permission requests are only queued when made, and are answered when the storage is pumped.
 */
#include "platform/services/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <random>
#include <sstream>

#include "platform/services/Pending.h"

namespace platform {

namespace fs = std::filesystem;

int PendingPermissions::answerAll(bool granted) { return RunPending(answers_, granted); }

// Judges the path by its text alone and looks nothing up. The ".." test is on whole parts between
// slashes: "a/../b" is refused although it would end up inside the folder, while "a..b" is an
// ordinary name. Empty parts and "." pass.
Status checkStoragePath(const std::string& path) {
    if (path.empty()) return Status::Fail("storage path is empty");
    // System calls take the path as a C string and would stop at the NUL, so the file opened would
    // not be the one named here.
    if (path.find('\0') != std::string::npos) return Status::Fail("storage path \"" + path + "\" holds a NUL");
    if (path.front() == '/' || path.front() == '\\')
        return Status::Fail("storage path \"" + path + "\" is absolute; paths are relative to the storage folder");
    std::string part;
    std::istringstream parts(path);
    while (std::getline(parts, part, '/'))
        if (part == "..")
            return Status::Fail("storage path \"" + path + "\" leaves the storage folder through \"..\"");
    return Status::Ok();
}

// Storages without a capped read of their own: the size is asked before the text is.
Result<std::string> Storage::readCapped(const std::string& path, std::uintmax_t maxBytes, ReadOutcome* outcome, bool) {
    ReadOutcome none;
    // The outcome is optional; a local one stands in for it so the code below can write without
    // asking. It is reset first, so nothing from an earlier read stays in it.
    ReadOutcome& found = outcome ? *outcome : none;
    found = {};
    auto refuse = [&](ReadRefusal why, const std::string& reason) {
        found.Refusal = why;
        return Result<std::string>::Fail("cannot read " + path + ": " + reason);
    };
    if (!exists(path)) return refuse(ReadRefusal::Missing, "no such file");
    if (isFolder(path)) return refuse(ReadRefusal::Folder, "it is a folder");
    // A failure to get the size is not a refusal by itself: the read below then succeeds or gives
    // its own reason. A size equal to the cap is allowed.
    if (Result<std::uintmax_t> size = fileSize(path); size && *size > maxBytes) {
        found.Size = *size;
        return refuse(ReadRefusal::TooLarge, "it holds more than " + std::to_string(maxBytes) + " bytes");
    }
    Result<std::string> text = readText(path);
    if (!text) return refuse(ReadRefusal::Failed, text.reason());
    // Checked again on the text itself, because the size may have been unavailable or the file may
    // have grown since it was asked.
    if (text->size() > maxBytes) {
        found.Size = text->size();
        return refuse(ReadRefusal::TooLarge, "it holds more than " + std::to_string(maxBytes) + " bytes");
    }
    return text;
}

// The text's own length is the cap, so a longer file is turned down without a comparison. A
// missing file gives false, even for an empty text.
bool Storage::holdsText(const std::string& path, const std::string& text) {
    Result<std::string> onDisk = readCapped(path, text.size());
    return onDisk && onDisk.value() == text;
}

// Existence is asked first because isFolder gives false both for a file and for nothing at all.
EntryKind Storage::entryKind(const std::string& path) {
    if (!exists(path)) return EntryKind::Missing;
    return isFolder(path) ? EntryKind::Folder : EntryKind::File;
}

// Stops at the first failure, and the files replaced before it stay replaced. Each entry's text
// pointer must be set.
Status Storage::replaceAllWithoutFolderSync(const std::vector<Replacement>& files) {
    for (const Replacement& file : files)
        if (Status s = replaceWithoutFolderSync(file.path, *file.text); !s) return s;
    return Status::Ok();
}

// ---- FolderStorage ----

namespace {

std::string errnoText(int err) { return std::strerror(err); }

// "" and "." stand for the root in list(); every other call needs a checked path.
bool isRootPath(const std::string& path) { return path.empty() || path == "." || path == "./"; }

// Writes the whole of `data` to an open file.
Status writeAll(int fd, const fs::path& file, const void* data, std::size_t size, const std::string& what) {
    const char* p = static_cast<const char*>(data);
    std::size_t left = size;
    while (left > 0) {
        // One write may take only part of the data: of 10 bytes it may take 6, and the next round
        // then starts at the seventh with 4 left. An interrupted call wrote nothing and is simply
        // repeated.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Status::Fail("cannot " + what + " " + file.string() + ": " + errnoText(errno));
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return Status::Ok();
}

// Syncs an open file to the disk when asked, then closes it (in any case).
Status closeFile(int fd, const fs::path& file, bool sync) {
    if (sync && ::fsync(fd) != 0) {
        // Kept aside because the close that follows may overwrite errno.
        int err = errno;
        ::close(fd);
        return Status::Fail("cannot sync " + file.string() + ": " + errnoText(err));
    }
    // Some file systems report a failed write only when the file is closed, so this result counts
    // too.
    if (::close(fd) != 0) return Status::Fail("cannot close " + file.string() + ": " + errnoText(errno));
    return Status::Ok();
}

// Writes into the target itself: opening it empties it, so a failure midway leaves it partly
// written. Nothing is synced either. Callers that need the old content to survive a failure use
// replace instead.
Status writeWhole(const fs::path& file, const void* data, std::size_t size, const std::string& what) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Status::Fail("cannot " + what + " " + file.string() + ": " + errnoText(errno));
    if (Status s = writeAll(fd, file, data, size, what); !s) {
        ::close(fd);
        return s;
    }
    return closeFile(fd, file, false);
}

// A temporary beside the file it replaces, so the rename stays on one file system.
struct Temporary {
    fs::path path;
    // -1 once closed, which is how the cleanup in replaceBatch knows what it still has to close.
    int fd = -1;
};

// Opens a fresh temporary for `file` and writes `text` into it, left open. The name must not exist
// yet and a link in its place is not followed: a name already taken (a leftover, or a link put
// there) is never written through, another is drawn. On a failure nothing is left behind.
Status writeTemporary(const fs::path& file, const std::string& text, Temporary& tmp) {
    static std::mt19937_64 rng{std::random_device{}()};
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Built again from the target on each attempt, or the suffixes would pile up. For
        // save.json in process 4242 a name could be save.json.tmp-4242-17; the process number
        // keeps two running programs apart.
        tmp.path = file;
        tmp.path += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(rng() % 1000000);
        tmp.fd = ::open(tmp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a taken name is worth another draw; a full disk or a forbidden folder would fail
        // the same way again. After eight taken names the last error is reported.
        if (tmp.fd >= 0 || errno != EEXIST) break;
    }
    if (tmp.fd < 0)
        return Status::Fail("cannot write the temporary file " + tmp.path.string() + ": " + errnoText(errno));
    if (Status s = writeAll(tmp.fd, tmp.path, text.data(), text.size(), "write the temporary file"); !s) {
        ::close(tmp.fd);
        tmp.fd = -1;
        std::error_code ec;
        fs::remove(tmp.path, ec);
        return s;
    }
    return Status::Ok();
}

// Makes a temporary durable (synced) and closes it; on a failure it is deleted.
Status finishTemporary(Temporary& tmp) {
    Status closed = closeFile(tmp.fd, tmp.path, true);
    tmp.fd = -1;
    std::error_code ec;
    if (!closed) fs::remove(tmp.path, ec);
    return closed;
}

}  // namespace

FolderStorage::FolderStorage(fs::path root) : root_(std::move(root)) {}

// Takes the first usable place: XDG_DATA_HOME if it is an absolute path, then the home folder,
// then a folder relative to the current one. With HOME=/home/u and the id "demo" the second choice
// gives /home/u/.local/share/demo. Nothing is created here; makeRoot does that.
fs::path FolderStorage::defaultRoot(const std::string& appId) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && xdg[0] == '/') return fs::path(xdg) / appId;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / appId;
    return fs::path(appId);
}

// A folder that is already there is not an error, so this can be called at every start.
Status FolderStorage::makeRoot() {
    std::error_code ec;
    fs::create_directories(root_, ec);
    if (ec) return Status::Fail("cannot make the storage folder " + root_.string() + ": " + ec.message());
    return Status::Ok();
}

// The check has to come before the join: joining an absolute path with "/" would drop root_ and
// keep only the given path.
Result<fs::path> FolderStorage::resolve(const std::string& path) const {
    if (Status s = checkStoragePath(path); !s) return s;
    return root_ / path;
}

namespace {

// The whole file in one read of the size it has now; anything past that (a file still growing)
// follows in further reads, up to the cap. Only a regular file is read: the open does not wait (a
// pipe with no writer would hang it) and a device or pipe is refused before any byte is read;
// without `follow` a link in the file's place is refused too.
// How the storage opens a file to read: no waiting on a pipe, and a link followed only when asked.
int OpenToRead(const fs::path& file, bool follow) {
    return ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
}

// Out is a string or a byte vector; it needs resize, data and insert at the end, with elements of
// one byte.
template <class Out>
Result<Out> readWhole(const fs::path& file, std::uintmax_t maxBytes, bool follow, ReadOutcome* outcome) {
    ReadOutcome none;
    ReadOutcome& found = outcome ? *outcome : none;
    found = {};
    auto refuse = [&](ReadRefusal why, const std::string& reason) {
        found.Refusal = why;
        return Result<Out>::Fail("cannot read " + file.string() + ": " + reason);
    };
    const int fd = OpenToRead(file, follow);
    if (fd < 0) {
        // Saved at once, since building the message may itself change errno.
        const int err = errno;
        if (err == ENOENT) return refuse(ReadRefusal::Missing, errnoText(err));
        if (err == EISDIR) return refuse(ReadRefusal::Folder, "it is a folder");
        // Without `follow` this error is taken to mean a link in the file's place. With it, the
        // links themselves go round in circles, and that is reported as a plain failure below.
        if (err == ELOOP && !follow) return refuse(ReadRefusal::NotAFile, "it is not a regular file (a link)");
        return refuse(ReadRefusal::Failed, errnoText(err));
    }
    struct stat info {};
    // The struct starts zeroed, so after a failed fstat its mode is 0. That is how the branch
    // below tells a failed call from a folder or a device.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int err = errno;
        ::close(fd);
        if (S_ISDIR(info.st_mode)) return refuse(ReadRefusal::Folder, "it is a folder");
        if (!info.st_mode) return refuse(ReadRefusal::Failed, errnoText(err));
        return refuse(ReadRefusal::NotAFile, "it is not a regular file");
    }
    // Closes the file itself, so the places that use it need only return its result.
    auto tooLarge = [&](std::uintmax_t size) {
        ::close(fd);
        found.Size = size;
        return refuse(ReadRefusal::TooLarge, "it holds more than " + std::to_string(maxBytes) + " bytes");
    };
    // Comes before the resize, so a file over the cap costs no memory.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge(static_cast<std::uintmax_t>(info.st_size));
    Out out;
    out.resize(static_cast<std::size_t>(info.st_size));
    std::size_t have = 0;
    while (true) {
        // Once the size read is in, the end is looked for in a small buffer of its own: growing
        // the whole text for it would copy it.
        char more[4096];
        // For a file of 10 bytes the first read may fill all 10; the next goes to the small buffer
        // and returns 0, which is the end. If it returns 3 instead, they are appended, both counts
        // become 13, and the loop stays in this mode. A file that reports size 0 starts in it.
        const bool full = have == out.size();
        char* into = full ? more : reinterpret_cast<char*>(out.data()) + have;
        const ssize_t n = ::read(fd, into, full ? sizeof more : out.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return refuse(ReadRefusal::Failed, "error while reading: " + errnoText(err));
        }
        if (n == 0) break;
        if (full) out.insert(out.end(), more, more + n);
        have += static_cast<std::size_t>(n);
        // A file that grows while it is read stops at the cap as a large one does.
        if (have > maxBytes) return tooLarge(have);
    }
    ::close(fd);
    out.resize(have);  // a file that shrank meanwhile
    return out;
}

}  // namespace

Result<std::string> FolderStorage::readCapped(const std::string& path, std::uintmax_t maxBytes, ReadOutcome* outcome,
                                              bool followLink) {
    auto file = resolve(path);
    if (!file) {
        // The read that would fill in the outcome never starts for a refused path, so it is set
        // here.
        if (outcome) *outcome = {ReadRefusal::Failed, 0};
        return file.status();
    }
    return readWhole<std::string>(*file, maxBytes, followLink, outcome);
}

// Compares piece by piece against the text in memory, so the file's content is never held whole,
// and stops at the first piece that differs. A failure to open, size or read counts as not the
// same.
bool FolderStorage::holdsText(const std::string& path, const std::string& text) {
    auto file = resolve(path);
    if (!file) return false;
    // As readCapped opens it, and a regular file only.
    const int fd = OpenToRead(*file, false);
    if (fd < 0) return false;
    struct stat info {};
    // A different size settles the answer without reading a byte.
    bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) == text.size();
    std::size_t have = 0;
    char piece[16384];
    while (same) {
        const ssize_t n = ::read(fd, piece, sizeof piece);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) same = false;
        if (n <= 0) break;
        // A file that grew since its size was read holds more than the text.
        const std::size_t got = static_cast<std::size_t>(n);
        // The length test must stand before memcmp, which would otherwise run past the end of the
        // text. The subtraction cannot wrap, because the loop goes on only while `have` is within
        // the text.
        same = got <= text.size() - have && std::memcmp(piece, text.data() + have, got) == 0;
        have += got;
    }
    ::close(fd);
    // A file that shrank after its size was taken ends early with every piece equal, so the total
    // has to match as well.
    return same && have == text.size();
}

// Looks at the entry itself and not through a link, so a link is Other even when it leads to a
// file or folder. A refused path and a failed lookup both give Missing.
EntryKind FolderStorage::entryKind(const std::string& path) {
    if (isRootPath(path)) return fs::is_directory(root_) ? EntryKind::Folder : EntryKind::Missing;
    auto file = resolve(path);
    if (!file) return EntryKind::Missing;
    struct stat info {};
    if (::lstat(file->c_str(), &info) != 0) return EntryKind::Missing;
    if (S_ISREG(info.st_mode)) return EntryKind::File;
    if (S_ISDIR(info.st_mode)) return EntryKind::Folder;
    return EntryKind::Other;
}

Result<std::string> FolderStorage::readText(const std::string& path) {
    auto file = resolve(path);
    if (!file) return file.status();
    // The largest possible cap, so in effect none, and a link is followed.
    return readWhole<std::string>(*file, UINTMAX_MAX, true, nullptr);
}

Result<Bytes> FolderStorage::readBytes(const std::string& path) {
    auto file = resolve(path);
    if (!file) return file.status();
    return readWhole<Bytes>(*file, UINTMAX_MAX, true, nullptr);
}

Status FolderStorage::writeText(const std::string& path, const std::string& text) {
    auto file = resolve(path);
    if (!file) return file.status();
    return writeWhole(*file, text.data(), text.size(), "write");
}

Status FolderStorage::writeBytes(const std::string& path, const Bytes& bytes) {
    auto file = resolve(path);
    if (!file) return file.status();
    return writeWhole(*file, bytes.data(), bytes.size(), "write");
}

Status FolderStorage::replaceAtomically(const std::string& path, const std::string& text) {
    return replace(path, text, true);
}

Status FolderStorage::replaceWithoutFolderSync(const std::string& path, const std::string& text) {
    return replace(path, text, false);
}

// The order is what protects the old content: write the temporary, sync it, then rename. A rename
// before the sync could, after a crash, leave the target's name on a file whose data never reached
// the disk. If the target is a link, the rename replaces the link and not what it leads to.
Status FolderStorage::replace(const std::string& path, const std::string& text, bool syncFolder) {
    auto file = resolve(path);
    if (!file) return file.status();
    std::error_code ec;
    // Asked early to give a clear reason before anything is written; the rename would fail on a
    // folder anyway.
    if (fs::is_directory(*file, ec)) return Status::Fail("cannot replace " + file->string() + ": it is a folder");
    Temporary tmp;
    Status written = writeTemporary(*file, text, tmp);
    if (written) written = finishTemporary(tmp);
    if (!written) return Status::Fail("cannot replace " + file->string() + ": " + written.reason());
    if (::rename(tmp.path.c_str(), file->c_str()) != 0) {
        int err = errno;
        fs::remove(tmp.path, ec);
        return Status::Fail("cannot rename " + tmp.path.string() + " to " + file->string() + ": " + errnoText(err));
    }
    if (!syncFolder) return Status::Ok();
    // Sync the folder so the rename itself survives a crash.
    int dir = ::open(file->parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or synced is not reported as a failure, because the new
    // content is already in place by now.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return Status::Ok();
}

// Works in batches because each file of a batch keeps a temporary open. With a limit of 4, ten
// files would go as 4, 4 and 2. A failure stops at its batch, and batches already finished stay
// replaced.
Status FolderStorage::replaceAllWithoutFolderSync(const std::vector<Replacement>& files) {
    for (std::size_t at = 0; at < files.size(); at += MaxOpenTemporaries)
        if (Status s = replaceBatch(files.data() + at, std::min(MaxOpenTemporaries, files.size() - at)); !s) return s;
    return Status::Ok();
}

// Works in three passes: write all the temporaries, sync and close them all, then rename them all.
// A failure in the first two passes leaves every target of the batch untouched. The two lists run
// in step, so temporaries[n] belongs to targets[n].
Status FolderStorage::replaceBatch(const Replacement* files, std::size_t count) {
    std::vector<fs::path> targets;
    std::vector<Temporary> temporaries;
    // Until its rename a temporary is deleted on a failure: only files already in place stay.
    auto fail = [&](std::size_t from, Status failure) {
        std::error_code ec;
        for (std::size_t n = from; n < temporaries.size(); ++n) {
            if (temporaries[n].fd >= 0) ::close(temporaries[n].fd);
            fs::remove(temporaries[n].path, ec);
        }
        return failure;
    };
    for (std::size_t n = 0; n < count; ++n) {
        auto file = resolve(files[n].path);
        if (!file) return fail(0, file.status());
        std::error_code ec;
        if (fs::is_directory(*file, ec)) return fail(0, Status::Fail("cannot replace " + file->string() + ": it is a folder"));
        Temporary tmp;
        // A temporary that failed here is not in the list yet, and need not be: writeTemporary has
        // already closed and deleted it. The call to `fail` clears the ones before it.
        if (Status s = writeTemporary(*file, *files[n].text, tmp); !s)
            return fail(0, Status::Fail("cannot replace " + file->string() + ": " + s.reason()));
#ifdef __linux__
        // Only a start: the disk writes this file while the next ones are written, and the sync
        // below is what waits for it.
        ::sync_file_range(tmp.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
        targets.push_back(*file);
        temporaries.push_back(tmp);
    }
    // The first sync flushes the journal that records them all; the others find it flushed.
    for (std::size_t n = 0; n < count; ++n)
        if (Status s = finishTemporary(temporaries[n]); !s)
            return fail(0, Status::Fail("cannot replace " + targets[n].string() + ": " + s.reason()));
    for (std::size_t n = 0; n < count; ++n) {
        if (::rename(temporaries[n].path.c_str(), targets[n].c_str()) != 0) {
            int err = errno;
            // Starts at n because the earlier temporaries have become their targets. If the third
            // of five renames fails, n is 2: temporaries 2, 3 and 4 are deleted, and files 0 and 1
            // keep their new content.
            return fail(n, Status::Fail("cannot rename " + temporaries[n].path.string() + " to " + targets[n].string() +
                                        ": " + errnoText(err)));
        }
    }
    return Status::Ok();
}

// A link counts as there, one that leads nowhere too: it is the entry that stands in the way.
bool FolderStorage::exists(const std::string& path) {
    if (isRootPath(path)) return fs::exists(root_);
    auto file = resolve(path);
    std::error_code ec;
    return file && fs::exists(fs::symlink_status(*file, ec));
}

// Follows links, unlike entryKind: a link to a folder gives true here and Other there.
bool FolderStorage::isFolder(const std::string& path) {
    if (isRootPath(path)) return fs::is_directory(root_);
    auto file = resolve(path);
    std::error_code ec;
    return file && fs::is_directory(*file, ec);
}

Result<std::uintmax_t> FolderStorage::fileSize(const std::string& path) {
    auto file = resolve(path);
    if (!file) return file.status();
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(*file, ec);
    if (ec) return Result<std::uintmax_t>::Fail("cannot size " + file->string() + ": " + ec.message());
    return size;
}

Status FolderStorage::remove(const std::string& path) {
    auto file = resolve(path);
    if (!file) return file.status();
    std::error_code ec;
    // Looks at the entry without following it, so a link that leads nowhere can still be deleted.
    // The removal takes the link and not its target, and a folder only when it is empty.
    if (!fs::exists(fs::symlink_status(*file, ec))) return Status::Fail("cannot delete " + file->string() + ": no such file");
    // The call also returns false, with no error set, when the entry went away after the test
    // above.
    if (!fs::remove(*file, ec) || ec) return Status::Fail("cannot delete " + file->string() + ": " + ec.message());
    return Status::Ok();
}

Status FolderStorage::move(const std::string& from, const std::string& to) {
    auto src = resolve(from);
    if (!src) return src.status();
    auto dst = resolve(to);
    if (!dst) return dst.status();
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(*src, ec))) return Status::Fail("cannot move " + src->string() + ": no such file");
    // A file already at the target is replaced. The rename does not copy, so it fails when the two
    // places are on different file systems.
    fs::rename(*src, *dst, ec);
    if (ec) return Status::Fail("cannot move " + src->string() + " to " + dst->string() + ": " + ec.message());
    return Status::Ok();
}

Status FolderStorage::makeFolders(const std::string& path) {
    auto dir = resolve(path);
    if (!dir) return dir.status();
    std::error_code ec;
    fs::create_directories(*dir, ec);
    if (ec) return Status::Fail("cannot make folder " + dir->string() + ": " + ec.message());
    return Status::Ok();
}

// Makes earlier renames in one folder durable, which lets a caller replace many files without
// folder syncs and pay for one sync at the end. It covers that folder's own entries, not those of
// folders below it.
Status FolderStorage::syncFolder(const std::string& path) {
    fs::path dir = root_;
    if (!isRootPath(path)) {
        auto resolved = resolve(path);
        if (!resolved) return resolved.status();
        dir = *resolved;
    }
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Status::Fail("cannot open the folder " + dir.string() + " to sync it: " + errnoText(errno));
    int rc = ::fsync(fd);
    // Read before the close, which may change it; it is used only when the sync failed.
    int err = errno;
    ::close(fd);
    if (rc != 0) return Status::Fail("cannot sync the folder " + dir.string() + ": " + errnoText(err));
    return Status::Ok();
}

Result<std::vector<std::string>> FolderStorage::list(const std::string& path) {
    fs::path dir = root_;
    if (!isRootPath(path)) {
        auto resolved = resolve(path);
        if (!resolved) return resolved.status();
        dir = *resolved;
    }
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return Result<std::vector<std::string>>::Fail("cannot list " + dir.string() + ": no such folder");
    std::vector<std::string> names;
    // An error ends the loop just as the last entry does, so it has to be looked at afterwards;
    // otherwise a listing cut short would pass for a whole one.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    if (ec) return Result<std::vector<std::string>>::Fail("cannot list " + dir.string() + ": " + ec.message());
    // The system gives entries in no particular order; sorting makes the result repeatable and
    // matches the order MemoryStorage gives.
    std::sort(names.begin(), names.end());
    return names;
}

void FolderStorage::requestPermission(std::function<void(bool)> onAnswer) { pendingAnswers_.add(std::move(onAnswer)); }

// A folder on disk has nobody to ask, so each waiting request is granted, but only at this call
// and not inside requestPermission.
int FolderStorage::pump() { return pendingAnswers_.answerAll(true); }

// ---- MemoryStorage ----

namespace {

// One spelling per path, so "a//b/" and "a/b" are the same entry.
std::string normalise(const std::string& path) {
    std::string out;
    std::istringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        // Drops empty parts and ".", so "./a//b/" becomes "a/b" and "./." becomes the empty
        // string. Parts named ".." need no handling, as callers run checkStoragePath first.
        if (part.empty() || part == ".") continue;
        if (!out.empty()) out += '/';
        out += part;
    }
    return out;
}

// An empty result means the entry lies directly in the root.
std::string parentOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

bool MemoryStorage::parentExists(const std::string& path) const {
    std::string parent = parentOf(path);
    // The root is never listed in folders_, so an empty parent has to be accepted on its own.
    return parent.empty() || folders_.count(parent) != 0;
}

Result<std::string> MemoryStorage::readText(const std::string& path) {
    auto bytes = readBytes(path);
    if (!bytes) return bytes.status();
    return std::string(bytes->begin(), bytes->end());
}

Result<Bytes> MemoryStorage::readBytes(const std::string& path) {
    if (Status s = checkStoragePath(path); !s) return s;
    auto it = files_.find(normalise(path));
    if (it == files_.end()) return Result<Bytes>::Fail("cannot read memory:" + path + ": no such file");
    return it->second;
}

// All writes and replacements end here; `what` only supplies the verb of the message. A set
// writeFailure_ makes each of them fail before the maps are touched. As on disk, the parent folder
// must already exist.
Status MemoryStorage::writeFile(const std::string& path, Bytes bytes, const char* what) {
    if (Status s = checkStoragePath(path); !s) return s;
    std::string key = normalise(path);
    if (!writeFailure_.empty()) return Status::Fail(std::string("cannot ") + what + " memory:" + path + ": " + writeFailure_);
    if (folders_.count(key)) return Status::Fail(std::string("cannot ") + what + " memory:" + path + ": it is a folder");
    if (!parentExists(key)) return Status::Fail(std::string("cannot ") + what + " memory:" + path + ": no such folder");
    files_[key] = std::move(bytes);
    return Status::Ok();
}

Status MemoryStorage::writeText(const std::string& path, const std::string& text) {
    return writeFile(path, Bytes(text.begin(), text.end()), "write");
}

Status MemoryStorage::writeBytes(const std::string& path, const Bytes& bytes) { return writeFile(path, bytes, "write"); }

// Needs no temporary: the checks come first, and then the map entry changes in one assignment.
Status MemoryStorage::replaceAtomically(const std::string& path, const std::string& text) {
    return writeFile(path, Bytes(text.begin(), text.end()), "replace");
}

bool MemoryStorage::exists(const std::string& path) {
    if (isRootPath(path)) return true;
    if (!checkStoragePath(path)) return false;
    std::string key = normalise(path);
    return files_.count(key) || folders_.count(key);
}

bool MemoryStorage::isFolder(const std::string& path) {
    if (isRootPath(path)) return true;
    return checkStoragePath(path) && folders_.count(normalise(path));
}

Result<std::uintmax_t> MemoryStorage::fileSize(const std::string& path) {
    if (Status s = checkStoragePath(path); !s) return s;
    auto it = files_.find(normalise(path));
    if (it == files_.end()) return Result<std::uintmax_t>::Fail("cannot size memory:" + path + ": no such file");
    return static_cast<std::uintmax_t>(it->second.size());
}

Status MemoryStorage::remove(const std::string& path) {
    if (Status s = checkStoragePath(path); !s) return s;
    std::string key = normalise(path);
    if (files_.erase(key)) return Status::Ok();
    if (folders_.count(key)) {
        // The slash keeps neighbours apart: with the prefix "a/", the entry "a/x" is a child of
        // "a" but "ab" is not.
        std::string prefix = key + "/";
        auto hasChild = [&](const std::string& p) { return p.rfind(prefix, 0) == 0; };
        if (std::any_of(files_.begin(), files_.end(), [&](const auto& f) { return hasChild(f.first); }) ||
            std::any_of(folders_.begin(), folders_.end(), hasChild))
            return Status::Fail("cannot delete memory:" + path + ": folder is not empty");
        folders_.erase(key);
        return Status::Ok();
    }
    return Status::Fail("cannot delete memory:" + path + ": no such file");
}

Status MemoryStorage::move(const std::string& from, const std::string& to) {
    if (Status s = checkStoragePath(from); !s) return s;
    if (Status s = checkStoragePath(to); !s) return s;
    std::string src = normalise(from), dst = normalise(to);
    if (!parentExists(dst)) return Status::Fail("cannot move memory:" + from + " to " + to + ": no such folder");
    if (auto it = files_.find(src); it != files_.end()) {
        if (folders_.count(dst)) return Status::Fail("cannot move memory:" + from + " to " + to + ": it is a folder");
        // The content is taken out before the erase destroys the entry, and stored only after it,
        // so moving a file onto its own path keeps it. A file already at the target is
        // overwritten.
        Bytes bytes = std::move(it->second);
        files_.erase(it);
        files_[dst] = std::move(bytes);
        return Status::Ok();
    }
    if (folders_.count(src)) {
        // Folders are never merged or overwritten: an existing target stops the move, also when it
        // is the source itself.
        if (exists(dst)) return Status::Fail("cannot move memory:" + from + " to " + to + ": target exists");
        // Swaps only the leading part: moving "a" to "b" turns "a/x" into "b" followed by "/x".
        auto rename = [&](const std::string& p) { return p == src ? dst : dst + p.substr(src.size()); };
        auto under = [&](const std::string& p) { return p == src || p.rfind(src + "/", 0) == 0; };
        // Keys of a map or set cannot be changed in place, so both are built anew and swapped in
        // at the end. Entries outside the moved folder keep their names.
        std::map<std::string, Bytes> files;
        for (auto& [p, b] : files_) files[under(p) ? rename(p) : p] = std::move(b);
        std::set<std::string> folders;
        for (const auto& p : folders_) folders.insert(under(p) ? rename(p) : p);
        files_.swap(files);
        folders_.swap(folders);
        return Status::Ok();
    }
    return Status::Fail("cannot move memory:" + from + ": no such file");
}

// Adds each folder on the way: "a/b/c" inserts "a", "a/b" and "a/b/c". This keeps the rule that a
// folder's parents are listed too, which parentExists relies on. Folders already there are no
// error, and those added before a clash with a file stay.
Status MemoryStorage::makeFolders(const std::string& path) {
    if (Status s = checkStoragePath(path); !s) return s;
    std::string key = normalise(path);
    std::string sofar;
    std::istringstream parts(key);
    std::string part;
    while (std::getline(parts, part, '/')) {
        sofar = sofar.empty() ? part : sofar + "/" + part;
        if (files_.count(sofar)) return Status::Fail("cannot make folder memory:" + path + ": " + sofar + " is a file");
        folders_.insert(sofar);
    }
    return Status::Ok();
}

Status MemoryStorage::syncFolder(const std::string& path) {
    if (!isRootPath(path)) {
        if (Status s = checkStoragePath(path); !s) return s;
        if (!folders_.count(normalise(path))) return Status::Fail("cannot sync memory:" + path + ": no such folder");
    }
    // Nothing needs flushing in memory; only calls that passed the checks are counted.
    ++folderSyncs_;
    return Status::Ok();
}

Result<std::vector<std::string>> MemoryStorage::list(const std::string& path) {
    std::string key;
    if (!isRootPath(path)) {
        if (Status s = checkStoragePath(path); !s) return s;
        key = normalise(path);
        if (!folders_.count(key))
            return Result<std::vector<std::string>>::Fail("cannot list memory:" + path + ": no such folder");
    }
    std::set<std::string> names;
    auto add = [&](const std::string& p) {
        // Keeps direct children only: for "a", the entry "a/b" gives "b", while "a/b/c" has the
        // parent "a/b" and is passed over. The extra 1 skips the slash, which names in the root do
        // not have.
        if (parentOf(p) == key) names.insert(key.empty() ? p : p.substr(key.size() + 1));
    };
    for (const auto& [p, _] : files_) add(p);
    for (const auto& p : folders_) add(p);
    return std::vector<std::string>(names.begin(), names.end());
}

void MemoryStorage::requestPermission(std::function<void(bool)> onAnswer) { pendingAnswers_.add(std::move(onAnswer)); }

// Waiting requests get the value permission_ has at this call, not the one it had when they were
// made.
int MemoryStorage::pump() { return pendingAnswers_.answerAll(permission_); }

}  // namespace platform
