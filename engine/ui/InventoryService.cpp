// The interaction service's inventory operations, served by the one inventory it owns.
#include <optional>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/ui/Inventory.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UiService.h"
#include "platform/display/Clip.h"

namespace engine {

Inventory& UiService::Inv() {
    Inventario.Bind(*engine_);
    return Inventario;
}

void UiService::InventoryProcessPress() { Inv().FinishDrag(); }
void UiService::InventoryProcessBoxRelease() { Inv().OnBoxRelease(); }

bool UiService::PointerOnHeldItemBox() {
    Inventory& inv = Inv();
    for (int slot = 0; slot < inv.nBoxes; ++slot)
        if (inv.BoxItem[slot] && HitMouse(*engine_, inv.Boxes[slot], true)) return true;
    return false;
}

bool UiService::CancelTerrainWalk() { return Inv().CancelWalkForInventory() == 1; }
void UiService::CheckDraggedItem() { Inv().CheckDraggedItem(); }
void UiService::SetInventoryVisible(bool visible) { Inv().SetVisible(visible); }
void UiService::RefreshInventoryPanel(bool force) { Inv().RefreshPanel(force); }
void UiService::InventoryProcessClick() { Inv().ProcessClick(); }
void UiService::RemoveUsedItem(Item* item) { Inv().RemoveUsedItem(item); }
void UiService::InventoryMoveFirst(Item* item) { Inv().MoveFirst(item); }
void UiService::FillBoxes(int firstBox, int firstItem) { Inv().FillBoxes(firstBox, firstItem); }
void UiService::UnselectAllBoxes() { Inv().UnselectAll(); }

void UiService::AddInventoryItem(Item* item, const Value& moveFirst, const Value& owner) {
    std::optional<bool> first;
    if (moveFirst.IsSet() && !(moveFirst.IsText() && moveFirst.ToText().empty())) first = moveFirst.ToBool();
    Inv().AddItem(item, first, owner.IsSet() ? owner.ToText() : "");
}

void UiService::DropInventoryItem(Item* item) { Inv().DropItem(item); }
void UiService::DropAllInventoryItems() { Inv().DropAll(); }
void UiService::SelectInventoryItem(Item* item, bool showAgain) { Inv().SelectItem(item, showAgain); }
void UiService::SelectLastDragged() { Inv().SelectLastDragged(); }
void UiService::SlideInventoryDown() { Inv().SlideDown(); }
void UiService::SlideInventoryUp() { Inv().SlideUp(); }
bool UiService::InventoryVisible() { return Inv().Visible; }
bool UiService::InventoryFromRelease() { return Inv().FromRelease; }
void UiService::SetInventoryDisplayOwner(bool on) { Inv().DisplayOwner = on; }
void UiService::SetInventoryRefresh(bool on) { Inv().Refresh = on; }
void UiService::StartBoxDrag(const ClipPtr& dragClip, bool fromMenu) { Inv().StartBoxDrag(dragClip, fromMenu); }
Item* UiService::LastItemDragged() { return Inv().LastItemDragged; }
Item* UiService::InventoryItemDragged() { return Inv().ItemDragged; }
Item* UiService::InventoryRealTargetItem() { return Inv().RealTargetItem; }
bool UiService::IsOwnedBy(const std::string& ownerClip, Item* item) { return Inv().IsOwnedBy(ownerClip, item); }
bool UiService::InventoryShowsOwner() { return Inv().DisplayOwner; }

std::vector<ClipPtr> UiService::InventoryBoxClips(const Value& boxIndex) {
    Inventory& inv = Inv();
    if (!boxIndex.IsNumber()) return {};
    const int slot = static_cast<int>(boxIndex.Number());
    if (slot < 0 || slot >= inv.nBoxes) return {};
    std::vector<ClipPtr> clips;
    for (const ClipPtr& clip : {inv.BoxMovies[slot], inv.BoxSlots[slot]})
        if (clip) clips.push_back(clip);
    return clips;
}

// Input is tap-based: a drop is tested once, at the press (FinishDrag), never per frame.
void UiService::FindDropTarget() {}

}  // namespace engine
