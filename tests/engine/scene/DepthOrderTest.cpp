/*
 * Checks how the props and characters of a room are put in drawing order. A SortRule lists props
 * front-most first and keeps one bucket more than it has items, for the zones in front of, between
 * and behind them. Process exchanges the listed props in the room clip, while CollectSortedItems
 * and then SortDepths order the characters and slot them between the props. Results are read from
 * the room clip's children, where a higher index is drawn in front, or from SortedItems, which
 * counts from 1 with the front-most first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneWorld.h"
#include "engine/model/SortRule.h"

namespace {

using scenetest::AddBox;
using scenetest::AddClip;
using scenetest::SceneWorld;

// A prop whose single front part has its top at `frontTop` (room space): characters whose block
// bottom is at or below it stand in front.
engine::Item* AddFlatProp(SceneWorld& w, const std::string& id, double frontTop) {
    engine::Item* prop = w.AddProp(id, 0, 0, 60, 5);
    engine::ClipPtr front = AddClip(prop->mc, "mcFront");
    AddBox(front, "mcPart", 0, frontTop, 60, 5);
    // The scan comes last because the front part is added after the prop was made.
    prop->ScanFronts();
    return prop;
}


// Rules are numbered from 1 across the engine, so the second one has Id 2 and sits at
// SortRules[2]. The room's first rule becomes its default and a later one does not replace it.
// Each entry of the id list is the scene's id, "#", the rule's name and a closing "|".
TEST(SortRules, AddSortRuleRegistersInSceneAndEngine) {
    SceneWorld w;
    engine::SortRule* first = w.Room->AddSortRule("RULE_LAGUNA");
    engine::SortRule* second = w.Room->AddSortRule("RULE_ARBOLES");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(w.Room->nSortRules, 2);
    EXPECT_EQ(w.Room->DefaultSortRule, first);
    EXPECT_EQ(w.Engine.nSortRules, 2);
    EXPECT_EQ(w.Engine.SortRules[2], second);
    EXPECT_EQ(second->Id, 2);
    EXPECT_EQ(second->Scene, w.Room);
    EXPECT_EQ(w.Engine.SortRuleIdList,
              std::to_string(w.Room->Id) + "#RULE_LAGUNA|" + std::to_string(w.Room->Id) + "#RULE_ARBOLES|");
    EXPECT_EQ(w.Room->FindSortRule("RULE_ARBOLES"), second);
    EXPECT_EQ(w.Room->FindSortRule("RULE_NADA"), nullptr);
}

// With no prop to divide the room there is still one zone, so the bucket count starts at 1, not 0.
TEST(SortRules, EmptyRuleHasOneBucket) {
    engine::SortRule rule("RULE", nullptr);
    EXPECT_EQ(rule.nItems, 0);
    EXPECT_EQ(rule.nSortGroups, 1);
    EXPECT_EQ(rule.SortGroups.size(), 1u);
}

// An unknown id and an item without a clip are both passed over, leaving 0 items and 1 bucket; a
// drawn prop then raises these to 1 and 2. Counting an item that cannot be drawn would leave a
// bucket with no prop to bound it.
TEST(SortRules, AddItemBindsAndAddsABucketOnlyForItemsWithClips) {
    SceneWorld w;
    engine::Item* tree = w.AddProp("ARBOL", 0, 0, 10, 10);
    w.Engine.AddItem(engine::ClipPtr(), "VIRTUAL", "D");
    engine::SortRule* rule = w.Room->AddSortRule("RULE");
    rule->AddItem("NADA");
    rule->AddItem("VIRTUAL");
    EXPECT_EQ(rule->nItems, 0);
    EXPECT_EQ(rule->nSortGroups, 1);
    rule->AddItem("ARBOL");
    EXPECT_EQ(rule->nItems, 1);
    EXPECT_EQ(rule->nSortGroups, 2);
    EXPECT_TRUE(tree->HaveRule);
    EXPECT_EQ(tree->RuleName, "RULE");
    EXPECT_EQ(tree->SortRule, rule);
    // Unbinding clears the item's links to the rule but keeps the item listed, so BindItems can
    // restore them without another AddItem.
    rule->UnbindItems();
    EXPECT_FALSE(tree->HaveRule);
    EXPECT_EQ(tree->SortRule, nullptr);
    rule->BindItems();
    EXPECT_TRUE(tree->HaveRule);
}

// The delegate is stored by name and turned into a pointer when the item joins a rule. MESA has to
// exist by then, but need not be in the rule itself.
TEST(SortRules, AddItemResolvesTheSortDelegate) {
    SceneWorld w;
    engine::Item* table = w.AddProp("MESA", 0, 0, 10, 10);
    engine::Item* cloth = w.AddProp("MANTEL", 0, 0, 10, 10);
    cloth->EditExtras().SortDelegateName = "MESA";
    engine::SortRule* rule = w.Room->AddSortRule("RULE");
    rule->AddItem("MANTEL");
    EXPECT_EQ(cloth->SortDelegate, table);
}

// One pair of props and the switches that decide whether Process may exchange them.
struct ProcessCase {
    const char* name;
    bool strict;
    // SortType given to the rear prop; the front one keeps what AddProp gave it, which "NONE"
    // matches.
    const char* backType;
    bool backHidden;
    // True when the prop listed first must end up drawn above the second.
    bool exchanged;
};

class SortRuleProcess : public ::testing::TestWithParam<ProcessCase> {};

TEST_P(SortRuleProcess, PutsEarlierItemsInFront) {
    const ProcessCase& c = GetParam();
    SceneWorld w;
    engine::Item* front = w.AddProp("DELANTE", 0, 0, 10, 10);
    engine::Item* back = w.AddProp("DETRAS", 0, 0, 10, 10);
    w.RoomClip->bringToTop(back->mc.get());  // drawn in front although listed second
    back->SortType = c.backType;
    back->mc->setVisible(!c.backHidden);
    engine::SortRule* rule = w.Room->AddSortRule("RULE");
    rule->Strict = c.strict;
    rule->AddItem("DELANTE");
    rule->AddItem("DETRAS");
    rule->Process();
    // Only the relative index counts, since the room clip may hold other children.
    bool frontOnTop = w.RoomClip->getChildIndex(front->mc.get()) > w.RoomClip->getChildIndex(back->mc.get());
    EXPECT_EQ(frontOnTop, c.exchanged);
}

// The first two rows differ only in the type and the next two steps relax one switch at a time:
// strict rules exchange equal types only, loose ones any type, and a hidden prop is left where it
// is even by a loose rule. The last argument names each case after its row; gtest needs these
// names to be unique.
INSTANTIATE_TEST_SUITE_P(Pairs, SortRuleProcess,
                         ::testing::Values(ProcessCase{"StrictSameType", true, "NONE", false, true},
                                           ProcessCase{"StrictOtherTypeIsLeft", true, "PROP", false, false},
                                           ProcessCase{"LooseOtherType", false, "PROP", false, true},
                                           ProcessCase{"HiddenIsLeft", false, "NONE", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A loose rule with unequal types would exchange this pair, as the LooseOtherType case shows;
// MultiCharacterMode stops it. DETRAS was added last, so it already lies above DELANTE and must
// stay there.
TEST(SortRules, MultiCharacterModeLooksOnlyAtEqualTypes) {
    SceneWorld w;
    engine::Item* front = w.AddProp("DELANTE", 0, 0, 10, 10);
    engine::Item* back = w.AddProp("DETRAS", 0, 0, 10, 10);
    back->SortType = "PROP";
    engine::SortRule* rule = w.Room->AddSortRule("RULE");
    rule->Strict = false;
    rule->AddItem("DELANTE");
    rule->AddItem("DETRAS");
    w.Engine.MultiCharacterMode = true;
    rule->Process();
    EXPECT_LT(w.RoomClip->getChildIndex(front->mc.get()), w.RoomClip->getChildIndex(back->mc.get()));
}

// Heights 100, 200 and 300 are drawn in that order, the largest on top. DELANTE at 50 would come
// lowest but is forced above them, and ATRAS at 400 would come highest but is not moved at all.
TEST(SortGroupBucket, OrdersByHeightWithForwardOnTopAndBackwardUnmoved) {
    SceneWorld w;
    engine::Item* low = w.AddCharacter("BAJO", 10, 300);
    engine::Item* high = w.AddCharacter("ALTO", 10, 100);
    engine::Item* mid = w.AddCharacter("MEDIO", 10, 200);
    engine::Item* forward = w.AddCharacter("DELANTE", 10, 50);
    engine::Item* backward = w.AddCharacter("ATRAS", 10, 400);
    forward->AlwaysForward = true;
    backward->AlwaysBackward = true;
    // Placed at the very bottom first, so that staying unmoved can be told from being sorted by
    // its height.
    w.RoomClip->setChildIndex(backward->mc.get(), 0);
    engine::SortRule rule("RULE", w.Room);
    engine::SortGroup& bucket = *rule.SortGroups[0];
    for (engine::Item* item : {low, high, mid, forward, backward}) bucket.AddItem(item);
    bucket.Process(*w.RoomClip);
    std::vector<std::string> order = w.DrawOrder();
    EXPECT_EQ(order.front(), "mcATRAS");
    // The last four children are the four that the bucket moves; anything else in the room lies
    // below them.
    std::vector<std::string> top(order.end() - 4, order.end());
    EXPECT_EQ(top, (std::vector<std::string>{"mcALTO", "mcMEDIO", "mcBAJO", "mcDELANTE"}));
    // Reset empties the buckets, so that characters of one pass do not stay in the next.
    rule.Reset();
    EXPECT_EQ(bucket.nGroupItems, 0);
}

// By height alone the order would be B 300, D 200, A 100, C 50. The flags override the height: C
// goes first as always forward and B last as always backward, which leaves D before A.
TEST(SortDepths, ExchangesPutForwardFirstThenLowerThenBackward) {
    SceneWorld w;
    engine::Item* a = w.AddCharacter("A", 10, 100);
    engine::Item* b = w.AddCharacter("B", 10, 300);
    engine::Item* c = w.AddCharacter("C", 10, 50);
    engine::Item* d = w.AddCharacter("D", 10, 200);
    c->AlwaysForward = true;
    b->AlwaysBackward = true;
    // SortDepths works on the list gathered here, so the collection has to come first.
    w.Room->CollectSortedItems();
    ASSERT_EQ(w.Room->nSortedItems, 4);
    w.Room->SortDepths();
    std::vector<engine::Item*> sorted;
    for (int n = 1; n <= w.Room->nSortedItems; ++n) sorted.push_back(w.Room->SortedItems[n]);
    EXPECT_EQ(sorted, (std::vector<engine::Item*>{c, d, a, b}));
}

// Both stand at y 100 and differ only in x, which must not decide. The second sort shows that a
// tie is not exchanged on each pass, which would make the two flicker.
TEST(SortDepths, EqualCharactersKeepTheirOrder) {
    SceneWorld w;
    engine::Item* first = w.AddCharacter("UNO", 10, 100);
    engine::Item* second = w.AddCharacter("DOS", 30, 100);
    w.Room->CollectSortedItems();
    w.Room->SortDepths();
    EXPECT_EQ(w.Room->SortedItems[1], first);
    EXPECT_EQ(w.Room->SortedItems[2], second);
    w.Room->SortDepths();
    EXPECT_EQ(w.Room->SortedItems[1], first);
}

// The fronts lie at 50 for CASA and 100 for ARBOL. CERCA at 120 passes both and is drawn on top;
// LEJOS at 80 passes only CASA and lands between them.
TEST(SortDepths, SlotsCharactersBetweenTheRulesProps) {
    SceneWorld w;
    engine::Item* house = AddFlatProp(w, "CASA", 50);
    AddFlatProp(w, "ARBOL", 100);
    engine::Item* near = w.AddCharacter("CERCA", 10, 120);
    engine::Item* far = w.AddCharacter("LEJOS", 10, 80);
    engine::Item* hidden = w.AddCharacter("OCULTO", 10, 90);
    // At 90 it would share the zone of LEJOS, but a hidden character is left out of the visible
    // count, which stays at 2.
    hidden->mc->setVisible(false);
    // Scramble the draw order: the sort alone decides.
    w.RoomClip->setChildIndex(near->mc.get(), 0);
    w.RoomClip->bringToTop(house->mc.get());
    engine::SortRule* rule = w.Room->AddSortRule("RULE");
    rule->AddItem("ARBOL");  // front-most first
    rule->AddItem("CASA");
    w.Room->CollectSortedItems();
    w.Room->SortDepths();
    EXPECT_EQ(w.Room->nVisibleSortedItems, 2);
    std::vector<std::string> order = w.DrawOrder();
    std::vector<std::string> top(order.end() - 4, order.end());
    EXPECT_EQ(top, (std::vector<std::string>{"mcCASA", "mcLEJOS", "mcARBOL", "mcCERCA"}));
    EXPECT_FALSE(far->GraphRect.isEmpty());  // refreshed by the sort
}

// At y 30 the character does not reach the front at 100, so it belongs to the bucket behind the
// last prop and has to be drawn below that prop.
TEST(SortDepths, CharactersBehindEveryPropGoBelowThem) {
    SceneWorld w;
    AddFlatProp(w, "ARBOL", 100);
    w.AddCharacter("LEJOS", 10, 30);
    w.Room->AddSortRule("RULE")->AddItem("ARBOL");
    w.Room->CollectSortedItems();
    w.Room->SortDepths();
    std::vector<std::string> order = w.DrawOrder();
    std::vector<std::string> top(order.end() - 2, order.end());
    EXPECT_EQ(top, (std::vector<std::string>{"mcLEJOS", "mcARBOL"}));
}

// By position alone HERO at 100 would be behind FONDO, whose front is at 500, and before FRENTE,
// whose front is at 0. The flags turn both answers round.
TEST(SortDepths, PropFlagsFixTheAnswer) {
    SceneWorld w;
    engine::Item* back = AddFlatProp(w, "FONDO", 500);  // nobody reaches its front
    engine::Item* front = AddFlatProp(w, "FRENTE", 0);  // everybody does
    back->AlwaysBackward = true;                         // yet every character stands before it
    front->AlwaysForward = true;                         // and behind this one
    w.AddCharacter("HERO", 10, 100);
    engine::SortRule* rule = w.Room->AddSortRule("RULE");
    rule->AddItem("FRENTE");
    rule->AddItem("FONDO");
    w.Room->CollectSortedItems();
    w.Room->SortDepths();
    std::vector<std::string> order = w.DrawOrder();
    std::vector<std::string> top(order.end() - 3, order.end());
    EXPECT_EQ(top, (std::vector<std::string>{"mcFONDO", "mcHERO", "mcFRENTE"}));
}

// The collection takes characters and props flagged SortAsCharacter, so FIJO is left out. CAJA has
// its Graph clip as the block that a character's depth is measured by.
TEST(SortDepths, PropsSortedAsCharactersUseTheirDrawingAsBlock) {
    SceneWorld w;
    engine::Item* box = w.AddProp("CAJA", 0, 0, 10, 10);
    box->SortAsCharacter = true;
    w.AddProp("FIJO", 0, 0, 10, 10);
    w.Room->CollectSortedItems();
    ASSERT_EQ(w.Room->nSortedItems, 1);
    EXPECT_EQ(w.Room->SortedItems[1], box);
    EXPECT_EQ(box->BlockClip(), box->Graph);
}

// A disabled rule leaves DETRAS above DELANTE. Once enabled, the rule can also be reached through
// a bound item, and a name that no rule has is traced without stopping the game.
TEST(SortRules, ProcessSortRuleRunsOnlyEnabledRules) {
    SceneWorld w;
    engine::Item* front = w.AddProp("DELANTE", 0, 0, 10, 10);
    engine::Item* back = w.AddProp("DETRAS", 0, 0, 10, 10);
    engine::SortRule* rule = w.Room->AddSortRule("RULE");
    rule->AddItem("DELANTE");
    rule->AddItem("DETRAS");
    rule->Enabled = false;
    w.Room->ProcessSortRule("RULE");
    EXPECT_LT(w.RoomClip->getChildIndex(front->mc.get()), w.RoomClip->getChildIndex(back->mc.get()));
    rule->Enabled = true;
    front->ProcessOwnSortRule();
    EXPECT_GT(w.RoomClip->getChildIndex(front->mc.get()), w.RoomClip->getChildIndex(back->mc.get()));
    w.Room->ProcessSortRule("RULE_NADA");
    EXPECT_TRUE(w.Traced("no sort rule RULE_NADA"));
}

// Pins both names and order: adding, renaming or moving a saved field must be matched here.
TEST(SortRules, SavedFieldsInRecordOrder) {
    EXPECT_EQ(engine::SortRule::SavedFields().Names(),
              (std::vector<std::string>{"Activated", "Enabled", "HasFrontCompuesto", "Strict", "ProcessAllItems"}));
}

}  // namespace
