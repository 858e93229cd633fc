/*
 * Checks which held items the inventory shows and in what order as items are taken, given back and
 * removed. AddItem and DropItem change the list of held items and refill the boxes; FillBoxes is
 * called directly after a setting has been changed by hand. The list can hold more than the boxes
 * show, so an item may be held without having a box. A given-back item keeps its place in the
 * list, marked Used, until RemoveUsedItem takes it out. The expected orders read from box 0
 * onwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Inventory.h"
#include "tests/engine/ui/InventoryWorld.h"

namespace {

using Ids = std::vector<std::string>;
using invtest::InventoryWorld;

TEST(InventoryContents, ANewItemTakesTheFirstBoxUnlessOneIsAlwaysFirst) {
    InventoryWorld w;
    // Newest first: the boxes go from A to B A to C B A, and D then pushes in front of them.
    for (const char* id : {"A", "B", "C"}) w.Inv().AddItem(w.Thing(id));
    w.Inv().AddItem(w.Thing("D"));
    EXPECT_EQ(w.Shown(), (Ids{"D", "C", "B", "A"}));

    InventoryWorld v;
    engine::Item* a = v.Thing("A");
    // Set before the item is added, so that later arrivals line up behind it.
    a->AlwaysFirstInInventory = true;
    for (engine::Item* item : {a, v.Thing("B"), v.Thing("C"), v.Thing("D")}) v.Inv().AddItem(item);
    EXPECT_EQ(v.Shown(), (Ids{"A", "D", "C", "B"}));
}

TEST(InventoryContents, FourPassesPlaceFirstSecondThirdThenTheRest) {
    InventoryWorld w;
    engine::Item* third = w.Thing("TERCERO");
    third->AlwaysThirdInInventory = true;
    engine::Item* second = w.Thing("SEGUNDO");
    second->AlwaysSecondInInventory = true;
    engine::Item* first = w.Thing("PRIMERO");
    first->AlwaysFirstInInventory = true;
    // Added in mixed order on purpose. The three marked items go to boxes 0 to 2, and the others
    // follow newest first: Z, Y, X.
    for (engine::Item* item : {w.Thing("X"), third, w.Thing("Y"), second, first, w.Thing("Z")}) w.Inv().AddItem(item);
    EXPECT_EQ(w.Shown(), (Ids{"PRIMERO", "SEGUNDO", "TERCERO", "Z", "Y", "X"}));
    EXPECT_EQ(w.Inv().nBoxesVisible, 6);
}

struct OwnerCase {
    const char* name;
    bool displayOwner;
    bool hasCharacter;
    Ids shown;
};

class OwnerFilter : public ::testing::TestWithParam<OwnerCase> {};

// MIO belongs to the current character, AJENO and FORZADO to another (FORZADO only for its owner),
// TODOS to another but shown to every character.
TEST_P(OwnerFilter, AdmitsByOwner) {
    const OwnerCase& c = GetParam();
    InventoryWorld w;
    engine::Item* forced = w.Thing("FORZADO");
    forced->ForceOwner = true;
    engine::Item* all = w.Thing("TODOS");
    all->AllOwners = true;
    w.Inv().AddItem(w.Thing("MIO"), std::nullopt, "mcHeroe");
    for (engine::Item* item : {w.Thing("AJENO"), forced, all}) w.Inv().AddItem(item, std::nullopt, "mcOtro");
    if (!c.hasCharacter) w.Room->Personaje = nullptr;
    w.Inv().DisplayOwner = c.displayOwner;
    // The owner settings were changed after the items went in, so this refill is what applies
    // them.
    w.Inv().FillBoxes(0, 0);
    EXPECT_EQ(w.Shown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OwnerFilter,
    ::testing::Values(OwnerCase{"AllButForeignForced", false, true, {"TODOS", "AJENO", "MIO"}},
                      OwnerCase{"ByOwnerKeepsOwnAndAllOwners", true, true, {"TODOS", "MIO"}},
                      OwnerCase{"NoCharacterShowsAll", false, false, {"TODOS", "FORZADO", "AJENO", "MIO"}},
                      OwnerCase{"NoCharacterByOwnerShowsNone", true, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InventoryContents, TwentyNineItemsShowTwentyEight) {
    InventoryWorld w;
    for (int n = 1; n <= 29; ++n) w.Inv().AddItem(w.Thing("COSA" + std::to_string(n)));
    EXPECT_EQ(w.Inv().nItems, 29);
    EXPECT_EQ(w.Inv().nBoxesVisible, 28);
    EXPECT_EQ(w.Shown().front(), "COSA29");
    EXPECT_EQ(w.Shown().back(), "COSA2");
    // COSA29 to COSA2 fill the 28 boxes and the oldest item falls off the end. It has no box, but
    // it still counts among the 29 and is still held.
    EXPECT_EQ(w.Inv().FindBoxOfItem(w.Get("COSA1")), -1);
    EXPECT_TRUE(w.Get("COSA1")->InInventory);
}

TEST(InventoryContents, TakingAgainMovesFirstByDefaultAndKeepsThePlaceWithoutMoveFirst) {
    for (bool moveFirst : {true, false}) {
        InventoryWorld w;
        engine::Item* a = w.Thing("A");
        for (engine::Item* item : {a, w.Thing("B"), w.Thing("C")}) w.Inv().AddItem(item);
        w.Inv().DropItem(a);
        EXPECT_EQ(w.Shown(), (Ids{"C", "B"}));
        EXPECT_TRUE(a->Used);
        // An empty optional leaves AddItem to its default, which moves the item first; false puts
        // A back in its old place behind B.
        w.Inv().AddItem(a, moveFirst ? std::nullopt : std::optional<bool>(false));
        EXPECT_EQ(w.Shown(), moveFirst ? (Ids{"A", "C", "B"}) : (Ids{"C", "B", "A"})) << moveFirst;
        EXPECT_EQ(w.Inv().nItems, 3);
        EXPECT_FALSE(a->Used);
    }
}

TEST(InventoryContents, TakingAHeldItemAgainMovesItFirstAndKeepsItsOwner) {
    InventoryWorld w;
    engine::Item* a = w.Thing("A");
    w.Inv().AddItem(a, std::nullopt, "mcOtro");
    w.Inv().AddItem(w.Thing("B"));
    // No owner is passed this time, and the earlier one must survive. The count stays at 2 because
    // a held item is not listed twice.
    w.Inv().AddItem(a);
    EXPECT_EQ(w.Shown(), (Ids{"A", "B"}));
    EXPECT_EQ(a->Owner.ToText(), "mcOtro");
    EXPECT_EQ(w.Inv().nItems, 2);
}

TEST(InventoryContents, GivingBackOneUnitKeepsTheStackAndTheLastEmptiesTheBox) {
    InventoryWorld w;
    engine::Item* coins = w.Thing("MONEDAS", true);
    // Taking the stack adds one unit, so 2 becomes 3, and the first give-back leaves 2.
    coins->InvMultipleCount = engine::Value(2.0);
    w.Inv().AddItem(coins);
    w.Inv().AddItem(w.Thing("B"));
    // A new item has no earlier place to keep, so it goes first even when moving first is
    // declined.
    w.Inv().AddItem(w.Thing("C"), false);
    EXPECT_EQ(w.Shown(), (Ids{"C", "B", "MONEDAS"}));
    w.Inv().DropItem(coins);
    EXPECT_EQ(coins->InvMultipleCount, engine::Value(2.0));
    EXPECT_EQ(w.Shown(), (Ids{"C", "B", "MONEDAS"}));
    engine::Item* b = w.Get("B");
    w.Inv().DropItem(b);
    EXPECT_EQ(w.Shown(), (Ids{"C", "MONEDAS"}));
    // With B gone MONEDAS moves from box 2 to box 1, and the box it left must be emptied.
    EXPECT_EQ(w.Inv().BoxSlots[2], nullptr);
}

// An item held but in no box is given back like a shown one, so taking it again brings it back.
TEST(InventoryContents, GivingBackAnUnshownItemReleasesItForGood) {
    InventoryWorld w;
    for (int n = 1; n <= 29; ++n) w.Inv().AddItem(w.Thing("COSA" + std::to_string(n)));
    engine::Item* hidden = w.Get("COSA1");
    ASSERT_EQ(w.Inv().FindBoxOfItem(hidden), -1);
    w.Inv().DropItem(hidden);
    EXPECT_TRUE(hidden->Used);
    EXPECT_FALSE(hidden->InInventory);
    // Gives back a shown item before the hidden one is taken again, leaving 28 held items for the
    // 28 boxes.
    w.Inv().DropItem(w.Get("COSA29"));
    w.Inv().AddItem(hidden);
    EXPECT_EQ(w.Shown().front(), "COSA1");
    EXPECT_TRUE(hidden->InInventory);
    EXPECT_FALSE(hidden->Used);
}

TEST(InventoryContents, RefreshOffFreezesTheBoxesUntilOn) {
    InventoryWorld w;
    w.Inv().AddItem(w.Thing("A"));
    w.Inv().Refresh = false;
    w.Inv().AddItem(w.Thing("B"));
    EXPECT_EQ(w.Shown(), (Ids{"A"}));
    w.Inv().Refresh = true;
    // B was listed while the refresh was off; switching it on is followed by an explicit refill to
    // show it.
    w.Inv().FillBoxes(0, 0);
    EXPECT_EQ(w.Shown(), (Ids{"B", "A"}));
}

TEST(InventoryContents, GivingBackBeforeTheSelectionEndsItAfterItKeepsIt) {
    InventoryWorld w;
    for (const char* id : {"A", "B", "C"}) w.Inv().AddItem(w.Thing(id));  // C B A
    engine::Item* b = w.Get("B");
    w.Inv().SelectItem(b);
    w.Inv().DropItem(w.Get("A"));
    EXPECT_EQ(w.Inv().ItemDragged, b);
    // B is selected in box 1. Losing A, behind it, leaves B where it is, but losing C moves B to
    // box 0, and that ends the selection.
    w.Inv().DropItem(w.Get("C"));
    EXPECT_EQ(w.Inv().ItemDragged, nullptr);
    EXPECT_FALSE(w.Inv().Dragging);
}

TEST(InventoryContents, RemovingAGivenBackItemLeavesTheListAndOwnershipFollowsTheRules) {
    InventoryWorld w;
    engine::Item* a = w.Thing("A");
    w.Inv().AddItem(a, std::nullopt, "mcHeroe");
    w.Inv().AddItem(w.Thing("B"));
    EXPECT_TRUE(w.Inv().IsOwnedBy("mcHeroe", a));
    EXPECT_FALSE(w.Inv().IsOwnedBy("mcOtro", a));
    w.Inv().RemoveUsedItem(a);  // not given back: stays
    EXPECT_EQ(w.Inv().nItems, 2);
    w.Inv().DropItem(a);
    EXPECT_FALSE(w.Inv().IsOwnedBy("mcHeroe", a));
    w.Inv().RemoveUsedItem(a);
    EXPECT_EQ(w.Inv().nItems, 1);
    EXPECT_FALSE(a->Used);
    EXPECT_FALSE(a->InInventory);
    // B is now the one entry left in the list, so its box must point at list index 0.
    EXPECT_EQ(w.Inv().BoxItemIndex[0], 0);
}

TEST(InventoryContents, AnItemWithoutAnInventoryFrameIsNotTaken) {
    InventoryWorld w;
    engine::Item* rock = w.Thing("ROCA");
    // Swaps in a plain clip without the inventory frame, which makes AddItem turn the item away.
    rock->mc = invtest::Rect(w.RoomClip, "mcRoca", 0, 0, 5, 5);
    w.Inv().AddItem(rock);
    EXPECT_EQ(w.Inv().nItems, 0);
    EXPECT_FALSE(rock->InInventory);
}

TEST(InventoryContents, ARefillWithoutASceneHalts) {
    InventoryWorld w;
    w.Inv().AddItem(w.Thing("A"));
    w.E.curScene = nullptr;
    w.Inv().FillBoxes(0, 0);
    ASSERT_EQ(w.E.HaltReasons().size(), 1u);
    EXPECT_NE(w.E.HaltReasons()[0].find("scene"), std::string::npos);
}

}  // namespace
