/*
 * Checks how the predecessor ids of a task become task pointers, for the list set by AddAction and
 * AddPrevious and for the one set by AddOrPrevious. Tasks are declared on the sequence of a
 * ModelWorld, then resolved through PrepareActions or directly on one task. The outcome shows in
 * the return value, the list entries, the trace and the engine's halt state, and these do not
 * always agree.
 */
#include <gtest/gtest.h>

#include "ModelWorld.h"

namespace {

using enginetest::ModelWorld;

TEST(Predecessors, IdsResolveToTheFirstSiblingOfThatName) {
    ModelWorld world;
    engine::Task* a = world.Sequence->AddAction("A", "DUMMY", "", "", "START");
    world.Sequence->AddAction("A", "DUMMY", "", "", "START_INV");  // a repeated name is never the one named
    // The fifth argument of AddAction ends up in AndPrevious, while AddOrPrevious fills the
    // separate list under Branch(). Both must point to the first A.
    engine::Task* b = world.Sequence->AddAction("B", "DUMMY", "", "", "A");
    b->AddOrPrevious("A");

    EXPECT_EQ(world.Sequence->PrepareActions(), 0);
    ASSERT_EQ(b->AndPrevious.size(), 1u);
    EXPECT_EQ(b->AndPrevious[0], a);
    ASSERT_EQ(b->Branch().OrPrevious.size(), 1u);
    EXPECT_EQ(b->Branch().OrPrevious[0], a);
    EXPECT_FALSE(world.Engine.GameOver);
}

TEST(Predecessors, UnknownIdGivesAnUnsetEntryAndIsTracedWithItemSequenceAndTask) {
    ModelWorld world;
    engine::Task* waits = world.Sequence->AddAction("ESPERA", "DUMMY", "", "", "NO_EXISTE");
    waits->AddOrPrevious("TAMPOCO");

    // The answer is 0 even though the id is unknown. The entry stays in the list as a null
    // pointer, so code that walks the list has to expect null.
    EXPECT_EQ(waits->ResolveAndPrevious(), 0);
    EXPECT_EQ(waits->ResolveOrPrevious(), 0);
    ASSERT_EQ(waits->AndPrevious.size(), 1u);
    EXPECT_EQ(waits->AndPrevious[0], nullptr);
    EXPECT_EQ(waits->Branch().OrPrevious[0], nullptr);
    EXPECT_TRUE(world.Traced("\"NO_EXISTE\" of task ESPERA of sequence MOUSE_PATO of item PATO"));
    EXPECT_TRUE(world.Traced("\"TAMPOCO\" of task ESPERA of sequence MOUSE_PATO of item PATO"));
    EXPECT_FALSE(world.Engine.GameOver);  // a release build goes on
}

TEST(Predecessors, UnknownIdHaltsATestBuildWithThatReason) {
    ModelWorld world;
    // With this flag the same unknown id stops the engine, yet PrepareActions still answers 0. The
    // return value alone therefore does not reveal the halt.
    world.Engine.TestVersion = true;
    world.Sequence->AddAction("ESPERA", "DUMMY", "", "", "NO_EXISTE");

    EXPECT_EQ(world.Sequence->PrepareActions(), 0);  // not the refusal answer
    EXPECT_TRUE(world.Engine.GameOver);
    ASSERT_EQ(world.Engine.HaltReasons().size(), 1u);
    EXPECT_NE(world.Engine.HaltReasons()[0].find("NO_EXISTE"), std::string::npos);
    EXPECT_NE(world.Engine.HaltReasons()[0].find("ESPERA"), std::string::npos);
}

TEST(Predecessors, EmptyIdGivesAnUnsetEntryQuietly) {
    ModelWorld world;
    engine::Task* t = world.Sequence->AddAction("T", "DUMMY", "", "", "");
    // An empty id also leaves a null entry, but unlike an unknown name it writes no UNRESOLVED
    // trace.
    t->AddPrevious("");
    EXPECT_EQ(t->ResolveAndPrevious(), 0);
    EXPECT_EQ(t->AndPrevious[0], nullptr);
    EXPECT_FALSE(world.Traced("UNRESOLVED"));
}

// The type is the one passed to AddAction, expected is the answer of PrepareActions, and
// storedType is the spelling the halt reason must use.
struct PredecessorTypeCase {
    const char* type;
    int expected;
    const char* storedType;
};

class PredecessorType : public ::testing::TestWithParam<PredecessorTypeCase> {};

TEST_P(PredecessorType, OnlyMenuAndDecisionTypesAreRefused) {
    ModelWorld world;
    world.Sequence->AddAction("ANTES", GetParam().type, "", "", "START");
    // The type under test belongs to the task being waited for; the waiting task is a plain DUMMY
    // in each case.
    engine::Task* waits = world.Sequence->AddAction("DESPUES", "DUMMY", "", "", "ANTES");

    EXPECT_EQ(world.Sequence->PrepareActions(), GetParam().expected) << GetParam().type;
    bool refused = GetParam().expected == -2;
    EXPECT_EQ(world.Engine.GameOver, refused);
    // A refused predecessor leaves its entry null, and an accepted one must be resolved.
    EXPECT_EQ(waits->AndPrevious[0] == nullptr, refused);
    if (refused) {
        ASSERT_EQ(world.Engine.HaltReasons().size(), 1u);
        const std::string& reason = world.Engine.HaltReasons()[0];
        for (const char* part : {"\"ANTES\"", "DESPUES", GetParam().storedType})
            EXPECT_NE(reason.find(part), std::string::npos) << reason;
        EXPECT_TRUE(world.Traced("STOP: "));
        EXPECT_TRUE(world.Engine.WalkBlocked);  // a stop switches every restriction on
    }
}

// MENUINV is stored as MENU_INVENTORY, so its refusal must show the stored spelling and not the
// declared one.
INSTANTIATE_TEST_SUITE_P(Types, PredecessorType,
                         ::testing::Values(PredecessorTypeCase{"CONDITIONAL", -2, "CONDITIONAL"},
                                           PredecessorTypeCase{"MENUSCENE", -2, "MENUSCENE"},
                                           PredecessorTypeCase{"MENU_INVENTORY", -2, "MENU_INVENTORY"},
                                           PredecessorTypeCase{"MENUINV", -2, "MENU_INVENTORY"},
                                           PredecessorTypeCase{"DUMMY", 0, "DUMMY"},
                                           PredecessorTypeCase{"LUNCHER", 0, "LUNCHER"},
                                           PredecessorTypeCase{"PANEL", 0, "PANEL"}));

TEST(Predecessors, AnyOfListIsNotTypeChecked) {
    ModelWorld world;
    engine::Task* decide = world.Sequence->AddAction("DECIDE", "CONDITIONAL", "", "", "START");
    engine::Task* waits = world.Sequence->AddAction("T", "DUMMY", "", "", "");
    // CONDITIONAL gives -2 in the other list; here the same type is accepted and the entry points
    // to the task.
    waits->AddOrPrevious("DECIDE");
    EXPECT_EQ(world.Sequence->PrepareActions(), 0);
    EXPECT_EQ(waits->Branch().OrPrevious[0], decide);
    EXPECT_FALSE(world.Engine.GameOver);
}

TEST(Predecessors, RefusalStopsThePreparationAtThatTask) {
    ModelWorld world;
    world.Sequence->AddAction("DECIDE", "CONDITIONAL", "", "", "START");
    // MALA waits for a CONDITIONAL task and is refused. CAMINAR has an acceptable predecessor of
    // its own, so its untouched walk data shows that preparation ended before it.
    world.Sequence->AddAction("MALA", "DUMMY", "", "", "DECIDE");
    engine::Task* walk = world.Sequence->AddAction("CAMINAR", "WALK", "MOVIE", "", "MALA");
    EXPECT_EQ(world.Sequence->PrepareActions(), -2);
    EXPECT_TRUE(walk->Walk().ReleaseNearBases.IsUnset());  // never reached
}

}  // namespace
