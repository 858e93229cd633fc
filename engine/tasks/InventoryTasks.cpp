/*
 * Carries out INVENTORY tasks: items go into or out of the inventory, get selected or moved to the
 * front, and the bar itself is shown, slid or refilled. InventoryStart lives for one task; the
 * subtype mostly says which item or which bar operation is meant, and the value says what to do
 * with it. Adding goes through AddToInventory, which other code can call as well and which takes
 * the unit count and the sound as callbacks. Both adding and dropping show a hidden bar for the
 * length of the operation.
 */
#include "engine/tasks/InventoryTasks.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Services.h"
#include "engine/model/SmallRecords.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"
#include "platform/services/SoundSystem.h"

namespace engine {

namespace {

// Declared truth values arrive as flags or as their texts.
bool Truth(const Value& value) {
    // Text is compared exactly, so only an empty text, "false" and "0" are false; any other text
    // is true.
    if (value.IsText()) return !(value.Text().empty() || value.Text() == "false" || value.Text() == "0");
    return value.ToBool();
}

// A hidden bar shows while an item goes in or out; true when it was hidden.
bool ShowBar(Interaction& ui) {
    // The result must be passed to HideBarAgain, so that a bar that was already open stays open
    // afterwards.
    if (ui.InventoryVisible()) return false;
    ui.SetInventoryVisible(true);
    return true;
}

void HideBarAgain(Interaction& ui, bool shown) {
    if (shown) ui.SetInventoryVisible(false);
}

class InventoryStart {
public:
    explicit InventoryStart(Task& task)
        : t_(task), e_(task.Host()), ui_(e_.Ui()), sub_(task.SubType), op_(task.val.ToText()) {}

    void Run() {
        // False covers a named item that cannot be used as well as DROP_ALL, whose work is done by
        // then. Both end the task here.
        if (!SelectItem()) {
            t_.Complete();
            return;
        }
        // Add, Drop and the move below use the item without testing it again, so these operations
        // must not get past this point without one. INSERT is not in the list, which is why
        // Picture makes its own test.
        if (!item_ && OneOf(op_, {"ADD", "DROP", "MOVE_FIRST"})) {
            e_.TraceLog("INVENTORY " + sub_ + " " + op_ + " of " + t_.Where() + ": the selector gives no item; " +
                        "completed without effect");
            t_.Complete();
            return;
        }
        // The picture is set before the item goes in, so the drawing already stands on its frame
        // when the add happens.
        if (OneOf(op_, {"ADD", "INSERT"})) Picture();
        if (sub_ == "SELECT_LAST_DRAGGED") ui_.SelectLastDragged();
        if (op_ == "ADD") {
            Add();
        } else if (op_ == "DROP") {
            Drop();
        } else if (op_ == "INSERT") {
            t_.Complete();
            e_.StopEngine("INVENTORY INSERT of " + t_.Where() + " is not an operation of this engine");
            return;
        } else if (sub_ == "SELECT") {
            Select();
        } else if (sub_ == "UNSELECT") {
            ui_.UnselectAllBoxes();
        }
        // Reached by every operation that has not returned by now, since the bar operations depend
        // on the subtype and need no item.
        BarOperation();
        if (op_ == "MOVE_FIRST") {
            ui_.InventoryMoveFirst(item_);
            ui_.FillBoxes(0, 0);
            if (e_.Ashpine) ui_.SelectInventoryItem(item_);
        }
        if (e_.Ashpine && op_ != "SELECT")
            if (Item* dragged = ui_.InventoryItemDragged()) ui_.SelectInventoryItem(dragged);
        t_.Complete();
    }

private:
    // Finds the item the subtype names; false when the task ends here.
    bool SelectItem() {
        if (sub_ == "ITEM") {
            const std::string name = t_.ItemName.IsSet() ? t_.ItemName.ToText() : "";
            item_ = name.empty() ? nullptr : e_.FindItem(name, false, &t_);
            // This subtype demands a clip as well as an item. The others below may leave the item
            // null and rely on the test in Run.
            if (!item_ || !item_->mc) {
                e_.TraceLog("INVENTORY ITEM of " + t_.Where() + ": no item clip for \"" + name +
                            "\"; completed without effect");
                return false;
            }
        } else if (sub_ == "TARGET") {
            item_ = t_.OwnerFriend ? t_.OwnerFriend->TargetItem : nullptr;
        } else if (sub_ == "REAL_TARGET") {
            item_ = ui_.InventoryRealTargetItem();
        } else if (sub_ == "DRAG") {
            item_ = t_.OwnerFriend ? t_.OwnerFriend->DragItem : nullptr;
        } else if (sub_ == "DROP_ALL") {
            ui_.DropAllInventoryItems();
            return false;
        }
        // Subtypes that name no item, such as VISIBLE or SELECT, also end up here, with the item
        // still null.
        return true;
    }

