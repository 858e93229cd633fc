/*
 * Starts and finishes sequences of tasks, one in the foreground as curFlowFriend and others side
 * by side in the FreeFlows list. StartFriend checks a request against the foreground flow and the
 * item restriction, resets the tasks, registers the sequence and starts its entry task.
 * FinishSequence takes it out again and, after a foreground flow, lets StartQueuedSequence launch
 * the one waiting in FriendToLunch. The enabled item list kept here decides what a restriction
 * lets through. The remaining functions deal with flags, pending ad tasks and hiding parts of the
 * interface.
 */
#include "engine/model/Sequences.h"

#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"

namespace engine {

namespace {

void HideRootChild(const Engine& e, const char* name) {
    if (DisplayPtr clip = ChildNamed(e.Root, name)) clip->setVisible(false);
}

// The item of the restriction's fallback sequence: the one the ITEM_RESTRICTION task names.
Item* RestrictionItem(Engine& e, Task& restriction) {
    // Without an item name the restriction stands for its task's own target item.
    if (restriction.ItemName.IsUnset() || restriction.ItemName.ToText().empty()) return restriction.TargetItem();
    return e.FindItem(restriction.ItemName.ToText(), false, &restriction);
}

}  // namespace

// A foreground request is dropped without notice while another foreground sequence runs; free
// flows may overlap. Nothing is returned, so callers cannot tell a refusal from a start.
void StartFriend(Engine& e, Friend* sequence, const std::string& startTask, Item* target, bool freeFlow) {
    if (!sequence) return;
    if (!freeFlow && e.curFlowFriend) return;

    if (target && target->Tipo != "D" && e.Root) {
        if (platform::Stage* stage = e.Root->stage()) {
            // The pointer is stored in Root's coordinates, not the stage's. Without a stage the
            // previous release point stays.
            platform::Point local = e.Root->globalToLocal({stage->mouseX(), stage->mouseY()});
            e.ReleaseXMouse = local.x;
            e.ReleaseYMouse = local.y;
        }
    }

    if (Task* restriction = e.TaskItemRestriction) {
        Item* own = RestrictionItem(e, *restriction);
        std::string itemName = sequence->OwnerItem ? sequence->OwnerItem->Name : "";
        // A sequence passes if its owner item is enabled or is the very item the restriction
        // names.
        if (!IsItemEnabled(e, itemName) && !(own && own == sequence->OwnerItem)) {
            Friend* fallback = own ? own->FindSequence(restriction->FriendToLunch.ToText()) : nullptr;
            // The fallback starts with default arguments, so the refused call's start task, target
            // and free flow setting are not carried over.
            if (fallback)
                StartFriend(e, fallback);
            else
                e.TraceLog("REFUSED: sequence " + sequence->Name + " of item " + itemName +
                           " is outside the item restriction of task " + restriction->ID +
                           ", which names no fallback sequence");
            return;
        }
    }

    // Empties the queue slot when the queued sequence is the one starting; otherwise
    // StartQueuedSequence would launch it a second time.
    if (e.FriendToLunch && e.FriendToLunch->Name == sequence->Name) e.FriendToLunch = nullptr;

    sequence->FreeFlow = freeFlow;
    if (e.DebugView.TestMode && e.curScene && e.curScene->Clip) e.curScene->Clip->graphics().clear();
    if (!freeFlow) e.Ui().SetMouseBlocked();
    sequence->FinishedTasks = 0;
    // Every task goes back to its unstarted state so that the sequence can run again. The -1 also
    // keeps CompletePendingAdTasks from taking a task that has not started.
    for (Task* task : sequence->Tasks) {
        task->State = TaskState::Waiting;
        task->StartFrame = -1;
    }
    sequence->LastWalkTask = false;
    // A start without a target keeps the one a queue copied in (the DELAY task does so).
    if (target) sequence->TargetItem = target;

    auto run = [&] {
        if (!freeFlow)
            e.curFlowFriend = sequence;
        else
            AddFreeFlow(e, sequence);
        sequence->State = 1;
    };
    if (startTask.empty()) {
        sequence->PassedFrames = 0;
        // Registered before its entry task starts, so a task that ends the flow at once finds it
        // in place to be removed.
        run();
        const Item* targetItem = sequence->TargetItem;
        // A target held in the inventory selects StartInventoryAction, unless the owner item's
        // Tipo is "D". If that action is missing, no entry task is started.
        bool fromInventory = targetItem && targetItem->InInventory && !(sequence->OwnerItem && sequence->OwnerItem->Tipo == "D");
        if (!fromInventory) {
            if (!sequence->StartAction) {
                // Only the flow being started is stopped: a free flow without an entry must not
                // stop the foreground sequence or every sequence.
                e.TraceLog("sequence " + sequence->Name + " has no START task: stopped at its start");
                e.Scenery().StopRunningTasks(false, sequence, false);
                return;
            }
            sequence->StartAction->Start();
        } else if (sequence->StartInventoryAction) {
            sequence->StartInventoryAction->Start();
        }
    } else {
        if (Task* named = sequence->FindAction(startTask)) named->Start();
        run();
        sequence->FreeFlow = freeFlow;
    }

    // The foreground flow can already be over here, if its entry task ended it while starting.
    if (!freeFlow && !e.curFlowFriend) e.Ui().InventoryProcessClick();
    sequence->conFinalizado = 0;
    sequence->StartFrame = e.NewVersion;
}

// Waits until the frame counter reaches the total: with a total of 30, a count of 29 still waits
// and 30 starts. The slot itself is emptied inside StartFriend.
void StartQueuedSequence(Engine& e) {
    if (!e.FriendToLunch || e.curFramesDelay < e.TotalFramesDelay) return;
    e.curFramesDelay = 0;
    StartFriend(e, e.FriendToLunch);
}

// A null sequence means the foreground one. Only a foreground finish lifts the mouse block and
// looks at the queue.
void FinishSequence(Engine& e, Friend* sequence) {
    if (!sequence) sequence = e.curFlowFriend;
    if (!sequence) return;
    sequence->CompleteStartedTasks();
    sequence->LastWalkTask = false;
    sequence->State = 0;
    sequence->conFinalizado = 2;
    if (sequence == e.curFlowFriend) {
        // Must be cleared before StartQueuedSequence, because StartFriend refuses a foreground
        // start while it is set.
        e.curFlowFriend = nullptr;
        e.Ui().ClearMouseBlocked();
        StartQueuedSequence(e);
    } else {
        RemoveFreeFlow(e, sequence);
    }
    if (!e.Ashpine) e.Ui().StopAllPopups();
}

void ScenePresentation::EndSequence(Friend* sequence, bool stopTasks) {
    if (!engine_) return;
    Unserved("EndSequence (speech panel and rolled-over item)");
    // Tasks are stopped first, while curFlowFriend still names the flow that a null sequence
    // stands for; FinishSequence clears it.
    if (stopTasks) StopRunningTasks(true, sequence ? sequence : engine_->curFlowFriend, false);
    FinishSequence(*engine_, sequence);
}

void AddFreeFlow(Engine& e, Friend* sequence) { e.FreeFlows.Put(++e.nFreeFlows, sequence); }

void RemoveFreeFlow(Engine& e, const Friend* sequence) {
    if (!sequence) return;
    // Runs from the end so that a removal does not make the loop step over the entry that moves
    // down. Matching is by name, so every entry of that name goes.
    for (int n = e.nFreeFlows; n >= 1; --n)
        if (e.FreeFlows[n] && e.FreeFlows[n]->Name == sequence->Name) {
            e.FreeFlows.RemoveAt(n);
            --e.nFreeFlows;
        }
}

bool IsBackgroundSequence(const Engine& e, const Friend* sequence) {
    if (!sequence) return false;
    for (int n = 1; n <= e.nFreeFlows; ++n)
        if (e.FreeFlows.Get(n) && e.FreeFlows.Get(n)->Name == sequence->Name) return true;
    return false;
}

void AddEnabledItem(Engine& e, const std::string& name) {
    std::string upper = UpperCase(name);
    for (int n = 1; n <= e.nItemsEnabled; ++n)
        if (e.ItemsEnabled.Get(n) == upper) return;
    e.ItemsEnabled.Put(++e.nItemsEnabled, upper);
}

void RemoveEnabledItem(Engine& e, const std::string& name) {
    std::string upper = UpperCase(name);
    // Entries are blanked in place and the count stays, so adding the name again later takes a new
    // slot at the end.
    for (int n = 1; n <= e.nItemsEnabled; ++n)
        if (e.ItemsEnabled.Get(n) == upper) e.ItemsEnabled.Put(n, "");
}

bool IsItemEnabled(const Engine& e, const std::string& name) {
    std::string upper = UpperCase(name);
    for (int n = 1; n <= e.nItemsEnabled; ++n) {
        const std::string& entry = e.ItemsEnabled.Get(n);
        // A '%' makes the entry a prefix: "DOOR%" gives k = 4 and matches "door2", whose first
        // four letters are DOOR once upper-cased. Text after the '%' is ignored, and "%" alone
        // matches every name.
        std::string::size_type k = entry.find('%');
        if (k == std::string::npos) {
            if (entry == upper) return true;
        } else if (upper.size() >= k && upper.compare(0, k, entry, 0, k) == 0) {
            return true;
        }
    }
    return false;
}

// The first check found in scene and task order takes the flag and ends the search, so later
// checks with the same name are not reached. Within one check the enabling name is tried first.
bool ApplyEventCheckFlag(Engine& e, const std::string& name) {
    // A check without an enabling (or disabling) name is not taken by the empty flag.
    if (name.empty()) return false;
    for (int s = 1; s <= e.nTaskScenes; ++s) {
        Scene* scene = e.TaskScenes.Get(s);
        if (!scene) continue;
        for (int n = 1; n <= scene->nSceneTasks; ++n) {
            Task* check = scene->SceneTasks.Get(n);
            if (!check) continue;
            if (check->Check().EnableEventName == name) {
                check->HasEnableAction = true;
                return true;
            }
            if (check->Check().DisableEventName == name) {
                check->HasDisableAction = true;
                check->CancelCheck();
                return true;
            }
        }
    }
    return false;
}

void CompletePendingAdTasks(Engine& e) {
    // The sequences are copied out first, so a completion that changes curFlowFriend or FreeFlows
    // cannot disturb the loop.
    std::vector<Friend*> running;
    if (e.curFlowFriend) running.push_back(e.curFlowFriend);
    for (int n = 1; n <= e.nFreeFlows; ++n) running.push_back(e.FreeFlows.Get(n));
    for (Friend* sequence : running) {
        if (!sequence) continue;
        for (Task* task : sequence->Tasks)
            if (task->StartFrame > 0 && task->State != TaskState::Done &&
                (task->Type == TaskType::RequestAd || task->Type == TaskType::ShowAd))
                task->Complete();
    }
}

// Empty pieces are skipped, so "a;;b;" sets just a and b.
void SetFlagList(Engine& e, const std::string& list) {
    if (list.empty()) return;
    for (const std::string& flag : SplitText(list, ";"))
        if (!flag.empty()) e.SetFlag(flag);
}

void ClearFlagList(Engine& e, const std::string& list) {
    if (list.empty()) return;
    for (const std::string& flag : SplitText(list, ";"))
        if (!flag.empty()) e.ClearFlag(flag);
}

void HideSceneMenu(Engine& e) { HideRootChild(e, "mcMenuScene"); }
void HideInventoryMenu(Engine& e) { HideRootChild(e, "mcMenuInv"); }

void HideDialogOptions(Engine& e) {
    for (const char* name : {"mcOption1", "mcOption2", "mcOption3"})
        if (DisplayPtr option = ChildNamed(e.DialogWindow, name)) option->setVisible(false);
}

// Hides the screen and the mcFondo backdrop only if the screen clip is linked to a task.
// curMovieScreen stays set, so the clip can still be reached.
void HideTaskScreen(Engine& e) {
    if (!e.curMovieScreen) return;
    const ClipLinks* links = e.FindLinks(e.curMovieScreen);
    if (!links || !links->Task) return;
    e.curMovieScreen->setVisible(false);
    HideRootChild(e, "mcFondo");
}

}  // namespace engine
