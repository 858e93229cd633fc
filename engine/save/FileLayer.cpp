#include "engine/save/FileLayer.h"

#include <zlib.h>

#include "engine/model/Engine.h"
#include "platform/services/Storage.h"

namespace engine {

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
    if (folder.empty() || folder == ".") return name;
    return folder + "/" + name;
}

bool IsTemporaryFileName(const std::string& name) { return name.find(".tmp-") != std::string::npos; }

std::string CorruptFileName(const std::string& name) { return name + ".corrupt"; }

platform::Result<std::string> InflateZlib(const std::string& bytes) {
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
        if (code == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) code = Z_BUF_ERROR;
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
    std::string marker = JoinStoragePath(folder, MarkerFileName(name));
    // The marker never changes: written when it is missing or damaged, not again (and synced) with
    // every save.
    platform::Result<std::string> marked = storage_.exists(marker) ? storage_.readText(marker)
                                                                   : platform::Result<std::string>::Fail("");
    if (!marked || marked.value() != MarkerText)
        if (platform::Status s = storage_.replaceAtomically(marker, MarkerText); !s)
            return platform::Status::Fail("cannot write the marker of " + path + ": " + s.reason());
    if (platform::Status s = storage_.replaceAtomically(path, text); !s)
        return platform::Status::Fail("cannot write " + path + ": " + s.reason());
    return {};
}

bool FileLayer::ReadsCompressed(const std::string& name) const {
    if (!desktop_) return true;
    if (!engine_.CompressedReads || engine_.TestVersion) return false;
    return name != "log.txt" && name != "log_2.txt" && name != "no_compress.txt";
}

std::string FileLayer::ReadTextFile(const std::string& folder, const std::string& name) {
    if (!engine_.FileAccess) return "";
    std::string path = JoinStoragePath(folder, name);
    if (!storage_.exists(path) || storage_.isFolder(path)) return "";
    bool marked = storage_.exists(JoinStoragePath(folder, MarkerFileName(name)));
    if (marked || !ReadsCompressed(name)) {
        platform::Result<std::string> text = storage_.readText(path);
        if (!text) {
            engine_.TraceLog("FILE: cannot read " + path + ": " + text.reason());
            return "";
        }
        return text.value();
    }
    platform::Result<platform::Bytes> bytes = storage_.readBytes(path);
    if (!bytes) {
        engine_.TraceLog("FILE: cannot read " + path + ": " + bytes.reason());
        return "";
    }
    platform::Result<std::string> text = InflateZlib(std::string(bytes->begin(), bytes->end()));
    if (text) return text.value();
    // Keep the player's data: the file is moved aside, never deleted.
    std::string aside = JoinStoragePath(folder, CorruptFileName(name));
    platform::Status moved = storage_.move(path, aside);
    engine_.TraceLog("FILE: " + path + " has no marker and does not inflate (" + text.reason() + "); " +
                     (moved ? "kept as " + aside : "could not be moved aside: " + moved.reason()) +
                     "; read as empty");
    return "";
}

platform::Status FileLayer::MakeFolder(const std::string& folder) {
    if (folder.empty() || folder == ".") return {};
    if (platform::Status s = storage_.makeFolders(folder); !s)
        return platform::Status::Fail("cannot make the folder " + folder + ": " + s.reason());
    return {};
}

int FileLayer::CleanTemporaries(const std::string& folder) {
    platform::Result<std::vector<std::string>> names = storage_.list(folder);
    if (!names) return 0;
    int cleaned = 0;
    for (const std::string& name : names.value()) {
        if (!IsTemporaryFileName(name)) continue;
        std::string path = JoinStoragePath(folder, name);
        if (storage_.isFolder(path)) continue;
        if (platform::Status s = storage_.remove(path); s)
            ++cleaned;
        else
            engine_.TraceLog("FILE: cannot delete the leftover temporary " + path + ": " + s.reason());
    }
    return cleaned;
}

}  // namespace engine
