#pragma once

#include "engine/model/Records.h"

namespace engine {

// The MOVE task type: puts an item's clip (ITEM), a named clip (MOVIE) or a character clip
// (CHARACTER) on a guide clip or shifts it by a distance, at once (DIRECT) or one step per frame
// (TWEEN). The per-frame step of a TWEEN is the core's MOVE tick in state 10.

// Registers the "MOVE" handler in the engine's handler table.
void RegisterMotionTasks(Engine& engine);

// The start of a MOVE task (state 0): completes a DIRECT move, or takes a TWEEN's first step and
// leaves it in state 10.
void StartMoveTask(Task& task);

}  // namespace engine
