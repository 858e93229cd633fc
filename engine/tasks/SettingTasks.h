#pragma once

#include "engine/model/Records.h"

namespace engine {

// Task types that change a setting of the game or of its screen rather than an item: SORT_RULE,
// WAIT_FOR_ACTION, LINK_YOUTUBE, FRAME_RATE, PAUSE_GAME, SETUP_BUTTON, HINT_BUTTON,
// ASHPINE_SHOW_MASK, ADD_PREVIOUS_HINT_ACTIONS and DYNAMIC_TEXT.

// Registers their handlers and the ticks "TickWaitForAction" and "TickPauseGame".
void RegisterSettingTasks(Engine& engine);

// One frame of a waiting WAIT_FOR_ACTION (state 10): done when its flag is raised or, with a limit
// above 0, on the frame after the limit was counted out.
void StepWaitForAction(Task& task);

// One frame of a PAUSE_GAME (state 10): done once play has resumed.
void StepPauseGame(Task& task);

}  // namespace engine
