#pragma once

#include <string>
#include <vector>

#include "platform/services/Result.h"

namespace engine {

// The single-file pack of a save ("slot1.txt"): each slot file as an entry "_$#|_" name "_$|#_"
// text, closed by one more "_$#|_". A text holding either separator is stored escaped under the
// name "Q_%" + name, which older readers take for a file they do not know; clean texts are stored
// as they are, so a clean pack is byte-identical to one of older builds.
class SlotPack {
public:
    static constexpr const char* EntrySeparator = "_$#|_";
    static constexpr const char* NameSeparator = "_$|#_";
    static constexpr const char* EscapedPrefix = "Q_%";

    // ClearPack: the buffer becomes "".
    void Clear() { buffer_.clear(); }
    // WriteSlotFile in single-file mode. A name holding a separator (or the escape prefix) is refused.
    platform::Status Append(const std::string& name, const std::string& text);
    // PackBuffer: the entries so far, without the closing separator.
    const std::string& Buffer() const { return buffer_; }
    void SetBuffer(std::string text) { buffer_ = std::move(text); }
    // The text of "slot1.txt": the buffer and the closing separator.
    std::string FinishedText() const { return buffer_ + EntrySeparator; }

    // SplitPack of the buffer into names, texts and the piece count.
    void Split();
    // FindPackedText: the text of the first entry of that name, or "".
    std::string Find(const std::string& name) const;

    const std::vector<std::string>& Names() const { return names_; }
    const std::vector<std::string>& Texts() const { return texts_; }
    int Count() const { return count_; }

private:
    std::string buffer_;
    std::vector<std::string> names_;
    std::vector<std::string> texts_;
    int count_ = 0;
};

}  // namespace engine
