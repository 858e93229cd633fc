#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/model/FieldTable.h"
#include "engine/model/List1.h"
#include "engine/model/Records.h"

namespace platform {
class Container;
}

namespace engine {

class SortRule;

// A bucket of a sort rule: the characters the depth sorter found between two of the rule's items.
// Rebuilt by every sort, never saved.
class SortGroup {
public:
    explicit SortGroup(SortRule* parent) : Parent(parent) {}

    SortRule* Parent;
    int nGroupItems = 0;
    List1<Item*> GroupItems;  // 1-based

    void AddItem(Item* item);
    // Orders the bucket's characters by height on screen and lifts them to the top of `container`,
    // so the lowest ends in front. `index` is the bucket's own place and changes nothing.
    void Process(platform::Container& container, int index = 0);
};

// An ordered list of a scene's items that keep a fixed front-to-back order (item 1 front-most),
// with one bucket more than it has items for the characters between them.
class SortRule {
public:
    SortRule(std::string name, engine::Scene* scene);
    SortRule(const SortRule&) = delete;
    SortRule& operator=(const SortRule&) = delete;

    int Id = 0;  // 1-based place in the engine's SortRules
    std::string Name;
    engine::Scene* Scene;
    int nItems = 0;
    List1<Item*> Items;  // 1-based
    int nSortGroups = 0;
    std::vector<std::unique_ptr<SortGroup>> SortGroups;  // 0-based, 0 to nItems
    bool Activated = false;
    bool Enabled = true;
    bool HasFrontCompuesto = false;
    bool Strict = true;
    bool ProcessAllItems = false;

    // Adds an item of the owning scene (by id); an unknown item or one without a clip adds nothing.
    void AddItem(const std::string& itemName);
    void BindItems();
    void UnbindItems();
    // Empties every bucket.
    void Reset();
    // The rule's own ordering pass: an earlier item ends in front of a later one.
    void Process();
    // Compound fronts need nothing more here; the depth sorter calls it for such rules.
    void RefreshRule() {}

    static const FieldTable<SortRule>& SavedFields();
};

}  // namespace engine
