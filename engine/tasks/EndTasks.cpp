/*
 * Ends the game, hands an inventory item to the player's drag, or lines up one clip with another.
 * The first two complete their task before acting, while ALIGN does its positioning or turning
 * first and completes afterwards. ALIGN has two routes: the character subtypes go through
 * CharacterPair, which finds both clips and turns the second character, and the axis subtypes copy
 * coordinates directly. Both routes leave the moved clip behind for the shared proximity step at
 * the end.
 */
#include "engine/tasks/EndTasks.h"

#include <string>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "engine/tasks/EventTasks.h"
#include "engine/ui/ValueCompare.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

// Unset values become "", so callers can use one empty test for both unset and blank.
std::string Text(const Value& value) { return value.IsSet() ? value.ToText() : ""; }

// ---- FINISH_GAME

void FinishGame(Task& task) {
    Engine& e = task.Host();
    // Completed first, because StopRunningTasks below stops what is still running and this task
    // should be finished by then.
    task.Complete();
    const std::string frame = Text(task.Other().EndFrame);
    e.EndFrame = frame.empty() ? "Ganaste" : frame;
    // An empty scene name means the field's default: the blank matters to the timeline.
    e.EndScene = task.Other().EndScene.empty() ? "Scene 2" : task.Other().EndScene;
    // When unset, PlayFinalMusic keeps the value it had.
    if (task.Other().ShowEndOnFinish.IsSet()) e.PlayFinalMusic = task.Other().ShowEndOnFinish.ToBool();
    e.Scenery().StopRunningTasks(false, nullptr, false);
    // An unset StopAllSounds counts as true; only an explicit false passes false on.
    e.Play().EndGame(task.Other().StopAllSounds.IsUnset() || task.Other().StopAllSounds.ToBool());
}

// ---- INV_DRAG

void InventoryDrag(Task& task) {
    Engine& e = task.Host();
    task.Complete();
    // The sequence still runs, but the player may drag the item now.
    UnblockMouse(e);
    Friend* own = task.OwnerFriend;
    Item* item = nullptr;
    // With no subtype or TARGET the item is the sequence's own target, and only if the sequence
    // has a DragMovie. Any other subtype but ITEM selects nothing, though the mouse stays
    // unblocked.
    if (task.SubType.empty() || task.SubType == "TARGET") {
        if (own && own->DragMovie) item = own->TargetItem;
    } else if (task.SubType == "ITEM") {
        const std::string name = Text(task.ItemName);
        item = name.empty() ? nullptr : e.FindItem(name, false, &task);
    }
    if (item) e.Ui().SelectInventoryItem(item, true);
}

// ---- ALIGN

Item* OwnerOf(Engine& e, const ClipPtr& clip) {
    // Parent wins over ParentItem when both are linked; a null or unlinked clip has no owner.
    const ClipLinks* links = clip ? e.FindLinks(clip) : nullptr;
    if (!links) return nullptr;
    return links->Parent ? links->Parent : links->ParentItem;
}

// Null also when the path leads to a display object that is not a clip, so callers must test the
// result.
ClipPtr ClipAt(Task& task, const Value& path) {
    Engine& e = task.Host();
    const std::string resolved = e.Storage().ResolveValue(path, &task, false).ToText();
    return std::dynamic_pointer_cast<platform::Clip>(FindClipByPath(e, resolved));
}

// Turns `item` to the facing the reference clip last had, without forcing a frozen pose.
void TurnLike(Engine& e, const ClipPtr& reference, Item* item) {
    // Any missing piece, or a LastOrientation that is absent, empty or not text, leaves the item's
    // facing unchanged.
    if (!reference || !item || !e.curScene) return;
    const platform::PropValue& facing = reference->props().get("LastOrientation");
    if (const std::string* text = std::get_if<std::string>(&facing); text && !text->empty())
        e.curScene->StandCharacter(Value(*text), item, false);
}

