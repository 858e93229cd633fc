#include "platform/text/Split.h"

#include <cstring>

namespace platform {

// Searched on one character, then compared: the separators begin with "_", which ids are full of,
// and go on with a character texts seldom hold; a chunk mark is all bars but its middle.
std::size_t FindOnCharacter(std::string_view text, std::string_view part, std::size_t key, std::size_t from) {
    if (key >= part.size()) return text.find(part, from);
    if (from > text.size() || text.size() - from < part.size()) return std::string_view::npos;
    for (std::size_t at = text.find(part[key], from + key); at != std::string_view::npos; at = text.find(part[key], at + 1))
        if (HoldsAt(text, at - key, part)) return at - key;
    return std::string_view::npos;
}

void SplitViews(std::vector<std::string_view>& out, std::string_view text, std::string_view separator) {
    out.clear();
    if (separator.empty()) {
        out.push_back(text);
        return;
    }
    const char* const end = text.data() + text.size();
    const char* start = text.data();
    if (separator.size() == 2) {
        // Found by the second character, which texts seldom hold, then the one before it is looked at.
        const char first = separator[0], second = separator[1];
        // `at` is where the pair may begin; it never goes past the end, so neither does a pointer.
        for (const char* at = start; end - at >= 2;) {
            const char* const hit =
                static_cast<const char*>(std::memchr(at + 1, second, static_cast<std::size_t>(end - at - 1)));
            if (!hit) break;
            if (hit[-1] == first) {
                out.emplace_back(start, static_cast<std::size_t>(hit - 1 - start));
                start = hit + 1;
                at = start;
            } else {
                at = hit;
            }
        }
        out.emplace_back(start, static_cast<std::size_t>(end - start));
        return;
    }
    if (separator.size() == 1 && text.size() <= 96) {
        // A short line is read through once, not searched again from each piece.
        const char first = separator[0];
        for (const char* at = start; at < end; ++at)
            if (*at == first) {
                out.emplace_back(start, static_cast<std::size_t>(at - start));
                start = at + 1;
            }
        out.emplace_back(start, static_cast<std::size_t>(end - start));
        return;
    }
    for (std::size_t start = 0;;) {
        const std::size_t at = FindSeparator(text, separator, start);
        out.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return;
        start = at + separator.size();
    }
}

std::vector<std::string> SplitText(std::string_view text, std::string_view separator) {
    // The views are kept between calls: saved lists and id lists run to thousands of pieces.
    thread_local std::vector<std::string_view> pieces;
    SplitViews(pieces, text, separator);
    return std::vector<std::string>(pieces.begin(), pieces.end());
}

}  // namespace platform