    // The picture the item shows in its box.
    void Picture() {
        if (!item_ || t_.FrameLabel.IsUnset() || t_.FrameLabel.ToText().empty()) return;
        ClipPtr drawing = item_->mc ? ChildClip(item_->mc, "mcGraph") : nullptr;
        if (!drawing) return;
        Value frame = e_.Storage().ResolveValue(t_.FrameLabel, &t_, false);
        // A number is a frame position and a text is a label, so the number 3 goes to the third
        // frame, while the text "3" looks for a label of that name.
        bool moved = frame.IsNumber() ? drawing->gotoAndStop(static_cast<int>(frame.Number()))
                                      : drawing->gotoAndStop(frame.ToText());
        if (!moved) {
            e_.TraceLog("INVENTORY of " + t_.Where() + ": the drawing of " + item_->Name + " has no frame " +
                        frame.ToText());
        } else if (!frame.IsNumber()) {
            // Only a label that was found is remembered; after a numbered frame the item keeps the
            // earlier label.
            item_->curGraphFrame = frame.ToText();
        }
        drawing->stop();
        // The playing mark is kept apart from the clip, so it is put in step with the stop by
        // hand.
        e_.Links(drawing).IsPlaying = false;
    }

    // The resolved unit count of the task; nothing when it gives none.
    std::optional<int> Units() {
        // No count given means that the item's stored count is left alone, which differs from a
        // count of one only in that nothing is written.
        if (t_.Other().InvMultipleCount.IsUnset()) return std::nullopt;
        double n = e_.Storage().ResolveValue(t_.Other().InvMultipleCount, &t_, false).ToNumber();
        if (std::isnan(n)) {
            e_.TraceLog("INVENTORY of " + t_.Where() + ": the count " + t_.Other().InvMultipleCount.ToText() +
                        " is no number; one unit is used");
            return 1;
        }
        // Fractions are cut off, so 2.7 gives 2.
        return static_cast<int>(n);
    }

    void Add() {
        // Both callbacks refer to this object. That holds because AddToInventory calls them before
        // it returns and does not keep them.
        InventoryAdd add{t_.Motion().MoveFirst, t_.Other().Owner.IsSet() ? t_.Other().Owner : Value::Unset(), [this] { return Units(); },
                         [this] { AddSound(); }};
        if (!AddToInventory(e_, *item_, add))
            e_.TraceLog("INVENTORY ADD of " + t_.Where() + ": the clip of " + item_->Name +
                        " has no \"Inventory\" frame; nothing added");
    }

    void Drop() {
        const bool shown = ShowBar(ui_);
        // The reset comes before the unit count is worked out, as that calculation reads
        // StackCount().
        if (item_->InvMultiple && t_.ResetStackCount) item_->InvMultipleCount = 0;
        if (item_->InvMultiple)
            if (std::optional<int> n = Units()) item_->InvMultipleCount = std::max(item_->StackCount() - *n + 1, 1);
        // The count set above takes off one unit fewer than the task names: 5 on the stack and 2
        // units give 5 - 2 + 1 = 4 before this call. Asking for 9 would give -3, which is raised
        // to 1.
        ui_.DropInventoryItem(item_);
        HideBarAgain(ui_, shown);
    }

