// Selecting a held item with a tap on its box, and using it with the next tap on a target.
#include <cmath>
#include <limits>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Sequences.h"
#include "engine/model/Services.h"
#include "engine/model/SmallRecords.h"
#include "engine/model/Task.h"
#include "engine/model/Value.h"
#include "engine/ui/Inventory.h"
#include "engine/ui/Panels.h"
#include "engine/ui/PointerInput.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

bool Shown(const DisplayPtr& clip) { return clip && clip->visible(); }

bool Listed(const std::string& list, const std::string& id) {
    for (const std::string& entry : SplitText(list, ";"))
        if (entry == id) return true;
    return false;
}

bool Same(const Item* a, const Item* b) { return a && b && a->Name == b->Name; }

// An open verb menu with its task; a press beside it completes the task. True when one was closed.
bool CloseMenuBeside(Engine& e) {
    bool closed = false;
    for (auto [name, task] : {std::pair{"mcMenuScene", e.MenuSceneTask}, std::pair{"mcMenuInv", e.MenuInvTask}}) {
        DisplayPtr menu = ChildNamed(e.Root, name);
        if (task && Shown(menu) && !HitMouse(e, menu, true)) {
            task->Complete();
            closed = true;
        }
    }
    return closed;
}

Friend* ByName(const Item& item, const std::string& name, bool inventoryEntry) {
    for (Friend* f : item.Friends)
        if (f && f->Name == name && (inventoryEntry ? f->StartInventoryAction : f->StartAction)) return f;
    return nullptr;
}

}  // namespace

// ---- Selection

void Inventory::OnBoxRelease() {
    DisplayPtr first = ChildNamed(e_->Root, "mcBox1");
    if (!Shown(first) || !PointerInBand()) return;
    for (int slot = 0; slot < nBoxes; ++slot) {
        if (!HitMouse(*e_, ChildNamed(BoxClips[slot], "mcFondo"))) continue;
        if (!BoxItem[slot] || !BoxItem[slot]->InInventory) continue;
        ActivateBox(slot);
        return;
    }
}

void Inventory::ActivateBox(int slot) {
    Engine& e = *e_;
    if (e.GameState == GameStatePaused) return;
    if (CancelWalkForInventory() == 0) return;
    if (Dragging) {
        const bool own = Same(BoxItem[slot], ItemDragged);
        UnselectAll();
        if (own) return;
        LastBoxPressed = ChildClip(BoxClips[slot], "mcFondo");
        StartBoxDrag(DragBoxes[slot]);
        return;
    }
    if (Task* panel = e.PanelTask; panel && panel->OwnerFriend) {
        if (panel->OwnerFriend->PassedFrames > 2 && TapMaySkip(e, *panel) && Shown(PopupClip(e, 1))) {
            HidePopup(e, false);
            e.curDelayTexto = e.curDelay + 1;
            e.PanelTask = nullptr;
            panel->Complete();
        }
        return;
    }
    LastBoxPressed = ChildClip(BoxClips[slot], "mcFondo");
    StartBoxDrag(DragBoxes[slot]);
}

int Inventory::SlotOfDragBox(const ClipPtr& dragBox) const {
    for (int slot = 0; slot < nBoxes; ++slot)
        if (dragBox && DragBoxes[slot] == dragBox) return slot;
    return -1;
}

void Inventory::StartBoxDrag(const ClipPtr& dragBox, bool fromMenu) {
    Engine& e = *e_;
    const int slot = SlotOfDragBox(dragBox);
    if (slot < 0) return;
    const ClipPtr& box = BoxClips[slot];
    BoxRectLeft = Value(box->getBounds(nullptr).x);
    Item* item = BoxItem[slot];
    if (!item || !CanDragItem(item) || Dragging) return;
    if (!fromMenu) {
        if (e.MouseBlocked || e.MouseDisabled) return;
        if (Friend* sequence = item->InventoryFriend) {
            sequence->DragMovie = dragBox;
            sequence->TargetItem = item;
            sequence->DragItem = item->Scene ? item->Scene->InventoryItem : nullptr;
            StartFriend(e, sequence, "", item);
            return;
        }
    }
    if (auto* parent = box->parent())
        for (int other = 0; other < nBoxes; ++other)
            if (other != slot && BoxClips[other]->parent() == parent &&
                parent->getChildIndex(box.get()) <= parent->getChildIndex(BoxClips[other].get()))
                parent->swapChildren(box.get(), BoxClips[other].get());
    if (DisplayPtr border = ChildNamed(box, "mcBorde")) border->setVisible(true);
    dragBox->setVisible(false);
    if (e.LastPopUpSource == "INV") ClaimPopup(e, "PRESS_BOX", false);
    Dragging = true;
    e.BoxDragged = slot;
    ItemDragged = item;
    RefreshPanel(e.Ashpine);
    // Anchored on the drag picture itself: a picture need not have a background of its own.
    ShowInventoryCaption(item->Message(), BoxMovies[slot]);
}

