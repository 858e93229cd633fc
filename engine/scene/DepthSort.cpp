// Depth sorting: the child order of the current scene clip, around a character or by sort rules.
#include <algorithm>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/SortRule.h"
#include "engine/scene/ScenePresenter.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

// A missing clip on either side counts as no contact, so callers may pass lookups that found
// nothing.
bool Touches(const DisplayPtr& a, const DisplayPtr& b) { return a && b && a->hitTestObject(*b); }

// The rectangle test of the sorter: the block's box reaches the item's drawing box.
bool ReachesRect(const platform::Rect& rect, const platform::Rect& graph) {
    // Touching edges count, and a block lying wholly below the drawing passes too, since the top
    // of `rect` is not compared. With a drawing from x 10 to 50 and its top at 20, a block from x
    // 50 to 60 with its bottom at 20 still reaches it.
    return !graph.isEmpty() && rect.left() <= graph.right() && rect.right() >= graph.left() &&
           rect.bottom() >= graph.top();
}

// The child "mcGraph" goes before the item's own `Graph`. An item without a clip has no drawing,
// even if `Graph` is set.
DisplayPtr DrawingOf(const Item& item) {
    if (!item.mc) return nullptr;
    if (DisplayPtr graph = ChildNamed(item.mc, "mcGraph")) return graph;
    return item.Graph;
}

platform::Rect RectIn(const DisplayPtr& clip, const Scene& scene) {
    // Measured in the scene clip's coordinates, so that blocks from different parents compare in
    // one space.
    return clip->getBounds(scene.Clip ? scene.Clip.get() : nullptr);
}

}  // namespace

// Picks one of three routes: the scene's own sort or the rules when character switching is on, a
// pass for each walking character when some walk, or one pass around `Personaje`.
void ScenePresenter::ProcessDepthSort() {
    if (!engine_) return;
    Engine& e = *engine_;
    if (e.VisibilityDisabled) return;
    Scene* scene = e.curScene;
    if (!scene) return;
    e.MultiCharacterMode = scene->nVisibleChars > 1 && scene->CharacterSwitchEnabled;
    if (scene->CharacterSwitchEnabled) {
        if (scene->AutoSort)
            scene->SortDepths();
        else
            SortByRules();
        return;
    }
    if (e.nWalkingCharacters > 0) {
        for (int n = 1; n <= e.nWalkingCharacters; ++n) {
            MovieCharacter* walker = e.WalkingMovieCharacters[n];
            // `CurWalkingMovie` is how `SortAroundCharacter` learns its character, so it is set
            // before each call. A null one makes that pass do nothing.
            e.CurWalkingMovie = walker ? walker->CurMovie : nullptr;
            SortAroundCharacter();
        }
        return;
    }
    e.CurWalkingMovie = scene->Personaje;
    SortAroundCharacter();
}

// The answer tells where the character stands, not the item: "FRONT" puts the character over the
// item, "BACK" puts it behind, and "NONE" leaves the pair alone. That is why an item that is
// `AlwaysForward` answers "BACK". The character-wide switches are tested first and override the
// item's own.
std::string ScenePresenter::SortTypeOf(Item& item, const ClipPtr& block, const platform::Rect& rect, bool forced) {
    Engine& e = *engine_;
    if (e.CharacterAlwaysForward) return "FRONT";
    if (e.CharacterAlwaysBackward) return "BACK";
    if (item.AlwaysForward) return "BACK";
    if (item.AlwaysBackward) return "FRONT";
    // An item with an empty drawing box stays out even when `forced`, and its `HitGraph` keeps the
    // earlier value.
    if (item.GraphRect.isEmpty()) return "NONE";
    const platform::Rect& graph = item.GraphRect;
    bool hit = false;
    // The box comparison spares the clip hit test for items out of reach.
    if (!(rect.left() > graph.right() || rect.right() < graph.left() || rect.bottom() < graph.top()))
        hit = Touches(DrawingOf(item), block);
    item.HitGraph = hit;
    // `forced` lets an item of a strict rule get a type although the block does not touch it.
    const bool considered = forced || hit;
    if (considered && item.HaveRule) {
        // Cleared on the item's own rule before the question is put, even if a delegate then
        // answers it.
        if (item.SortRule) item.SortRule->HasFrontCompuesto = false;
        Item& judge = item.SortDelegate ? *item.SortDelegate : item;
        return judge.IsCharacterInFront(block, rect) ? "FRONT" : "BACK";
    }
    if (!considered) return "NONE";
    if (item.HitsFront(block)) return "FRONT";
    return "BACK";
}

