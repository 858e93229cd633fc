#include "engine/save/SlotPack.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "engine/save/SaveCodec.h"
#include "engine/save/SaveText.h"

namespace engine {

namespace {

// Both separators begin with "_$": the text is searched once, for that.
bool HoldsSeparator(std::string_view text) {
    static_assert(std::string_view(SlotPack::EntrySeparator).substr(0, 2) == "_$" &&
                  std::string_view(SlotPack::NameSeparator).substr(0, 2) == "_$");
    for (std::size_t at = FindSeparator(text, "_$", 0); at != std::string_view::npos; at = FindSeparator(text, "_$", at + 1))
        if (HoldsAt(text, at, SlotPack::EntrySeparator) || HoldsAt(text, at, SlotPack::NameSeparator)) return true;
    return false;
}

// Appends the entry when it reads back as written: between its two entry separators (the next
// entry's, or the closing one) the reader finds no other, and its first name separator is the one
// after the name. Checking one entry at a time is enough, since the reader consumes each entry
// separator before it looks at what follows. Checked in place, so the text is copied once. A text
// known to hold no separator can only make one where it meets the name before it: only there is
// one looked for.
// The entry from `start` to the buffer's end is checked where it stands; one that does not read
// back is cut off.
bool KeepIfReadsBack(std::string& buffer, std::size_t start, const std::string& name, bool clean) {
    const std::string_view entrySeparator = SlotPack::EntrySeparator;
    const std::string_view nameSeparator = SlotPack::NameSeparator;
    const std::size_t piece = start + entrySeparator.size();
    const std::string_view looked =
        std::string_view(buffer).substr(piece, clean ? name.size() + nameSeparator.size() + entrySeparator.size() - 1
                                                     : std::string_view::npos);
    bool readsBack = FindSeparator(buffer, nameSeparator, piece) == piece + name.size() &&
                     FindSeparator(looked, entrySeparator, 0) == std::string::npos;
    if (readsBack) {
        // Nor one the entry's end makes with the separator after it.
        const std::size_t tail = std::min(entrySeparator.size() - 1, buffer.size() - piece);
        const std::string edge = buffer.substr(buffer.size() - tail) + std::string(entrySeparator.substr(0, entrySeparator.size() - 1));
        readsBack = edge.find(entrySeparator) == std::string::npos;
    }
    if (!readsBack) buffer.resize(start);
    return readsBack;
}

bool AppendIfReadsBack(std::string& buffer, const std::string& name, const std::string& text, bool clean) {
    const std::size_t start = buffer.size();
    buffer.append(SlotPack::EntrySeparator).append(name).append(SlotPack::NameSeparator).append(text);
    return KeepIfReadsBack(buffer, start, name, clean);
}

bool PackableName(const std::string& name) {
    return !name.empty() && !HoldsSeparator(name) && name.rfind(SlotPack::EscapedPrefix, 0) != 0 &&
           name != SlotPack::ChecksumName;
}

uLong Crc32More(uLong crc, std::string_view bytes) {
    // In pieces: a uInt length cannot hold every size.
    for (std::size_t at = 0; at < bytes.size(); at += 1u << 30) {
        const std::size_t length = std::min<std::size_t>(bytes.size() - at, 1u << 30);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at), static_cast<uInt>(length));
    }
    return crc;
}

std::string Crc32Hex(uLong crc) {
    char text[9];
    std::snprintf(text, sizeof text, "%08lx", static_cast<unsigned long>(crc & 0xffffffffUL));
    return text;
}

}  // namespace

std::string Crc32Text(std::string_view bytes) { return Crc32Hex(Crc32More(crc32(0L, Z_NULL, 0), bytes)); }

std::string SlotPack::FileSumsText(const std::vector<std::pair<std::string_view, std::string_view>>& files) {
    std::string text;
    for (const auto& [name, content] : files) text.append(name).append("|").append(Crc32Text(content)).append("\r\n");
    return text;
}

std::vector<std::pair<std::string, std::string>> SlotPack::ReadFileSums(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> sums;
    for (const std::string& line : SplitText(text, "\r\n")) {
        const std::size_t bar = line.find('|');
        if (bar == std::string::npos || bar == 0) continue;
        sums.emplace_back(line.substr(0, bar), line.substr(bar + 1));
    }
    return sums;
}

void SlotPack::Clear() {
    if (Size() > 0) sizeHint_ = Size();
    std::string().swap(buffer_);
    names_ = {};
    texts_ = {};
    count_ = 0;
    split_ = false;
    splitSize_ = 0;
    partial_ = false;
}

namespace {

// What follows the entries in a finished pack: the checksum entry, whose CRC covers the entries and
// the separator that closes the last, and the closing separator.
std::string PackTail(std::string_view entries) {
    const std::string_view entrySeparator = SlotPack::EntrySeparator;
    const std::string crc = Crc32Hex(Crc32More(Crc32More(crc32(0L, Z_NULL, 0), entries), entrySeparator));
    std::string tail;
    tail.append(entrySeparator).append(SlotPack::ChecksumName).append(SlotPack::NameSeparator).append(crc).append(entrySeparator);
    return tail;
}

}  // namespace

std::string SlotPack::TakeFinishedText() {
    buffer_.append(PackTail(buffer_));
    std::string text = std::move(buffer_);
    sizeHint_ = text.size();
    Clear();
    return text;
}

