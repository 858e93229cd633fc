/*
 * Reads and writes the engine's text files through the storage. Files are written plain, each with
 * a marker file beside it; a file without a marker may be compressed and is inflated on reading. A
 * file that is refused or cannot be understood is moved aside under a numbered name and read as
 * empty, so callers get text and never an error. Between HoldReads and ReleaseReads the texts read
 * are kept in held_, and whatever changes or takes a file drops its entry there. With the engine's
 * FileAccess off, reads give empty text and writes report success without touching the storage.
 */
#include "engine/save/FileLayer.h"

#include <zlib.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/save/SlotFileNames.h"
#include "platform/services/Storage.h"
#include "platform/text/Utf8.h"

namespace engine {

// Expects a bare file name, since a dot in a folder would be taken for the extension. "a.txt"
// gives "a_nocomp.txt", "log" gives "log_nocomp.", and "a.b.c" gives "a_nocomp.b", the same marker
// as "a.b.d".
std::string MarkerFileName(const std::string& name) {
    std::size_t dot = name.find('.');
    if (dot == std::string::npos) return name + "_nocomp.";
    std::string rest = name.substr(dot + 1);
    // Only the piece after the first dot counts as the extension.
    std::size_t next = rest.find('.');
    if (next != std::string::npos) rest = rest.substr(0, next);
    return name.substr(0, dot) + "_nocomp." + rest;
}

std::string JoinStoragePath(const std::string& folder, const std::string& name) {
    // Both spellings of the root give the bare name, so held_ knows a file there under one key.
    if (folder.empty() || folder == ".") return name;
    return folder + "/" + name;
}

// Cuts at the last slash: "save/1/a.txt" gives "save/1" and "a.txt", which JoinStoragePath puts
// together again. A path without a slash gets an empty folder.
std::pair<std::string, std::string> SplitStoragePath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {"", path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// Only the exact form the storage's replace writes: a player's own "notes.tmp-keep.txt" stays.
bool IsTemporaryFileName(const std::string& name) {
    // "a.txt.tmp-12-3" passes. "a.tmp-12" lacks the second number, "a.tmp-1-2-3" has a dash in it,
    // and ".tmp-1-2" has no name in front, so these stay.
    const std::size_t at = name.rfind(".tmp-");
    if (at == std::string::npos || at == 0) return false;
    const std::string rest = name.substr(at + 5);
    const std::size_t dash = rest.find('-');
    auto digits = [](const std::string& text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    };
    return dash != std::string::npos && digits(rest.substr(0, dash)) && digits(rest.substr(dash + 1));
}

std::string CorruptFileName(const std::string& name) { return name + CorruptSuffix; }

bool LooksLikePlainText(const std::string& bytes) {
    // The cast matters: where char is signed, the bytes of a multi-byte UTF-8 letter are negative
    // and would count as control characters. A damaged zlib stream that begins 78 9C does not
    // pass, because 9C cannot follow 78 in UTF-8.
    for (const char c : bytes)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7f) return false;
    return platform::IsUtf8(bytes);
}

// Succeeds only for one whole stream with nothing after it. overCap, when given, tells a result
// that grew too large apart from the other failures.
platform::Result<std::string> InflateZlib(const std::string& bytes, std::uintmax_t maxBytes, bool* overCap) {
    if (overCap) *overCap = false;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return platform::Result<std::string>::Fail("zlib could not start");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    char chunk[16384];
    int code = Z_OK;
    while (code == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        code = inflate(&stream, Z_NO_FLUSH);
        if (code == Z_OK || code == Z_STREAM_END) out.append(chunk, sizeof chunk - stream.avail_out);
        // All input used and room left in the chunk means that nothing more can come, so the
        // stream was cut short. If the chunk is full, output may still be pending and the loop
        // goes round again.
        if (code == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) code = Z_BUF_ERROR;
        // A small stream can stand for gigabytes: inflating stops at the cap, not at the memory's end.
        if (out.size() > maxBytes) {
            inflateEnd(&stream);
            if (overCap) *overCap = true;
            return platform::Result<std::string>::Fail("it inflates to more than " + std::to_string(maxBytes) + " bytes");
        }
    }
    std::string reason = stream.msg ? stream.msg : "";
    bool trailing = code == Z_STREAM_END && stream.avail_in != 0;
    inflateEnd(&stream);
    if (code != Z_STREAM_END)
        return platform::Result<std::string>::Fail(code == Z_BUF_ERROR ? "the stream ends early"
                                                                       : "not a zlib stream" +
                                                                             (reason.empty() ? "" : " (" + reason + ")"));
    if (trailing) return platform::Result<std::string>::Fail("bytes follow the end of the stream");
    return out;
}

FileLayer::FileLayer(Engine& engine, platform::Storage& storage, bool desktop)
    : engine_(engine), storage_(storage), desktop_(desktop) {}

platform::Status FileLayer::WriteTextFile(const std::string& folder, const std::string& name, const std::string& text) {
    if (!engine_.FileAccess) return {};
    std::string path = JoinStoragePath(folder, name);
    // Dropped before anything is written, so the next read goes to the storage whether or not the
    // write succeeds.
    held_.erase(path);
    std::string marker = JoinStoragePath(folder, MarkerFileName(name));
    // The marker never changes: written when it is missing or damaged, not again (and synced) with
    // every save.
    platform::Result<std::string> marked = storage_.exists(marker) ? storage_.readCapped(marker, MarkerMaxBytes)
                                                                   : platform::Result<std::string>::Fail("");
    // One test covers a marker that is missing, unreadable or different. The marker goes before
    // the text: were the text written first and the marker then failed, a plain file would stand
    // there without its marker and be taken for a compressed one.
    if (!marked || marked.value() != MarkerText)
        if (platform::Status s = storage_.replaceAtomically(marker, MarkerText); !s)
            return platform::Status::Fail("cannot write the marker of " + path + ": " + s.reason());
    if (platform::Status s = storage_.replaceAtomically(path, text); !s)
        return platform::Status::Fail("cannot write " + path + ": " + s.reason());
    return {};
}

// Decides only for files without a marker. Off the desktop each such file is inflated; on it the
// engine's switches and three plain file names can rule that out.
bool FileLayer::ReadsCompressed(const std::string& name) const {
    if (!desktop_) return true;
    if (!engine_.CompressedReads || engine_.TestVersion) return false;
    return name != "log.txt" && name != "log_2.txt" && name != "no_compress.txt";
}

void FileLayer::HoldReads() {
    // Starting to hold again forgets the earlier texts, so nothing read before this call is served
    // after it.
    held_.clear();
    holding_ = true;
}

void FileLayer::ReleaseReads() {
    held_.clear();
    holding_ = false;
}

std::string FileLayer::ReadTextFile(const std::string& folder, const std::string& name) {
    std::string owner;
    const std::string& text = ReadTextFile(folder, name, owner);
    // The address tells where the text lives: in owner it can be moved out, in held_ it must be
    // copied, because later reads are served from it.
    return &text == &owner ? std::move(owner) : text;
}

// The result refers either to owner or to an entry of held_. In the second case it is good only
// until that entry goes, by a write, a take, a move aside, or a new hold or release.
const std::string& FileLayer::ReadTextFile(const std::string& folder, const std::string& name, std::string& owner) {
    owner.clear();
    if (!engine_.FileAccess) return owner;
    std::string path = JoinStoragePath(folder, name);
    if (!holding_) return owner = ReadWithoutHold(folder, name, path);
    if (auto held = held_.find(path); held != held_.end()) return held->second;
    std::string text = ReadWithoutHold(folder, name, path);
    // Stored only after the read, since a read that moves the file aside erases this path's entry.
    // An empty result is held too, so a missing file is looked for once per hold.
    return held_.emplace(std::move(path), std::move(text)).first->second;
}

// Hands the held text over without a copy and forgets it; the next read of the path goes to the
// storage. A text that was not held is not added, even while reads are held.
std::string FileLayer::TakeTextFile(const std::string& folder, const std::string& name) {
    if (!engine_.FileAccess) return "";
    std::string path = JoinStoragePath(folder, name);
    if (auto held = held_.find(path); held != held_.end()) {
        std::string text = std::move(held->second);
        held_.erase(held);
        return text;
    }
    return ReadWithoutHold(folder, name, path);
}

std::uintmax_t FileLayer::MaxBytesOf(const std::string& name) const {
    if (name.find("_nocomp.") != std::string::npos) return MarkerMaxBytes;
    if (name == VersionFileName) return VersionMaxBytes;
    return MaxFileBytes;
}

std::string FileLayer::ReadWithoutHold(const std::string& folder, const std::string& name, const std::string& path) {
    // The same cap limits the bytes read and, further down, the text they inflate to.
    const std::uintmax_t cap = MaxBytesOf(name);
    platform::ReadOutcome outcome;
    // No file of the slot is read through a link: one could lead anywhere. The game folder's
    // own files (the settings, the version, the logs) may be the player's links.
    const bool inSlot = !engine_.SlotDirectory.empty() &&
                        (folder == engine_.SlotDirectory || folder.starts_with(engine_.SlotDirectory + "/"));
    platform::Result<std::string> read = storage_.readCapped(path, cap, &outcome, !inSlot);
    if (!read) {
        switch (outcome.Refusal) {
            case platform::ReadRefusal::TooLarge:
                KeptAside(folder, name, path + " holds " + std::to_string(outcome.Size) + " bytes, more than the " +
                                            std::to_string(cap) + " of any file the game writes; it is not read and");
                break;
            case platform::ReadRefusal::NotAFile:
                // A pipe would hang a read, a device never end one, a link lead out of the folder:
                // the entry goes aside, whatever it leads to stays as it is.
                KeptAside(folder, name, read.reason() + "; it is not read and");
                break;
            case platform::ReadRefusal::Failed:
                engine_.TraceLog("FILE: " + read.reason());
                break;
            // Any other refusal reads as empty without a line in the log.
            default:
                break;
        }
        return "";
    }
    std::string raw = std::move(read).value();
    // Here the marker only has to exist; its content is compared when the file is next written.
    bool marked = storage_.exists(JoinStoragePath(folder, MarkerFileName(name)));
    if (marked || !ReadsCompressed(name)) return raw;
    bool overCap = false;
    platform::Result<std::string> text = InflateZlib(raw, cap, &overCap);
    if (text) return std::move(text).value();
    // A plain file whose marker was lost is still the player's data.
    if (!overCap && LooksLikePlainText(raw)) {
        engine_.TraceLog("FILE: " + path + " has no marker and does not inflate (" + text.reason() +
                         "); it reads as plain text and is taken as it is");
        return raw;
    }
    // Keep the player's data: the file is moved aside, never deleted.
    KeptAside(folder, name, path + " has no marker and does not inflate (" + text.reason() + ");");
    return "";
}

// found is the start of a log sentence and must read on into "is kept as ..." or "could not be
// moved aside ...".
void FileLayer::KeptAside(const std::string& folder, const std::string& name, const std::string& found) {
    platform::Result<std::string> moved = KeepAside(folder, name, CorruptSuffix);
    engine_.TraceLog("FILE: " + found + " " + (moved ? "is kept as " + moved.value() : "could not be moved aside: " + moved.reason()) +
                     "; read as empty");
    // A file of the slot kept aside is a saved game that cannot be continued as it was: the
    // title says so.
    if (moved && !engine_.SlotDirectory.empty() && folder == engine_.SlotDirectory) engine_.SaveSetAside = true;
}

namespace {

// A kept copy's number as its digits, so no width limits it: ordered by length, then by digit.
bool NumberBefore(const std::string& a, const std::string& b) {
    // Without leading zeros the shorter number is the smaller: "9" comes before "10", where plain
    // text order would put it after.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// Adds one with carry, from the last digit: "199" becomes "200", and "99" runs out of digits and
// becomes "100".
std::string NextNumber(std::string number) {
    for (std::size_t n = number.size(); n-- > 0;) {
        if (number[n] != '9') {
            ++number[n];
            return number;
        }
        number[n] = '0';
    }
    return "1" + number;
}

}  // namespace

// Each copy keeps the name it was given: the first "<name><suffix>", later ones numbered on from 2,
// so a higher number is a newer copy. Past KeptCopies the oldest go.
platform::Result<std::string> FileLayer::KeepAside(const std::string& folder, const std::string& name,
                                                   const std::string& suffix) {
    const std::string base = name + suffix;
    std::vector<std::pair<std::string, std::string>> copies;
    if (platform::Result<std::vector<std::string>> names = storage_.list(folder); names) {
        for (const std::string& entry : names.value()) {
            if (entry == base) {
                copies.emplace_back("1", entry);
                continue;
            }
            if (entry.size() <= base.size() + 1 || entry.compare(0, base.size() + 1, base + ".") != 0) continue;
            const std::string number = entry.substr(base.size() + 1);
            // A leading zero is refused because NumberBefore relies on length; "07" would sort
            // after "8".
            if (number[0] == '0' || number.find_first_not_of("0123456789") != std::string::npos) continue;
            copies.emplace_back(number, entry);
        }
    }
    std::sort(copies.begin(), copies.end(),
              [](const auto& a, const auto& b) { return NumberBefore(a.first, b.first); });
    // Counts on from the highest number present, not from how many copies there are: if only 2 and
    // 3 are left, the next is 4.
    const std::string next = copies.empty() ? "1" : NextNumber(copies.back().first);
    const std::string kept = JoinStoragePath(folder, next == "1" ? base : base + "." + next);
    // The file is about to leave this name, and a held text would keep answering for it.
    held_.erase(JoinStoragePath(folder, name));
    if (platform::Status s = storage_.move(JoinStoragePath(folder, name), kept); !s) return s;
    // Runs after the move, so a failed move costs no older copy. The list lacks the new copy: were
    // KeptCopies 3 and three copies listed, one goes and two stay beside the new one. Adding on
    // the left avoids an unsigned subtraction below zero.
    for (std::size_t n = 0; n + KeptCopies <= copies.size(); ++n) {
        const std::string old = JoinStoragePath(folder, copies[n].second);
        // A copy that cannot be deleted is only logged, since the file itself is already kept.
        if (platform::Status s = storage_.remove(old); !s)
            engine_.TraceLog("FILE: cannot delete the old kept copy " + old + ": " + s.reason());
    }
    return kept;
}

platform::Status FileLayer::MakeFolder(const std::string& folder) {
    if (folder.empty() || folder == ".") return {};
    if (platform::Status s = storage_.makeFolders(folder); !s)
        return platform::Status::Fail("cannot make the folder " + folder + ": " + s.reason());
    return {};
}

// Answers how many files were deleted, 0 if the folder cannot be listed. It goes by name alone and
// cannot tell a leftover from a temporary still in use, so no write to the folder may be under
// way.
int FileLayer::CleanTemporaries(const std::string& folder) {
    platform::Result<std::vector<std::string>> names = storage_.list(folder);
    if (!names) return 0;
    int cleaned = 0;
    for (const std::string& name : names.value()) {
        if (!IsTemporaryFileName(name)) continue;
        std::string path = JoinStoragePath(folder, name);
        // A folder that happens to carry such a name is left alone.
        if (storage_.isFolder(path)) continue;
        if (platform::Status s = storage_.remove(path); s)
            ++cleaned;
        else
            engine_.TraceLog("FILE: cannot delete the leftover temporary " + path + ": " + s.reason());
    }
    return cleaned;
}

}  // namespace engine
