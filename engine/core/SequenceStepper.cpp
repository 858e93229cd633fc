/*
 * Moves the game's sequences on by one frame. StepSequences builds a short-lived Stepper whose Run
 * serves an abort request, then the voices and the event checks, and gives up the rest of the
 * frame if a check fires. Otherwise it starts a queued sequence when no foreground one runs, and
 * takes a snapshot of the foreground and background sequences. For each of them it updates the
 * tasks, starts those whose predecessors are done, and ends the sequence after two idle frames in
 * a row. Lasting state lives in the engine, its sequences and their tasks; the Stepper itself
 * keeps only what one frame needs.
 */
#include "engine/core/SequenceStepper.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Sequences.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

// A null task counts as not done, so a missing predecessor can never release a task.
bool IsDone(const Task* task) { return task && task->State == TaskState::Done; }

// The states that keep a sequence open. EndedAwaitingRestamp falls under the default with Waiting
// and Done, so a task in that state does not hold its sequence by itself.
bool IsActive(const Task& task) {
    switch (task.State) {
    case TaskState::Running:
    case TaskState::RestampDue:
    case TaskState::CountingEndFrames:
    case TaskState::Ticking: return true;
    default: return false;
    }
}

// The delta is a fraction of full opacity, so 0.1 is ten percent, and a negative one fades out. A
// null clip is ignored.
void AddAlpha(const ClipPtr& clip, double delta) {
    if (clip) clip->setAlpha(OpacityOnGrid(clip->alpha() + delta));
}

// What one frame's upkeep remembers across tasks and sequences.
struct FrameState {
    // Once set it stays set for the rest of the frame, so tasks updated later see it, also those
    // of other sequences, while tasks updated earlier do not.
    bool transitionFinished = false;
};

class Stepper {
public:
    explicit Stepper(Engine& e) : e_(e) {}

    void Run() {
        if (!e_.curScene) {
            e_.HaltEngine("the sequence stepper ran with no current scene");
            return;
        }
        AbortRequestedFlow();
        e_.curScene->ProcessVoices();
        // Cleared each frame ahead of the checks, which set it again if a timer check is allowed
        // to run.
        e_.TimerRunning = false;
        if (EventChecks()) return;
        if (!e_.curFlowFriend) StartQueuedSequence(e_);

        // The few flows of a frame are listed on the stack; only a crowd of them takes the heap.
        std::array<Friend*, 16> few;
        std::vector<Friend*> crowd;
        std::size_t count = 0;
        auto list = [&](Friend* flow) {
            if (crowd.empty() && count < few.size()) {
                few[count++] = flow;
                return;
            }
            // The seventeenth flow moves the list to the heap: the sixteen in the array are copied
            // first, then the new one is added. From then on crowd is not empty, so later flows go
            // straight to it and the order is kept.
            if (crowd.empty()) crowd.assign(few.begin(), few.begin() + static_cast<std::ptrdiff_t>(count));
            crowd.push_back(flow);
            ++count;
        };
        // The foreground sequence is listed first, so its tasks are updated before those of the
        // background sequences.
        if (e_.curFlowFriend) list(e_.curFlowFriend);
        for (int n = 1; n <= e_.nFreeFlows; ++n)
            if (Friend* flow = e_.FreeFlows.Get(n)) list(flow);
        e_.nRunningFlows = static_cast<int>(count);
        // The loop walks this copy because steps can start or end sequences and so change
        // FreeFlows. One that starts during the loop waits for the next frame; one that ends is
        // still visited, so the objects must outlive the frame.
        const std::span<Friend* const> snapshot = crowd.empty() ? std::span<Friend* const>(few.data(), count)
                                                                : std::span<Friend* const>(crowd);
        for (Friend* sequence : snapshot) {
            ++sequence->PassedFrames;
            // All tasks are updated before Release runs, so a task that completes in this pass can
            // release its successors in the same frame.
            for (Task* task : sequence->Tasks) Upkeep(*task);
            EndCheck(*sequence, Release(*sequence));
        }
    }

private:
    // The tester's abort button: the foreground sequence is cut short as a stop does it, so the
    // player has the pointer back; the background sequences go on.
    void AbortRequestedFlow() {
        if (!e_.AbortFlowRequested) return;
        // Cleared before the test for a sequence, so a press with nothing running is dropped and
        // does not cut short a later sequence.
        e_.AbortFlowRequested = false;
        Friend* sequence = e_.curFlowFriend;
        if (!sequence) return;
        e_.TraceLog("ABORT FLOW: " + sequence->Name + " stopped by the test button");
        e_.Scenery().StopRunningTasks(true, sequence, false);
    }

