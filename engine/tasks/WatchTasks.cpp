/*
 * Turns characters and runs background sequences, both within the start of their task. A WATCH
 * goes through a Watch object that finds the watcher, then the target, then turns the one toward
 * the other; the target search uses the scene found with the watcher, so this order is fixed. A
 * WATCH that fails at any step is traced and still completes. FREE_FLOW looks up an item's
 * sequence and starts, restarts or ends it, and halts the engine if that sequence cannot be found.
 */
#include "engine/tasks/WatchTasks.h"

#include <optional>
#include <string>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Sequences.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

// Takes the value as written, without resolving references, and turns an unset one into an empty
// text.
std::string Text(const Value& value) { return value.IsSet() ? value.ToText() : ""; }

// The footprint stands for where an item is; without one, its drawing, else its clip.
DisplayPtr ItemShape(const ClipPtr& mc) {
    if (DisplayPtr base = ChildNamed(mc, "mcBase")) return base;
    if (DisplayPtr drawing = ChildNamed(mc, "mcGraph")) return drawing;
    return mc;
}

// Serves a single start: the finders fill the members and Turn uses them without further checks.
class Watch {
public:
    explicit Watch(Task& task) : t_(task), e_(task.Host()) {}

    void Run() {
        // The && keeps FindTarget from running without a scene, and Turn from running without a
        // target.
        if (FindWatcher() && FindTarget()) Turn();
        t_.Complete();
        e_.CheckVisibilityEnterFrame = true;
    }

private:
    // Traces why nobody turns; the task still completes.
    bool Skip(const std::string& why) {
        // Returns false so that a finder can report and fail in one statement.
        e_.TraceLog("WATCH " + t_.SubType + " of " + t_.Where() + ": " + why + "; nobody turns");
        return false;
    }

    // Tries a clip name, then an item name, then the playable character; the first one given
    // decides, and a failed lookup does not fall through to the next. On success clip_, item_ and
    // scene_ are all set.
    bool FindWatcher() {
        const std::string clipName = Text(t_.CharacterMovieName);
        if (!clipName.empty()) {
            scene_ = e_.curScene;
            clip_ = scene_ ? ChildClip(scene_->Clip, clipName) : nullptr;
            if (!clip_) return Skip("no character clip \"" + clipName + "\" in the current scene");
            const ClipLinks* links = e_.FindLinks(clip_);
            // The item linked to the clip is preferred; the scene is searched by clip name if
            // there is no such link.
            item_ = links && links->Parent ? links->Parent : scene_->FindItemByClipName(clipName);
        } else if (!t_.CharacterName.empty()) {
            item_ = e_.FindItem(t_.CharacterName, false, &t_);
            if (!item_ || !item_->mc) return Skip("no character item \"" + t_.CharacterName + "\"");
            clip_ = item_->mc;
            scene_ = item_->Scene;
        } else {
            scene_ = e_.curScene;
            clip_ = scene_ ? scene_->Personaje : nullptr;
            item_ = scene_ ? scene_->CurCharacterItem : nullptr;
            if (!clip_) return Skip("no playable character");
        }
        // Each branch above has made sure of clip_, so its name can be used in the message.
        if (!item_ || !scene_) return Skip("the clip " + clip_->name() + " belongs to no item of a scene");
        return true;
    }

    bool FindTarget() {
        const std::string& sub = t_.SubType;
        const ClipPtr& sceneClip = scene_->Clip;
        if (sub == "ITEM") {
            const std::string name = Text(t_.ItemName);
            Item* item = name.empty() ? nullptr : e_.FindItem(name, false, &t_);
            if (!item || !item->mc) return Skip("no item \"" + name + "\" to watch");
            target_ = ItemShape(item->mc);
        } else if (sub == "MOVIE") {
            // The root is searched before the scene, so a root clip wins over a scene clip of the
            // same name.
            target_ = ChildNamed(e_.Root, t_.MovieName);
            if (!target_) target_ = ChildNamed(sceneClip, t_.MovieName);
            if (!target_) return Skip("no clip \"" + t_.MovieName + "\" to watch");
        } else if (sub == "CHARACTER") {
            ClipPtr other = ChildClip(sceneClip, t_.Walk().TargetCharacterMovieName);
            if (!other) return Skip("no character clip \"" + t_.Walk().TargetCharacterMovieName + "\" to watch");
            // The footprint marks where the other character stands; its whole clip serves when it
            // has none.
            DisplayPtr base = ChildNamed(other, "mcBase");
            target_ = base ? base : other;
        } else {
            return Skip("an unknown subtype");
        }
        return true;
    }

    void Turn() {
        std::optional<std::string> facing = e_.Scenery().FacingTowards(clip_, target_);
        // No facing is an ordinary outcome: the character keeps its stance, and Run still
        // completes the task.
        if (!facing) {
            Skip("no facing toward " + target_->name());
            return;
        }
        // Forced, so a frozen character turns too.
        scene_->StandCharacter(Value(*facing), item_, true, "Stand", &t_);
        t_.ApplyExpression(Value::Unset(), false, item_);
    }

    Task& t_;
    Engine& e_;
    Scene* scene_ = nullptr;
    ClipPtr clip_;
    Item* item_ = nullptr;
    DisplayPtr target_;
};

}  // namespace

void StartWatchTask(Task& task) { Watch(task).Run(); }

// The sequence is looked up before the subtype is read, so an unknown item or sequence halts for
// END as well as for START.
void StartFreeFlowTask(Task& t) {
    Engine& e = t.Host();
    const std::string itemName = Text(t.ItemName);
    const std::string sequenceName = Text(t.FriendToLunch);
    Item* item = itemName.empty() ? nullptr : e.FindItem(itemName, false, &t);
    Friend* sequence = item ? item->FindSequence(sequenceName) : nullptr;
    if (!sequence) {
        // Completed before the halt, so the task is not left open by it.
        t.Complete();
        e.HaltEngine("FREE_FLOW " + t.SubType + " of " + t.Where() + ": " +
                     (item ? "the item " + itemName + " has no sequence \"" + sequenceName + "\""
                           : "no item \"" + itemName + "\""));
        return;
    }
    if (t.SubType == "START") {
        if (t.OwnerFriend) {
            // The started sequence works on the same target and dragged item as the one that
            // starts it. Without an owner it keeps those it already has.
            sequence->TargetItem = t.OwnerFriend->TargetItem;
            sequence->DragItem = t.OwnerFriend->DragItem;
        }
        // A second start restarts it: listed twice, it would be stepped twice in every frame.
        if (IsBackgroundSequence(e, sequence)) {
            e.TraceLog("FREE_FLOW START of " + t.Where() + ": " + sequence->Name + " already runs; restarted");
            RemoveFreeFlow(e, sequence);
        }
        StartFriend(e, sequence, "", nullptr, true);
    } else if (t.SubType == "END") {
        // Ending a sequence that is not running in the background does nothing, and the task
        // completes as usual.
        if (IsBackgroundSequence(e, sequence)) e.Scenery().EndSequence(sequence, true);
    } else {
        e.TraceLog("FREE_FLOW of " + t.Where() + ": unknown subtype \"" + t.SubType + "\"; nothing happens");
    }
    t.Complete();
}

void RegisterWatchTasks(Engine& engine) {
    engine.Handlers().Register(TaskType::Watch, StartWatchTask);
    engine.Handlers().Register(TaskType::FreeFlow, StartFreeFlowTask);
}

}  // namespace engine
