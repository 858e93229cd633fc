#pragma once

#include "engine/model/Records.h"

namespace engine {

// The CONDITIONAL task type: picks where its sequence goes next by the first of its rows whose
// condition holds.

// Registers the "CONDITIONAL" handler in the engine's handler table.
void RegisterConditionalTasks(Engine& engine);

// Tests the rows in order, starts the action of the first that holds (nested, before this task
// completes) and completes. An unknown key, an empty term or no row holding halts the engine.
void StartConditionalTask(Task& task);

}  // namespace engine