void Inventory::SelectItem(Item* item, bool atBox) {
    if (!item) return;
    UnselectAll();
    // The item's own box now, not its BoxIndex, which outlives its stay in a box.
    const int slot = FindBoxOfItem(item);
    if (item->InInventory && slot >= 0 && CanDragItem(BoxItem[slot])) {
        e_->BoxDragged = slot;
        if (DisplayPtr border = ChildNamed(BoxClips[slot], "mcBorde")) border->setVisible(true);
        ShowInventoryCaption(item->Message(), BoxMovies[slot]);
        Dragging = true;
        ItemDragged = item;
        if (atBox) ShowInventoryCaption(item->Message(), ChildNamed(BoxClips[slot], "mcFondo"));
    }
    RefreshPanel(true);
}

void Inventory::UnselectAll() {
    Engine& e = *e_;
    for (const ClipPtr& box : BoxClips)
        if (DisplayPtr border = ChildNamed(box, "mcBorde")) border->setVisible(false);
    e.BoxDragged = -1;
    Dragging = false;
    ItemDragged = nullptr;
    if (e.Ashpine) {
        if (ClipPtr popup = PopupClip(e, 3)) popup->setVisible(false);
        e.mcPopUp3_visible = false;
    }
    e.SobreItem = false;
    AnulaBoxOnPress = CurTargetItem == nullptr;
    e.ItemRolled = nullptr;
    CurTargetItem = nullptr;
    CurFriend = nullptr;
}

bool Inventory::CanDragItem(const Item* item) const {
    if (!item) return false;
    if (e_->InventoryBlocked) return Listed(e_->DraggableItems, item->Name);
    return !item->MouseBlocked && !Listed(e_->NotDraggableItems, item->Name);
}

void Inventory::CheckDraggedItem() {
    if (!Dragging) return;
    if (!(ItemDragged && !e_->DraggableItems.empty() && Listed(e_->DraggableItems, ItemDragged->Name))) UnselectAll();
}

void Inventory::ProcessClick() {
    Engine& e = *e_;
    if (e.GameOver) return;
    const bool popup1 = !e.curFlowFriend || (Shown(PopupClip(e, 1)) && e.LastPopUpSource == "DRAG" && !Dragging);
    const bool popup2 = e.nFreeFlows == 0 || (Shown(PopupClip(e, 2)) && e.LastPopUpSourceFreeFlow == "DRAG");
    if (popup1) {
        e.SobreItem = false;
        e.ItemRolled = nullptr;
        if (!Dragging) ClaimPopup(e, "ROLLOUT_ITEM", false);
    }
    if (popup2 && !Dragging) ClaimPopup(e, "ROLLOUT_ITEM", true);
}

// ---- Drop targets and use

void Inventory::FinishDrag() {
    Engine& e = *e_;
    AnulaBoxOnPress = false;
    if (CloseMenuBeside(e)) return;
    if (Dragging) {
        DropTest();
        ClaimPopup(e, "", false);
        if (e.RepeatTrackingOn && e.RepeatTracker) {
            if (!CurTargetItem) {
                FindTargetUnderDrag();
                if (CurTargetItem) {
                    e.RepeatTracker->Process(ItemDragged, CurTargetItem, true);
                    CurFriend = e.NoFriendHandle;
                    if (CurFriend) CurFriend->TargetItem = CurTargetItem;
                }
            } else {
                e.RepeatTracker->Process(ItemDragged, CurTargetItem, false);
            }
        }
        e.SobreItem = false;
        if (!CurTargetItem) {
            AnulaBoxOnPress = true;
        } else if (CurFriend) {
            e.AuxRelease = true;
            UseItemOn(ItemDragged, CurTargetItem, CurFriend, false);
        }
        DropBoxIndex = -1;
        CurTargetItem = nullptr;
        CurFriend = nullptr;
    } else if (!(e.Ashpine && !e.MenuSceneTask && !e.MenuInvTask)) {
        e.AuxRelease = false;
    }
    const int selected = BoxDraggedSlot();
    if (!e.Ashpine && selected >= 0 && !HitMouse(e, BoxClips[selected])) UnselectAll();
}

