// The task types that wait on a window: the scene and inventory option menus, the full-screen
// windows and the speech panels.
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "engine/tasks/FlowTasks.h"
#include "engine/ui/OptionMenus.h"
#include "engine/ui/Panels.h"
#include "engine/ui/ScreenWindows.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

bool IsFreeFlow(const Task& t) { return t.OwnerFriend && t.OwnerFriend->FreeFlow; }

// Completes the panel task waiting on popup 1 (2 for free flows) and hides that popup; the panel's
// sequence goes on.
void EndPopupWait(Engine& e, bool freeFlow) {
    Task*& slot = freeFlow ? e.PanelTaskFreeFlow : e.PanelTask;
    if (Task* waiting = slot) {
        slot = nullptr;
        waiting->Complete();
    }
    HidePopup(e, freeFlow);
}

void StartMenuScene(Task& t) {
    Engine& e = t.Host();
    e.Ui().ShowPointer();
    e.MenuSceneTask = &t;
    e.Ui().ClaimPopup("PANEL", false);
    if (Item* player = e.curScene ? e.curScene->CurCharacterItem : nullptr)
        t.ApplyExpression(Value(player->NormalExpresion), true, player);
    ShowSceneMenu(e, t.OwnerFriend ? t.OwnerFriend->TargetItem : nullptr, t);
}

void StartMenuInventory(Task& t) {
    Engine& e = t.Host();
    e.Ui().ShowPointer();
    e.MenuInvTask = &t;
    e.Ui().ClaimPopup("PANEL", false);
    if (e.Ashpine) e.Ui().UnselectAllBoxes();
    ShowInventoryOptionMenu(e, t);
}

void StartScreen(Task& t) {
    Engine& e = t.Host();
    if (t.SubType == "END") {
        t.Complete();
        return;
    }
    if (!t.SubType.empty() && t.SubType != "START") {
        e.TraceLog("UNKNOWN SCREEN subtype \"" + t.SubType + "\" at the start of " + t.Where() + ": completed at once");
        t.Complete();
        return;
    }
    e.Ui().ShowPointer();
    e.Ui().ClaimPopup("PANEL", false);
    DisplayPtr menu = e.Root ? ChildNamed(e.Root, "mcMenuInv") : nullptr;
    if (menu && menu->visible() && e.MenuInvTask) e.MenuInvTask->Complete();
    e.ScreenTask = &t;
    if (!ShowScreenClip(e, t)) return;  // completed without a window, the view already given back
    // Closing a window shown before cleared the slot; it is this task's now.
    e.ScreenTask = &t;
    if (e.curScene) e.curScene->SaveViewState();
    e.Ui().SetInventoryVisible(false);
}

void StartPanel(Task& t) {
    Engine& e = t.Host();
    const std::string& sub = t.SubType;
    if (sub == "CANCEL" || sub == "CANCEL_MAIN" || sub == "CANCEL_FREE") {
        const bool freeFlow = sub == "CANCEL" ? IsFreeFlow(t) : sub == "CANCEL_FREE";
        EndPopupWait(e, freeFlow);
        t.Complete();
        return;
    }
    Item* speaker = t.ItemCharacter ? t.ItemCharacter : (e.curScene ? e.curScene->CurCharacterItem : nullptr);
    if (speaker && !t.Position.ToText().empty() && speaker->Scene)
        speaker->Scene->StandCharacter(t.Position, speaker, false, "Stand", &t);
    t.ApplyExpression();
    if (!t.ItemCharacter && std::holds_alternative<std::monostate>(t.Item)) t.Item = std::string("CURRENT_CHARACTER");
    ShowDialoguePanel(e, t);
    if (sub == "ASINCRONO") t.Complete();
}

}  // namespace

void RegisterWindowTasks(Engine& engine) {
    TaskHandlerTable& handlers = engine.Handlers();
    handlers.Register(TaskType::MenuScene, StartMenuScene);
    handlers.Register(TaskType::MenuInventory, StartMenuInventory);
    handlers.Register(TaskType::Screen, StartScreen);
    handlers.Register(TaskType::Panel, StartPanel);
}

}  // namespace engine
