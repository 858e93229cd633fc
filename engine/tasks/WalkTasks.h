#pragma once

#include "engine/model/Records.h"

namespace engine {

// The WALK task type: a character walks to the tapped point (MOUSE), the target point of the
// sequence's item (TARGET) or of a named item (ITEM), a guide clip of the scene (MOVIE), or a
// place beside another character (CHARACTER). The walking step completes the task on arrival.

// Registers the "WALK" handler in the engine's handler table.
void RegisterWalkTasks(Engine& engine);

// The start of a WALK task.
void StartWalkTask(Task& task);

// The cell under the item clip's position is outside the grid or not walkable.
bool IsWalkerOnBlockedCell(Engine& engine, Item& item);
// Frees the walker's own footprint when it covers the walker's cell.
void FreeWalkerBase(Engine& engine, Item& item);

}  // namespace engine
