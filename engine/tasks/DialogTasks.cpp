/*
 * Each handler gets its Task, reaches the engine through Host() and does its work in one call. The
 * queueing, map and main-flow handlers complete the task themselves. The dialogue handler leaves
 * it open in the engine's DialogTask unless no manager takes the dialogue, and the exit handler
 * does not complete it. Item, sequence and room names pass through the storage's ResolveValue
 * first, and a target that cannot be found is traced or skipped, so the task still completes.
 */
#include "engine/tasks/DialogTasks.h"

#include <cmath>
#include <string>
#include <variant>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "engine/ui/DialogAnswers.h"
#include "engine/ui/ValueCompare.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

bool RootChildVisible(Engine& e, const char* name) {
    DisplayPtr clip = e.Root ? ChildNamed(e.Root, name) : nullptr;
    return clip && clip->visible();
}

// A map without the named child is left as it is, so a room need not have every marker.
void SetVisible(const ClipPtr& map, const std::string& name, bool visible) {
    if (DisplayPtr child = ChildNamed(map, name)) child->setVisible(visible);
}

// The map clip's own reset, when it has one; what it resets is the map's business.
void ResetMap(const ClipPtr& map) {
    // Props are dynamic: the value may hold another type or an empty function, and calling an
    // empty one would throw, hence both tests.
    const platform::PropValue& reset = map->props().get("Reset");
    if (const platform::PropFunction* call = std::get_if<platform::PropFunction>(&reset); call && *call) (*call)();
}

}  // namespace

// The prefix goes before the case change: "CUARTO_REY_CERDO" becomes "REY_CERDO", then "ReyCerdo".
std::string MapName(const std::string& sceneId) { return Engine::ToCamelCase(ReplaceAll(sceneId, "CUARTO_", "")); }

void StartDialogTask(Task& task) {
    Engine& e = task.Host();
    bool freeFlow = task.OwnerFriend && task.OwnerFriend->FreeFlow;
    // The panel is claimed only when the popup of this flow is already on screen; free-flow
    // sequences have their own, "mcPopUp2".
    if (RootChildVisible(e, freeFlow ? "mcPopUp2" : "mcPopUp")) e.Ui().ClaimPopup("PANEL", freeFlow);
    e.ClearFlag("DIALOG_CANCELED");
    SetDialogHelp(e, task.DialogFlagB);
    // Set before BeginDialog, so the task is already in place while the dialogue is being started.
    e.DialogTask = &task;
    task.ApplyExpression();
    e.Ui().ShowPointer();
    ClipPtr player = e.curScene ? e.curScene->Personaje : nullptr;
    std::string block = task.Other().BlockName.IsSet() ? task.Other().BlockName.ToText() : "";
    if (!e.Ui().BeginDialog(player, block)) {
        // Without a dialogue manager no one would ever end the dialogue.
        e.TraceLog("DIALOG " + block + " of " + task.Where() + ": no dialogue manager took it; completed");
        task.Complete();
    }
}

void QueueSequenceStart(Task& task) {
    Engine& e = task.Host();
    // Only event checks stamp this; a plain DELAY task shares the rest of the method but leaves
    // the stamp alone.
    if (task.Type == TaskType::CheckEvent) e.LastCheckEventDelayFrame = e.NewVersion;
    std::string itemName = task.ItemName.IsSet() ? e.Storage().ResolveValue(task.ItemName, &task, false).ToText() : "";
    // Upper-cased after resolving, so a name that comes out of storage is normalised too.
    std::string sequenceName = task.FriendToLunch.IsSet()
                                   ? UpperCase(e.Storage().ResolveValue(task.FriendToLunch, &task, false).ToText())
                                   : "";
    Item* item = itemName.empty() ? nullptr : e.FindItem(itemName, false, &task);
    Friend* queued = item && !sequenceName.empty() ? item->FindSequence(sequenceName) : nullptr;
    if (queued) {
        e.FriendToLunch = queued;
        // The item tapped to start the foreground sequence goes on to the queued one.
        Friend* owner = task.OwnerFriend ? task.OwnerFriend : e.curFlowFriend;
        if (e.curFlowFriend && e.curFlowFriend->TargetItem && owner) {
            queued->TargetItem = owner->TargetItem;
            queued->DragItem = owner->DragItem;
        }
    } else {
        e.TraceLog(task.Type.Text() + " of " + task.Where() + ": no sequence \"" + sequenceName + "\" of item \"" + itemName +
                   "\" to queue");
    }
    // The counters restart even when nothing was queued. Converting NaN to int is undefined in
    // C++, so a NaN delay becomes 0; fractions are cut, 12.7 giving 12.
    e.curFramesDelay = 0;
    double frames = task.DelayTicks;
    e.TotalFramesDelay = std::isnan(frames) ? 0 : static_cast<int>(frames);
    task.Complete();
}

void StartMapTask(Task& task) {
    Engine& e = task.Host();
    ClipPtr map = e.Root ? ChildClip(e.Root, "mcCuartoMapa") : nullptr;
    if (map) {
        const std::string& op = task.SubType;
        std::string name = MapName(e.Storage().ResolveValue(task.val, &task, false).ToText());
        if (op == "SHOW" || op == "SHOW_UPDATE") {
            // For "ReyCerdo" this hides "mcSignoReyCerdo" and shows "mcReyCerdoMapa".
            SetVisible(map, "mcSigno" + name, false);
            SetVisible(map, "mc" + name + "Mapa", true);
        }
        if (op == "SHOW_X") {
            SetVisible(map, "mcEquis" + name, true);
            SetVisible(map, "mc" + name + "Mapa", true);
            SetVisible(map, "mcSigno" + name, false);
        }
        // SHOW_UPDATE has passed through the first branch already, so its marker is switched
        // before the map's reset runs.
        if ((op == "UPDATE" || op == "SHOW_UPDATE")) {
            ResetMap(map);
            if (e.PrevScene)
                if (ClipPtr highlight = ChildClip(map, "mc" + MapName(e.PrevScene->Name))) {
                    // The highlight is "mcReyCerdo", without the "Mapa" ending of the room marker.
                    // It comes after the reset, which could otherwise undo it.
                    highlight->setVisible(true);
                    highlight->gotoAndPlay(1);
                }
        }
    }
    task.Complete();
}

void StartFinishMainFlowTask(Task& task) {
    Engine& e = task.Host();
    task.Complete();
    // Tested after Complete(), so the flow current at this point is the one stopped; with none,
    // only the selection boxes are cleared.
    if (e.curFlowFriend)
        e.Scenery().StopRunningTasks(true, e.curFlowFriend, false);
    else
        e.Ui().UnselectAllBoxes();
}

void StartExitApplicationTask(Task& task) { task.Host().AppShell().ExitApplication(0); }

void RegisterDialogTasks(Engine& engine) {
    engine.Handlers().Register(TaskType::Dialog, [](Task& task) { StartDialogTask(task); });
    engine.Handlers().Register(TaskType::Delay, [](Task& task) { QueueSequenceStart(task); });
    engine.Handlers().Register(TaskType::Map, [](Task& task) { StartMapTask(task); });
    engine.Handlers().Register(TaskType::FinishMainFlow, [](Task& task) { StartFinishMainFlowTask(task); });
    engine.Handlers().Register(TaskType::ExitApplication, [](Task& task) { StartExitApplicationTask(task); });
}

}  // namespace engine