void Inventory::DropTest() {
    Engine& e = *e_;
    CurTargetItem = nullptr;
    RealItemDragged = nullptr;
    RealTargetItem = nullptr;
    DropBoxIndex = -1;
    if (e.DialogTask && !(e.DialogTask->OwnerFriend && e.DialogTask->OwnerFriend->FreeFlow)) return;
    Item* dragged = ItemDragged;
    if (!Dragging || !dragged) return;
    const platform::Point p = Pointer();
    DisplayPtr marker = ChildNamed(e.Root, "mcGlobalDrag");
    if (marker) {
        const platform::Point local = marker->parent() ? marker->parent()->globalToLocal(p) : p;
        marker->setX(local.x);
        marker->setY(local.y);
    }

    if (PointerInBand()) {
        int slot = -1;
        for (int s = 0; s < nBoxesVisible && s < nBoxes; ++s)
            if (BoxItem[s] && BoxSlots[s] && BoxSlots[s]->hitTestPoint(p.x, p.y, false)) {
                slot = s;
                break;
            }
        if (slot < 0 || Same(BoxItem[slot], dragged)) return;
        Item* held = BoxItem[slot];
        BoxRectLeft = Value(BoxClips[slot]->getBounds(nullptr).x);
        DropBoxIndex = slot;
        Item* target = nullptr;
        Friend* sequence = nullptr;
        for (const ItemCombination& c : dragged->Extras().Combinations)
            if (Same(c.TargetItem, held) && c.Sequence && c.Sequence->StartInventoryAction) {
                target = held;
                sequence = c.Sequence;
                break;
            }
        if (!sequence)
            if (Friend* own = ByName(*dragged, held->Name, true); own || (own = ByName(*dragged, "ANY", true))) {
                target = dragged;
                sequence = own;
                if (!e.Ashpine) ItemDragged = held;
            }
        if (!sequence && held->AnyFriend && held->AnyFriend->StartInventoryAction) {
            target = held;
            sequence = held->AnyFriend;
        }
        if (sequence) {
            CurTargetItem = target;
            CurFriend = sequence;
            RealItemDragged = dragged;
            RealTargetItem = held;
        }
        return;
    }

    struct Candidate {
        Item* item;
        Friend* sequence;
    };
    std::vector<Candidate> candidates;
    const auto dragArea = [](const Item* x) -> DisplayPtr {
        if (!x || x->InInventory || !Shown(x->mc)) return nullptr;
        return ChildNamed(x->mc, "mcDrag");
    };
    const auto overlaps = [&](const DisplayPtr& area) {
        if (!area) return false;
        // A marker that draws nothing has no bounds to overlap: its point stands for it.
        const platform::Rect bounds = marker ? marker->getBounds(nullptr) : platform::Rect{};
        if (marker && !bounds.empty) return marker->hitTestObject(*area);
        return area->hitTestPoint(p.x, p.y, false);
    };
    for (const ItemCombination& c : dragged->Extras().Combinations) {
        Item* x = c.TargetItem;
        if (!x || x->Scene != e.curScene || !c.Sequence || !c.Sequence->StartAction) continue;
        if (overlaps(dragArea(x))) candidates.push_back({x, c.Sequence});
    }
    if (e.curScene)
        for (int n = 1; n <= e.curScene->nItems; ++n) {
            Item* x = e.curScene->Items.Get(n);
            if (!x || !x->AnyFriend || !x->AnyFriend->StartAction) continue;
            if (overlaps(dragArea(x))) candidates.push_back({x, x->AnyFriend});
        }
    std::erase_if(candidates, [](const Candidate& c) { return c.item->Tipo == "T"; });
    const Candidate* chosen = nullptr;
    if (candidates.size() == 1) {
        chosen = &candidates.front();
    } else {
        double best = std::numeric_limits<double>::infinity();
        for (const Candidate& c : candidates) {
            DisplayPtr area = dragArea(c.item);
            if (!area->hitTestPoint(p.x, p.y, false)) continue;
            const platform::Point origin = area->localToGlobal({0, 0});
            const double d = (origin.x - p.x) * (origin.x - p.x) + (origin.y - p.y) * (origin.y - p.y);
            if (d < best) {
                best = d;
                chosen = &c;
            }
        }
    }
    if (chosen) {
        CurTargetItem = chosen->item;
        CurFriend = chosen->sequence;
        RealItemDragged = dragged;
        RealTargetItem = chosen->item;
        ShowDragLabel(dragged, chosen->item, chosen->sequence, true);
        return;
    }
    if (!e.Ashpine) e.AuxRelease = true;
    ClaimPopup(e, "DRAG", false);
    CurTargetItem = nullptr;
    CurFriend = nullptr;
    RefreshPanel();
}

