// The interaction service's default inventory operations: what taking an item in and giving it
// back does to the item itself. The inventory's list, its boxes and its pictures belong to the
// inventory panel, which overrides these.
#include <algorithm>

#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Services.h"
#include "platform/display/Clip.h"

namespace engine {

void Interaction::AddInventoryItem(Item* item, const Value& /*moveFirst*/, const Value& owner) {
    Unserved("Inventario.AddItem (list and boxes)");
    if (!item || !item->mc || item->mc->frameOfLabel("Inventory") <= 0) return;
    const bool held = item->InInventory && !item->Used;
    if (!item->InvMultiple && held) return;
    if (item->InvMultiple) {
        item->InvMultipleCount = std::min(item->StackCount() + 1, MaxStackCount);
        if (item->InInventory) return;
    }
    if (owner.IsSet() && !owner.ToText().empty()) {
        item->Owner = owner;
    } else if (engine_ && engine_->curScene && engine_->curScene->Personaje) {
        item->Owner = engine_->curScene->Personaje->name();
    }
    const bool known = item->Used;
    item->InInventory = true;
    item->Used = false;
    item->mc->setVisible(false);
    if (!engine_) return;
    engine_->Scenery().StampItemOnWalkGrid(item->Scene, item, false, true);
    if (!known) engine_->CompleteInventoryHints();
}

void Interaction::DropInventoryItem(Item* item) {
    Unserved("Inventario.DropItem (list and boxes)");
    if (!item || !item->InInventory) return;
    if (item->Used && (!item->InvMultiple || item->StackCount() == 0)) return;
    if (item->InvMultiple) item->InvMultipleCount = std::max(item->StackCount() - 1, 0);
    if (!item->InvMultiple || item->StackCount() == 0) {
        item->Used = true;
        item->InInventory = false;
    }
}

void Interaction::DropAllInventoryItems() {
    if (!engine_) return;
    for (int n = 1; n <= engine_->nItems; ++n)
        if (Item* item = engine_->Items[n]; item && item->InInventory) DropInventoryItem(item);
    FillBoxes(0, 0);
}

}  // namespace engine