    // True when a check fired: nothing more is stepped this frame.
    bool EventChecks() {
        for (int s = 1; s <= e_.nTaskScenes; ++s) {
            Scene* scene = e_.TaskScenes.Get(s);
            if (!scene) continue;
            for (int n = 1; n <= scene->nSceneTasks; ++n) {
                Task* check = scene->SceneTasks.Get(n);
                if (!check) continue;
                const Scene* owner = check->OwnerScene;
                // A scene of the same name counts as the owner too. A check bound to its scene but
                // without an owner is treated as out of place.
                if (check->OnlyInOwnScene && !(owner && (owner == e_.curScene || owner->Name == e_.curScene->Name))) {
                    // Out of its scene a check can still be cancelled, but an enable request stays
                    // pending until the scene is current.
                    if (check->HasDisableAction) check->CancelCheck();
                    continue;
                }
                // Enabling wins when both requests are set.
                if (check->HasEnableAction)
                    EnableCheck(*check);
                else if (check->HasDisableAction)
                    check->CancelCheck();
                if (!check->Waiting) continue;
                // Only a foreground sequence can block an idle-only check, and not when it is one
                // the check allows. Background sequences do not count.
                bool mayRun = !(check->OnlyWhenIdle && e_.curFlowFriend && !check->IsAllowedSequenceRunning());
                if (mayRun) {
                    check->State = TaskState::Waiting;
                    if (IsTimerCheck(check->SubType)) e_.TimerRunning = true;
                    check->Start();
                    if (check->CheckCode == 5) {
                        // Reset so that the same firing is not seen again on the next frame.
                        check->CheckCode = 0;
                        return true;
                    }
                } else if (IsTimerCheck(check->SubType)) {
                    // A blocked timer check still gets a Start call, with true, whereas other
                    // blocked checks are left untouched. TimerRunning is not set for it.
                    check->Start(true);
                }
                // Starting a check can halt the game, and true then keeps Run from stepping any
                // sequence.
                if (e_.GameOver) return true;
            }
        }
        return false;
    }

    void EnableCheck(Task& check) {
        if (e_.Handlers().RunOperation(TaskOperation::EnableCheck, check, false)) return;
        // Without the event-check handlers: re-arm, so that enabled checks still run.
        e_.TraceOnce("UNHANDLED EnableCheck: event checks are re-armed without resetting their timers");
        check.HasEnableAction = false;
        check.HasDisableAction = false;
        check.Complete();
        // Set after Complete, so the check is armed whatever Complete leaves behind. EventChecks
        // tests Waiting right after this, so the check can run in the same frame.
        check.Waiting = true;
    }

    // The tests run in sequence and read the state afresh, so one task can pass through several of
    // them in a frame.
    void Upkeep(Task& task) {
        // Most tasks wait or are done, and nothing below touches those (a terrain refresh only
        // moves a running or refreshing task on).
        if ((task.State == TaskState::Waiting || task.State == TaskState::Done) && !frame_.transitionFinished) return;
        // The state is tested before the kind, as most tasks are not running.
        if (task.State == TaskState::Running && task.Type == TaskType::Sound && task.SubType == "SINCRONO")
            task.CheckSoundStall();
        if (task.State == TaskState::Ticking) task.Process();
        if (task.State == TaskState::Running && task.Type == TaskType::Item && IsClipPlay(task.SubType)) task.Process();
        if (task.State == TaskState::CountingEndFrames) {
            // With WaitFramesAtEnd at 2 the counter goes from 0 to 1 and then to 2 on two passes,
            // and the third pass completes the task.
            if (task.curWaitFramesAtEnd >= task.WaitFramesAtEnd) {
                task.curWaitFramesAtEnd = 0;
                task.Complete();
            } else {
                ++task.curWaitFramesAtEnd;
            }
        }
        if (task.State == TaskState::Running && task.Type == TaskType::Scene && TransitionStep(task))
            frame_.transitionFinished = true;
        if (frame_.transitionFinished) StillPreviousAnimation();
        if (task.pRefreshTerrain && task.State != TaskState::Waiting) TerrainRefresh(task);
    }

    // Puts the animated clip of the room just left back on its first frame, stopped. Nothing
    // happens without a previous scene, a clip name or a clip.
    void StillPreviousAnimation() {
        const Scene* previous = e_.PrevScene;
        if (!previous || previous->AnimatedClipName.empty() || !previous->Clip) return;
        if (ClipPtr animated = ChildClip(previous->Clip, previous->AnimatedClipName)) animated->gotoAndStop(1);
    }