int Inventory::CancelWalkForInventory() {
    Engine& e = *e_;
    Friend* flow = e.curFlowFriend;
    if (!flow) return 1;
    if (!flow->TargetItem) return 0;
    const Item* mouse = e.curScene ? e.curScene->LinkedItem : nullptr;
    const bool floorWalk = mouse && flow->Name == mouse->Name && flow->TargetItem->mc &&
                           flow->TargetItem->mc->name() == "mcWalkRange";
    if (!floorWalk) return 0;
    Task* walk = nullptr;
    bool allowed = false;
    bool forbidden = false;
    for (Task* task : flow->Tasks) {
        if (!task || task->Type == TaskType::CheckEvent) continue;
        const bool helper = task->Type == TaskType::Conditional || task->Type == TaskType::Dummy;
        if (task->Type == TaskType::Walk && task->State != TaskState::Waiting && task->State != TaskState::Done) {
            if (!walk) walk = task;
            (task->CanStop() ? allowed : forbidden) = true;
        } else if ((helper && task->State != TaskState::Waiting && task->State != TaskState::Done) ||
                   (!helper && task->State == TaskState::Done)) {
            forbidden = true;
        }
    }
    if (!walk || !(allowed || !forbidden)) return e.curFlowFriend ? 0 : 1;
    // The walker of this walk, not merely the first one walking: a free flow's walker walks on.
    MovieCharacter* walker = nullptr;
    for (int n = 1; n <= e.nWalkingCharacters; ++n)
        if (MovieCharacter* c = e.WalkingMovieCharacters.Get(n); c && c->WalkTask == walk) walker = c;
    if (walker) {
        walker->swWalking = false;
        e.RemoveWalkingMovieCharacter(walker, "WALK_CANCELED");
        if (walker->WalkTask) walker->WalkTask->Complete();
    }
    e.Scenery().StopRunningTasks(true, flow, false);
    if (walker) {
        walker->WalkTask = nullptr;
        walker->curWalking = -1;
        walker->LastWalkMode = Value(UpperCase(walker->curWalkMode));
        if (e.curScene) e.curScene->StandCharacter(Value(walker->curWalkMode), walker->CurItem);
        e.ReevaluateTriggers("WALK_CANCELED", false, nullptr, walker);
    }
    return e.curFlowFriend ? 0 : 1;
}

bool Inventory::CanDragOnto(const Item* target) {
    Engine& e = *e_;
    if (!target) return false;
    bool ok;
    bool ownBlock = false;
    if (target->InInventory) {
        if (e.InventoryDragBlocked) {
            ok = Listed(e.EnabledInventoryDragItems, target->Name);
        } else {
            ownBlock = target->MouseBlocked;
            ok = !target->MouseBlocked && !Listed(e.DisabledInventoryDragItems, target->Name);
        }
    } else if (e.SceneDragBlocked) {
        ok = Listed(e.EnabledSceneDragItems, target->Name);
    } else {
        ok = !target->MouseBlocked && !Listed(e.DisabledSceneDragItems, target->Name) && !target->DropBlocked;
    }
    if (!ok && e.Ashpine && !ownBlock) e.AuxRelease = false;
    return ok;
}

