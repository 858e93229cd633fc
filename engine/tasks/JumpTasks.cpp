/*
 * Handles tasks that act on sequences, faces and masks: they change a sequence's caption, lock or
 * apply a character's expression, mask one room clip with another, or end the running sequence and
 * enter another. Each handler resolves the names in the task to items, sequences or clips, acts,
 * and completes the task, in most cases even if nothing was found. The mask part keeps its state
 * in the engine, as two parallel lists with one shared count that must change together.
 */
#include "engine/tasks/JumpTasks.h"

#include <string>
#include <vector>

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

// Gives unset and empty values the same result, so callers need only one test for a missing name.
std::string Text(const Value& value) { return value.IsSet() ? value.ToText() : ""; }

// ---- MODIFY_SELF_FRIEND

void ModifySelfFriend(Task& task) {
    Engine& e = task.Host();
    Friend* own = task.OwnerFriend;
    // The sequence's target item takes precedence over the item that owns it. Without either, the
    // lookup yields nothing and the task completes with a trace.
    Item* owner = own ? (own->TargetItem ? own->TargetItem : own->OwnerItem) : nullptr;
    const std::string name = UpperCase(Text(task.val));
    Friend* sequence = owner ? owner->FindSequence(name) : nullptr;
    if (!sequence) {
        e.TraceLog("MODIFY_SELF_FRIEND " + task.Where() + ": no sequence \"" + name + "\" of item " +
                   (owner ? owner->Name : std::string("(none)")) + ", completed without effect");
    } else if (task.SubType == "ROLLMSG") {
        // The entry that CurrentMessage reads for the current language.
        int language = e.LanguageIndex;
        // Falls back to the first entry if the sequence has no text for the language: with two
        // messages, language 2 writes entry 2 and language 3 writes entry 1.
        int entry = language >= 1 && sequence->nMessages >= language ? language : 1;
        sequence->Messages.Put(entry, Value(Text(task.Other().TextValue)));
        e.Ui().RefreshHoverCaption(false, false);
    }
    task.Complete();
}

// ---- EXPRESION

// The items whose face the task changes; false when a named item is missing (the engine stops).
bool ExpressionItems(Task& task, std::vector<Item*>& items) {
    Engine& e = task.Host();
    const std::string name = Text(task.ItemName);
    if (!name.empty()) {
        Item* item = e.FindItem(name, false, &task);
        if (!item) {
            e.StopEngine("EXPRESION " + task.Where() + " names no item \"" + name + "\"");
            return false;
        }
        items.push_back(item);
        return true;
    }
    // The fallback name is stored in the task itself, so it is also there when ApplyExpression
    // runs later.
    if (Text(task.CharacterMovieName).empty() && task.ItemCharacter && task.ItemCharacter->mc)
        task.CharacterMovieName = task.ItemCharacter->mc->name();
    const std::string clipName = Text(task.CharacterMovieName);
    // No name is no error: the list stays empty and the task goes on to ApplyExpression.
    if (clipName.empty()) return true;
    // The same character in every room where it has an item.
    for (int n = 1; n <= e.nItems; ++n) {
        // The list counts from 1 and may yield null, hence the test before use.
        Item* item = e.Items.Get(n);
        if (item && item->mc && item->mc->name() == clipName) items.push_back(item);
    }
    return true;
}

// An empty locked text means that the face is free. The fields are set even without a clip, and
// the clip's property follows only if there is one.
void SetFace(Item& item, const std::string& locked, const std::string& normal) {
    item.LockedExpresion = locked;
    item.NormalExpresion = normal;
    if (item.mc) item.mc->props().set("Expresion", normal);
}

void Expression(Task& task) {
    std::vector<Item*> items;
    // The engine has been stopped in this case, so the task is left uncompleted.
    if (!ExpressionItems(task, items)) return;
    const std::string value = Text(task.val);
    // Locking to "Normal" is the same as unlocking, so it must leave no lock behind.
    const bool unlock = task.SubType == "UNLOCK" || (task.SubType == "LOCK" && value == "Normal");
    if (unlock) {
        for (Item* item : items) SetFace(*item, "", "Normal");
        task.Expresion = "Normal";
    } else if (task.SubType == "LOCK") {
        for (Item* item : items) SetFace(*item, value, value);
    }
    // Runs for every subtype, after the faces are set. A subtype other than LOCK and UNLOCK
    // changes no face above and has only this effect.
    task.ApplyExpression();
    task.Complete();
}

// ---- MASK

// The trail of a clip from below the top of its tree: names each followed by "|", "NO_NAME" for a
// name that does not begin with "mc". Two clips are the same mask entry when their trails match.
std::string Trail(const DisplayPtr& clip) {
    std::vector<const platform::DisplayObject*> chain;
    for (const platform::DisplayObject* o = clip.get(); o; o = o->parent()) {
        const platform::Container* parent = o->parent();
        // The top of the tree is left out unless it is the clip itself. For a stage holding a
        // root, then mcRoom, door and mcLamp, the trail of mcLamp is "mcRoom|NO_NAME|mcLamp|".
        if (!parent || parent->kind() == platform::DisplayKind::Stage) {
            if (o == clip.get()) chain.push_back(o);
            break;
        }
        chain.push_back(o);
    }
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const std::string& name = (*it)->name();
        out += (name.rfind("mc", 0) == 0 ? name : std::string("NO_NAME")) + "|";
    }
    return out;
}

// 1-based place of the clip's entry in one of the mask lists, or -1.
int FindIn(const Engine& e, const List1<ClipPtr>& list, const ClipPtr& clip) {
    // Comparing trails instead of pointers lets another clip object at the same named place find
    // the entry. The first match wins.
    const std::string trail = Trail(clip);
    for (int n = 1; n <= e.nClipPairs; ++n)
        if (list.Get(n) && Trail(list.Get(n)) == trail) return n;
    return -1;
}

