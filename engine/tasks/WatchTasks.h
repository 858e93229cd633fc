#pragma once

#include "engine/model/Records.h"

namespace engine {

// Two small task types that complete in their start. WATCH turns a character toward an item, a
// clip or another character; FREE_FLOW starts or ends a background sequence of an item.

// Registers the "WATCH" and "FREE_FLOW" handlers in the engine's handler table.
void RegisterWatchTasks(Engine& engine);

void StartWatchTask(Task& task);
void StartFreeFlowTask(Task& task);

}  // namespace engine