// Sorts in three stages: types the items against the character's block, moves the clips whose
// order disagrees, then runs the rules that were involved. Without a scene clip, a character or
// its "mcBlock" the child order stays as it is.
void ScenePresenter::SortAroundCharacter() {
    Engine& e = *engine_;
    Scene* scene = e.curScene;
    const ClipPtr character = e.CurWalkingMovie;
    if (!scene || !scene->Clip || !character) return;
    ClipPtr block = ChildClip(character, "mcBlock");
    if (!block) return;
    const platform::Rect rect = RectIn(block, *scene);

    for (int n = 1; n <= scene->nGraphItems; ++n) {
        Item* item = scene->GraphItems[n];
        item->SortType = "NONE";
        const bool takesPart = item->mc && item->mc->name() != character->name() && item->mc->visible();
        // Items without a clip, hidden ones and the character itself count as done from the start,
        // so the typing loop passes over them.
        item->SortValidated = !takesPart;
    }
    bool typed = false;
    std::vector<std::string> rules;
    for (int n = 1; n <= scene->nGraphItems; ++n) {
        Item* item = scene->GraphItems[n];
        if (item->SortValidated) continue;
        item->SortType = SortTypeOf(*item, block, rect, false);
        item->SortValidated = true;
        if (item->SortType == "NONE") continue;
        typed = true;
        if (!item->HaveRule) continue;
        // Names are gathered once, so a rule with several typed items is processed a single time
        // at the end.
        if (std::find(rules.begin(), rules.end(), item->RuleName) == rules.end()) rules.push_back(item->RuleName);
        // A strict rule sorts as a whole once one of its items is typed.
        SortRule* rule = scene->FindSortRule(item->RuleName);
        if (!rule || !rule->Strict) continue;
        for (int k = 1; k <= rule->nItems; ++k) {
            Item* ruleItem = rule->Items[k];
            // Types already given stand. The rest are asked again with `forced` on, so an item
            // that answered "NONE" for lack of contact now gets a side; marking it validated keeps
            // the outer loop from typing it once more.
            if (ruleItem->SortType != "NONE") continue;
            ruleItem->SortType = SortTypeOf(*ruleItem, block, rect, true);
            ruleItem->SortValidated = true;
        }
    }
    if (!typed) return;

    platform::Container& sceneClip = *scene->Clip;
    for (int n = 1; n <= scene->nGraphItems; ++n) {
        Item* item = scene->GraphItems[n];
        if (!item->mc) continue;
        // Both places are read anew for each item, because the moves of earlier items shift them.
        const int itemIndex = sceneClip.getChildIndex(item->mc.get());
        const int characterIndex = sceneClip.getChildIndex(character.get());
        if (itemIndex < 0 || characterIndex < 0) continue;
        // Clips already on the right side are not moved. With the character at 3, a "FRONT" item
        // at 5 trades places with it, while a "BACK" item at 2 is raised to the top.
        if (item->SortType == "FRONT" && itemIndex >= characterIndex)
            sceneClip.swapChildren(item->mc.get(), character.get());
        else if (item->SortType == "BACK" && itemIndex < characterIndex)
            sceneClip.bringToTop(item->mc.get());
    }
    // The rules run after the single moves, so what they do to the order is not undone by the loop
    // above.
    for (const std::string& name : rules)
        if (SortRule* rule = scene->FindSortRule(name))
            if (rule->Enabled) rule->Process();
}

