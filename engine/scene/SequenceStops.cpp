/*
 * Stops running sequences and clears the engine's task slots that wait for them. StopRunningTasks
 * completes the matching slots first, then ends the one sequence given, or all of them through
 * StopAllSequences. Both routes finish in EndSequence, which resets the sequence and either frees
 * the foreground place for a queued one or takes it off the background list. Ownership is compared
 * by sequence name throughout.
 */
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Sequences.h"
#include "engine/model/Task.h"
#include "engine/scene/ScenePresenter.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

// A waiting slot belongs to a sequence when its task's sequence has the same name; with no
// sequence given every filled slot does.
bool BelongsTo(const Task* slot, const Friend* sequence) {
    if (!slot) return false;
    if (!sequence) return true;
    // A slot whose task has no owner therefore matches only when no sequence is given.
    return slot->OwnerFriend && slot->OwnerFriend->Name == sequence->Name;
}

// False when nothing runs in the foreground, so EndSequence then treats the sequence as a
// background one.
bool IsForeground(const Engine& e, const Friend* sequence) {
    return e.curFlowFriend && sequence && e.curFlowFriend->Name == sequence->Name;
}

}  // namespace

bool ScenePresenter::AnyCharacterWalking() const {
    if (!engine_) return false;
    // The character list is 1-based, and a position may be empty.
    for (int n = 1; n <= engine_->MovieCharacters.Size(); ++n) {
        const MovieCharacter* character = engine_->MovieCharacters.Get(n);
        if (character && character->swWalking) return true;
    }
    return false;
}

// The fixed order matters: the scene change is undone before the panels are released, and the
// sequences end last, once nothing waits for them any more.
void ScenePresenter::StopRunningTasks(bool /*force*/, Friend* sequence, bool recurringWalk) {
    if (!engine_) return;
    Engine& e = *engine_;

    if (BelongsTo(e.SceneChangeTask, sequence)) {
        // Completed while the slot still points at the task, then cleared; the other slots below
        // follow the same order.
        e.SceneChangeTask->Complete();
        e.SceneChangeTask = nullptr;
        if (e.PrevScene) {
            e.PrevScene->SaveViewState();
            if (e.PrevScene->Clip) e.PrevScene->Clip->setVisible(false);
        }
        // A change stopped halfway may leave the current scene hidden or partly faded, so it is
        // made fully visible.
        if (e.curScene && e.curScene->Clip) {
            e.curScene->Clip->setVisible(true);
            e.curScene->Clip->setAlpha(1);
        }
    }
    if (BelongsTo(e.ScreenTask, sequence)) {
        e.ScreenTask->Complete();
        e.ScreenTask = nullptr;
    }
    if (BelongsTo(e.PanelTask, sequence)) {
        e.PanelTask->Complete();
        e.PanelTask = nullptr;
        e.Ui().ClaimPopup("PANEL", false);
    }
    // The second argument of ClaimPopup tells the background panel from the foreground one.
    if (BelongsTo(e.PanelTaskFreeFlow, sequence)) {
        e.PanelTaskFreeFlow->Complete();
        e.PanelTaskFreeFlow = nullptr;
        e.Ui().ClaimPopup("PANEL", true);
    }
    if (BelongsTo(e.DialogTask, sequence)) e.Ui().CancelDialog();
    // A recurring walk leaves the walkers alone. Otherwise the walk slots are looked at only while
    // at least one character is walking.
    if (!recurringWalk && AnyCharacterWalking()) {
        for (int n = 1; n <= e.MovieCharacters.Size(); ++n) {
            MovieCharacter* character = e.MovieCharacters.Get(n);
            if (character && BelongsTo(character->WalkTask, sequence)) e.AppShell().StopWalkingCharacter(character);
        }
    }
    if (BelongsTo(e.MenuSceneTask, sequence)) {
        e.MenuSceneTask->Complete();
        e.MenuSceneTask = nullptr;
    }
    if (BelongsTo(e.MenuInvTask, sequence)) {
        e.MenuInvTask->Complete();
        e.MenuInvTask = nullptr;
    }

    if (sequence) {
        // Its started tasks are completed while the sequence is still registered as running;
        // EndSequence then takes it out.
        sequence->CompleteStartedTasks();
        EndSequence(sequence, false);
    } else {
        StopAllSequences();
    }
}

void ScenePresenter::EndSequence(Friend* sequence, bool stopWalks) {
    if (!engine_) return;
    Engine& e = *engine_;
    // Resolved before the stop below, since a null passed on to StopRunningTasks would stop every
    // sequence instead of the foreground one.
    if (!sequence) sequence = e.curFlowFriend;
    if (!sequence) return;
    // StopRunningTasks calls back into this method with stopWalks false, which keeps the two from
    // calling each other endlessly.
    if (stopWalks) StopRunningTasks(true, sequence, false);

    // Tested after the stop above, which may already have changed curFlowFriend.
    bool foreground = IsForeground(e, sequence);
    if (foreground && e.DebugView.TestMode && e.DebugView.TestMapAtFlowEnd) e.AppShell().UpdateTerrainMap(true);
    // Only the popup is hidden: the panel's task and its slot stay as they are.
    if (foreground && BelongsTo(e.PanelTask, sequence)) e.Ui().ClaimPopup("PANEL", false);
    if (!foreground && BelongsTo(e.PanelTaskFreeFlow, sequence)) e.Ui().ClaimPopup("PANEL", true);
    e.ItemRolled = nullptr;

    sequence->LastWalkTask = false;
    sequence->State = 0;
    sequence->conFinalizado = 2;
    if (foreground) {
        // Cleared before StartQueuedSequence, so the next sequence finds the foreground place
        // empty.
        e.curFlowFriend = nullptr;
        e.Ui().ClearMouseBlocked();
        StartQueuedSequence(e);
    } else {
        RemoveFreeFlow(e, sequence);
    }
    if (!e.Ashpine) e.Ui().RefreshHoverCaption(false, false);
}

void ScenePresenter::StopAllSequences() {
    if (!engine_) return;
    Engine& e = *engine_;
    // Ending a background sequence shrinks the list, so the snapshot comes first.
    std::vector<Friend*> snapshot;
    // The foreground sequence goes first, so it is also ended first; the background ones follow in
    // list order.
    if (e.curFlowFriend) snapshot.push_back(e.curFlowFriend);
    for (int n = 1; n <= e.nFreeFlows; ++n)
        if (Friend* flow = e.FreeFlows.Get(n)) snapshot.push_back(flow);
    for (Friend* sequence : snapshot) {
        sequence->CompleteStartedTasks();
        EndSequence(sequence, false);
    }
}

}  // namespace engine
