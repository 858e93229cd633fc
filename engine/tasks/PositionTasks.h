#pragma once

#include "engine/model/Records.h"

namespace engine {

// The POSITION task type turns a character to a facing and shows its standing pose; MOUSE_STATE
// sets the input restrictions of the engine and of a character.

// Registers the "POSITION" and "MOUSE_STATE" handlers in the engine's handler table.
void RegisterPositionTasks(Engine& engine);

// The start of a POSITION task: completes it (the footprint refresh then takes two stepper passes).
void StartPositionTask(Task& task);

// The start of a MOUSE_STATE task: sets the restrictions of its subtype and completes it.
void StartMouseStateTask(Task& task);

}  // namespace engine
