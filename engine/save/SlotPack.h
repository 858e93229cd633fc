#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/Result.h"

namespace engine {

// The single-file pack of a save ("slot1.txt"): each slot file as an entry "_$#|_" name "_$|#_"
// text, closed by one more "_$#|_". A text holding either separator is stored escaped under the
// name "Q_%" + name, which older readers take for a file they do not know; clean texts are stored
// as they are. The last entry, "slot_checksum.txt", holds the CRC-32 of every byte before its name,
// so damage anywhere is found; older readers skip it as a file they do not know.
class SlotPack {
public:
    static constexpr const char* EntrySeparator = "_$#|_";
    static constexpr const char* NameSeparator = "_$|#_";
    static constexpr const char* EscapedPrefix = "Q_%";
    static constexpr const char* ChecksumName = "slot_checksum.txt";
    // The entry that lists the slot's files kept beside the pack with the CRC-32 of each, one
    // "name|crc" line per file, so a change to any of them is found too; older packs have none.
    static constexpr const char* FileSumsName = "slot_files.txt";

    // ClearPack: the buffer becomes "". Its memory goes too, and that of the files it was cut
    // into, since a pack is as big as the slot and saves are seldom; its size is kept, so the next
    // save's pack is made room for at once.
    void Clear();
    // WriteSlotFile in single-file mode. A name holding a separator (or the escape prefix) is refused.
    platform::Status Append(const std::string& name, const std::string& text);
    // WriteSlotFile of a text made piece by piece in the pack itself, so the biggest file of a slot
    // is not held twice: BeginEntry (room made for `expected` bytes more, half as much again)
    // hands the buffer the text is appended to; EndEntry checks that the entry reads back as
    // written, and escapes it when not, as Append does. Nothing else is appended in between.
    platform::Result<std::string*> BeginEntry(const std::string& name, std::size_t expected);
    platform::Status EndEntry();
    // The size of the text of the entry begun last, so far.
    std::size_t EntrySize() const { return buffer_.size() - entryText_; }
    // PackBuffer: the entries so far, without the closing separator. Once the pack is cut into
    // its files (Split) it is let go, since they hold the same bytes: "" then.
    const std::string& Buffer() const { return buffer_; }
    // The size of the pack's text, kept when the buffer goes at the cut.
    std::size_t Size() const { return split_ ? splitSize_ : buffer_.size(); }
    // Whether `text` is the pack's text as it stands: the buffer itself, or the text that was cut
    // (its size and CRC-32 are kept for this).
    bool Holds(const std::string& text) const;
    // A pack read sets the size the next save's pack is made room for.
    void SetBuffer(std::string text) {
        buffer_ = std::move(text);
        if (!buffer_.empty()) sizeHint_ = buffer_.size();
        split_ = false;
    }
    // The text of "slot1.txt": the buffer, the checksum entry and the closing separator.
    std::string FinishedText() const;
    // The same text, made in the buffer itself and handed over, so the pack is never held twice;
    // the pack is left cleared.
    std::string TakeFinishedText();
    // Whether the checksum entry of a pack's text matches the bytes before it; nothing for a pack
    // without one (written by an older build).
    static std::optional<bool> ChecksumHolds(const std::string& text);

    // The text of the FileSumsName entry for these files (name, text).
    static std::string FileSumsText(const std::vector<std::pair<std::string_view, std::string_view>>& files);
    // Its lines back as (name, crc); a line that does not read is left out.
    static std::vector<std::pair<std::string, std::string>> ReadFileSums(const std::string& text);

    // SplitPack of the buffer into names, texts and the piece count; the buffer is let go. A pack
    // already cut stays as it is. An Append to a cut pack begins a new one.
    void Split();
    // FindPackedText: the text of the first entry of that name, or "".
    const std::string& Find(const std::string& name) const;
    // The load is done with that file: its text goes (Find gives "" then), and the pack no longer
    // Holds any text, so a later read cuts it anew.
    void LetGo(const std::string& name);

    const std::vector<std::string>& Names() const { return names_; }
    const std::vector<std::string>& Texts() const { return texts_; }
    int Count() const { return count_; }
    // Whether the names and texts are those of the buffer as it stands.
    bool IsSplit() const { return split_; }

private:
    std::string buffer_;
    std::vector<std::string> names_;
    std::vector<std::string> texts_;
    int count_ = 0;
    bool split_ = false;
    // The entry begun: its name, where it begins and where its text does.
    std::string entryName_;
    std::size_t entryStart_ = 0, entryText_ = 0;
    // What was cut, for Size and Holds.
    std::size_t splitSize_ = 0;
    bool partial_ = false;
    unsigned long splitCrc_ = 0;
    // The size of the last pack written or read, made room for when a new one begins.
    std::size_t sizeHint_ = 0;
};

// The CRC-32 of bytes as eight lower-case hex digits.
std::string Crc32Text(std::string_view bytes);

}  // namespace engine
