// The scene's depth order: which items take part, the sort rules, and the sort itself.
#include <memory>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/SortRule.h"
#include "platform/display/Clip.h"

namespace engine {

// Rebuilds the list from scratch in Items order, taking items flagged as characters or as sorting
// like them. SortDepths reads only this list, so a change to either flag shows after the next
// collection.
void Scene::CollectSortedItems() {
    SortedItems.Clear();
    nSortedItems = 0;
    for (int n = 1; n <= nItems; ++n) {
        Item* item = Items[n];
        if (!item->IsCharacter && !item->SortAsCharacter) continue;
        SortedItems.Put(++nSortedItems, item);
        // An item sorted as a character but without an mcBlock child uses its mcGraph clip as the
        // block. With an mcBlock present, SortBlock is left as it was.
        if (item->SortAsCharacter && item->mc && !ChildClip(item->mc, "mcBlock"))
            item->EditExtras().SortBlock = ChildClip(item->mc, "mcGraph");
    }
}

void Scene::SortDepths() {
    VisibleSortedItems.Clear();
    nVisibleSortedItems = 0;

    // Front-most first: forward items, then lower on screen, backward items last. Equal items are
    // never exchanged, so their order holds from sort to sort.
    for (int i = 1; i < nSortedItems; ++i)
        for (int j = i + 1; j <= nSortedItems; ++j) {
            // Both slots are read again on every pass, because an exchange may have put another
            // item in slot i.
            Item* a = SortedItems[i];
            Item* b = SortedItems[j];
            bool exchange;
            // Flags outrank position: a plain item in slot i gives way to an AlwaysForward one in
            // slot j whatever their y. With equal flags, y 300 goes before y 200.
            if (a->AlwaysForward != b->AlwaysForward || a->AlwaysBackward != b->AlwaysBackward)
                exchange = b->AlwaysForward || a->AlwaysBackward;
            else
                exchange = a->mc && b->mc && b->mc->y() > a->mc->y();
            if (exchange) std::swap(SortedItems[i], SortedItems[j]);
        }

    for (int n = 1; n <= nSortedItems; ++n) {
        Item* item = SortedItems[n];
        if (!item->mc || !item->mc->visible()) continue;
        // The rectangle must be fresh before the rule loop below, which passes GraphRect to
        // IsCharacterInFront.
        item->UpdateGraphRect();
        VisibleSortedItems.Put(++nVisibleSortedItems, item);
    }
    if (!Clip) return;

    // Depth is the child index in the scene clip; the highest is drawn in front.
    int depth = Clip->numChildren() - 1;
    // Merges two front-to-back lists, with next as the first character not yet placed. With five
    // children, characters A and B and one prop, if only A is in front, A gets index 4, the prop 3
    // and B 2.
    int next = 1;
    if (DefaultSortRule) {
        SortRule& rule = *DefaultSortRule;
        for (int r = 1; r <= rule.nItems; ++r) {
            Item* prop = rule.Items[r];
            if (!prop->mc || !prop->mc->visible()) continue;
            for (int j = next; j <= nVisibleSortedItems; ++j) {
                Item* character = VisibleSortedItems[j];
                bool inFront;
                if (prop->AlwaysForward)
                    inFront = false;
                else if (prop->AlwaysBackward)
                    inFront = true;
                else if (character->AlwaysForward)
                    inFront = true;
                else if (character->AlwaysBackward)
                    inFront = false;
                else
                    inFront = prop->IsCharacterInFront(character->BlockClip(), character->GraphRect);
                // Characters from here on wait for the next prop; those left after the last prop
                // go behind it.
                if (!inFront) break;
                Clip->setChildIndex(character->mc.get(), depth--);
                next = j + 1;
            }
            Clip->setChildIndex(prop->mc.get(), depth--);
        }
    }
    for (int j = next; j <= nVisibleSortedItems; ++j) Clip->setChildIndex(VisibleSortedItems[j]->mc.get(), depth--);
}

// The rule joins both the scene's list and the engine's, and its Id is its place in the engine's
// list. Scene 3 with rule "door" adds "3#door|" to the id list.
SortRule* Scene::AddSortRule(const std::string& name) {
    Engine& e = *engine_;
    SortRule* rule = e.KeepRecord(std::make_unique<SortRule>(name, this));
    SortRules.Put(++nSortRules, rule);
    if (nSortRules == 1) DefaultSortRule = rule;
    e.SortRules.Put(++e.nSortRules, rule);
    e.SortRuleIdList += std::to_string(Id) + "#" + name + "|";
    rule->Id = e.nSortRules;
    return rule;
}

SortRule* Scene::FindSortRule(const std::string& name) const {
    for (int n = 1; n <= nSortRules; ++n)
        if (SortRules[n]->Name == name) return SortRules[n];
    return nullptr;
}

void Scene::ProcessSortRule(const std::string& name) {
    SortRule* rule = FindSortRule(name);
    if (!rule) {
        engine_->TraceLog("scene " + Name + ": no sort rule " + name + " to process");
        return;
    }
    if (rule->Enabled) rule->Process();
}

}  // namespace engine
