// The end of a task: the per-type clean-up and its run states, the per-frame ticks of the types
// that run over several frames, the stall watch of synchronous sounds, the timer display and the
// cancelling of event checks, expressions, and the name-list tests of event checks.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Sequences.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/services/SoundSystem.h"

namespace engine {

namespace {

// Puts the frame-end switch back on every way out of Complete: a completion between the frame's
// start and its end must not make that frame's pass skip.
class KeepFrameSwitch {
public:
    // Completions can nest: an inner one saves the false set by the outer one and puts that back,
    // so only the outermost restores the value from before.
    explicit KeepFrameSwitch(Engine& e) : e_(e), kept_(e.CanProcessExitFrame) { e.CanProcessExitFrame = false; }
    ~KeepFrameSwitch() { e_.CanProcessExitFrame = kept_; }
    KeepFrameSwitch(const KeepFrameSwitch&) = delete;
    KeepFrameSwitch& operator=(const KeepFrameSwitch&) = delete;

private:
    Engine& e_;
    bool kept_;
};

}  // namespace

// Only raises a flag, so several requests within one frame cost no more than one.
void Task::RequestDepthSort() const { engine_->CheckVisibilityEnterFrame = true; }

// The IsPlaying mark is cleared together with the stop because ShouldComplete reads it to decide
// whether a finished task's clip still has to be stopped.
void Task::StopMarkedClip(const ClipPtr& clip) {
    if (!clip) return;
    clip->stop();
    engine_->Links(clip).IsPlaying = false;
}

// The scene of the task's own character wins over the current scene. With no ItemCharacter the
// current scene gets a null character, and with no scene nothing happens.
void Task::StandAtPosition() {
    engine::Scene* scene = ItemCharacter ? ItemCharacter->Scene : engine_->curScene;
    if (scene) scene->StandCharacter(Position, ItemCharacter, true, "Stand", this);
}

// A MouseEndGuard that is set turns both switches off. Unblocking comes before blocking, so a task
// with both switches leaves the mouse blocked.
void Task::ApplyEndMouseSwitches() {
    if (!Check().MouseEndGuard.IsUnset()) return;
    if (UnblockMouseOnEnd) engine_->Ui().ClearMouseBlocked();
    if (BlockMouseOnEnd) engine_->Ui().SetMouseBlocked();
}

void Task::HideXFilesWindow() {
    if (DisplayPtr window = ChildNamed(engine_->Root, "mcXFiles")) window->setVisible(false);
}

// Completing a task, in its steps: a task done already only stops its clip; the triggers hear of
// the end; a clip play settles (an asynchronous one may play on, and then the task is not done);
// the task is done, or first counts its frames at the end; the type's own end (its windows closed,
// its item refreshed, its walker turned); the character stands at the end position; a task that
// changed the walk grid waits for the stepper to stamp it again; the mouse is restored.
void Task::Complete(bool noFacing) {
    if (Type == TaskType::DummyTask) return;
    if (!ShouldComplete()) return;
    // Taken only after the two early exits, so a task that has nothing to complete never touches
    // the engine's switch.
    KeepFrameSwitch frameSwitch(*engine_);
    engine::Item* item = TargetItem();

    ReevaluateTriggersAtEnd();
    // The two settle steps must run before EnterEndState: they read State to tell a first
    // completion from the repeated one of an asynchronous play, and EnterEndState overwrites it.
    if (Type == TaskType::Item && !SettleItemPlay(item)) return;
    if (Type == TaskType::Movie && !SettleMoviePlay()) return;
    StopPlayedClip();
    if (!EnterEndState()) return;
    if (!FinishByType(item)) return;
    StandAtEndPosition(noFacing);
    AwaitGridRestamp();
    if (!HideCharacterDrawing()) return;
    engine_->DelayTask = nullptr;
    // State need not be Done here. It is CountingEndFrames while end frames are pending, and
    // AwaitGridRestamp may have set it back, so the mouse switches wait for a later completion.
    // For a task with end frames, EnterEndState applies them itself on the second call.
    if (State == TaskState::Done) ApplyEndMouseSwitches();
}

bool Task::ShouldComplete() {
    // A task done already ends no second time, except an asynchronous play: its clip's checks
    // complete it again.
    const bool asyncPlay = (IsClipPlay(SubType) || SubType == "PLAY") && SyncMode == "ASYNC";
    if (State != TaskState::Done || asyncPlay) return true;
    Engine& e = *engine_;
    // During the frame-exit pass the clip is left as it is; at other times it is stopped only if
    // still marked as playing.
    if (!e.ProcessingExitFrame && AniMovieTarget) {
        const ClipLinks* links = e.FindLinks(AniMovieTarget);
        if (links && links->IsPlaying) StopMarkedClip(AniMovieTarget);
    }
    return false;
}

void Task::ReevaluateTriggersAtEnd() {
    Engine& e = *engine_;
    if (Type == TaskType::Action || Type == TaskType::Scene) {
        e.ReevaluateTriggers(Type.Text(), true);
        if (ProcessDepthSort) RequestDepthSort();
    }
    if (Type == TaskType::ShowAd && OwnerFriend && OwnerFriend->FreeFlow) e.Ui().UnlockInput();
}

// Answers whether the completion may go on. The first completion of an asynchronous play passes
// through and makes the task done; a later one finds State Done, stops the clip and answers false,
// so the clean-up by type does not run twice.
bool Task::SettleItemPlay(engine::Item* item) {
    Engine& e = *engine_;
    if (item) {
        const ClipPtr& personaje = e.curScene ? e.curScene->Personaje : nullptr;
        if (item->IsCharacter) {
            // The scene's current character is recognised by its clip's name, and only the other
            // characters get their expression applied again here.
            if (personaje && item->mc && item->mc->name() != personaje->name()) ApplyExpression(Value(), false, item);
        } else if (item->ShowsExpression) {
            ApplyExpression(Value(), false, item);
        }
    }
    if (IsClipPlay(SubType)) {
        // With no target clip there is no owner to refresh, so an asynchronous play leaves the
        // answer to the handler's check, while any other simply completes.
        if (SyncMode == "ASYNC" && !mcTarget) return PlayCheck(TaskOperation::CheckItemPlayStop, true);
        if (!mcTarget) return true;
        const ClipLinks* links = e.FindLinks(mcTarget);
        // The item linked to the target clip wins over the task's own item, since the clip played
        // may belong to another item.
        engine::Item* drawn = links && links->Parent ? links->Parent : item;
        try {
            if (drawn && drawn->IsCharacter && drawn->MovieCharacter)
                e.ReevaluateTriggers("GOTOANDPLAY", false, nullptr, drawn->MovieCharacter);
            else if (drawn)
                e.ReevaluateTriggers("GOTOANDPLAY", false, drawn);
        } catch (const std::exception& ex) {
            // A failure in the triggers halts the engine with the task's name and ends the
            // completion, instead of leaving Complete by an exception.
            e.HaltEngine("re-evaluating the triggers after the play of " + Where() + " failed: " + ex.what());
            return false;
        }
        if (drawn) drawn->UpdateGraphRect();
        // Sequence state 0 counts like a finished task here: in either case the asynchronous clip
        // has nothing left to play for and is stopped.
        if (SyncMode == "ASYNC" && (State == TaskState::Done || (OwnerFriend && OwnerFriend->State == 0))) {
            StopMarkedClip(mcTarget);
            return false;
        }
        return true;
    }
    if (!item) return true;
    // Subtypes outside this list skip both the new graph rectangle and the triggers. Those in it
    // report their own text as the change, so a RESIZE_TWEEN reaches the triggers as
    // "RESIZE_TWEEN".
    const bool redrawn = IsClipGotoStop(SubType) ||
                         OneOf(SubType, {"STOP", "RESTORE_VISUAL_PROPERTIES", "SINCRO", "ORIENTATION", "RESIZE_TWEEN",
                                         "RESIZE_DIRECT", "PLAY", "GRAPH_FRAME"});
    if (!redrawn) return true;
    item->UpdateGraphRect();
    // A stop at a frame tells the triggers "GOTOANDSTOP" in either of its forms.
    static const std::string gotoStop = "GOTOANDSTOP";
    const std::string& change = IsClipGotoStop(SubType) ? gotoStop : SubType.str();
    if (item->IsCharacter && item->MovieCharacter)
        e.ReevaluateTriggers(change, false, nullptr, item->MovieCharacter);
    else
        e.ReevaluateTriggers(change, false, item);
    return true;
}

bool Task::SettleMoviePlay() {
    if (SubType != "GOTOANDPLAY" || SyncMode != "ASYNC") return true;
    // Until the task is done or its sequence is in state 0, the completion goes on normally. After
    // that the only open question is whether the clip stops, so the answer is false whichever way
    // the check goes.
    if (State != TaskState::Done && !(OwnerFriend && OwnerFriend->State == 0)) return true;
    if (PlayCheck(TaskOperation::CheckMoviePlayStop, false)) StopMarkedClip(CurrentMovie);
    return false;
}

void Task::StopPlayedClip() {
    const Engine& e = *engine_;
    // The comparison below is strict: an asynchronous clip with StartFrame 120 is left playing
    // while NewVersion is 120 and is stopped from 121 on. A synchronous one is stopped in either
    // case.
    if (e.ProcessingExitFrame || !AniMovieTarget || !IsClipPlay(SubType)) return;
    // An asynchronous clip started in this very frame plays on.
    if (SyncMode == "SYNC" || (SyncMode == "ASYNC" && e.NewVersion > StartFrame)) StopMarkedClip(AniMovieTarget);
}

// With WaitFramesAtEnd at 3, the first call sets CountingEndFrames and answers true, so the
// clean-up by type runs at once. The second call sets Done and answers false, so that clean-up
// does not run again.
bool Task::EnterEndState() {
    // A post-delay: the stepper counts the end frames out and calls Complete again, which ends here.
    if (WaitFramesAtEnd > 0 && State != TaskState::CountingEndFrames) {
        curWaitFramesAtEnd = 0;
        State = TaskState::CountingEndFrames;
        return true;
    }
    if (WaitFramesAtEnd > 0) {
        State = TaskState::Done;
        // The text window is hidden only now, after the end frames, so it stays on screen while
        // they are counted.
        if (Type == TaskType::XFilesText) HideXFilesWindow();
        // Needed here because the false answer below makes Complete return before its own call of
        // the mouse switches.
        ApplyEndMouseSwitches();
        if (!Other().ResetOnCompleteId.empty()) ResetSibling(Other().ResetOnCompleteId);
        return false;
    }
    if (Type == TaskType::XFilesText) HideXFilesWindow();
    State = TaskState::Done;
    if (!Other().ResetOnCompleteId.empty()) ResetSibling(Other().ResetOnCompleteId);
    return true;
}

bool Task::FinishByType(engine::Item* item) {
    Engine& e = *engine_;
    switch (Type.Kind()) {
    case TaskType::Position:
        if (ProcessDepthSort) RequestDepthSort();
        break;
    case TaskType::Move: RefreshMovedItem(); break;
    case TaskType::Item:
        if (!item) {
            // An ITEM task whose item is not resolved has nothing to refresh. Setting Done also
            // drops the end frames that EnterEndState may just have begun to count.
            State = TaskState::Done;
            return false;
        }
        RefreshItemAtEnd(*item);
        break;
    case TaskType::MenuScene:
        HideSceneMenu(e);
        e.MenuSceneTask = nullptr;
        break;
    case TaskType::Walk: FinishWalk(item); break;
    case TaskType::MenuInventory:
        HideInventoryMenu(e);
        e.MenuInvTask = nullptr;
        break;
    case TaskType::Scene:
        // Only a scene-changing subtype gives up SceneChangeTask; other SCENE tasks may complete
        // while a change is under way and must leave it alone.
        if (IsSceneChange(SubType)) e.SceneChangeTask = nullptr;
        break;
    case TaskType::Screen:
        HideTaskScreen(e);
        if (RestoreView && e.curScene) e.curScene->RestoreViewState();
        if (ShowInventoryAfter) e.Ui().SetInventoryVisible(true);
        e.ScreenTask = nullptr;
        e.Ui().ShowPointer();
        break;
    case TaskType::Dialog:
        if (e.DialogWindow) e.DialogWindow->setVisible(false);
        HideDialogOptions(e);
        e.Ui().ShowPointer();
        e.DialogTask = nullptr;
        break;
    case TaskType::Movie:
        // The clip's link must stop naming this task, or the clip would still count as driven by a
        // task that has ended.
        if (AniMovieTarget) e.Links(AniMovieTarget).Task = nullptr;
        if (!Position.ToText().empty()) StandAtPosition();
        if (ProcessDepthSort) RequestDepthSort();
        break;
    default: break;
    }
    return true;
}

void Task::RefreshMovedItem() {
    Engine& e = *engine_;
    if (!Work().MovingClip) return;
    // The item is found through the moved clip, not through the task's item name, because the move
    // works on a clip that may belong to someone else or to no item at all.
    const ClipLinks* links = e.FindLinks(Work().MovingClip);
    engine::Item* moved = links ? links->Parent : nullptr;
    if (!moved) return;
    try {
        moved->FitFrontLine();
        moved->UpdateGraphRect();
    } catch (const std::exception& ex) {
        e.HaltEngine("refreshing the item " + moved->Name + " moved by " + Where() + " failed: " + ex.what());
    }
}

void Task::RefreshItemAtEnd(engine::Item& item) {
    Engine& e = *engine_;
    if (OneOf(SubType, {"RESTORE_VISUAL_PROPERTIES", "SINCRO", "ORIENTATION", "RESIZE_TWEEN", "RESIZE_DIRECT", "SCALE"}))
        item.FitFrontLine();
    if (CurrentMovie && (IsClipGotoStop(SubType) || IsClipPlay(SubType) || SubType == "GRAPH_FRAME")) {
        e.SyncRoleClips(CurrentMovie);
        // A front drawing with a single frame looks the same after every jump, so only a longer
        // one needs its front line fitted again.
        if (ClipPtr front = ChildClip(CurrentMovie, "mcFront"); front && front->totalFrames() > 1) item.FitFrontLine();
    }
    if (CurrentMovie && (SubType == "GOTOANDPLAY" || SubType == "GOTOANDSTOP")) {
        DisplayPtr shadow = ChildNamed(CurrentMovie, "mcSombra");
        ClipPtr drawing = ChildClip(CurrentMovie, "mcGraph");
        // The clip's own shadow is shown only if the drawing inside it does not bring one, so two
        // shadows never appear together.
        if (shadow && !(drawing && ChildNamed(drawing, "mcSombra"))) shadow->setVisible(true);
    }
    if (ProcessDepthSort) RequestDepthSort();
    if (!Position.ToText().empty()) StandAtPosition();
    if (CurrentMovie) {
        const ClipLinks* links = e.FindLinks(CurrentMovie);
        // A clip without a linked owner falls back to the task's item, so the role clips are
        // hidden in either case.
        engine::Item* owner = links && links->Parent ? links->Parent : &item;
        owner->HideRoleClips();
    }
}

void Task::FinishWalk(engine::Item* item) {
    Engine& e = *engine_;
    if (CanStopValue && OwnerFriend) OwnerFriend->LastWalkTask = true;
    e.Ui().StopAllPopups();
    if (SubType == "CHARACTER" && RestoreFacing) {
        try {
            RestoreWalkFacing();
        } catch (const std::exception& ex) {
            e.HaltEngine("turning the characters at the end of " + Where() + " failed: " + ex.what());
        }
    }
    const engine::Scene* scene = e.curScene;
    // The walker blocks the grid at its new place unless it is the current character, which is
    // told by item name. Nothing is stamped while the current scene has no character clip.
    if (item && scene && scene->Personaje && !(scene->CurCharacterItem && scene->CurCharacterItem->Name == item->Name))
        e.Scenery().StampItemOnWalkGrid(item->Scene, item, true, true);
}

void Task::StandAtEndPosition(bool noFacing) {
    // This guards only the placing done here. ITEM and MOVIE tasks with a Position have already
    // stood the character in FinishByType, whatever noFacing says.
    if (noFacing || Position.ToText().empty()) return;
    if (Type == TaskType::Scene || Type == TaskType::Position || Type == TaskType::Panel || SubType == "CHANGE") return;
    StandAtPosition();
    if (ProcessDepthSort) RequestDepthSort();
}

void Task::AwaitGridRestamp() {
    if (!pRefreshTerrain) return;
    // These ITEM subtypes change the grid themselves, so they need no restamp.
    if (Type == TaskType::Item && OneOf(SubType, {"VISIBLE", "FREE_BASE", "BLOCK_BASE", "ALWAYS_BACKWARD",
                                                  "ALWAYS_FORWARD", "ALWAYS_WALKABLE", "BRING_FORWARD", "ALPHA"}))
        return;
    // Replaces the state that EnterEndState set. Because it is no longer Done, Complete leaves the
    // mouse switches alone until the restamp has been made and the task completes again.
    State = WaitTerrainUntilFinish ? TaskState::EndedAwaitingRestamp : TaskState::Running;
}

bool Task::HideCharacterDrawing() {
    Engine& e = *engine_;
    if (!e.curScene || !e.curScene->Personaje) return true;
    DisplayPtr drawing = ChildNamed(e.curScene->Personaje, "mcGraph");
    // A missing scene or character clip is normal and lets the completion go on, but a character
    // clip without its drawing stops the engine. The completion then ends before DelayTask is
    // cleared.
    if (!drawing) {
        e.StopEngine("the character clip " + e.curScene->Personaje->name() + " of scene " + e.curScene->Name +
                     " has no mcGraph (at the completion of " + Where() + ")");
        return false;
    }
    drawing->setVisible(false);
    return true;
}

void Task::StampFootprintAgain() {
    Engine& e = *engine_;
    if (ItemName.IsUnset() || ItemName.ToText().empty()) return;
    engine::Item* item = e.FindItem(ItemName.ToText(), false, this);
    if (!item || !item->mc || !item->mc->visible() || item->AlwaysWalkable) return;
    const engine::Item* current = e.curScene ? e.curScene->CurCharacterItem : nullptr;
    // Clip names are compared, not item pointers, so another item whose clip bears the current
    // character's clip name is left out as well.
    if (current && current->mc && current->mc->name() == item->mc->name()) return;
    if (item->MovieCharacter && item->MovieCharacter->swWalking) return;
    e.Scenery().StampItemOnWalkGrid(item->Scene, item, true, true);
}

void Task::ReleaseDrawing() {
    Engine& e = *engine_;
    for (const ClipPtr& clip : {AniMovieTarget, mcTarget, CurrentMovie}) {
        const ClipLinks* links = e.FindLinks(clip);
        // A clip that another task has taken over in the meantime keeps its new owner. A clip held
        // in more than one of the three fields is handed back once, since its link no longer names
        // this task afterwards.
        if (links && links->Task == this) e.Links(clip).Task = e.DummyTask;
    }
}

void Task::RestoreWalkFacing() {
    Engine& e = *engine_;
    engine::Item* walker = ItemCharacter ? ItemCharacter : (e.curScene ? e.curScene->CurCharacterItem : nullptr);
    if (!walker) return;
    const std::string& action = walker->FaceToFaceAction;
    bool right = action == "WALK_CHARACTER_RIGHT";
    // Any other action means the walk did not end beside a character, so nobody is turned.
    if (!right && action != "WALK_CHARACTER_LEFT") return;
    // The walker is turned against the side in the action's name: after WALK_CHARACTER_RIGHT the
    // walker faces LEFT and the other character, with FaceEachOther, faces RIGHT, so the two look
    // at each other.
    if (walker->Scene) walker->Scene->StandCharacter(Value(right ? "LEFT" : "RIGHT"), walker, true, "Stand", this);
    if (!Work().TargetCharMovie) return;
    const ClipLinks* links = e.FindLinks(Work().TargetCharMovie);
    engine::Item* other = links ? links->Parent : nullptr;
    if (!other) return;
    if (FaceEachOther) {
        if (other->Scene) other->Scene->StandCharacter(Value(right ? "RIGHT" : "LEFT"), other, true, "Stand", this);
        return;
    }
    // Mirror the clip so it faces the walker.
    const std::string drawn = other->MovieCharacter ? other->MovieCharacter->DrawnFacing : "LEFT";
    const std::string wanted = right ? "RIGHT" : "LEFT";
    // The magnitude is taken first so the result does not depend on the present mirroring. A clip
    // drawn LEFT at scale 0.8 that must face RIGHT gets -0.8, and a second pass gives -0.8 again
    // instead of flipping it back.
    double scale = std::fabs(Work().TargetCharMovie->scaleX());
    Work().TargetCharMovie->setScaleX(drawn == wanted ? scale : -scale);
}

bool Task::PlayCheck(TaskOperation check, bool flag) {
    // The condition tests whether an answer came back, not what it was: a handler's false is
    // returned as false, and only a missing answer leads to the trace and to true.
    if (std::optional<bool> answer = engine_->Handlers().RunOperation(check, *this, flag)) return *answer;
    engine_->TraceOnce("UNHANDLED " + std::string(TaskOperationName(check)) + ": the clip is stopped");
    return true;
}

void Task::RunTick(TaskOperation tick) {
    if (engine_->Handlers().RunOperation(tick, *this, false)) return;
    engine_->TraceLog("UNHANDLED " + std::string(TaskOperationName(tick)) + " of " + Where() + ": completed at once");
    Complete();
}

// ---- Per-frame processing

void Task::Process() {
    // Types and subtypes not matched here do nothing per frame, so their end has to come from
    // somewhere other than this tick.
    switch (Type.Kind()) {
    case TaskType::Screen: TickScreen(); break;
    case TaskType::Move: TickMove(); break;
    case TaskType::XFilesText: TickXFilesText(); break;
    case TaskType::Item:
        if (SubType == "ALPHA" || SubType == "ALPHA_TWEEN")
            RunTick(TaskOperation::TickAlpha);
        else if (SubType == "GOTOANDPLAY")
            TickItemPlay();
        else if (SubType == "RESIZE_TWEEN")
            RunTick(TaskOperation::TickResize);
        break;
    case TaskType::Movie:
        if (SubType == "ALPHA" || SubType == "ALPHA_TWEEN")
            RunTick(TaskOperation::TickAlpha);
        else if (SubType == "ROTATE_TWEEN")
            RunTick(TaskOperation::TickRotate);
        break;
    case TaskType::Zoom: RunTick(TaskOperation::TickZoom); break;
    case TaskType::WaitForAction: RunTick(TaskOperation::TickWaitForAction); break;
    case TaskType::PauseGame: RunTick(TaskOperation::TickPauseGame); break;
    default: break;
    }
}

void Task::TickScreen() {
    // Zero or fewer frames means the screen has no time limit and never ends from here. With
    // ScreenFrames at 3, three ticks count up to 3 and the fourth completes the task.
    if (Work().ScreenFrames <= 0) return;
    if (Work().CurScreenDelay >= Work().ScreenFrames)
        Complete();
    else
        ++EditWork().CurScreenDelay;
}

void Task::TickMove() {
    TaskWork& w = EditWork();
    Engine& e = *engine_;
    // The position advances first and is clamped when drawn: from 95 with a delta of 10 and a
    // target of 100, CurrentX becomes 105 but the clip is placed at 100. The axis that arrives
    // first stays clamped while the other travels on.
    w.CurrentY += DeltaY;
    w.CurrentX += DeltaX;
    double targetX = w.TargetX.ToNumber();
    double targetY = w.TargetY.ToNumber();
    // The sign of the delta decides on which side of the target arrival lies. A delta of 0 uses
    // the second test, so an axis already at its target is done at once.
    bool doneX = DeltaX < 0 ? w.CurrentX <= targetX : w.CurrentX >= targetX;
    bool doneY = DeltaY < 0 ? w.CurrentY <= targetY : w.CurrentY >= targetY;
    if (w.MovingClip) {
        w.MovingClip->setX(doneX ? targetX : w.CurrentX);
        w.MovingClip->setY(doneY ? targetY : w.CurrentY);
        const ClipLinks* links = e.FindLinks(w.MovingClip);
        engine::Item* moved = links ? links->Parent : nullptr;
        // Only a character's clip follows the scene's perspective.
        if (moved && moved->MovieCharacter && moved->MovieCharacter->ProcessProximity)
            e.Scenery().ProcessProximity(w.MovingClip, true);
        if (moved) moved->UpdateGraphRect();
    }
    if (ProcessDepthSort) RequestDepthSort();
    if (doneX && doneY) {
        // The mark is removed before Complete, so whatever the completion sets off no longer finds
        // the clip marked as moving.
        if (w.MovingClip) w.MovingClip->props().erase("Moving");
        Complete();
    }
}

void Task::TickXFilesText() {
    TaskWork& w = EditWork();
    ClipPtr window = ChildClip(engine_->Root, "mcXFiles");
    DisplayPtr field = window ? ChildNamed(window, "txtTexto1") : nullptr;
    const std::string text = Panel().XFilesText.ToText();
    // The index of the next character to type; -1 stands for a text that has not begun.
    int at = w.curCharXFiles.IsUnset() ? -1 : static_cast<int>(w.curCharXFiles.ToNumber());
    // An earlier text may have left the window at alpha 0 when it ended, so it is made opaque
    // again before the first character.
    if (window && window->alpha() < 1 && at == -1) window->setAlpha(1);
    // The cast to int matters: compared with an unsigned size, -1 would become a huge number and
    // the typing would be skipped altogether.
    if (at < static_cast<int>(text.size())) {
        // A delay of 2 types on every third tick: two ticks raise the counter to 2 and the third
        // steps on and resets it.
        if (w.CharXFileCurDelay >= w.CharXFileDelay) {
            // The first pass only moves off -1, so n characters take n + 1 frames.
            if (at >= 0 && field && field->asText()) field->asText()->appendText(text.substr(at, 1));
            ++at;
            // The hold counter starts from 0 once the last character is out. An empty text gets
            // here on its very first step.
            if (at >= static_cast<int>(text.size())) w.TextoXFilesCurDelay = 0;
            w.curCharXFiles = at;
            w.CharXFileCurDelay = 0;
        } else {
            ++w.CharXFileCurDelay;
        }
        return;
    }
    w.curCharXFiles = at;
    int held = static_cast<int>(w.TextoXFilesCurDelay.ToNumber());
    // Unless the task gives its own number, the full text stands for 40 ticks and the closing
    // begins on the next one.
    int hold = Panel().XFilesHoldFrames.IsUnset() ? 40 : static_cast<int>(Panel().XFilesHoldFrames.ToNumber());
    if (held < hold) {
        w.TextoXFilesCurDelay = held + 1;
        return;
    }
    // Without the switch the window vanishes at once and the task completes. With it, the window
    // fades over the following ticks and the task completes only when the fade is over.
    if (!KeepXFilesVisible) {
        if (window) window->setAlpha(0);
        Complete();
        return;
    }
    // DeltaAlpha is in percent per tick: 25 gives steps of 0.25, so a full window is gone after
    // four ticks. If the window does not exist, alpha counts as 0 and the task completes
    // immediately.
    double step = (w.DeltaAlpha.IsUnset() ? 10 : w.DeltaAlpha.ToNumber()) / 100;
    double alpha = window ? std::max(0.0, window->alpha() - step) : 0;
    if (window) window->setAlpha(alpha);
    if (alpha <= 0) Complete();
}

void Task::TickItemPlay() {
    Engine& e = *engine_;
    // The shadow is a clip of its own, so its frame has to be matched to the drawing's on every
    // tick while the item plays.
    if (ShadowFollows && CurrentMovie)
        Engine::SyncClipFrame(ChildClip(CurrentMovie, "mcSombra"), ChildClip(CurrentMovie, "mcGraph"));
    if (ProcessDepthSort) RequestDepthSort();
    if (CurrentMovie) {
        const ClipLinks* links = e.FindLinks(CurrentMovie);
        if (links && links->Parent) links->Parent->UpdateGraphRect();
    }
    // The triggers are asked on each tick, because a condition may depend on the frame the clip
    // has reached. This tick does not itself complete the task.
    if (mcTarget) {
        const ClipLinks* links = e.FindLinks(mcTarget);
        engine::Item* drawn = links ? links->Parent : nullptr;
        if (drawn && drawn->IsCharacter && drawn->MovieCharacter)
            e.ReevaluateTriggers("GOTOANDPLAY", false, nullptr, drawn->MovieCharacter);
        else if (drawn)
            e.ReevaluateTriggers("GOTOANDPLAY", false, drawn);
    }
}

void Task::CheckSoundStall() {
    if (State != TaskState::Running) return;
    TaskOther& sound = EditOther();
    bool ended = false;
    // A running task without a channel has nothing to wait for and would hold up its sequence, so
    // it counts as ended at once.
    if (!sound.SoundChannel) {
        ended = true;
    } else {
        double position = static_cast<double>(sound.SoundChannel->positionMs());
        // -1 means that no position has been sampled yet, so the first call only records one and
        // cannot count as a stall.
        if (sound.LastSoundPosition == -1) {
            sound.LastSoundPosition = position;
        } else {
            sound.StallFrames = position == sound.LastSoundPosition ? sound.StallFrames + 1 : 0;
            // The count must exceed 50, so the channel is given up at the 51st unchanged sample in
            // a row. A single change of position sets the count back to 0.
            if (sound.StallFrames > 50) {
                // The end listener is dropped before the stop so that stopping cannot also report
                // an end; the one completion comes from below.
                sound.SoundChannel->clearOnEnd();
                sound.SoundChannel->stop();
                sound.SoundChannel = nullptr;
                ended = true;
            }
        }
        sound.LastSoundPosition = position;
    }
    if (ended) {
        sound.PlayingSound = false;
        Complete();
    }
}

// ---- Timer display and the cancelling of event checks

void Task::ResetTimer() {
    TaskCheck& check = EditCheck();
    // Fractions of a second are cut off, so 90.7 starts the count at 90.
    check.TimerCounter = static_cast<int>(check.TimerSeconds);
    check.TimerFrameCounter = 0;
    check.TimerState = "S";
}

void Task::StartTimer() {
    Engine& e = *engine_;
    EditCheck().TimerCounter = static_cast<int>(Check().TimerSeconds);
    EditCheck().TimerFrameCounter = 0;
    if (e.TestVersion) {
        // Only the test version looks the displays up under the root. Otherwise the timer shows
        // just in a clip that mcTimer already holds, and it counts without a display if there is
        // none.
        if (!EditCheck().mcTimer) EditCheck().mcTimer = ChildClip(e.Root, "mcTimer");
        EditCheck().mcTimerB = ChildClip(e.Root, "mcTimerB");
        if (Check().mcTimer) Check().mcTimer->setAlpha(0.35);
        if (Check().mcTimerB) Check().mcTimerB->setAlpha(0.35);
    }
    auto show = [this](const ClipPtr& clip) {
        if (!clip) return;
        clip->setVisible(true);
        if (DisplayPtr field = ChildNamed(clip, "txtTimer"); field && field->asText()) field->asText()->setText(TimerText());
    };
    show(Check().mcTimer);
    if (e.TestVersion) show(Check().mcTimerB);
    // TimerState is "E" while counting, "P" while paused and "S" when stopped. CancelCheck relies
    // on "S" to recognise a timer with nothing to stop.
    EditCheck().TimerState = "E";
}

// Pausing and resuming change only the state letter; both counters stay, so the count-down goes on
// from where it stood.
void Task::PauseTimer() { EditCheck().TimerState = "P"; }
void Task::ResumeTimer() { EditCheck().TimerState = "E"; }

void Task::StopTimer() {
    Engine& e = *engine_;
    EditCheck().TimerState = "S";
    ClipPtr display = Check().mcTimer ? Check().mcTimer : (e.TestVersion ? ChildClip(e.Root, "mcTimer") : nullptr);
    if (display) {
        display->setVisible(false);
        // Undoes the translucency that StartTimer gives the display in the test version.
        if (display->alpha() < 1) display->setAlpha(1);
    }
    if (e.TestVersion) {
        if (!EditCheck().mcTimerB) EditCheck().mcTimerB = ChildClip(e.Root, "mcTimerB");
        if (Check().mcTimerB) Check().mcTimerB->setVisible(false);
    }
    e.TimerTask = nullptr;
}

std::string Task::TimerText() const {
    // Minutes are not folded into hours: 125 gives "02:05" and 3725 gives "62:05".
    int minutes = Check().TimerCounter / 60;
    int seconds = Check().TimerCounter % 60;
    auto two = [](int n) { return (n <= 9 ? "0" : "") + std::to_string(n); };
    return two(minutes) + ":" + two(seconds);
}

void Task::CancelCheck() {
    Engine& e = *engine_;
    HasDisableAction = false;
    HasEnableAction = false;
    e.ClearFlag(Check().EnableEventName);
    // A stopped timer check loses its gates and its flag but is not completed. The state has to be
    // read before StopTimer, which itself sets "S".
    if (IsTimerCheck(SubType) && Check().TimerState == "S") return;
    if (IsTimerCheck(SubType)) StopTimer();
    Waiting = false;
    Complete();
    if (e.FriendToLunch && OwnerFriend) {
        // The check's target sequence: the one named by FriendToLunch on the item named by ItemName.
        engine::Item* owner = ItemName.IsSet() ? e.FindItem(ItemName.ToText(), false, this) : nullptr;
        Friend* target = owner ? owner->FindSequence(FriendToLunch.ToText()) : nullptr;
        // The engine's FriendToLunch is a sequence, while the task's member of that name holds
        // only text. It is cleared only if its name matches this check's target, so a sequence put
        // there by something else survives the cancelling.
        if (target && target->Name == e.FriendToLunch->Name) e.FriendToLunch = nullptr;
    }
}

// ---- Expressions

void Task::ApplyExpression(const Value& expression, bool store, engine::Item* item) {
    Engine& e = *engine_;
    engine::Item* target = nullptr;
    ClipPtr clip;
    bool byName = false;
    // The target is chosen in order: the item named by ItemName if it shows expressions and is no
    // character, the item passed in, the character named by CharacterName, and last the scene's
    // current character. A CHARACTER walk skips the third choice.
    if (ItemName.IsSet() && !ItemName.ToText().empty()) {
        engine::Item* found = e.FindItem(ItemName.ToText(), false, this);
        // Only a PANEL may name an item that is not declared; it goes on to the other choices,
        // while any other type stops the engine.
        if (!found && Type != TaskType::Panel) {
            e.StopEngine("the expression target " + ItemName.ToText() + " of " + Where() + " is not declared");
            return;
        }
        if (found && !found->IsCharacter && found->ShowsExpression) {
            target = found;
            clip = found->mc ? ChildClip(found->mc, "mcGraph") : nullptr;
            // Set even when the item has no clip, so an undrawn item shows nothing instead of
            // passing its expression to another character.
            byName = true;
        }
    }
    if (!byName) {
        if (item) {
            target = item;
            clip = item->mc;
        } else if (!CharacterName.empty() && !(Type == TaskType::Walk && SubType == "CHARACTER")) {
            target = e.FindItem(CharacterName, false, this);
            if (!target) return;
            clip = target->mc;
        } else if (e.curScene) {
            target = e.curScene->CurCharacterItem;
            clip = e.curScene->Personaje;
        }
    }
    if (!target || !clip) return;
    // The head is either a direct child of the clip or one level down inside mcGraph. From here on
    // `clip` is the one that should hold the head, and the expression is remembered on that same
    // clip.
    if (!ChildClip(clip, "mcCabeza")) {
        clip = ChildClip(clip, "mcGraph");
        if (!clip) {
            e.StopEngine("the item " + target->Name + " has neither a head nor a drawing for the expression of " + Where());
            return;
        }
    }
    ClipPtr head = ChildClip(clip, "mcCabeza");
    auto show = [&head](const std::string& label) {
        if (head && !label.empty()) head->gotoAndStop(label);  // a missing label is ignored
    };
    platform::PropertyBag& props = clip->props();
    // A locked expression beats everything else, including one passed in, and it is remembered
    // whatever `store` says.
    if (!target->LockedExpresion.empty()) {
        props.set("Expresion", target->LockedExpresion);
        show(target->LockedExpresion);
    } else if (expression.IsUnset()) {
        const platform::PropValue& own = props.get("Expresion");
        // With no expression given, the task's own comes first, then the one remembered on the
        // clip, then the item's normal one.
        if (Expresion.IsSet() && !Expresion.ToText().empty()) {
            props.set("Expresion", Expresion.ToText());
            show(Expresion.ToText());
        } else if (std::holds_alternative<std::string>(own)) {
            show(std::get<std::string>(own));
        } else {
            props.set("Expresion", target->NormalExpresion);
            show(target->NormalExpresion);
        }
    } else {
        // Without `store` the expression is only shown. If the clip remembers "SAD" and "HAPPY" is
        // passed, "HAPPY" appears, but a later call with no expression, from a task that has none
        // of its own, brings "SAD" back.
        show(expression.ToText());
        if (store) props.set("Expresion", expression.ToText());
    }
    if (target->IsCharacter && target->MovieCharacter)
        e.ReevaluateTriggers("APPLY_EXPRESION", false, nullptr, target->MovieCharacter);
}

// ---- Name-list tests of event checks

bool Task::IsAllowedSequenceRunning() const {
    const Friend* running = engine_->curFlowFriend;
    // With no list or no running sequence nothing counts as allowed; a missing list does not mean
    // that every sequence is.
    if (!running || !Check().AllowedSequences) return false;
    for (const std::string& name : *Check().AllowedSequences)
        if (name == running->Name) return true;
    return false;
}

std::optional<bool> Task::IsCurrentDelayListed() const {
    const Friend* running = engine_->curFlowFriend;
    // Callers must tell this empty answer from false, which means that a sequence runs but is not
    // in the list, or that there is no list.
    if (!running) return std::nullopt;
    if (!Check().CurDelayNames) return false;
    for (const std::string& name : *Check().CurDelayNames)
        if (name == running->Name) return true;
    return false;
}

bool Task::IsCurrentItemListed() const {
    const Friend* running = engine_->curFlowFriend;
    // The name tested is that of the item owning the running sequence, not of the sequence itself,
    // so a sequence without an owner item never matches.
    if (!Check().ItemNames || !running || !running->OwnerItem) return false;
    for (const std::string& name : *Check().ItemNames)
        if (name == running->OwnerItem->Name) return true;
    return false;
}

}  // namespace engine
