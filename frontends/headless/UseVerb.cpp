// The scripted use of a held item: two taps through the pointer path, as a player makes them; and
// the scripted hand-over of an item into the inventory.
#include <algorithm>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "engine/model/Value.h"
#include "engine/tasks/InventoryTasks.h"
#include "engine/ui/Inventory.h"
#include "engine/ui/UiService.h"
#include "frontends/headless/HeadlessDriver.h"
#include "frontends/headless/StageQuery.h"
#include "platform/display/Clip.h"

namespace frontends {

using platform::Result;
using platform::Status;

namespace {

// Item ids are upper case; a script may write them in any case.
engine::Item* ItemById(engine::Engine& e, const std::string& id) {
    return e.Storage().FindItemByName(engine::UpperCase(id));
}

// The label the item gets in play where it is handed over: the ITEM INFO on it in a sequence that
// gains it. An item handed over without one keeps its own.
const engine::Task* HandOverLabel(const engine::Engine& e, const engine::Item& item) {
    std::vector<const engine::Friend*> gainers;
    for (int n = 1; n <= e.nTasks; ++n) {
        const engine::Task* t = e.Tasks.Get(n);
        if (t->Type == engine::TaskType::Inventory && t->SubType == "ITEM" && t->val.ToText() == "ADD" &&
            t->ItemName.ToText() == item.Name && t->OwnerFriend)
            gainers.push_back(t->OwnerFriend);
    }
    for (int n = 1; n <= e.nTasks; ++n) {
        const engine::Task* t = e.Tasks.Get(n);
        if (t->Type == engine::TaskType::Item && t->SubType == "INFO" && t->ItemName.ToText() == item.Name &&
            std::find(gainers.begin(), gainers.end(), t->OwnerFriend) != gainers.end())
            return t;
    }
    return nullptr;
}

platform::Point Centre(const platform::DisplayObject& obj) {
    platform::Rect r = obj.getBounds(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// The centre of the box background of a held item, or why it cannot be tapped.
Result<platform::Point> BoxPoint(engine::Inventory& inv, engine::Item& item) {
    const int slot = inv.FindBoxOfItem(&item);
    if (!item.InInventory || slot < 0)
        return Result<platform::Point>::Fail("item " + item.Name + " is not shown in an inventory box");
    engine::DisplayPtr background = engine::ChildNamed(inv.BoxClips[slot], "mcFondo");
    if (!background || !inv.BoxClips[slot]->visible())
        return Result<platform::Point>::Fail("the inventory box of " + item.Name + " is hidden");
    return Centre(*background);
}

}  // namespace

Status HeadlessDriver::useItemOn(const std::string& itemId, const std::string& targetId) {
    if (!game_) return Status::Fail("use: no game runs (started with --demo)");
    engine::Engine& e = game_->engine();
    auto* ui = dynamic_cast<engine::UiService*>(&e.Ui());
    if (!ui) return Status::Fail("use: the game has no inventory");
    engine::Inventory& inv = ui->Inv();
    engine::Item* item = ItemById(e, itemId);
    if (!item) return Status::Fail("use: no item '" + itemId + "'");
    engine::Item* target = ItemById(e, targetId);
    if (!target) return Status::Fail("use: no target item '" + targetId + "'");
    auto from = BoxPoint(inv, *item);
    if (!from) return Status::Fail("use: " + from.reason());

    platform::Point to;
    if (target->InInventory) {
        auto box = BoxPoint(inv, *target);
        if (!box) return Status::Fail("use: " + box.reason());
        to = box.value();
    } else {
        if (!target->mc || !target->mc->visible())
            return Status::Fail("use: the target " + target->Name + " has no visible clip");
        // A drop looks at the target's drag area; without one the tap lands on its drawing.
        if (engine::DisplayPtr area = engine::ChildNamed(target->mc, "mcDrag")) {
            to = Centre(*area);
        } else {
            auto point = findTapPoint(*stage_, *target->mc, true);
            if (!point) return Status::Fail("use: the target " + target->Name + ": " + point.reason());
            to = point.value();
        }
    }
    if (Status tapped = tapAt(from->x, from->y); !tapped) return tapped;
    if (!inv.Dragging || inv.ItemDragged != item)
        return Status::Fail("use: the tap on the box of " + item->Name + " did not select it");
    return tapAt(to.x, to.y);
}

Result<platform::DisplayObject*> HeadlessDriver::findItem(const std::string& id) const {
    using R = Result<platform::DisplayObject*>;
    if (!game_) return R::Fail("no item '" + id + "': no game runs (started with --demo)");
    engine::Engine& e = game_->engine();
    engine::Item* item = ItemById(e, id);
    if (!item) return R::Fail("no item '" + id + "'");
    if (item->InInventory)
        if (auto* ui = dynamic_cast<engine::UiService*>(&e.Ui())) {
            const int slot = ui->Inv().FindBoxOfItem(item);
            if (slot >= 0) return ui->Inv().BoxClips[slot].get();
        }
    if (!item->mc) return R::Fail("the item " + item->Name + " has no clip");
    return item->mc.get();
}

Result<std::optional<platform::Point>> HeadlessDriver::heldBoxPoint(const std::string& id) const {
    using R = Result<std::optional<platform::Point>>;
    if (!game_) return R::Fail("no item '" + id + "': no game runs (started with --demo)");
    engine::Engine& e = game_->engine();
    engine::Item* item = ItemById(e, id);
    if (!item) return R::Fail("no item '" + id + "'");
    auto* ui = dynamic_cast<engine::UiService*>(&e.Ui());
    if (!item->InInventory || !ui) return std::optional<platform::Point>();
    auto point = BoxPoint(ui->Inv(), *item);
    if (!point) return R::Fail(point.reason());
    return std::optional<platform::Point>(point.value());
}

Status HeadlessDriver::giveItem(const std::string& itemId) {
    if (!game_) return Status::Fail("give: no game runs (started with --demo)");
    engine::Engine& e = game_->engine();
    engine::Item* item = ItemById(e, itemId);
    if (!item) return Status::Fail("give: no item '" + itemId + "'");
    if (!engine::AddToInventory(e, *item))
        return Status::Fail("give: the clip of " + item->Name + " has no \"Inventory\" frame");
    if (!item->InInventory) return Status::Fail("give: " + item->Name + " did not enter the inventory");
    // An item named only when it is handed over reads as it does in play.
    if (item->Message().empty())
        if (const engine::Task* label = HandOverLabel(e, *item)) {
            item->nMessages = label->nMessages;
            item->Messages = label->Messages;
        }
    return Status::Ok();
}

}  // namespace frontends
