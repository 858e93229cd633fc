// Gameplay taps: the press ends a waiting line or panel and gives the inventory its press step; the
// gameplay tail of the release finds the item or the walk range under the pointer and routes the
// tap under the input restrictions.

#include "engine/ui/PointerInput.h"

#include "engine/model/Engine.h"
#include "engine/ui/ClickDispatcher.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Sequences.h"
#include "engine/model/Task.h"
#include "engine/model/Value.h"
#include "engine/ui/Panels.h"
#include "engine/ui/UiService.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/services/Services.h"

namespace engine {

namespace {

platform::Point PointerOnStage(const Engine& e) {
    if (e.Root)
        if (const platform::Stage* stage = e.Root->stage()) return {stage->mouseX(), stage->mouseY()};
    return {e.MouseX, e.MouseY};
}

bool Visible(const DisplayPtr& clip) { return clip && clip->visible(); }

// A tap in the play frame in which a CHECK_EVENT task queued a delayed sequence belongs to that
// frame's event, not to the player.
bool QueuedThisFrame(const Engine& e) { return e.FriendToLunch && e.LastCheckEventDelayFrame == e.NewVersion; }

bool OnTitleWithOptions(const Engine& e) {
    return e.GameState == STATE_INTRO && Visible(ChildNamed(e.Root, "mcExit"));
}

}  // namespace

bool HitMouse(const Engine& e, const DisplayPtr& clip, bool shape) {
    if (!clip) return false;
    platform::Point p = PointerOnStage(e);
    return clip->hitTestPoint(p.x, p.y, shape);
}

bool TapMaySkip(const Engine& e, const Task& task) {
    return (task.Skippable && task.PanelClickable) || e.FastPanelOn || e.FastTesting;
}

bool PointerOnInventoryBar(const Engine& e) { return PointOnInventoryBar(e, PointerOnStage(e)); }

bool PointOnInventoryBar(const Engine& e, platform::Point at) {
    DisplayPtr box = ChildNamed(e.Root, "mcBox1");
    if (!Visible(box)) return false;
    DisplayPtr background = ChildNamed(box, "mcFondo");
    if (!background) return false;
    return background->globalToLocal(at).y >= -2;
}

SceneTap SceneTapAt(const Engine& e, platform::Point at) {
    SceneTap tap;
    if (!e.curScene || !e.curScene->Clip) return tap;
    const ClipPtr& sceneClip = e.curScene->Clip;
    auto hit = [&](const DisplayPtr& clip, bool shape) { return clip && clip->hitTestPoint(at.x, at.y, shape); };
    for (int n = sceneClip->numChildren() - 1; n >= 0; --n) {
        ClipPtr child = std::dynamic_pointer_cast<platform::Clip>(sceneClip->getChildAt(n));
        if (!child || !child->visible()) continue;
        const ClipLinks* links = e.FindLinks(child);
        Item* item = links ? links->ParentItem : nullptr;
        if (!item || !item->HasMouseEvents) continue;
        if (!hit(child, false)) continue;
        DisplayPtr touch = ChildNamed(child, "mcGraphTouch");
        if (!touch) touch = item->IsCharacter ? DisplayPtr(child) : ChildNamed(child, "mcGraph");
        if (hit(touch, true)) {
            tap.item = item;
            tap.clip = child;
            return tap;
        }
    }
    ClipPtr walkRange = ChildClip(sceneClip, "mcWalkRange");
    if (hit(walkRange, true)) tap.walkRange = walkRange;
    return tap;
}

Item* TerrainItemOf(const Engine& e, const ClipPtr& walkRange) {
    if (!walkRange || !e.curScene) return nullptr;
    for (int n = 1; n <= e.curScene->nItems; ++n)
        if (Item* item = e.curScene->Items.Get(n); item && item->Tipo == "T" && item->mc == walkRange) return item;
    return nullptr;
}

// ---- Press

void UiService::OnMouseDown() {
    Engine& e = *engine_;
    if (OnTitleWithOptions(e) || e.GameState == GameStatePaused) return;
    // The test keys act on their release only, and the bug window takes every tap while it shows.
    if (BugWindowShown(e) || PointerOnShownTestKey(e)) return;
    e.AuxRelease = false;

    // One press may end a line and both panels.
    if (Task* dialog = e.DialogTask) {
        const bool freeFlow = dialog->OwnerFriend && dialog->OwnerFriend->FreeFlow;
        const bool force = e.FastPanelOn || e.FastTesting;
        if (ShownPopup(e, freeFlow ? 2 : 1) && (dialog->Skippable || force) && EndDialogLineForTap(force))
            e.LineSkipped = true;
    }
    if (Task* panel = e.PanelTask)
        if (e.curFlowFriend && e.curFlowFriend->PassedFrames > 2 && TapMaySkip(e, *panel)) FinishPopupWait();
    if (Task* panel = e.PanelTaskFreeFlow) {
        const Friend* own = panel->OwnerFriend;
        // A press on a held item's box while nothing is selected is the start of a pick-up, which
        // must not also close the free flow's panel.
        if (own && own->PassedFrames > 2 && TapMaySkip(e, *panel) && !(e.BoxDragged == -1 && PointerOnHeldItemBox()))
            FinishPopup2Wait();
    }
    InventoryProcessPress();
}

void UiService::ShowPointer() {
    if (engine_ && engine_->Platform && engine_->Platform->pointer) engine_->Platform->pointer->show();
}

void UiService::FinishPopupWait() {
    Engine& e = *engine_;
    Task* panel = e.PanelTask;
    if (!panel) return;
    panel->Complete();
    HidePopup(e, false);
    e.curDelayTexto = e.curDelay + 1;
    e.PanelTask = nullptr;
}

void UiService::FinishPopup2Wait() {
    Engine& e = *engine_;
    Task* panel = e.PanelTaskFreeFlow;
    if (!panel) return;
    panel->Complete();
    HidePopup(e, true);
    e.curDelayTextoFreeFlow = e.curDelayFreeFlow + 1;
    e.PanelTaskFreeFlow = nullptr;
}

// ---- Release

void UiService::GameplayRelease() {
    Engine& e = *engine_;
    if (!e.Root || e.Root->currentFrame() < 7) return;
    if (OnTitleWithOptions(e) || e.GameState == GameStatePaused) return;
    // A halted game's room and inventory take no tap; only its screens' buttons answer.
    if (e.GameState != GameStatePlaying || e.GameOver) return;
    InventoryProcessBoxRelease();
    InventoryProcessClick();
    if (HitMouse(e, ChildNamed(e.Root, "mcCortina"), true)) return;
    ClickScene();
}

void UiService::ClickScene() {
    Engine& e = *engine_;
    if (PointerOnInventoryBar(e)) return;
    SceneTap tap = SceneTapAt(e, PointerOnStage(e));
    if (tap.item)
        ClickItem(ChildClip(tap.clip, "mcGraph"), tap.item);
    else if (tap.walkRange)
        ClickTerrain(tap.walkRange);
}

void UiService::ClickItem(const ClipPtr&, Item* item) {
    Engine& e = *engine_;
    if (!item) return;
    if (e.AuxRelease) {
        // An exit arrow still takes the tap after a drop, so a drop beside it does not strand the player.
        if (e.curFlowFriend || !StartsWith(item->Name, "FLECHA")) {
            e.AuxRelease = false;
            return;
        }
    }
    if (QueuedThisFrame(e)) return;
    if (e.MenuSceneBlocked && e.EnabledMenuItems.empty()) return;
    if (item->MouseBlocked || item->MouseClickBlocked) return;
    if (e.MenuSceneBlocked ? !Engine::ListContains(e.EnabledMenuItems, item->Name)
                           : Engine::ListContains(e.DisabledMenuItems, item->Name))
        return;
    Item* menuItem = e.curScene ? e.curScene->LinkedItem : nullptr;
    RouteClick(menuItem, item, item->MenuFriend, true);
}

void UiService::ClickTerrain(const ClipPtr& walkRange) {
    Engine& e = *engine_;
    if (!walkRange) return;
    if (const platform::Container* scene = walkRange->parent(); scene && !scene->visible()) return;
    if (e.AuxRelease) {
        e.AuxRelease = false;  // a drop never walks
        return;
    }
    if (QueuedThisFrame(e) || e.WalkBlocked || PointerOnInventoryBar(e)) return;
    Item* terrain = TerrainItemOf(e, walkRange);
    if (!terrain) return;
    RouteClick(e.curScene ? e.curScene->LinkedItem : nullptr, terrain, terrain->MenuFriend, true);
}

void UiService::RouteClick(Item* dragItem, Item* target, Friend* sequence, bool plainTap) {
    // Taps and drops share the inventory's use step, which also notes what was used on what.
    Inv().UseItemOn(dragItem, target, sequence, plainTap);
}

}  // namespace engine
