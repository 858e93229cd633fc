#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/ui/DialogManager.h"
#include "engine/ui/UiService.h"
#include "platform/display/Clip.h"

namespace engine {

// The save reaches the inventory and the dialogue manager through their field bases.

InventarioFields* UiService::InventoryRecord() { return &Inv(); }

BlockAdminFields* UiService::DialogAdminRecord() const { return dialogAdmin_.get(); }

// The restored fields already hold the saved values; the clips of a fresh run do not show them yet.
void UiService::RestoreInventoryAfterLoad() {
    Inventory& inventory = Inv();
    const bool visible = inventory.Visible;
    inventory.FillBoxes(0, 0);
    inventory.SetVisible(visible);
    const int dragged = engine_->BoxDragged;
    if (dragged >= 0 && dragged < static_cast<int>(inventory.BoxClips.size()))
        if (DisplayPtr border = ChildNamed(DisplayPtr(inventory.BoxClips[dragged]), "mcBorde")) border->setVisible(true);
}

void UiService::RestoreInventorySlide() {
    Inventory& inventory = Inv();
    if (inventory.SlotsDown) inventory.MoveSlots(true);
}

void UiService::RestoreDialogAfterLoad() {
    if (dialogAdmin_) dialogAdmin_->RestoreWindow();
}

}  // namespace engine
