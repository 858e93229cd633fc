/*
 * Runs a CHARACTER task: finds the character the task means, applies the task's subtype to it and
 * completes the task within the same call. A CharacterStart object lives for that one call.
 * FindCharacter has to run first, because it fills the clip name, the room and the item list that
 * the subtype branches read. When the character cannot be found, or a scene change ends the game,
 * the task is left uncompleted.
 */
#include "engine/tasks/CharacterTasks.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "engine/model/WalkLabels.h"
#include "engine/tasks/SceneTasks.h"
#include "engine/ui/ValueCompare.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

class CharacterStart {
public:
    explicit CharacterStart(Task& task) : t_(task), e_(task.Host()), sub_(task.SubType), value_(task.val.ToText()) {}

    // WALK_ALIAS, the two pins and an ACTIVATE that ends early complete at once and skip the depth
    // sort request at the end. An unknown subtype is traced and still completes.
    void Run() {
        if (!FindCharacter()) return;
        if (sub_ == "WALK_ALIAS") {
            WalkAlias();
            t_.Complete();
            return;
        }
        if (sub_ == "PROXIMITY_ENABLED" || sub_ == "PROXIMITY_DISABLED") {
            if (MovieCharacter* c = Record()) c->ProcessProximity = sub_ == "PROXIMITY_ENABLED";
        } else if (sub_ == "ALWAYS_FORWARD" || sub_ == "ALWAYS_BACKWARD") {
            Pin(sub_ == "ALWAYS_FORWARD");
            t_.Complete();
            return;
        } else if (sub_ == "ACTIVATE") {
            if (!Activate()) {
                t_.Complete();
                return;
            }
        } else if (sub_ == "CHANGE_SCENE") {
            if (!ChangeScene()) return;
        } else if (sub_ == "STOP_WALK") {
            StopWalk();
        } else {
            e_.TraceLog("CHARACTER of " + t_.Where() + ": subtype \"" + sub_ + "\" has no effect");
        }
        t_.Complete();
        if (t_.ProcessDepthSort) e_.CheckVisibilityEnterFrame = true;
    }

private:
    // Which character, and its items: false when the engine stopped.
    bool FindCharacter() {
        const std::string named = t_.CharacterMovieName.ToText();
        if (!named.empty()) {
            clipName_ = e_.Storage().ResolveValue(t_.CharacterMovieName, &t_, false).ToText();
            room_ = CharacterCurrentScene(e_, clipName_);
            // A character that is in no room, but whose clip stands in the current one, is first
            // moved there. The room is then looked up again, since the first answer was empty.
            if (!room_ && CurrentRoomHasClip()) {
                e_.MoveCharacterToScene(clipName_, e_.curScene, false);
                if (MovieCharacter* c = e_.FindMovieCharacter(clipName_)) c->RefreshConditionalParts();
                room_ = CharacterCurrentScene(e_, clipName_);
            }
            // Here items from every room count, and finding none is accepted. This returns before
            // the check below, so the character needs no room.
            if (t_.AllCharacterItems) {
                for (int n = 1; n <= e_.nItems; ++n) {
                    Item* item = e_.Items[n];
                    if (item && item->mc && item->IsCharacter && item->mc->name() == clipName_) items_.push_back(item);
                }
                return true;
            }
            if (!room_ || !room_->FindClip(clipName_)) {
                e_.Play().RemoveMouseDownListener();
                e_.StopEngine("CHARACTER " + sub_ + " of " + t_.Where() + ": " + clipName_ +
                              (room_ ? " has no clip in " + room_->Name : std::string(" is in no room")));
                return false;
            }
            // An owner that is no character item leaves the list empty and the task's
            // ItemCharacter unchanged, yet the search still succeeds.
            Item* owner = room_->FindItemByClipName(clipName_);
            if (owner && owner->IsCharacter) {
                items_.push_back(owner);
                t_.ItemCharacter = owner;
            }
            return true;
        }
        Item* item = t_.ItemCharacter;
        // Without a name, only the pins and STOP_WALK may fall back to the current room's
        // character. The other subtypes need the task's own item, or the engine stops.
        if (!item && OneOf(sub_, {"ALWAYS_FORWARD", "ALWAYS_BACKWARD", "STOP_WALK"}) && e_.curScene)
            item = e_.curScene->CurCharacterItem;
        if (!item) {
            e_.StopEngine("CHARACTER " + sub_ + " of " + t_.Where() + " names no character");
            return false;
        }
        items_.push_back(item);
        clipName_ = item->mc ? item->mc->name() : "";
        room_ = CharacterCurrentScene(e_, clipName_);
        // Unlike the named case, this only assumes the current room and does not move the
        // character into it.
        if (!room_ && CurrentRoomHasClip()) room_ = e_.curScene;
        return true;
    }

    bool CurrentRoomHasClip() const { return !clipName_.empty() && e_.curScene && e_.curScene->FindClip(clipName_); }

    // The walking-character record; a clip name without one leaves the task without effect.
    MovieCharacter* Record() {
        MovieCharacter* c = e_.FindMovieCharacter(clipName_);
        if (!c)
            e_.TraceLog("CHARACTER " + sub_ + " of " + t_.Where() + ": \"" + clipName_ +
                        "\" is no walking character; completed without effect");
        return c;
    }