// The clips of the two characters ALIGN turns; false (after stopping the engine) when one is no
// character.
bool CharacterPair(Task& task, ClipPtr& reference, ClipPtr& moved) {
    Engine& e = task.Host();
    if (task.SubType == "POSITION_MOVIE_CHAR") {
        // The plain string is wrapped in a Value so that it is resolved the same way as the guide
        // clip's name.
        reference = ClipAt(task, Value(task.MovieName.str()));
        moved = ClipAt(task, task.Motion().GuideClipName);
        MovieCharacter* first = reference ? e.FindMovieCharacter(reference->name()) : nullptr;
        MovieCharacter* second = moved ? e.FindMovieCharacter(moved->name()) : nullptr;
        if (!first || !second) {
            e.StopEngine("ALIGN " + task.Where() + ": \"" + task.MovieName + "\" and \"" + Text(task.Motion().GuideClipName) +
                         "\" are not both walking characters");
            return false;
        }
        // The item linked to the clip is turned first by choice; the walking character's CurItem
        // is the fallback. If both are null nothing turns, yet the pair still counts as found.
        Item* item = OwnerOf(e, moved);
        TurnLike(e, reference, item ? item : second->CurItem);
        return true;
    }
    Persistence& storage = e.Storage();
    Item* first = e.FindItem(storage.ResolveValue(task.ItemName, &task, false).ToText(), false, &task);
    Item* second = e.FindItem(storage.ResolveValue(task.Motion().SecondItemName, &task, false).ToText(), false, &task);
    if (!first || !second || !first->IsCharacter || !second->IsCharacter) {
        e.StopEngine("ALIGN " + task.Where() + ": \"" + Text(task.ItemName) + "\" and \"" + Text(task.Motion().SecondItemName) +
                     "\" are not both character items");
        return false;
    }
    // Either mc may be null here, which is why Align tests the moved clip again before using it.
    reference = first->mc;
    moved = second->mc;
    TurnLike(e, reference, second);
    return true;
}

void Align(Task& task) {
    Engine& e = task.Host();
    const std::string& sub = task.SubType;
    ClipPtr reference;
    ClipPtr moved;
    if (sub == "POSITION_MOVIE_CHAR" || sub == "POSITION_ITEM") {
        // The engine has already been stopped with a reason, so this only has to complete the
        // task.
        if (!CharacterPair(task, reference, moved)) {
            task.Complete();
            return;
        }
    } else if (sub == "X" || sub == "Y" || sub == "XY") {
        reference = ClipAt(task, Value(task.MovieName.str()));
        moved = ClipAt(task, task.Motion().GuideClipName);
        if (!reference || !moved) {
            // Names the clip that is missing; when both are, the reference is the one reported.
            e.TraceLog("ALIGN " + task.Where() + ": no clip \"" + (reference ? Text(task.Motion().GuideClipName) : task.MovieName.str()) +
                       "\", completed without effect");
            task.Complete();
            return;
        }
        // Copied as numbers: both clips are expected in the same coordinate space.
        if (sub != "Y") moved->setX(reference->x());
        // Each axis is skipped only for the other's subtype: "X" sets x alone, "Y" sets y alone
        // and "XY" sets both.
        if (sub != "X") moved->setY(reference->y());
    } else {
        e.TraceLog("ALIGN " + task.Where() + ": unknown subtype \"" + sub + "\", completed without effect");
        task.Complete();
        return;
    }
    task.Complete();
    if (task.ProcessDepthSort) e.CheckVisibilityEnterFrame = true;
    // An unset flag defaults to whether the moved clip's owner is a character. The default is
    // written into the task, where the next test reads it; a clip without an owner leaves the flag
    // unset and skips the proximity step.
    if (task.Motion().ProcessProximity.IsUnset())
        if (Item* owner = OwnerOf(e, moved)) task.EditMotion().ProcessProximity = owner->IsCharacter;
    if (task.Motion().ProcessProximity.IsSet() && task.Motion().ProcessProximity.ToBool() && moved) e.Scenery().ProcessProximity(moved, true);
}

}  // namespace

// These handlers already take a Task&, so they are registered directly, without wrapping lambdas.
void RegisterEndTasks(Engine& engine) {
    TaskHandlerTable& table = engine.Handlers();
    table.Register(TaskType::FinishGame, FinishGame);
    table.Register(TaskType::InvDrag, InventoryDrag);
    table.Register(TaskType::Align, Align);
}

}  // namespace engine