void Inventory::UseItemOn(Item* used, Item* target, Friend* sequence, bool fromRelease) {
    Engine& e = *e_;
    FromRelease = fromRelease;
    if (!target) return;
    const bool floor = target->Tipo == "T" || (target->mc && target->mc->name() == "mcWalkRange");
    if (floor && e.WalkBlocked) return;
    if (e.curFlowFriend) {
        if (CloseMenuBeside(e)) return;
        if (Shown(ChildNamed(e.Root, "mcMenuScene"))) return;
        if (CancelWalkForInventory() == 0) return;
    }
    if (!fromRelease && !CanDragOnto(target)) return;
    LastItemDragged = used;
    LastItemTargeted = target;
    if (!sequence) return;
    sequence->DragItem = used;
    sequence->TargetItem = target;
    StartFriend(e, sequence, "", target);
    if (!target->InInventory) return;
    e.SkipNextRelease = true;
    if (e.curFlowFriend == sequence) HeldTargetOfUse = target;
}

void Inventory::ShowDragLabel(Item* /*used*/, Item* target, Friend* sequence, bool fromDropTest) {
    Engine& e = *e_;
    e.SobreItem = true;
    if (e.MouseBlocked || e.MouseDisabled || Shown(ChildNamed(e.Root, "mcMenuScene")) || e.curFlowFriend) return;
    e.ItemRolled = target;
    if (!target || !target->InInventory || e.Ashpine) return;
    std::string text = sequence ? sequence->CurrentMessage2().ToText() : "";
    if (text.empty() && target->MenuFriend) text = target->MenuFriend->CurrentMessage().ToText();
    if (text.empty()) text = target->Message();
    CaptionRequest request;
    request.Text = Value(text);
    request.Anchor = target->InventoryClip;
    request.Source = "DRAG";
    request.Background = "A";
    ShowCaption(e, request);
    if (fromDropTest) LabelFromDragHit = true;
}

void Inventory::RollOverItem(Item* menuItem, Item* item, Friend* sequence, bool fromDragHit) {
    if (Dragging && sequence && sequence->Name == "MOUSE") return;
    ShowDragLabel(menuItem, item, sequence, fromDragHit);
}

bool Inventory::HoverBoxCaption(double x, double y, bool force) {
    Engine& e = *e_;
    DisplayPtr band = ChildNamed(e.Root, "mcFondoInventario");
    if (!band || !band->visible() || !band->hitTestPoint(x, y, true)) return false;
    for (int slot = 0; slot < nBoxes && slot < static_cast<int>(BoxClips.size()); ++slot) {
        const ClipPtr& box = BoxClips[slot];
        if (!box || !box->visible() || !box->hitTestPoint(x, y, true)) continue;
        if ((!Dragging || force) && BoxItem[slot]) ShowInventoryCaption(BoxItem[slot]->Message(), ChildNamed(box, "mcFondo"));
        return true;
    }
    return false;
}

bool Inventory::DragOverlaps(const Item& item) const {
    const int selected = BoxDraggedSlot();
    if (selected < 0 || !BoxMovies[selected] || !item.mc) return false;
    DisplayPtr own = ChildNamed(BoxMovies[selected], "mcDrag");
    if (!own) own = ChildNamed(BoxMovies[selected], "mcGraph");
    DisplayPtr area = ChildNamed(item.mc, "mcDrag");
    return own && area && area->hitTestObject(*own);
}

void Inventory::FindTargetUnderDrag() {
    Engine& e = *e_;
    const int selected = BoxDraggedSlot();
    if (selected < 0 || !BoxMovies[selected]) return;
    DisplayPtr own = ChildNamed(BoxMovies[selected], "mcDrag");
    if (!own) own = BoxMovies[selected];
    Item* found = nullptr;
    if (e.curScene && e.curScene->Clip) {
        int bestDepth = -1;
        for (int n = 1; n <= e.curScene->nItems; ++n) {
            Item* x = e.curScene->Items.Get(n);
            if (!x || !Shown(x->mc) || x->Tipo == "T" || x->mc == e.curScene->Personaje) continue;
            DisplayPtr area = ChildNamed(x->mc, "mcDrag");
            if (!area || !area->hitTestObject(*own)) continue;
            const int depth = e.curScene->Clip->getChildIndex(x->mc.get());
            if (depth > bestDepth) {
                bestDepth = depth;
                found = x;
            }
        }
    }
    if (!found)
        for (Item* held : Items) {
            if (!held || !held->InInventory || !held->InventoryClip) continue;
            DisplayPtr area = ChildNamed(held->InventoryClip, "mcDrag");
            if (area && area->hitTestObject(*own)) {
                found = held;
                break;
            }
        }
    CurTargetItem = found;
}

}  // namespace engine
