#pragma once

#include <optional>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/Value.h"  // SplitText
#include "platform/text/NumberText.h"
#include "platform/text/Split.h"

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

// The splitter and its separator search, kept once for both builds.
using platform::FindOnCharacter;
using platform::FindSeparator;
using platform::HoldsAt;
using platform::SplitViews;

}  // namespace engine
