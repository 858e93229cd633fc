#pragma once

#include <functional>
#include <optional>

#include "engine/model/Records.h"
#include "engine/model/Value.h"

namespace engine {

// The INVENTORY task type (declared also as "INV"): adds an item to the inventory, gives it back,
// moves it to the front, selects it, and shows, slides and refreshes the inventory bar.

// How an item is taken in: where it goes in the list, its owner, the units a stacking item gains
// (none given: one), and what happens just before it enters (the task's sound).
struct InventoryAdd {
    Value MoveFirst;
    Value Owner = Value::Unset();
    std::function<std::optional<int>()> Units;
    std::function<void()> BeforeAdd;
};

// Puts an item into the inventory as "INVENTORY" "ITEM" "ADD" does: a hidden bar shows meanwhile,
// its family counts it. False, with nothing done, when its clip has no "Inventory" frame.
bool AddToInventory(Engine& engine, Item& item, const InventoryAdd& add = {});

// Registers the "INVENTORY" handler in the engine's handler table.
void RegisterInventoryTasks(Engine& engine);

// The start of an INVENTORY task; it always completes the task.
void StartInventoryTask(Task& task);

}  // namespace engine