// Works in two phases: each visible character is put into one group of each rule, then the rules
// restack the scene clip. A rule with n items has groups 0 to n; group 0 is in front of the items,
// group n behind them, and group k between item k + 1 and item k.
void ScenePresenter::SortByRules() {
    Engine& e = *engine_;
    Scene* scene = e.curScene;
    if (!scene || !scene->Clip) return;
    for (int r = 1; r <= scene->nSortRules; ++r) scene->SortRules[r]->Reset();

    for (int n = 1; n <= scene->nSortedItems; ++n) {
        Item* sorted = scene->SortedItems[n];
        if (!sorted->mc || !sorted->mc->visible()) continue;
        ClipPtr block = sorted->BlockClip();
        if (!block) continue;
        const platform::Rect rect = RectIn(block, *scene);
        for (int r = 1; r <= scene->nSortRules; ++r) {
            SortRule& rule = *scene->SortRules[r];
            // The fixed sides skip the geometry: forward goes to the front group, backward to the
            // one behind the last item.
            if (sorted->AlwaysForward) {
                rule.SortGroups[0]->AddItem(sorted);
                continue;
            }
            if (sorted->AlwaysBackward) {
                rule.SortGroups[rule.nItems]->AddItem(sorted);
                continue;
            }
            bool anyHit = false;
            if (!rule.ProcessAllItems) {
                for (int k = 1; k <= rule.nItems; ++k) {
                    Item* t = rule.Items[k];
                    // The marks sit on the items, which the characters share, so they are cleared
                    // for each character and hold for the current one alone.
                    t->HitCharacterSortRule = t->HitCharacterSortRuleDirect = t->HitCharacterSortRuleIndirect = false;
                }
                for (int k = 1; k <= rule.nItems; ++k) {
                    Item* t = rule.Items[k];
                    if (!t->mc) continue;
                    // The box test comes first to spare hit tests. An item with
                    // `HitFrontVisibility` also counts when its "mcFront" is touched, wherever its
                    // drawing lies.
                    const bool direct = (ReachesRect(rect, t->GraphRect) && Touches(DrawingOf(*t), block)) ||
                                        (t->HitFrontVisibility && Touches(ChildNamed(t->mc, "mcFront"), block));
                    if (!direct) continue;
                    t->HitCharacterSortRuleDirect = t->HitCharacterSortRule = true;
                    anyHit = true;
                }
                // Through another character that stands against this one.
                for (int m = 1; m <= scene->nSortedItems; ++m) {
                    Item* other = scene->SortedItems[m];
                    if (other->Name == sorted->Name || !other->mc) continue;
                    ClipPtr otherBlock = ChildClip(other->mc, "mcBlock");
                    // If this character's block touches another's, the items that other block
                    // touches count as indirect hits. This goes one step: a third character
                    // touching the second adds nothing.
                    if (!Touches(otherBlock, block)) continue;
                    for (int k = 1; k <= rule.nItems; ++k) {
                        Item* t = rule.Items[k];
                        // A direct hit is kept as it is and does not turn into an indirect one.
                        if (t->HitCharacterSortRule || !t->mc) continue;
                        if (!Touches(DrawingOf(*t), otherBlock)) continue;
                        t->HitCharacterSortRuleIndirect = t->HitCharacterSortRule = true;
                        anyHit = true;
                    }
                }
            } else {
                for (int k = 1; k <= rule.nItems; ++k) {
                    Item* t = rule.Items[k];
                    // Direct marks on all items let each of them be asked below, also inside a
                    // run.
                    t->HitCharacterSortRule = t->HitCharacterSortRuleDirect = true;
                    t->HitCharacterSortRuleIndirect = false;
                }
                anyHit = true;
            }
            // The group is the start of the last run of in-front answers.
            bool allBehind = true;
            bool inRun = false;
            int group = 0;
            for (int k = 1; k <= rule.nItems; ++k) {
                Item* t = rule.Items[k];
                // Outside a run the hit items are asked, or all items if nothing was hit. Inside a
                // run just the direct hits are asked, so an indirect one cannot end it. With no
                // hit at all, the first in-front answer therefore settles the group.
                const bool takesPart =
                    (!inRun || t->HitCharacterSortRuleDirect) && (t->HitCharacterSortRule || !anyHit);
                if (!takesPart) continue;
                const bool inFront = t->IsCharacterInFront(block, rect);
                if (inFront && !inRun) {
                    allBehind = false;
                    // With the answers behind, front, front, behind for items 1 to 4, the run
                    // starts at item 2 and the group is 1: over item 2 and under item 1. A later
                    // run would replace it.
                    group = k - 1;
                    inRun = true;
                } else if (!inFront && inRun) {
                    inRun = false;
                }
            }
            // Without an in-front answer the character goes to the group behind the last item.
            rule.SortGroups[allBehind ? rule.nItems : group]->AddItem(sorted);
        }
    }

    platform::Container& sceneClip = *scene->Clip;
    for (int r = 1; r <= scene->nSortRules; ++r) {
        SortRule& rule = *scene->SortRules[r];
        // Raised first, so the clips raised after them cover them.
        for (int k = rule.nItems; k >= 1; --k) {
            Item* t = rule.Items[k];
            if (t->mc && t->mc->visible() && t->AlwaysBackward) sceneClip.bringToTop(t->mc.get());
        }
        // Raising from the last item down to the first leaves item 1 uppermost. With 3 items the
        // order from the bottom is group 3, item 3, group 2, item 2, group 1, item 1; a group must
        // be processed before its item for the item to cover it.
        for (int k = rule.nItems; k >= 1; --k) {
            rule.SortGroups[k]->Process(sceneClip, k);
            Item* t = rule.Items[k];
            if (t->mc && !t->AlwaysBackward && !t->AlwaysForward) sceneClip.bringToTop(t->mc.get());
        }
        // The front group follows once the ordinary items are in place.
        rule.SortGroups[0]->Process(sceneClip, 0);
        // Comes last, so these items cover even the characters of group 0.
        for (int k = rule.nItems; k >= 1; --k) {
            Item* t = rule.Items[k];
            if (t->mc && t->mc->visible() && t->AlwaysForward) sceneClip.bringToTop(t->mc.get());
        }
    }
}

}  // namespace engine
