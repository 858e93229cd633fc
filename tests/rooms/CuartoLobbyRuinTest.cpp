/*
 * Starts games in the ruin's lobby and checks the room through taps on its clips and direct reads
 * of the engine's items, flags and scenes. The two table-driven tests boot a new driver for each
 * case, so that neither flags nor held units carry over into the next one. Where a tap is made, a
 * fixed run of frames follows, and the halt reasons are checked before any result is read. The
 * engine reference and the item pointers come out of the driver, which therefore stays in scope
 * for as long as they are used.
 */
#include <gtest/gtest.h>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Services.h"
#include "platform/display/Clip.h"
#include "ShippedGame.h"

namespace {

using roomtests::EngineOf;
using roomtests::StartIn;

// The item that carries the count, even though the clip tapped below is that of TRAMPOLIN2_INV.
// Callers check the result for null.
engine::Item* Trampoline(engine::Engine& e) { return e.FindItem("TRAMPOLIN1_INV"); }
// An unset count reads as 0, so a stack without one can still be compared as a number.
int Stack(const engine::Item& item) { return item.InvMultipleCount.IsUnset() ? 0 : static_cast<int>(item.InvMultipleCount.ToNumber()); }

// The tapped trampoline hides its own clip and raises the count on the other item. With two held,
// 2 + 1 gives 3; with both dropped first, the result must be 1, so a count left over from the
// spent units would fail the case.
TEST(RuinLobby, TakingTheTrampolineAddsOneToTheStackAndKeepsItsLabel) {
    struct Case {
        const char* Name;
        int HeldBefore;  // units added before the pick-up
        bool SpentAll;   // and all of them dropped again
        int After;
    };
    for (const Case& c : {Case{"none held", 0, false, 1}, Case{"two held", 2, false, 3}, Case{"all spent", 2, true, 1}}) {
        SCOPED_TRACE(c.Name);
        auto d = StartIn("CUARTO_LOBBY_RUIN");
        ASSERT_TRUE(d && d->game());
        engine::Engine& e = EngineOf(*d);
        engine::Item* stack = Trampoline(e);
        ASSERT_NE(stack, nullptr);
        ASSERT_TRUE(stack->InvMultiple);
        for (int n = 0; n < c.HeldBefore; ++n) e.Ui().AddInventoryItem(stack, engine::Value::Unset(), engine::Value::Unset());
        // Runs on InInventory and not on HeldBefore, so it ends with the item out of the inventory
        // however many units one drop takes.
        if (c.SpentAll)
            while (stack->InInventory) e.Ui().DropInventoryItem(stack);
        ASSERT_TRUE(d->tapObject("mcCuartoLobbyRuin.mcTrampolin2Inv").ok());
        d->runFrames(120);
        ASSERT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
        EXPECT_TRUE(stack->InInventory);
        EXPECT_EQ(Stack(*stack), c.After);
        // The label stays singular in both languages, even in the case that ends with 3 units.
        EXPECT_EQ(stack->Messages[1], "Un trampolín");
        EXPECT_EQ(stack->Messages[2], "A trampoline");
        EXPECT_FALSE(e.FindItem("TRAMPOLIN2_INV")->mc->visible());
    }
}

// The computer follows the defeat alone, while the arrow back is hidden only when the first
// stretch runs without the defeat. With both flags set the defeat prevails: lit computer, visible
// arrow. Leaving the lobby must also keep both flags as they were set.
TEST(RuinLobby, TheRightExitReadsTheRuinsDefeatAndTheChasesFirstStretch) {
    struct Case {
        const char* Name;
        bool Won;
        bool FirstStretch;
        bool ComputerLit;     // the rabbit room's computer on "Prendida2"
        bool WayBackVisible;  // the rabbit room's arrow back to the lobby
    };
    for (const Case& c : {Case{"neither", false, false, false, true}, Case{"first stretch", false, true, false, false},
                          Case{"won", true, false, true, true}, Case{"won during the stretch", true, true, true, true}}) {
        SCOPED_TRACE(c.Name);
        auto d = StartIn("CUARTO_LOBBY_RUIN");
        ASSERT_TRUE(d && d->game());
        engine::Engine& e = EngineOf(*d);
        if (c.Won) e.SetFlag("DERROTO_RUIN");
        if (c.FirstStretch) e.SetFlag("ACTIVO_TIEMPO_1_ROBOT");
        ASSERT_TRUE(d->tapObject("mcCuartoLobbyRuin.mcFlechaDerecha").ok());
        d->runFrames(30);
        ASSERT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
        ASSERT_NE(e.curScene, nullptr);
        EXPECT_EQ(e.curScene->Name, "CUARTO_CONEJO");
        engine::Item* computer = e.FindItem("COMPUTADORA_CONEJO");
        ASSERT_NE(computer, nullptr);
        ASSERT_NE(computer->Graph, nullptr);
        // Compared as a bool so that the unlit cases are checked too: a label other than
        // "Prendida2" counts as unlit.
        EXPECT_EQ(computer->Graph->currentLabel() == "Prendida2", c.ComputerLit);
        EXPECT_EQ(e.FindItem("FLECHA_IZQUIERDA_CUARTO_CONEJO")->mc->visible(), c.WayBackVisible);
        // The walk block shown after the change is the rabbit room's; the lobby's stays hidden.
        EXPECT_TRUE(engine::ChildClip(e.curScene->Clip, "mcBlockWalk")->visible());
        EXPECT_FALSE(engine::ChildClip(e.FindScene("CUARTO_LOBBY_RUIN")->Clip, "mcBlockWalk")->visible());
        EXPECT_EQ(e.HasFlag("DERROTO_RUIN"), c.Won);
        EXPECT_EQ(e.HasFlag("ACTIVO_TIEMPO_1_ROBOT"), c.FirstStretch);
    }
}

TEST(RuinLobby, AGameBegunInTheLobbyShowsTheHintButtonAndHoldsNothing) {
    auto d = StartIn("CUARTO_LOBBY_RUIN");
    ASSERT_TRUE(d && d->game());
    engine::Engine& e = EngineOf(*d);
    ASSERT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
    EXPECT_EQ(e.curScene->Name, "CUARTO_LOBBY_RUIN");
    EXPECT_TRUE(e.IsHintButtonVisible);
    // Items is counted from 1, so the bound is inclusive; empty slots are skipped.
    for (int n = 1; n <= e.Items.Size(); ++n) {
        if (engine::Item* item = e.Items[n]) {
            EXPECT_FALSE(item->InInventory) << item->Name;
        }
    }
}

TEST(RuinLobby, TablesAndChairsTakeNoTaps) {
    auto d = StartIn("CUARTO_LOBBY_RUIN");
    ASSERT_TRUE(d && d->game());
    engine::Engine& e = EngineOf(*d);
    for (const char* id : {"MESA_RUIN1", "MESA_RUIN2", "SILLAS_RUIN"}) {
        engine::Item* item = e.FindItem(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_FALSE(item->HasMouseEvents) << id;
        // Without sequences of its own, the furniture has nothing to start either.
        EXPECT_EQ(item->nFriends, 0) << id;
    }
    engine::Item* dog = e.FindItem("ROBOT_PERRITO_CUARTO_LOBBY_RUIN");
    ASSERT_NE(dog, nullptr);
    EXPECT_TRUE(dog->IsCharacter);
    EXPECT_TRUE(dog->mc->visible());
}

}  // namespace
