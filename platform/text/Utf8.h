#pragma once

// UTF-8 for every reader of text, both builds: utfcpp decodes, and a broken sequence reads as one
// U+FFFD, as utfcpp's replace_invalid marks it ("\xC3a" is U+FFFD then "a"; a surrogate, an
// overlong form or a cut sequence is one U+FFFD each). A text's length is counted in UTF-16 units,
// as texts are ordered.

#include <cstddef>
#include <string>
#include <string_view>

#include <utf8.h>

namespace platform {

// True when the bytes are whole UTF-8: no surrogates, overlong forms or cut sequences.
bool IsUtf8(std::string_view bytes);

// The text with each broken sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view bytes);

// Calls each(bytes, codePoint) for each character in order; `bytes` are its UTF-8 bytes (of the
// text made valid when it was not).
template <typename Each>
void ForEachCharacter(std::string_view text, Each&& each) {
    std::string valid;
    if (!IsUtf8(text)) {
        valid = ValidUtf8(text);
        text = valid;
    }
    for (auto at = text.begin(); at != text.end();) {
        const auto start = at;
        const char32_t cp = utf8::unchecked::next(at);
        each(std::string_view(&*start, static_cast<std::size_t>(at - start)), cp);
    }
}

template <typename Each>
void ForEachCodePoint(std::string_view text, Each&& each) {
    ForEachCharacter(text, [&](std::string_view, char32_t cp) { each(cp); });
}

// The text in UTF-16 code units.
std::u16string Utf16Units(std::string_view text);

// The length in UTF-16 units: the length the conditions compare and the reading time counts.
std::size_t TextLength(std::string_view text);

}  // namespace platform
