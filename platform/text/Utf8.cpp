/*
 * Checks, repairs and measures text through utfcpp; both UTF-16 functions turn a broken sequence
 * into one unit, so TextLength(text) equals Utf16Units(text).size().
 */
#include "platform/text/Utf8.h"

#include <iterator>

namespace platform {

bool IsUtf8(std::string_view bytes) { return utf8::is_valid(bytes.begin(), bytes.end()); }

std::string ValidUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    utf8::replace_invalid(bytes.begin(), bytes.end(), std::back_inserter(out));
    return out;
}

std::u16string Utf16Units(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    if (IsUtf8(text)) {
        // The unchecked conversion validates nothing, so only text known to be whole may reach it.
        utf8::unchecked::utf8to16(text.begin(), text.end(), std::back_inserter(out));
    } else {
        const std::string valid = ValidUtf8(text);
        utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(out));
    }
    return out;
}

std::size_t TextLength(std::string_view text) {
    std::size_t units = 0;
    // Code points from U+10000 up take a surrogate pair: "a" then U+1F600 counts 1 + 2 = 3.
    ForEachCodePoint(text, [&](char32_t cp) { units += cp >= 0x10000 ? 2 : 1; });
    return units;
}

}  // namespace platform
