#pragma once

#include "engine/model/Records.h"
#include "engine/model/ClipPath.h"

namespace engine {

// The pointer-event switches of one item (DISABLE_EVENTS, DESTROY_EVENTS, ENABLE_EVENTS) and the
// event checks (CHECK_EVENT, CHECKTASK_ENABLE): tasks outside the flow of their sequences that the
// stepper visits every pass and that start a handling sequence when their event happens.

// Registers the switch handlers, the CHECK_EVENT and CHECKTASK_ENABLE handlers and the named
// operations "RunCheckEvent" (the check's start; its flag is the timer-only switch) and
// "EnableCheck" (re-arming) in the engine's handler table.
void RegisterEventTasks(Engine& engine);

// One visit of an armed check: pause, timer tick, blocking tests, the event test and the firing.
// With `tickOnly` a timer counts down but nothing fires.
void CheckEvent(Task& check, bool tickOnly = false);
// Re-arms a check (and starts or resumes its timer); on a CHECKTASK_ENABLE task it only clears
// the flags its fields name and completes.
void EnableCheck(Task& check);

// The parts of a visit, public for the tests and the neighbours that ask the same questions.
bool PassesGate(Task& check);
bool PassesFacing(Task& check);
void TickTimer(Task& check);
// A clip path looked up from the root clip, else from the current room's clip; null when neither has it.
DisplayPtr FindClipByPath(Engine& engine, const std::string& path);

}  // namespace engine
