#pragma once

// Cutting texts at a separator, both builds: one fast splitter and the separator search it uses.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Whether `text` holds `part` at `at`; compared in place, as separators are two or three characters.
inline bool HoldsAt(std::string_view text, std::size_t at, std::string_view part) {
    if (at > text.size() || text.size() - at < part.size()) return false;
    for (std::size_t i = 0; i < part.size(); ++i)
        if (text[at + i] != part[i]) return false;
    return true;
}

// text.find(part, from), searched on the character of `part` at `key`: the one the texts searched
// hold least often (a separator's or a chunk mark's middle one).
std::size_t FindOnCharacter(std::string_view text, std::string_view part, std::size_t key, std::size_t from = 0);

// text.find(separator, from), fast for the save files' separators (their middle character is rare
// in texts, their ends are not: "_", "|"). Inline: most pieces searched are a few characters long
// (a record's line, a flag's body) and are read through rather than searched.
inline std::size_t FindSeparator(std::string_view text, std::string_view separator, std::size_t from = 0) {
    if (separator.empty()) return text.find(separator, from);
    if (from > text.size() || text.size() - from < separator.size()) return std::string_view::npos;
    if (text.size() - from > 24)
        return separator.size() == 1 ? text.find(separator[0], from)
                                     : FindOnCharacter(text, separator, separator.size() / 2, from);
    for (std::size_t at = from; at + separator.size() <= text.size(); ++at)
        if (text[at] == separator[0] && HoldsAt(text, at, separator)) return at;
    return std::string_view::npos;
}

// `text` cut at every `separator` (all of it when the separator is empty), as views into it, into a
// list kept between calls (its room is reused): "|a||" by "|" is "", "a", "", "". The one splitter:
// every other form is made from it. It must give the pieces a plain search-and-cut gives, which
// the splitter's differential test holds over short, long and damaged texts.
void SplitViews(std::vector<std::string_view>& out, std::string_view text, std::string_view separator);

// The same pieces as texts of their own.
std::vector<std::string> SplitText(std::string_view text, std::string_view separator);

}  // namespace platform