    void WalkAlias() {
        MovieCharacter* c = Record();
        if (!c) return;
        // The alias is stored before the labels are probed, and it stays stored when there is no
        // clip to probe yet.
        c->WalkAlias = value_;
        ClipPtr clip = c->CurrentScene ? c->CurrentScene->FindClip(clipName_) : nullptr;
        if (!clip) clip = c->CurMovie;
        if (!clip) {
            e_.TraceLog("CHARACTER WALK_ALIAS of " + t_.Where() + ": " + clipName_ +
                        " has no clip in a room; its labels are probed when it enters one");
            return;
        }
        ProbeMirrorLabel(*c, clip);
        ProbeWalkLabels(*c, clip);
    }

    // START switches the pin on and any other value switches it off. ALWAYS_FORWARD with START
    // sets AlwaysForward and clears AlwaysBackward; without START both item flags are cleared. The
    // engine flag of the chosen direction is written inside the loop, so an empty item list
    // changes nothing.
    void Pin(bool forward) {
        const bool on = value_ == "START";
        for (Item* item : items_) {
            (forward ? e_.CharacterAlwaysForward : e_.CharacterAlwaysBackward) = on;
            item->AlwaysForward = on && forward;
            item->AlwaysBackward = on && !forward;
        }
    }

    // False when the task ends early (no clip here, or no room known).
    bool Activate() {
        if (!CurrentRoomHasClip()) {
            e_.TraceLog("CHARACTER ACTIVATE of " + t_.Where() + ": the current room has no clip " + clipName_ +
                        "; completed without effect");
            return false;
        }
        // When the character has no known room, the scene activated earlier stays in force.
        if (room_) e_.ActivatedScene = room_;
        Scene* activated = e_.ActivatedScene;
        if (!activated) {
            e_.TraceLog("CHARACTER ACTIVATE of " + t_.Where() + ": " + clipName_ +
                        " is in no room; completed without effect");
            return false;
        }
        std::string previous;
        // The old character's name is read before SelectCharacter runs, because the selection may
        // replace Personaje. It stays empty when the same character is activated again.
        if (activated->Personaje && activated->Personaje->name() != clipName_) previous = activated->Personaje->name();
        for (Item* item : items_)
            if (item->Scene) item->Scene->SelectCharacter(item->Name, true, true, false);
        // Other rooms that still hold the old character as their current one let go of it. The
        // activated room is left out because its selection was just made.
        if (!previous.empty())
            for (int n = 1; n <= e_.nScenes; ++n) {
                Scene* scene = e_.Scenes[n];
                if (scene && scene != activated && scene->Personaje && scene->Personaje->name() == previous)
                    scene->ReleaseCharacter();
            }
        ArriveActivatedCharacter(e_, clipName_);
        e_.Ui().FillBoxes(0, 0);
        return true;
    }

    // False when the engine halted.
    bool ChangeScene() {
        const std::string destination =
            t_.SceneName.IsUnset() ? "" : e_.Storage().ResolveValue(t_.SceneName, &t_, false).ToText();
        e_.AppShell().BringCharacterToScene(clipName_, destination, t_.pRefreshTerrain, t_.ChangeSceneFlag);
        if (e_.GameOver) return false;
        // The record is looked up only after the move, so CurItem is read as the move left it.
        MovieCharacter* c = e_.FindMovieCharacter(clipName_);
        Item* item = c ? c->CurItem : nullptr;
        if (!item || !item->mc) return true;
        try {
            platform::PropertyBag& props = item->mc->props();
            // The normal expression is filled in only when the clip has none yet, so an expression
            // already set survives the move. The unset value is applied first and the task's own
            // expression, if any, after it.
            if (std::holds_alternative<std::monostate>(props.get("Expresion"))) props.set("Expresion", item->NormalExpresion);
            t_.ApplyExpression(Value::Unset(), false, item);
            if (t_.Expresion.IsSet()) t_.ApplyExpression(t_.Expresion, false, item);
        } catch (const std::exception& ex) {
            e_.HaltEngine("CHARACTER CHANGE_SCENE of " + t_.Where() + ": the expression of " + item->Name +
                          " failed: " + ex.what());
            return false;
        }
        return true;
    }

    void StopWalk() {
        MovieCharacter* c = Record();
        if (!c) return;
        e_.AppShell().StopWalkingCharacter(c);
        // The record's current item is preferred, then the first item found. With neither, the
        // expression is left alone, but the triggers are still re-evaluated once the walk has
        // stopped.
        if (Item* item = c->CurItem ? c->CurItem : (items_.empty() ? nullptr : items_.front()))
            t_.ApplyExpression(item->NormalExpresion, true, item);
        e_.ReevaluateTriggers("STOP_WALK", false, nullptr, c);
    }

    Task& t_;
    Engine& e_;
    const std::string sub_;
    const std::string value_;
    std::string clipName_;
    Scene* room_ = nullptr;
    std::vector<Item*> items_;
};

}  // namespace

void StartCharacterTask(Task& task) { CharacterStart(task).Run(); }

void RegisterCharacterTasks(Engine& engine) { engine.Handlers().Register(TaskType::Character, StartCharacterTask); }

}  // namespace engine