int FindMaskByName(const Engine& e, const ClipPtr& clip) { return FindIn(e, e.ClipPairSources, clip); }
int FindMaskTarget(const Engine& e, const ClipPtr& mask) { return FindIn(e, e.ClipPairTargets, mask); }

// Source and target of a pair share one index, so both lists and the count have to shrink
// together. An index found before this call must not be used after it.
void RemovePair(Engine& e, int index) {
    e.ClipPairSources.RemoveAt(index);
    e.ClipPairTargets.RemoveAt(index);
    --e.nClipPairs;
}

ClipPtr RoomClip(Task& task, const Value& path) {
    Engine& e = task.Host();
    // Without a current room the result is null, which callers treat like a clip that was not
    // found.
    if (!e.curScene) return nullptr;
    return e.curScene->FindClip(e.Storage().ResolveValue(path, &task, false).ToText());
}

void StartMask(Engine& e, const ClipPtr& clip, const ClipPtr& mask) {
    int own = FindMaskByName(e, clip);
    int target = FindMaskTarget(e, mask);
    // True when clip and mask stand in the same entry already. The mask is still set again below,
    // but no second entry is added.
    const bool samePair = own != -1 && own == target;
    ClipPtr previous = target != -1 ? e.ClipPairSources.Get(target) : nullptr;

    // One mask masks one clip: the clip it masked before loses it.
    if (previous && previous != clip && previous->mask() == mask) previous->setMask(nullptr);
    clip->setMask(mask);
    // Only a mask that the clip really took is entered in the lists.
    if (clip->mask() != mask) return;
    // The former clip's entry goes only once that clip has no mask left.
    if (previous && previous != clip && !previous->mask()) RemovePair(e, target);
    if (samePair) return;
    ++e.nClipPairs;
    e.ClipPairSources.Put(e.nClipPairs, clip);
    e.ClipPairTargets.Put(e.nClipPairs, mask);
}

void EndMask(Engine& e, const ClipPtr& clip) {
    if (!clip->mask()) return;
    // The entry is looked up by trail and may be absent; the mask is taken off either way.
    if (int index = FindMaskByName(e, clip); index >= 1) RemovePair(e, index);
    clip->setMask(nullptr);
}

void Mask(Task& task) {
    Engine& e = task.Host();
    ClipPtr clip = RoomClip(task, task.val);
    if (!clip) {
        e.TraceLog("MASK " + task.Where() + ": no clip \"" + Text(task.val) + "\" in the current room");
    } else if (task.SubType == "START") {
        if (ClipPtr mask = RoomClip(task, Value(task.MovieName.str())))
            StartMask(e, clip, mask);
        else
            e.TraceLog("MASK " + task.Where() + ": no mask clip \"" + task.MovieName + "\" in the current room");
    } else if (task.SubType == "END") {
        EndMask(e, clip);
    }
    task.Complete();
}

// ---- JUMP_FRIEND

// A target may be entered when it is not running already and has the task it is entered at.
bool MayEnter(Task& task, Friend* target) {
    Engine& e = task.Host();
    std::string refusal;
    // The null case has to come first, because the tests after it read the target.
    if (!target)
        refusal = "no sequence \"" + task.Motion().JumpFriendName + "\" of item \"" + Text(task.Motion().SecondItemName) + "\"";
    else if (target->State != 0)
        refusal = "sequence " + target->Name + " is running already";
    else if (!task.Motion().JumpTaskName.empty() && !target->FindAction(task.Motion().JumpTaskName))
        refusal = "sequence " + target->Name + " has no task \"" + task.Motion().JumpTaskName + "\"";
    else
        return true;
    e.TraceLog("JUMP_FRIEND " + task.Where() + ": " + refusal + ", nothing started");
    return false;
}

void JumpFriend(Task& task) {
    Engine& e = task.Host();
    // JumpItemName is only the fallback for a missing second item name. The result is stored in
    // upper case, and the lookup and the refusal text both read it from there.
    if (Text(task.EditMotion().SecondItemName).empty()) task.EditMotion().SecondItemName = task.EditMotion().JumpItemName.str();
    task.EditMotion().SecondItemName = UpperCase(Text(task.EditMotion().SecondItemName));
    task.EditMotion().JumpFriendName = UpperCase(task.EditMotion().JumpFriendName);
    Item* item = e.FindItem(Text(task.Motion().SecondItemName), false, &task);
    Friend* target = item ? item->FindSequence(task.Motion().JumpFriendName) : nullptr;
    Friend* own = task.OwnerFriend;

    // The target is looked up before this point. The own sequence ends even if the jump is then
    // refused.
    task.Complete();
    if (own) e.Scenery().EndSequence(own, false);
    // Asked only after the own sequence has ended, so that a sequence jumping to itself is judged
    // by its state after that end.
    if (!MayEnter(task, target)) return;
    if (own) {
        // The new sequence takes over the items that the old one was working with, and it needs
        // them before StartFriend enters it.
        target->DragItem = own->DragItem;
        target->TargetItem = own->TargetItem;
    }
    // An empty task name enters the target at its entry task.
    StartFriend(e, target, task.Motion().JumpTaskName);
}

}  // namespace

void RegisterJumpTasks(Engine& engine) {
    TaskHandlerTable& table = engine.Handlers();
    table.Register(TaskType::ModifySelfFriend, ModifySelfFriend);
    table.Register(TaskType::Expresion, Expression);
    table.Register(TaskType::Mask, Mask);
    table.Register(TaskType::JumpFriend, JumpFriend);
}

}  // namespace engine