    // Makes at most one move per call: a running task is marked RestampDue in one frame and
    // stamped in the next. With WaitTerrainUntilFinish the mark waits until the task is in
    // EndedAwaitingRestamp.
    void TerrainRefresh(Task& task) {
        if (task.State == TaskState::RestampDue) {
            task.StampFootprintAgain();
            if (e_.DebugView.TestMode && !e_.DebugView.TestMapAtFlowEnd) e_.AppShell().UpdateTerrainMap(true);
            // The end frames start counting on the next frame, as Upkeep has already passed its
            // counting test when it calls this.
            if (task.WaitFramesAtEnd > 0) {
                task.curWaitFramesAtEnd = 0;
                task.State = TaskState::CountingEndFrames;
            } else {
                task.State = TaskState::Done;
            }
        } else if (task.State == TaskState::Running) {
            if (!task.WaitTerrainUntilFinish) task.State = TaskState::RestampDue;
        } else if (task.State == TaskState::EndedAwaitingRestamp && task.WaitTerrainUntilFinish) {
            task.State = TaskState::RestampDue;
        }
    }

    // One step of a scene change; true when the transition has finished.
    bool TransitionStep(Task& task) {
        if (!task.UseSceneFade) {
            task.Complete();
            return true;
        }
        // Percent becomes a fraction because alpha runs from 0 to 1: "NORMAL" gives 10, so 0.1 a
        // frame.
        const double step = FadeStepPercent(task.Motion().TransitionSpeed) / 100.0;
        ClipPtr current = e_.curScene ? e_.curScene->Clip : nullptr;
        ClipPtr previous = e_.PrevScene ? e_.PrevScene->Clip : nullptr;
        if (!current || !previous) {
            e_.TraceLog("scene change " + task.ID + " fades without " + (current ? "a previous" : "a current") +
                        " scene clip: completed at once");
            task.Complete();
            return true;
        }
        if (!task.TransitionFade) return CrossFade(task, current, previous, step);
        return FadeThroughBlack(task, current, previous, step);
    }

    // From 1 and 0 with a step of 0.1, the tenth call brings the new room to full and the eleventh
    // finds the old one at 0 and completes the task.
    bool CrossFade(Task& task, const ClipPtr& current, const ClipPtr& previous, double step) {
        if (previous->alpha() > 0) {
            AddAlpha(previous, -step);
            AddAlpha(current, step);
            // If the new room is full first, the old one is cut to 0. With the new one starting at
            // 0.5 and a step of 0.1, that happens on the fifth call, while the old one is still at
            // 0.5.
            if (current->alpha() >= 1) {
                current->setAlpha(1);
                current->setVisible(true);
                previous->setAlpha(0);
            }
            return false;
        }
        e_.PrevScene->SaveViewState();
        previous->setVisible(false);
        previous->setAlpha(0);
        current->setVisible(true);
        current->setAlpha(1);
        task.Complete();
        return true;
    }

    // FadeState leads from "ON", darkening, to "OFF", clearing. Empty, or with no black clip, the
    // change completes at once; any other value leaves the task running. With exact steps of 0.1,
    // call 1 sets up, calls 2 to 11 darken, call 12 swaps the rooms and begins to clear, call 21
    // reaches 0 and call 22 completes.
    bool FadeThroughBlack(Task& task, const ClipPtr& current, const ClipPtr& previous, double step) {
        ClipPtr black = ChildClip(e_.Root, "mcBlackFade");
        if (task.Motion().FadeState.empty() || !black) {
            if (black) black->setVisible(false);
            task.Complete();
            return true;
        }
        if (task.Motion().FadeState == "ON") {
            // A hidden black clip marks a fade that has not begun, so it must be hidden beforehand
            // or this set-up is skipped.
            if (!black->visible()) {
                current->setVisible(false);
                previous->setVisible(true);
                current->setAlpha(1);
                previous->setAlpha(1);
                black->setVisible(true);
                black->setAlpha(0);
                return false;
            }
            // The rooms swap on the step that finds the black clip already opaque, not on the one
            // that makes it so: the black frame shows for a whole frame.
            if (black->alpha() < 1) {
                AddAlpha(black, step);
                return false;
            }
            previous->setAlpha(0);
            previous->setVisible(false);
            e_.PrevScene->SaveViewState();
            if (task.SceneStepFlag) HideSkinMasks();
            // There is no return here: the "OFF" block below runs in the same call and takes the
            // first step of clearing.
            task.EditMotion().FadeState = "OFF";
            current->setVisible(true);
        }
        if (task.Motion().FadeState == "OFF") {
            if (black->alpha() > 0) {
                AddAlpha(black, -step);
                return false;
            }
            black->setVisible(false);
            task.Complete();
            return true;
        }
        return false;
    }

