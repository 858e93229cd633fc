#pragma once

#include <optional>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/Value.h"  // SplitText
#include "platform/text/NumberText.h"

namespace engine {

// Every occurrence of `find` replaced by `replacement` (an empty `find` changes nothing).
std::string ReplaceText(std::string text, const std::string& find, const std::string& replacement);

// The text as a number the ordinary way: blanks around it ignored, "" gives 0, a non-number NaN.
double TextToNumber(const std::string& text);

// A saved id as the slot's files write it: a whole number from 1 to 1e9, or nothing (a damaged
// file may hold any text or number there).
std::optional<int> SavedId(const std::string& text);

// The number text of the save, kept once for both builds.
using platform::AppendShortestNumber;
using platform::ShortestNumberText;
using platform::WholeNumberRoom;
using platform::WholeNumberText;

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

// The pieces SplitText cuts `text` into, as views into it, into a list kept between calls (its room
// is reused).
void SplitViews(std::vector<std::string_view>& out, std::string_view text, std::string_view separator);

}  // namespace engine
