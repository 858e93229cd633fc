#pragma once

#include <string>

#include "engine/model/Records.h"

namespace engine {

class EngineCore;

// Text blocks that describe the state of a game for a bug report. Their markers are part of the
// report's format, so they never change.

// "---VARS", then "name;value" per variable, then "---VARS"; lines end in CR LF.
std::string DumpVariables(const Engine& engine);
// "---ACTIONS", then each progress flag (the two engine switches left out), then "---ACTIONS".
std::string DumpFlags(const Engine& engine);
// "MASK_TIT", "Num=<count>", "-", then "source;target" per linked clip pair (or "NO_MASK"), then "-".
// Lines end in the main class's dump line break, a CR unless it says otherwise.
std::string DumpClipPairs(const Engine& engine, const std::string& lineBreak = "\r");
// The instance names from below the top of the clip's tree down to the clip, each followed by "|";
// a name that does not begin with "mc" stands as "NO_NAME"; no clip gives "".
std::string ClipDumpPath(const ClipPtr& clip);

// The debug button of the walk-grid view: draws the current room's walk grid, or removes it.
void ToggleTerrainView(EngineCore& core);

}  // namespace engine
