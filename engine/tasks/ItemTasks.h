#pragma once

#include "engine/model/Records.h"

namespace engine {

// The ITEM task type: shows, hides, plays, stops, fades, resizes, moves in depth and blocks or
// frees the footprint of one item, and sets its flags, captions, picture and owner.

// Registers the ITEM handler and its named operations ("TickAlpha", also the MOVIE fade step;
// "TickResize"; "CheckItemPlayStop") in the engine's handler table.
void RegisterItemTasks(Engine& engine);

// The start of an ITEM task (state 0): completes it, leaves it running until its clip's sync
// frame, or hands it to a per-frame step (state 10).
void StartItemTask(Task& task);

// Per-frame steps of state 10; each completes the task when its target is reached.
void StepItemFade(Task& task);
void StepItemResize(Task& task);

}  // namespace engine
