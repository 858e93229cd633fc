/*
 * Keeps chosen items of a scene in a fixed drawing order by changing the child order of their
 * clips. AddItem fills the ordered list and adds a bucket for each item, and binding writes the
 * rule into the items themselves. SortRule::Process orders the items among themselves, while
 * SortGroup::Process lifts the characters put in a bucket; Reset empties the buckets so that they
 * can be filled afresh.
 */
#include "engine/model/SortRule.h"

#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "platform/display/Clip.h"

namespace engine {

void SortGroup::AddItem(Item* item) { GroupItems.Put(++nGroupItems, item); }

void SortGroup::Process(platform::Container& container, int /*index*/) {
    if (nGroupItems == 0) return;
    // Exchange sort by y, smallest first. Heights 300, 120, 200 become 120, 200, 300, and as each
    // clip is lifted in turn, the one at 300 ends on top.
    for (int i = 1; i < nGroupItems; ++i)
        for (int j = i; j <= nGroupItems; ++j)
            if (GroupItems[i]->mc && GroupItems[j]->mc && GroupItems[i]->mc->y() > GroupItems[j]->mc->y())
                std::swap(GroupItems[i], GroupItems[j]);
    for (int n = 1; n <= nGroupItems; ++n) {
        Item* item = GroupItems[n];
        // An AlwaysBackward item is not lifted here, so it falls behind those that are.
        if (item->mc && !item->AlwaysBackward) container.bringToTop(item->mc.get());
    }
    // A second pass, after the first has finished, so that AlwaysForward items end above the whole
    // bucket whatever their height.
    for (int n = 1; n <= nGroupItems; ++n) {
        Item* item = GroupItems[n];
        if (item->mc && item->AlwaysForward) container.bringToTop(item->mc.get());
    }
}

SortRule::SortRule(std::string name, engine::Scene* scene) : Name(std::move(name)), Scene(scene) {
    // One bucket exists before any item, which keeps the buckets at nItems + 1.
    SortGroups.push_back(std::make_unique<SortGroup>(this));
    nSortGroups = 1;
}

void SortRule::AddItem(const std::string& itemName) {
    Item* item = Scene ? Scene->FindItem(itemName) : nullptr;
    // SortRule::Process uses the clips without a null test, so an item without one must not enter
    // the list. Past this check Scene is known to be set, since a null Scene gives a null item.
    if (!item || !item->mc) {
        if (Scene)
            Scene->Host().TraceLog("sort rule " + Name + " of scene " + Scene->Name + ": no item " + itemName +
                                   " with a clip; nothing added");
        return;
    }
    ++nItems;
    SortGroups.push_back(std::make_unique<SortGroup>(this));
    nSortGroups = static_cast<int>(SortGroups.size());
    if (item->HasFrontCompuesto) {
        HasFrontCompuesto = true;
        Scene->SortPending = true;
    }
    std::string delegate = item->Extras().SortDelegateName.ToText();
    if (!delegate.empty()) item->SortDelegate = Scene->FindItem(delegate);
    Items.Put(nItems, item);
    // An item added to a disabled rule is listed but not bound; BindItems can bind it later.
    if (Enabled) {
        item->HaveRule = true;
        item->RuleName = Name;
        item->SortRule = this;
    }
}

void SortRule::BindItems() {
    for (int n = 1; n <= nItems; ++n) {
        Items[n]->HaveRule = true;
        Items[n]->RuleName = Name;
        Items[n]->SortRule = this;
    }
}

void SortRule::UnbindItems() {
    for (int n = 1; n <= nItems; ++n) {
        Items[n]->HaveRule = false;
        Items[n]->RuleName = "";
        Items[n]->SortRule = nullptr;
    }
}

void SortRule::Reset() {
    for (auto& group : SortGroups) {
        // The count goes back with the list because SortGroup::AddItem stores at ++nGroupItems.
        // The bucket objects themselves stay, so their number still fits the items.
        group->nGroupItems = 0;
        group->GroupItems.Clear();
    }
    Activated = false;
}

void SortRule::Process() {
    if (!Scene || !Scene->Clip) return;
    Engine& e = Scene->Host();
    if (e.VisibilityDisabled) return;
    platform::Container& sceneClip = *Scene->Clip;
    // With this set, items of different SortType keep whatever order they have.
    const bool sameTypeOnly = Strict || e.MultiCharacterMode;
    for (int i = 1; i < nItems; ++i)
        for (int j = i + 1; j <= nItems; ++j) {
            Item* front = Items[i];
            Item* back = Items[j];
            if (sameTypeOnly && front->SortType != back->SortType) continue;
            if (!front->mc->visible() || !back->mc->visible()) continue;
            // Higher child index is drawn in front; an earlier item belongs in front.
            int fi = sceneClip.getChildIndex(front->mc.get());
            int bi = sceneClip.getChildIndex(back->mc.get());
            // Swapping uses only the two places the pair already holds, so other children keep
            // theirs. Items A, B, C at indexes 0, 1, 2 go through B A C and B C A to C B A, which
            // leaves A in front. A negative index leaves the pair alone.
            if (fi >= 0 && bi >= 0 && fi < bi) sceneClip.swapChildren(front->mc.get(), back->mc.get());
        }
}

const FieldTable<SortRule>& SortRule::SavedFields() {
    // Built once, on the first call. The name, the item list and the buckets are not in it.
    static const FieldTable<SortRule> table = [] {
        FieldTable<SortRule> t;
        using R = SortRule;
        t.Add("Activated", &R::Activated)
            .Add("Enabled", &R::Enabled)
            .Add("HasFrontCompuesto", &R::HasFrontCompuesto)
            .Add("Strict", &R::Strict)
            .Add("ProcessAllItems", &R::ProcessAllItems);
        return t;
    }();
    return table;
}

}  // namespace engine
