/*
 * Checks the engine's dynamic variables and its hint list on a small RoomWorld. Variables are set
 * through the Builder, kept as text and found by places counted from 1. Hints are numbered from 1
 * as well, with 0 for no current hint: flags, inventory and condition strings decide which one
 * SelectCurrentHint picks, and ShowCurrentHint moves the hint clips and records what was shown.
 */
#include <gtest/gtest.h>

#include "RoomWorld.h"

namespace {

using enginetest::AddChild;
using enginetest::MakeClip;
using enginetest::RoomWorld;

TEST(Variables, NumbersAreStoredAsText) {
    RoomWorld world;
    world.Builder.SetVariable("FRANJA_DIFF", -3);
    EXPECT_EQ(world.Builder.GetVariable("FRANJA_DIFF"), "-3");
    world.Builder.SetVariable("FRANJA_DIFF", 0.5);
    EXPECT_EQ(world.Builder.GetVariable("FRANJA_DIFF"), "0.5");
    // Setting a name again replaces its value, so the count stays at 1 after two sets.
    EXPECT_EQ(world.Engine.nDynamicVars, 1);
    world.Builder.SetVariable("ABIERTA", true);
    EXPECT_EQ(world.Builder.GetVariable("ABIERTA"), "true");
}

TEST(Variables, NamesCompareExactly) {
    RoomWorld world;
    world.Builder.SetVariable("CLAVE", "1234");
    EXPECT_FALSE(world.Builder.GetVariable("clave").has_value());
    EXPECT_FALSE(world.Engine.FindVariableIndex("clave").has_value());
    EXPECT_EQ(world.Engine.FindVariableIndex("CLAVE"), 1);
}

TEST(Variables, RemovingTheSecondOfThreeMovesTheThirdDown) {
    RoomWorld world;
    world.Builder.SetVariable("A", "1");
    world.Builder.SetVariable("B", "2");
    world.Builder.SetVariable("C", "3");
    world.Builder.RemoveVariable("B");
    EXPECT_EQ(world.Engine.nDynamicVars, 2);
    EXPECT_EQ(world.Engine.FindVariableIndex("C"), 2);
    // Name and value move together: C goes from place 3 to place 2 and "3" follows it, which
    // leaves no gap between 1 and nDynamicVars.
    EXPECT_EQ(world.Engine.DynamicVarsValue.Get(2), "3");
    EXPECT_FALSE(world.Builder.GetVariable("B").has_value());
    world.Builder.RemoveVariable("NADA");
    EXPECT_EQ(world.Engine.nDynamicVars, 2);
}

// Scenery that calls DIAL alone bound and records each refresh request, so a test can count them.
struct SeamWithBoundVariable : engine::ScenePresentation {
    std::vector<std::string> refreshed;
    bool IsVariableBound(const std::string& name) override { return name == "DIAL"; }
    void RefreshVariableClips(const std::string& name) override { refreshed.push_back(name); }
};

TEST(Variables, BoundVariablesStayAndEverySetRefreshesTheirClips) {
    RoomWorld world;
    auto seam = std::make_unique<SeamWithBoundVariable>();
    // Taken before the move below, because the local unique_ptr is empty afterwards.
    SeamWithBoundVariable* scenery = seam.get();
    world.Engine.UseScenery(std::move(seam));
    world.Builder.SetVariable("DIAL", "3");
    world.Builder.RemoveVariable("DIAL");
    EXPECT_EQ(world.Builder.GetVariable("DIAL"), "3");
    // The one refresh comes from the set; the removal, which leaves the bound variable in place,
    // adds none.
    EXPECT_EQ(scenery->refreshed, std::vector<std::string>{"DIAL"});
}

TEST(Variables, TaskWordsReadTheSequence) {
    RoomWorld world;
    // Without a task there is no sequence to read, and the words give empty text. With one, TARGET
    // comes from the sequence's TargetItem and DRAGGED_ITEM from its DragItem.
    EXPECT_EQ(world.Engine.GetVariable("TARGET"), "");
    EXPECT_EQ(world.Engine.GetVariable("TARGET_ITEM"), "");
    EXPECT_EQ(world.Engine.GetVariable("DRAGGED_ITEM"), "");
    engine::Item* pato = world.Builder.AddItem("mcPato", "PATO", "W");
    engine::Friend* sequence = pato->AddSequence("LLAVE");
    sequence->TargetItem = pato;
    sequence->DragItem = pato;
    engine::Task* task = sequence->AddAction("ABRE", "DUMMY", "", "", "START");
    EXPECT_EQ(world.Engine.GetVariable("TARGET", task), "PATO");
    EXPECT_EQ(world.Engine.GetVariable("DRAGGED_ITEM", task), "PATO");
}

// Hints: "H_LLAVE" is done once the flag "H_LLAVE" is set; its conditions say when the player
// no longer needs it.
struct HintWorld : RoomWorld {
    engine::ClipPtr Hints;
    engine::ClipPtr Pages;
    HintWorld() {
        engine::ClipPtr view = AddChild(Root, "mcViewHint");
        Hints = AddChild(view, "mcHints", 3);
        Pages = AddChild(Hints, "mcPaginas", 2);
        // The last argument lists, split by ";", the hints marked as shown together with this one.
        // H_NADA is no hint of this world, so that name has no effect.
        Engine.AddHint("H_PUERTA", "ABRIO_PUERTA", "H_LLAVE;H_NADA");
        Engine.AddHint("H_LLAVE", "IN_INVENTORY@LLAVE;TIENE_LLAVE");
        Engine.AddHint("H_POZO", "BAJO_POZO");
        Llave = Builder.AddItem("", "LLAVE", "W");
    }
    // This initialiser runs before the constructor body, so the item stored there is not
    // overwritten with null.
    engine::Item* Llave = nullptr;
};

TEST(Hints, NoHintLeavesTheCurrentHintAtZero) {
    RoomWorld world;
    world.Engine.SelectCurrentHint();
    EXPECT_EQ(world.Engine.CurrentHint, 0);
}

TEST(Hints, SelectionSkipsDoneAndHeldHints) {
    HintWorld world;
    world.Engine.SelectCurrentHint();
    EXPECT_EQ(world.Engine.CurrentHint, 1);

    world.Engine.SetFlag("H_PUERTA");  // done
    world.Engine.SelectCurrentHint();
    EXPECT_EQ(world.Engine.CurrentHint, 2);

    // One true term is enough: TIENE_LLAVE is not set here, yet hint 2 is passed over.
    world.Llave->InInventory = true;  // its inventory condition holds: passed over and marked done
    world.Engine.SelectCurrentHint();
    EXPECT_EQ(world.Engine.CurrentHint, 3);
    EXPECT_TRUE(world.Engine.HasFlag("H_LLAVE"));

    world.Engine.SetFlag("BAJO_POZO");  // held, but no inventory term: not marked done
    world.Engine.SelectCurrentHint();
    // All three hints are now done or held, so there is nothing to pick and CurrentHint stays at 3
    // instead of going back to 0.
    EXPECT_EQ(world.Engine.CurrentHint, 3);
    EXPECT_FALSE(world.Engine.HasFlag("H_POZO"));
}

TEST(Hints, InventoryChangeCompletesInventoryHints) {
    HintWorld world;
    // Counts the hints with an IN_INVENTORY term, here H_LLAVE alone. Completing them sets the
    // hint's own flag without any selection being made.
    EXPECT_EQ(world.Engine.nInventoryHints, 1);
    world.Engine.CompleteInventoryHints();
    EXPECT_FALSE(world.Engine.HasFlag("H_LLAVE"));
    world.Llave->InInventory = true;
    world.Engine.CompleteInventoryHints();
    EXPECT_TRUE(world.Engine.HasFlag("H_LLAVE"));
}

TEST(Hints, ConditionsOnAnUnknownItemOrEmptyNeverHold) {
    RoomWorld world;
    world.Engine.AddHint("H_A", "IN_INVENTORY@NO_EXISTE");
    world.Engine.AddHint("H_B", "");
    EXPECT_FALSE(world.Engine.HintConditionsHold(1));
    EXPECT_FALSE(world.Engine.HintConditionsHold(2));
}

TEST(Hints, PagingStopsAtThePageClipsLastFrame) {
    HintWorld world;
    world.Engine.CurrentHint = 2;
    std::vector<int> pages;
    // The page clip has two frames: the first showing gives page 1, the second page 2, and the
    // third stays on 2 instead of wrapping to 1.
    for (int k = 0; k < 3; ++k) {
        world.Engine.ShowCurrentHint();
        pages.push_back(world.Pages->currentFrame());
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(world.Hints->currentFrame(), 2);  // the frame numbered like the hint
}

TEST(Hints, ShowingMarksTheHintAndThoseShownAlong) {
    HintWorld world;
    EXPECT_FALSE(world.Engine.HintShown("H_PUERTA"));
    world.Engine.CurrentHint = 1;
    world.Engine.ShowCurrentHint();
    EXPECT_TRUE(world.Engine.HintShown("H_PUERTA"));
    EXPECT_TRUE(world.Engine.HintShown("H_LLAVE"));
    EXPECT_FALSE(world.Engine.HintShown("H_POZO"));
    EXPECT_FALSE(world.Engine.HintShown("H_NADA"));
}

TEST(Hints, DuplicateHaltsOnlyTestBuilds) {
    RoomWorld world;
    world.Engine.AddHint("H_A", "X");
    world.Engine.AddHint("H_A", "Y");
    // Outside a test build the repeated name is still added, which makes 2. With TestVersion on,
    // the third one is refused, so the count stays at 2 and a halt reason is recorded.
    EXPECT_EQ(world.Engine.nHints, 2);
    world.Engine.TestVersion = true;
    world.Engine.AddHint("H_A", "Z");
    EXPECT_EQ(world.Engine.nHints, 2);
    EXPECT_EQ(world.Engine.HaltReasons().size(), 1u);
}

}  // namespace
