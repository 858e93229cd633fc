#pragma once

#include <string>

#include "engine/model/Records.h"

namespace engine {

// Starting sequences and the small engine operations around them that tasks, flags and the scene
// side call. They live with the model, not with the per-frame stepper of the engine core, because
// the model's own operations need them: setting a flag offers it to the event checks, completing
// a task hides menus and screens, and ending a sequence starts the queued one.

// Starts `sequence` in the foreground (at most one) or as a free flow, at its entry task or at the
// task named `startTask`; `target` is the item tapped or aimed at. No sequence, or a foreground
// start while one runs: nothing happens.
void StartFriend(Engine& engine, Friend* sequence, const std::string& startTask = "", Item* target = nullptr,
                 bool freeFlow = false);
// Starts the queued sequence in the foreground once its frame delay has passed.
void StartQueuedSequence(Engine& engine);
// The engine-state half of ending a sequence (the default scene service's EndSequence).
void FinishSequence(Engine& engine, Friend* sequence);

void AddFreeFlow(Engine& engine, Friend* sequence);
// Removes every entry of that name.
void RemoveFreeFlow(Engine& engine, const Friend* sequence);
bool IsBackgroundSequence(const Engine& engine, const Friend* sequence);

// Item names (or prefixes ending in "%") usable while an item restriction is in force.
void AddEnabledItem(Engine& engine, const std::string& name);
// Blanks the entries; the count stays.
void RemoveEnabledItem(Engine& engine, const std::string& name);
bool IsItemEnabled(const Engine& engine, const std::string& name);

// Offers a flag to the event checks: the first that enables or disables on it takes it (true).
bool ApplyEventCheckFlag(Engine& engine, const std::string& name);
// Completes the advert tasks of the running sequences that were pending when the game was saved.
void CompletePendingAdTasks(Engine& engine);
// ";"-joined flag names, set or cleared in order.
void SetFlagList(Engine& engine, const std::string& list);
void ClearFlagList(Engine& engine, const std::string& list);

void HideSceneMenu(Engine& engine);
void HideInventoryMenu(Engine& engine);
void HideDialogOptions(Engine& engine);
void HideTaskScreen(Engine& engine);

}  // namespace engine
