#pragma once

#include "engine/model/Records.h"

namespace engine {

// FINISH_GAME (stop everything and show the end of the main timeline with the score), INV_DRAG
// (select an inventory item as if the player had picked it up) and ALIGN (place one clip at
// another's position, or turn one character to another's facing). All complete within their start.

// Registers the three handlers in the engine's handler table.
void RegisterEndTasks(Engine& engine);

}  // namespace engine
