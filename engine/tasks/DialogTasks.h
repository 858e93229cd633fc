#pragma once

#include <string>

#include "engine/model/Records.h"

namespace engine {

// Five task types that hand control to something larger than one task: DIALOG (a dialogue of the
// dialogue manager, waited on), DELAY (another sequence queued for when the foreground one is
// over), MAP (room markers on the world map), FINISH_MAIN_FLOW (ends the foreground sequence) and
// EXIT_APPLICATION.

// Registers the "DIALOG", "DELAY", "MAP", "FINISH_MAIN_FLOW" and "EXIT_APPLICATION" handlers.
void RegisterDialogTasks(Engine& engine);

void StartDialogTask(Task& task);
// The DELAY handler, also what a firing event check does: queues the sequence FriendToLunch of the
// item ItemName (replacing any queued before), resets the delay counters and completes the task.
void QueueSequenceStart(Task& task);
void StartMapTask(Task& task);
void StartFinishMainFlowTask(Task& task);
void StartExitApplicationTask(Task& task);

// The name a room goes by on the world map: "CUARTO_REY_CERDO" -> "ReyCerdo".
std::string MapName(const std::string& sceneId);

}  // namespace engine