    // The flags spare the lookup when no mask is showing, and each is cleared even if its clip is
    // not found.
    void HideSkinMasks() {
        if (e_.AshpineSmallMaskVisible) {
            if (DisplayPtr mask = ChildNamed(e_.Root, "mcMarcoAshpine1")) mask->setVisible(false);
            e_.AshpineSmallMaskVisible = false;
        }
        if (e_.AshpineLargeMaskVisible) {
            if (DisplayPtr mask = ChildNamed(e_.Root, "mcMarcoAshpine2")) mask->setVisible(false);
            e_.AshpineLargeMaskVisible = false;
        }
    }

    // Starts the waiting tasks whose previous ones are done. When it starts none, no state has
    // changed since it read them, and it answers whether a task is active; otherwise nullopt.
    std::optional<bool> Release(Friend& sequence) {
        bool started = false;
        bool active = false;
        for (Task* task : sequence.Tasks) {
            if (task->State != TaskState::Waiting) {
                active = active || IsActive(*task);
                continue;
            }
            // A task without alternative predecessors is released here only in "NORMAL" mode, and
            // start steps are never released by this pass.
            if (task->IsStartStep || !(task->nOrPrevious > 0 || task->ReleaseMode == "NORMAL")) continue;
            if (!Released(*task)) continue;
            // A task whose sequence is not in state 1 stays waiting, and counts neither as started
            // nor as active.
            if (task->OwnerFriend && task->OwnerFriend->State == 1) {
                task->Start();
                started = true;
            }
        }
        // Starting a task may change states this loop has already read, so the answer is withheld
        // and EndCheck scans again.
        if (started) return std::nullopt;
        return active;
    }

    // One finished alternative is enough, whatever the other list says. If none is finished, all
    // the required predecessors must be done, and a task with no required ones is not released.
    static bool Released(const Task& task) {
        if (task.nOrPrevious > 0) {
            const std::vector<Task*>& orPrevious = task.Branch().OrPrevious;
            // The smaller of the declared count and the list's real size, so the loop cannot run
            // past the end.
            const int anyOf = std::min<int>(task.nOrPrevious, static_cast<int>(orPrevious.size()));
            for (int k = 0; k < anyOf; ++k)
                if (IsDone(orPrevious[k])) return true;
        }
        if (task.nAndPrevious <= 0) return false;
        // An entry that never resolved keeps the task waiting.
        if (static_cast<int>(task.AndPrevious.size()) < task.nAndPrevious) return false;
        for (int k = 0; k < task.nAndPrevious; ++k)
            if (!IsDone(task.AndPrevious[k])) return false;
        return true;
    }

    // `known` is whether a task is active, when the release pass could tell.
    void EndCheck(Friend& sequence, std::optional<bool> known) {
        bool active = known.value_or(false);
        if (!known)
            for (const Task* task : sequence.Tasks)
                if (IsActive(*task)) {
                    active = true;
                    break;
                }
        if (active) {
            // Any active frame starts the count again, so the idle frames must follow one another.
            sequence.conFinalizado = 0;
            return;
        }
        // The first idle frame makes the count 1 and returns; the second makes it 2 and the
        // sequence ends.
        if (++sequence.conFinalizado < 2) return;
        // A sequence already in state 0 is not ended twice, though the inventory panel is
        // refreshed either way.
        if (sequence.State != 0) e_.Scenery().EndSequence(&sequence, false);
        e_.Ui().RefreshInventoryPanel(false);
    }

    Engine& e_;
    FrameState frame_;
};

}  // namespace

// Percent of opacity per frame, so "SLOW" takes 20 steps. "FAST" does not divide 100: its seventh
// step would go from 0.9 to 1.05, which is why the fades compare with >= 1 and > 0, not for
// equality.
int FadeStepPercent(const std::string& speed) {
    if (speed == "SLOW") return 5;
    if (speed == "SUPER_SLOW") return 2;
    if (speed == "ULTRA_SLOW") return 1;
    if (speed == "FAST") return 15;
    if (speed == "SUPER_FAST") return 25;
    return 10;  // "NORMAL", unset, and any speed outside the table
}

// Meant for one call per frame: each call adds to PassedFrames and moves fades and end counters by
// a step. A new Stepper each time starts with transitionFinished false.
void StepSequences(Engine& engine) { Stepper(engine).Run(); }

}  // namespace engine
