// The start of a task: target preparation, the dispatch on its type, and the two types carried out
// here (SOUND and DISFRAZ).
#include <exception>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "engine/model/TaskTypes.h"
#include "platform/services/SoundSystem.h"

namespace engine {

// Item is a variant, so this gives null when it holds anything but an item pointer, for instance a
// text id that Start still has to work with.
engine::Item* Task::TargetItem() const {
    if (auto* const* item = std::get_if<engine::Item*>(&Item)) return *item;
    return nullptr;
}

// Puts another task of the same owner back to Waiting so that it can start again. Only its State
// changes, and without an owner or a match nothing happens.
void Task::ResetSibling(const std::string& id) {
    if (!OwnerFriend) return;
    if (Task* sibling = OwnerFriend->FindAction(id)) sibling->State = TaskState::Waiting;
}

// Runs in three stages: resolve the target, dispatch on Type, then settle the state and the input
// blocks. Once the game is over it returns before touching anything.
void Task::Start(bool flag) {
    Engine& e = *engine_;
    if (e.GameOver) return;
    if (LockX || MoveLockX) KeepX = true;
    if (LockY || MoveLockY) KeepY = true;
    if (Type != TaskType::CheckEvent) {
        // A leading '*' marks a variable reference: "*door" looks up "door" and puts its content
        // in SceneName, while val keeps its text. An unknown variable leaves SceneName unset.
        if (val.IsText() && !val.Text().empty() && val.Text()[0] == '*') {
            std::optional<std::string> content = e.GetVariable(val.Text().substr(1), this);
            SceneName = content ? Value(*content) : Value::Unset();
        }
        StartFrame = e.NewVersion;
        if (!Other().ResetOnStartId.empty()) ResetSibling(Other().ResetOnStartId);
    }
    // A repeated task must leave Done before the dispatch, because the promotion to Running
    // further down accepts Waiting only.
    if (State == TaskState::Done) State = TaskState::Waiting;
    // Names fall through in order: with Item "lamp" and the other two empty, ItemName becomes
    // "lamp", then CharacterName does, and FindItem looks that up. Walk, Watch and CheckEvent skip
    // the copy to CharacterName, but one already set is still looked up.
    if (const std::string* id = std::get_if<std::string>(&Item); id && ItemName.IsUnset()) ItemName = *id;
    if (Type != TaskType::Walk && Type != TaskType::Watch && Type != TaskType::CheckEvent && ItemName.IsSet() &&
        CharacterName.empty())
        CharacterName = ItemName.ToText();
    if (!CharacterName.empty()) ItemCharacter = e.FindItem(CharacterName, false, this);

    TaskHandlerTable& handlers = e.Handlers();
    if (Type == TaskType::Sound) {
        if (e.PCHasAudio.ToBool()) {
            StartSound();
        } else {
            if (Other().ExtraEndFrames > 0) WaitFramesAtEnd += Other().ExtraEndFrames;
            Complete();
        }
    } else if (Type == TaskType::Disfraz) {
        StartDisguise();
    } else if (Type == TaskType::CheckEvent) {
        // The general handler runs only when the table reports that it has no check-event
        // operation for this task.
        if (!handlers.RunOperation(TaskOperation::RunCheckEvent, *this, flag)) handlers.Run(*this);
    } else {
        if (Type == TaskType::Dialog) {
            // The speech panel that shows now gives way to the dialogue.
            Task* panel = OwnerFriend && OwnerFriend->FreeFlow ? e.PanelTaskFreeFlow : e.PanelTask;
            if (panel && panel != this) panel->Complete();
        }
        // A type without a handler (one the declaration check let through) goes to the table's
        // stand-in, which completes it, so no sequence waits on it for ever.
        handlers.Run(*this);
    }

    // The test keeps a state that the dispatch has already set; a task that finished during its
    // own start must not be marked Running.
    if (State == TaskState::Waiting) State = TaskState::Running;
    if (OwnerFriend && OwnerFriend->FriendFlag.ToBool() && UnlockInputOnStart) {
        e.MouseDisabled = false;
        e.MenuSceneBlocked = false;
        e.InventoryBlocked = false;
        e.WalkBlocked = false;
    }
    if (Check().MouseStartGuard.IsUnset()) {
        // Unblocking comes first, so a task with both flags set ends with the mouse blocked.
        if (UnblockMouseOnStart) e.Ui().ClearMouseBlocked();
        if (BlockMouseOnStart) e.Ui().SetMouseBlocked();
    }
}

void Task::StartDisguise() {
    engine_->ReevaluateTriggers("TASK_PERFORM_DISFRAZ", true);
    Complete();
}

// The callback holds a bare pointer to this task, so it must be cleared before the task goes away
// or gives up the channel.
void Task::ListenForSoundEnd() {
    if (Other().SoundChannel) Other().SoundChannel->setOnEnd([this] { SoundEnded(); });
}

void Task::StartSound() {
    Engine& e = *engine_;
    Shell& shell = e.AppShell();
    try {
        if (Other().StopAllSounds.ToBool()) shell.StopAllSounds();
        // The sequence does not wait here: the task completes at once while PlayingSound stays
        // true, and SoundEnded later clears the playback fields without completing it again.
        if (SubType == "ASINCRONO") {
            e.SoundTask = this;
            EditOther().SoundChannel = shell.PlaySound(Other().SoundName.ToText(), Other().SoundLoops, nullptr, Value(), false, this);
            EditOther().PlayingSoundID = Other().SoundName.ToText();
            EditOther().PlayingSound = true;
            ListenForSoundEnd();
            Complete();
        } else if (SubType == "SCENE_VOLUME") {
            // The level is stored even when no ambient channel exists; an open channel is touched
            // only if its volume differs.
            e.SceneMusicVolume = val.ToNumber();
            if (e.AmbSoundChannel && e.AmbSoundChannel->volume() != e.SceneMusicVolume)
                e.AmbSoundChannel->setVolume(e.SceneMusicVolume);
            Complete();
        } else if (SubType == "STOP") {
            Persistence& storage = e.Storage();
            // Each name is resolved in the context of its own task, here this one and in the loop
            // the other, so equal results match even if the declared values differ.
            std::string name = storage.ResolveValue(Other().SoundName, this, false).ToText();
            bool matched = false;
            // The sound task table is counted from 1, with nSoundTasks itself included.
            for (int n = 1; n <= e.nSoundTasks; ++n) {
                Task* other = e.SoundTasks[n];
                if (!other || other->Type != TaskType::Sound || !other->Other().PlayingSound || !other->Other().SoundChannel)
                    continue;
                if (storage.ResolveValue(other->Other().SoundName, other, false).ToText() != name) continue;
                // The callback goes first so that stopping cannot reach SoundEnded; the fields are
                // then reset and the task completed by hand.
                other->Other().SoundChannel->clearOnEnd();
                other->Other().SoundChannel->stop();
                other->EditOther().SoundChannel = nullptr;
                other->EditOther().PlayingSound = false;
                other->Complete();
                matched = true;
            }
            // Scene music is considered only when no sound task matched.
            if (!matched && e.PlayingSceneMusic && e.curScene && e.curScene->AmbientalSound == Other().SoundName.ToText())
                e.curScene->StopSceneMusic();
            Complete();
        } else if (SubType == "SINCRONO") {
            EditOther().StallFrames = 0;
            EditOther().LastSoundPosition = -1;
            e.SoundTask = this;
            EditOther().SoundChannel = shell.PlaySound(Other().SoundName.ToText(), Other().SoundLoops, this, Value(), false, this);
            EditOther().PlayingSoundID = Other().SoundName.ToText();
            EditOther().PlayingSound = true;
            // Without a channel no end callback can arrive, so the task has to complete here or
            // its sequence would wait on it.
            if (Other().SoundChannel) {
                ListenForSoundEnd();
            } else {
                if (Other().ExtraEndFrames > 0) WaitFramesAtEnd += Other().ExtraEndFrames;
                Complete();
            }
        } else {
            // Declarations are checked; one that still arrives must not hold its sequence for ever.
            e.TraceLog("UNKNOWN SOUND subtype \"" + SubType + "\" at the start of " + Where() + ": completed at once");
            Complete();
        }
    } catch (const std::exception& ex) {
        // A test build halts with the reason; in either case the task completes, so a failed sound
        // does not hold up its sequence.
        if (e.IsTestBuild()) e.HaltEngine("sound " + Other().SoundName.ToText() + " of " + Where() + " failed: " + ex.what());
        Complete();
    }
}

// Saves the position in milliseconds before dropping the channel. The callback is cleared so the
// pause is not taken for the end of the sound, and PlayingSound stays true.
void Task::PauseSound() {
    if (!Other().SoundChannel) return;
    EditOther().PlayingSoundPosition = static_cast<double>(Other().SoundChannel->positionMs());
    Other().SoundChannel->clearOnEnd();
    Other().SoundChannel->stop();
    EditOther().SoundChannel = nullptr;
}

void Task::ResumeSound() {
    // Only a sound played once continues from its saved place, say 4200 ms; with any other loop
    // count an unset value is passed, as on a first start.
    Value from = Other().SoundLoops == 1 ? Value(Other().PlayingSoundPosition) : Value();
    EditOther().SoundChannel = engine_->AppShell().PlaySound(Other().SoundName.ToText(), Other().SoundLoops, SubType == "SINCRONO" ? this : nullptr,
                                                 from, false, this);
    // The new channel has no callback yet; without this a resumed SINCRONO sound would never reach
    // SoundEnded.
    ListenForSoundEnd();
}

// Only detaches the end callback; the channel and PlayingSound stay as they are.
void Task::StopSound() {
    if (Other().SoundChannel) Other().SoundChannel->clearOnEnd();
}

void Task::SoundEnded() {
    if (Other().SoundChannel) Other().SoundChannel->clearOnEnd();
    EditOther().PlayingSound = false;
    EditOther().SoundChannel = nullptr;
    // An ASINCRONO task completed at its start, and the state test keeps a SINCRONO one that is
    // already Done from completing twice.
    if (SubType == "SINCRONO" && State != TaskState::Done) Complete();
}

}  // namespace engine
