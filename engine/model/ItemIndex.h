#pragma once

#include <string>

#include "engine/model/Records.h"

namespace engine {

// The item index text: "|" then, for every item not of kind "S", its id, "|", its position
// right-aligned in four characters (wider past 9999) and "@|". Appends from `ResumeIndex`
// (1 or unset starts over); false when the frame budget ran out first.
bool BuildItemIndex(Engine& engine);
// The position recorded for `id`, or -1 when there is no index yet or no such entry.
int FindItemIndex(const std::string& indexText, const std::string& id);

}  // namespace engine
