#pragma once

#include "engine/model/Records.h"

namespace engine {

// The INVENTORY task type (declared also as "INV"): adds an item to the inventory, gives it back,
// moves it to the front, selects it, and shows, slides and refreshes the inventory bar.

// Registers the "INVENTORY" handler in the engine's handler table.
void RegisterInventoryTasks(Engine& engine);

// The start of an INVENTORY task; it always completes the task.
void StartInventoryTask(Task& task);

}  // namespace engine