std::string SlotPack::FinishedText() const {
    // One copy is made.
    const std::string tail = PackTail(buffer_);
    std::string out;
    out.reserve(buffer_.size() + tail.size());
    out.append(buffer_).append(tail);
    return out;
}

std::optional<bool> SlotPack::ChecksumHolds(const std::string& text) {
    const std::string head = std::string(ChecksumName) + NameSeparator;
    const std::size_t at = text.rfind(head);
    if (at == std::string::npos) return std::nullopt;
    // The checksum entry is the last: its digits, then the closing separator, then nothing.
    const std::string rest = text.substr(at + head.size());
    return rest == Crc32Text(std::string_view(text).substr(0, at)) + EntrySeparator;
}

platform::Status SlotPack::Append(const std::string& name, const std::string& text) {
    if (!PackableName(name)) return platform::Status::Fail("the slot file name \"" + name + "\" cannot be packed");
    // A cut pack has no buffer left to go on with.
    if (split_) Clear();
    // A name separator inside a text would read back here, but a reader that cuts at every one
    // would lose the rest: such a text is escaped too.
    split_ = false;
    // Half as much again as the last pack holds a slot grown since, and never more than the
    // string's own doubling would take.
    if (buffer_.empty() && buffer_.capacity() < sizeHint_) buffer_.reserve(sizeHint_ + sizeHint_ / 2);
    if (!HoldsSeparator(text) && AppendIfReadsBack(buffer_, name, text, true)) return {};
    // Also a text that would make a separator with the ones around it.
    const std::string escapedName = EscapedPrefix + name;
    const std::string escaped = SaveCodec::EscapeText(text);
    if (!AppendIfReadsBack(buffer_, escapedName, escaped, false))
        return platform::Status::Fail("the slot file name \"" + name + "\" cannot be packed");
    return {};
}

platform::Result<std::string*> SlotPack::BeginEntry(const std::string& name, std::size_t expected) {
    if (!PackableName(name))
        return platform::Result<std::string*>::Fail("the slot file name \"" + name + "\" cannot be packed");
    if (split_) Clear();
    split_ = false;
    if (buffer_.empty() && buffer_.capacity() < sizeHint_) buffer_.reserve(sizeHint_ + sizeHint_ / 2);
    entryName_ = name;
    entryStart_ = buffer_.size();
    buffer_.append(EntrySeparator).append(name).append(NameSeparator);
    entryText_ = buffer_.size();
    if (const std::size_t room = entryText_ + expected + expected / 2; buffer_.capacity() < room) buffer_.reserve(room);
    return &buffer_;
}

platform::Status SlotPack::EndEntry() {
    const std::string_view text = std::string_view(buffer_).substr(entryText_);
    if (!HoldsSeparator(text) && KeepIfReadsBack(buffer_, entryStart_, entryName_, true)) return {};
    // Seldom: the text is taken out and escaped, as Append does.
    std::string raw(text);
    buffer_.resize(entryStart_);
    if (!AppendIfReadsBack(buffer_, EscapedPrefix + entryName_, SaveCodec::EscapeText(raw), false))
        return platform::Status::Fail("the slot file name \"" + entryName_ + "\" cannot be packed");
    return {};
}

void SlotPack::Split() {
    if (split_) return;
    names_.clear();
    texts_.clear();
    count_ = 0;
    split_ = true;
    partial_ = false;
    splitSize_ = buffer_.size();
    if (buffer_.empty()) return;
    splitCrc_ = Crc32More(crc32(0L, Z_NULL, 0), buffer_);
    // Cut in place: the pack holds every file of the slot.
    const std::string_view all = buffer_;
    const std::string_view entrySeparator = EntrySeparator, nameSeparator = NameSeparator;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = FindSeparator(all, entrySeparator, start);
        ++count_;
        if (at == std::string_view::npos) break;  // the piece after the last separator is no entry
        const std::string_view piece = all.substr(start, at - start);
        start = at + entrySeparator.size();
        const std::size_t cut = FindSeparator(piece, nameSeparator);
        std::string name(piece.substr(0, cut));
        std::string text(cut == std::string_view::npos ? std::string_view() : piece.substr(cut + nameSeparator.size()));
        if (name.rfind(EscapedPrefix, 0) == 0) {
            name = name.substr(std::string(EscapedPrefix).size());
            text = SaveCodec::UnescapeText(text);
        }
        names_.push_back(std::move(name));
        texts_.push_back(std::move(text));
    }
    // The files hold the pack's bytes now: a pack is as big as the slot, so it is not held twice.
    std::string().swap(buffer_);
}

bool SlotPack::Holds(const std::string& text) const {
    if (!split_) return text == buffer_;
    if (partial_) return false;
    return text.size() == splitSize_ && (text.empty() || Crc32More(crc32(0L, Z_NULL, 0), text) == splitCrc_);
}

void SlotPack::LetGo(const std::string& name) {
    for (std::size_t n = 0; n < names_.size(); ++n)
        if (!name.empty() && names_[n] == name) {
            std::string().swap(texts_[n]);
            partial_ = true;
            return;
        }
}

const std::string& SlotPack::Find(const std::string& name) const {
    static const std::string none;
    for (std::size_t n = 0; n < names_.size(); ++n)
        if (!name.empty() && names_[n] == name) return texts_[n];
    return none;
}

}  // namespace engine
