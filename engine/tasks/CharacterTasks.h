#pragma once

#include "engine/model/Records.h"

namespace engine {

// The CHARACTER task type: switches the playable character (ACTIVATE), moves a character into
// another room (CHANGE_SCENE), changes its walk alias, stops its walk, switches its perspective
// scaling and pins it in front of or behind every item.

// Registers the "CHARACTER" handler in the engine's handler table.
void RegisterCharacterTasks(Engine& engine);

// The start of a CHARACTER task: acts at once and completes it (the footprint refresh then takes
// two stepper passes).
void StartCharacterTask(Task& task);

}  // namespace engine
