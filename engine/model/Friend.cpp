#include "engine/model/Friend.h"

#include <charconv>

#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "engine/model/TaskTypes.h"
#include "platform/display/Clip.h"

namespace engine {

NormalisedType NormaliseTaskType(std::string_view type, std::string_view subtype) {
    // Legacy names from older rooms. Each rule is tried once, top to bottom; none produces a
    // pair that a later rule would change again. Views: every task passes here, and most match none.
    const std::string_view t = type;
    if (t == "INV") return {"INVENTORY", subtype == "SLOTS_VISIBLE" ? "VISIBLE" : subtype};
    if (t == "MENUINV") return {"MENU_INVENTORY", subtype};
    if (t == "MOVIE_ITEM") return {"ITEM", subtype};
    if (t == "CHANGE_SCENE_SOUND") return {"SCENE", "CHANGE_MUSIC"};
    if (t == "SCENE" && subtype.empty()) return {"SCENE", "CHANGE"};
    if (t == "TALK" && subtype == "DIALOG") return {"DIALOG", ""};
    if (t == "RESUME_SCENE_SOUND" && subtype.empty()) return {"SCENE", "RESUME_MUSIC"};
    if (t == "CHAR_DIRECTION" && subtype.empty()) return {"POSITION", ""};
    if (t == "ITEM_PROPERTY") return {"ITEM", subtype};
    if (t == "CHANGE_SCENE") return {"FINISH_GAME", subtype};
    return {type, subtype};
}

Friend::Friend(Engine& engine, std::string name, const std::string&, const std::string&)
    : Name(std::move(name)), engine_(&engine) {}

Task* Friend::AddAction(std::string_view name, std::string_view type, std::string_view subtype,
                        const Value& value, std::string_view previous) {
    const NormalisedType stored = NormaliseTaskType(type, subtype);
    Task* task = engine_->MakeTask(name, stored.Type, stored.SubType, value, this, previous);
    // Room for a short sequence at its first task: most hold a few, and growing one place at a
    // time would reallocate the list two or three times over.
    if (Tasks.empty()) Tasks.reserve(8);
    if (Inert) {
        // The builder's refused sequence: the engine keeps the task so its field sets land somewhere
        // harmless, and lists it nowhere.
        ++nTasks;
        Tasks.push_back(task);
        return task;
    }

    ++nTasks;
    // "owner#sequence#" is put together once for the tasks of one sequence, which are added one
    // after another, and the entry appended in three pieces: a joined temporary would be made and
    // dropped for every task.
    struct Head {
        int itemId = -1;
        int sequenceId = -1;
        std::size_t length = 0;
        char text[32] = {};
    };
    thread_local Head head;
    const int itemId = OwnerItem ? OwnerItem->Id : 0;
    if (head.length == 0 || head.itemId != itemId || head.sequenceId != Id) {
        char* end = std::to_chars(head.text, head.text + 12, itemId).ptr;
        *end++ = '#';
        end = std::to_chars(end, end + 12, Id).ptr;
        *end++ = '#';
        head.length = static_cast<std::size_t>(end - head.text);
        head.itemId = itemId;
        head.sequenceId = Id;
    }
    std::string& ids = engine_->TaskIdList;
    // The list grows by a quarter, not by doubling: it holds an entry for each of the game's
    // thousands of tasks for the whole run, and a doubled string would leave up to half unused. A
    // fresh string is made that long, as reserving on the list itself would double it anyway.
    if (const std::size_t needed = ids.size() + head.length + name.size() + 1; needed > ids.capacity()) {
        std::string grown;
        grown.reserve(needed + needed / 4 + 1024);
        grown.append(ids);
        ids.swap(grown);
    }
    ids.append(head.text, head.length);
    ids += name;
    ids += '|';
    Tasks.push_back(task);
    engine_->RegisterTask(task);

    CheckDeclaredType(*task);
    const TaskType kind = task->Type.Kind();
    if (kind == TaskType::Sound) {
        ++engine_->nSoundTasks;
        engine_->SoundTasks.Put(engine_->nSoundTasks, task);
    }

    // Only the declaration errors name the owner.
    auto owner = [this] { return OwnerItem ? OwnerItem->Name : std::string("(no item)"); };
    const std::string_view start = previous;
    if (start == "START") {
        if (!StartAction)
            StartAction = task;
        else
            engine_->RaiseDeclarationError("sequence " + Name + " of item " + owner() + " declares a second START task " +
                                           std::string(name) + " (the first is " + StartAction->ID + ")");
    } else if (start == "START_INV") {
        if (!StartInventoryAction)
            StartInventoryAction = task;
        else
            engine_->RaiseDeclarationError("sequence " + Name + " of item " + owner() +
                                           " declares a second START_INV task " + std::string(name) + " (the first is " +
                                           StartInventoryAction->ID + ")");
    }

    if (kind == TaskType::CheckEvent) {
        task->Waiting = false;
        Scene* scene = engine_->curScene;
        if (scene) {
            ++scene->nSceneTasks;
            scene->SceneTasks.Put(scene->nSceneTasks, task);
        } else {
            // The stepper polls event checks per scene; one without a scene would never run.
            engine_->RaiseDeclarationError("event check " + std::string(name) + " of sequence " + Name + " of item " + owner() +
                                           " is declared with no current scene");
        }
        task->OwnerScene = scene;
        EventTask = task;
    }
    return task;
}

void Friend::CheckDeclaredType(const Task& task) {
    bool typeKnown = task.Type.Known();
    if (typeKnown && (task.Type != TaskType::Sound || IsKnownSoundSubtype(task.SubType))) return;
    // Such a task would start, do nothing and keep its sequence (and the mouse block) for ever.
    const Scene* room = OwnerItem && OwnerItem->Scene ? OwnerItem->Scene : engine_->curScene;
    std::string what = typeKnown ? "SOUND subtype \"" + task.SubType + "\"" : "task type \"" + task.Type.Text() + "\"";
    std::string reason = "unknown " + what + " of task " + task.ID + " of sequence " + Name + " in room " +
                         (room ? room->Name : std::string("(none)"));
    engine_->TraceLog("UNKNOWN " + reason);
    if (engine_->IsTestBuild()) engine_->HaltEngine(reason);
}

void Friend::AddMessages(const Value& text, const Value& text2) {
    ++nMessages;
    Messages.Put(nMessages, text);
    Messages2.Put(nMessages, text2);
}

Value Friend::MessageFor(const List1<Value>& list) const {
    int language = engine_->LanguageIndex;
    // A language that is not offered (or none chosen yet) reads the first entry.
    int index = language >= 1 && nMessages >= language ? language : 1;
    return list.Get(index);
}

Value Friend::CurrentMessage() const { return MessageFor(Messages); }
Value Friend::CurrentMessage2() const { return MessageFor(Messages2); }

Task* Friend::FindAction(const std::string& name) const {
    for (Task* task : Tasks)
        if (task->ID == name) return task;
    return nullptr;
}

void Friend::StartTaskByName(const std::string& name) {
    if (Task* task = FindAction(name)) task->Start();
}

bool Friend::HasActionOfType(TaskType type) const {
    for (const Task* task : Tasks)
        if (task->Type == type) return true;
    return false;
}

bool Friend::HasActionOfType(TaskType type, const std::string& subtype) const {
    for (const Task* task : Tasks)
        if (task->Type == type && task->SubType == subtype) return true;
    return false;
}

int Friend::PrepareActions() {
    Scene* scene = OwnerItem ? OwnerItem->Scene : nullptr;
    for (Task* task : Tasks) {
        if (task->ResolveAndPrevious() == -2) return -2;
        task->ResolveOrPrevious();

        if (task->Type == TaskType::Walk) {
            if (task->Walk().ReleaseNearBases.IsUnset()) task->EditWalk().ReleaseNearBases = scene ? scene->ReleaseNearBases : true;
            if (task->Walk().FreeTargetPointIfBlocked.IsUnset())
                task->EditWalk().FreeTargetPointIfBlocked = scene ? scene->FreeTargetPointIfBlocked : false;
        }

        if (task->Type == TaskType::CheckEvent) {
            bool stop = false;
            PrepareEventCheck(*task, stop);
            if (stop) return 0;
        }
    }
    return 0;
}

void Friend::PrepareEventCheck(Task& task, bool& stop) {
    if (task.ItemName.IsUnset() || task.ItemName.IsText("") || task.ItemName.IsText("CURRENT_DELAY"))
        task.ItemName = OwnerItem ? Value(OwnerItem->Name) : Value::Unset();
    if (task.AutoStart) engine_->SetFlag(task.Check().EnableEventName);
    if (task.Check().mcTimer) engine_->Links(task.Check().mcTimer).ParentTask = &task;

    if (task.SubType == "HIT_CHAR") {
        Scene* scene = OwnerItem ? OwnerItem->Scene : nullptr;
        platform::DisplayPtr zone;
        if (scene && scene->Clip) zone = scene->Clip->getChildByName(task.Check().HitClipName);
        if (!zone) {
            engine_->HaltEngine("hit zone \"" + task.Check().HitClipName + "\" of event check " + task.ID + " of sequence " +
                                Name + " is missing from scene " + (scene ? scene->Name : std::string("(none)")));
            stop = true;
            return;
        }
        if (engine_->TestVersion)
            zone->setVisible(true);
        else if (scene->HideHitZones)
            zone->setVisible(false);
    }

    if (!task.Check().CurDelayNames) task.SetCurDelayList(task.Check().CurDelayList);
    if (!task.Check().ItemNames) task.SetItemList(task.Check().ItemList);
}

void Friend::PauseAnimations(bool stop) {
    for (Task* task : Tasks) {
        if (task->State == TaskState::Waiting || task->State == TaskState::Done || !task->AniMovieTarget) continue;
        const ClipLinks* links = engine_->FindLinks(task->AniMovieTarget);
        if (!links || !links->IsPlaying) continue;
        const std::string& sub = task->SubType;
        if (!IsClipPlay(sub) && sub != "PLAY") continue;
        if (stop)
            task->AniMovieTarget->stop();
        else
            task->AniMovieTarget->play();
    }
}

void Friend::CompleteStartedTasks() {
    for (Task* task : Tasks) {
        if (task->StartFrame <= 0 || task->State == TaskState::Done || task->Type == TaskType::CheckEvent) continue;
        task->Complete();
        if (task->State == TaskState::Done) continue;
        // Awaiting its walk-grid re-stamp, the task would never stamp its footprint back once the
        // sequence stops: it does so now, as the stepper would have.
        if (task->pRefreshTerrain && (task->State == TaskState::Running || task->State == TaskState::RestampDue ||
                                      task->State == TaskState::EndedAwaitingRestamp))
            task->StampFootprintAgain();
        // Left in its end wait or awaiting its re-stamp, the task would keep its drawing bound for
        // ever once the sequence stops, and no later stop could reach that drawing.
        task->ReleaseDrawing();
    }
}

const FieldTable<Friend>& Friend::SavedFields() {
    static const FieldTable<Friend> table = [] {
        FieldTable<Friend> t;
        using F = Friend;
        t.Add("StartFrame", &F::StartFrame)
            .Add("TargetItem", &F::TargetItem)
            .Add("EventTask", &F::EventTask)
            .Add("DragMovie", &F::DragMovie)
            .Add("DragItem", &F::DragItem)
            .Add("nMessages", &F::nMessages)
            .Add("Messages", &F::Messages)
            .Add("Messages2", &F::Messages2)
            .Add("FinishedTasks", &F::FinishedTasks)
            .Add("PassedFrames", &F::PassedFrames)
            .Add("LastWalkTask", &F::LastWalkTask)
            .Add("FreeFlow", &F::FreeFlow)
            .Add("State", &F::State)
            .Add("conFinalizado", &F::conFinalizado);
        return t;
    }();
    return table;
}

}  // namespace engine