    void Select() {
        const std::string name = t_.ItemName.IsSet() ? t_.ItemName.ToText() : "";
        // Looks the item up itself, because SelectItem fills in no item for this subtype.
        Item* found = name.empty() ? nullptr : e_.FindItem(name, false, &t_);
        if (!found) {
            e_.TraceLog("INVENTORY SELECT of " + t_.Where() + ": no item \"" + name + "\" to select");
            return;
        }
        ui_.SelectInventoryItem(found);
    }

    // The operations on the bar itself, whatever the item.
    void BarOperation() {
        if (sub_ == "VISIBLE") {
            ui_.SetInventoryVisible(Truth(t_.val));
        } else if (sub_ == "ONE_ROW") {
            ui_.SlideInventoryDown();
        } else if (sub_ == "TWO_ROWS") {
            ui_.SlideInventoryUp();
        } else if (sub_ == "DISPLAY_OWNER") {
            ui_.SetInventoryDisplayOwner(Truth(t_.val));
            ui_.FillBoxes(0, 0);
        } else if (sub_ == "REFRESH") {
            const bool on = Truth(t_.val);
            ui_.SetInventoryRefresh(on);
            // Switching refresh on refills the boxes at once; switching it off leaves them as they
            // are.
            if (on) ui_.FillBoxes(0, 0);
        }
    }

    // A hidden bar shows while an item goes in or out; the answer is whether it was hidden.
    void AddSound() {
        const bool afterDrop = ui_.InventoryFromRelease() && e_.Ashpine && t_.AddSoundInSkin;
        // Two ways lead to the sound: AddSoundAlways alone, or all three conditions above
        // together.
        if (!afterDrop && !t_.AddSoundAlways) return;
        // One server has its own sound name, and all others, including an unset one, share the
        // second.
        const std::string name = e_.GameServer == "brightfen" ? "add_item_inventario_brightfen"
                                                              : "gana_item_add_item_inventory_ashpine";
        // A sound effect: the task as owner makes it play also without reported audio, and the
        // effect mark keeps it silent while effects are off.
        e_.AppShell().PlaySound(name, 1, &t_, Value(), true, &t_);
    }

    Task& t_;
    Engine& e_;
    Interaction& ui_;
    const std::string sub_;
    const std::string op_;
    Item* item_ = nullptr;
};

}  // namespace

bool AddToInventory(Engine& e, Item& item, const InventoryAdd& add) {
    // An item that cannot enter the inventory keeps its count too.
    if (!item.mc || item.mc->frameOfLabel("Inventory") <= 0) return false;
    Interaction& ui = e.Ui();
    const bool shown = ShowBar(ui);
    // The units are asked for only when the item stacks, so a count is not even resolved for a
    // single item. With 3 on the stack and 2 units the new count is 3 + 2 - 1 = 4, and a result
    // below 0 becomes 0. A caller may leave the callback empty.
    if (item.InvMultiple && add.Units)
        if (std::optional<int> n = add.Units()) item.InvMultipleCount = std::max(item.StackCount() + *n - 1, 0);
    // Runs once the item has been accepted, after its count is set and before it goes in, so a
    // refused item makes no sound.
    if (add.BeforeAdd) add.BeforeAdd();
    ui.AddInventoryItem(&item, add.MoveFirst, add.Owner);
    HideBarAgain(ui, shown);
    const std::string family = item.Extras().FamilyName.IsSet() ? item.Extras().FamilyName.ToText() : "";
    // The family gains one per successful call, whatever the number of units: adding 2 units still
    // raises it by 1. An unknown family is passed over without a trace.
    if (!family.empty())
        if (ItemFamily* found = FindItemFamily(e, family)) ++found->nItemsTaken;
    return true;
}

void StartInventoryTask(Task& task) { InventoryStart(task).Run(); }

void RegisterInventoryTasks(Engine& engine) { engine.Handlers().Register(TaskType::Inventory, StartInventoryTask); }

}  // namespace engine
