#pragma once

#include <string>

#include "engine/model/Records.h"

namespace engine {

// The SCENE task type: changes of room (at once, by a cross-fade or through black; the sequence
// stepper runs the fade and completes the change), the room music, and the intro flag of a scene
// group.

// Registers the "SCENE" handler in the engine's handler table.
void RegisterSceneTasks(Engine& engine);

// The start of a SCENE task. A change to the current room completes at once; a change to another
// room stays running until the stepper's next pass (or the fade's end); the music subtypes
// complete at once.
void StartSceneTask(Task& task);

// A change into another room that found no character to carry along or to turn leaves its arrival
// open until it completes: the character `clipName`, when a CHARACTER ACTIVATE has just made it
// the current room's playable one, is then placed, turned and given its face as the change says.
void ArriveActivatedCharacter(Engine& engine, const std::string& clipName);

}  // namespace engine
