/*
 * Checks how a click on the terrain becomes a jump, a walk or a refusal, through
 * engine::ProcessTerrainClick and the rule behind it, engine::ResolveJumpToTarget. ClickWorld
 * wires a walker to a WALK task owned by a sequence, on a grid that is open everywhere, and the
 * tests then change one condition at a time. StopRecorder replaces the scene presentation, so a
 * stopped sequence shows up as a count and a pointer. Outcomes are read from the walker's task and
 * walking flag and from the start and end cells kept on the engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SceneWorld.h"
#include "engine/model/Friend.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "engine/scene/TerrainClick.h"
#include "tests/InstallService.h"

namespace {

// Counts stops of running sequences; the stopped sequence is kept to see which one it was.
class StopRecorder : public engine::ScenePresentation {
public:
    void StampItemOnWalkGrid(engine::Scene*, engine::Item*, bool, bool, bool) override {}
    void ProcessProximity(const engine::ClipPtr&, bool) override {}
    void ProcessDepthSort() override {}
    void StopRunningTasks(bool, engine::Friend* sequence, bool) override {
        ++Stops;
        Stopped = sequence;
    }
    int Stops = 0;
    engine::Friend* Stopped = nullptr;
};

// A 10 x 10 grid of 7 x 5 cells over a 70 x 50 walk range, all walkable, and a walker at (3, 2).
struct ClickWorld : scenetest::SceneWorld {
    StopRecorder* Scenery = nullptr;
    engine::Friend Sequence{Engine, "SEQ_PUERTA"};
    engine::MovieCharacter Walker{Engine, "mcHero"};
    engine::Task* Walk = nullptr;

    ClickWorld() {
        Scenery = testsupport::Install<StopRecorder>(Engine, &engine::Engine::UseScenery);
        // The edges are inclusive: 0 to 69 is 70 px, or 10 columns of 7, and 0 to 49 is 50 px, or
        // 10 rows of 5.
        Room->WalkRange = platform::Rect::fromEdges(0, 0, 69, 49);
        Room->WalkGrid = engine::CellGrid(10, engine::CellRow(10, 1));
        Engine.curScene = Room;
        Walker.CurMovie = scenetest::MakeBox("mcHero", 0, 0, 2, 2);
        Walker.CurMovie->setX(3);
        Walker.CurMovie->setY(2);
        Walk = Sequence.AddAction("W1", "WALK", "MOUSE", engine::Value(), "");
        // The owner is the sequence that an unreachable target stops, so the tests can compare it
        // with StopRecorder::Stopped.
        Walk->OwnerFriend = &Sequence;
        Walker.WalkTask = Walk;
    }
};

// One row of the rule: the target item's name, the sequence's name and an optional inventory task
// together decide whether the walk becomes a jump.
struct ArrowCase {
    const char* name;
    const char* item;
    const char* sequenceName;
    const char* extraSubtype;  // an INVENTORY task of this subtype, "" for none
    bool jumps;
};

class ExitArrowRule : public ::testing::TestWithParam<ArrowCase> {};

// The task starts with JumpToTarget unset, so the rule has to work the answer out. Only a positive
// answer is stored: after a false result the option is still unset.
TEST_P(ExitArrowRule, DecidesWhetherTheWalkJumps) {
    const ArrowCase& c = GetParam();
    scenetest::SceneWorld w;
    engine::Friend sequence(w.Engine, c.sequenceName);
    engine::Item* target = w.AddProp(c.item, 10, 10, 5, 5);
    sequence.TargetItem = target;
    engine::Task* walk = sequence.AddAction("W1", "WALK", "MOUSE", engine::Value(), "");
    walk->OwnerFriend = &sequence;
    // The inventory task joins the same sequence as the walk. ADD, DROP and INSERT keep the
    // character walking to the arrow, while REMOVE does not prevent the jump.
    if (std::string(c.extraSubtype) != "") sequence.AddAction("I1", "INVENTORY", c.extraSubtype, engine::Value(), "W1");
    EXPECT_EQ(engine::ResolveJumpToTarget(*walk), c.jumps);
    // The decision is kept for the task's later runs.
    EXPECT_EQ(walk->Motion().JumpToTarget.IsSet(), c.jumps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExitArrowRule,
    ::testing::Values(ArrowCase{"ArrowJumps", "FLECHA_IZQUIERDA", "SEQ_SALIDA", "", true},
                      ArrowCase{"OtherItemWalks", "PUERTA", "SEQ_SALIDA", "", false},
                      ArrowCase{"DelaySequenceWalks", "FLECHA_IZQUIERDA", "DELAY_SALIDA", "", false},
                      ArrowCase{"InventoryAddWalks", "FLECHA_IZQUIERDA", "SEQ_SALIDA", "ADD", false},
                      ArrowCase{"InventoryDropWalks", "FLECHA_IZQUIERDA", "SEQ_SALIDA", "DROP", false},
                      ArrowCase{"InventoryInsertWalks", "FLECHA_IZQUIERDA", "SEQ_SALIDA", "INSERT", false},
                      ArrowCase{"InventoryOtherJumps", "FLECHA_IZQUIERDA", "SEQ_SALIDA", "REMOVE", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The sequence here has no target item, so the true result can only come from the value set on the
// task, not from the arrow rule.
TEST(ExitArrowRule, SetJumpToTargetWins) {
    ClickWorld w;
    w.Walk->EditMotion().JumpToTarget = false;
    EXPECT_FALSE(engine::ResolveJumpToTarget(*w.Walk));
    w.Walk->EditMotion().JumpToTarget = true;
    EXPECT_TRUE(engine::ResolveJumpToTarget(*w.Walk));
}

TEST(TerrainClick, JumpPlacesWalkerAndClearsWalkTask) {
    ClickWorld w;
    w.Walk->EditMotion().JumpToTarget = true;
    EXPECT_TRUE(engine::ProcessTerrainClick(w.Engine, 40, 30, w.Walker));
    EXPECT_DOUBLE_EQ(w.Walker.CurMovie->x(), 40);
    EXPECT_DOUBLE_EQ(w.Walker.CurMovie->y(), 30);
    EXPECT_EQ(w.Walker.WalkTask, nullptr);
    EXPECT_FALSE(w.Walker.swWalking);
}

TEST(TerrainClick, WalkStartsTowardsTheTargetCell) {
    ClickWorld w;
    EXPECT_TRUE(engine::ProcessTerrainClick(w.Engine, 40, 30, w.Walker));
    EXPECT_TRUE(w.Walker.swWalking);
    EXPECT_EQ(w.Walker.WalkTask, w.Walk);
    // The target cell is the point divided by the cell size, rounded down: 30 / 5 = 6 for the row
    // and 40 / 7 = 5.7, so 5, for the column. The walker at (3, 2) starts in cell (0, 0) the same
    // way.
    EXPECT_EQ(w.Engine.EndRow, 6);
    EXPECT_EQ(w.Engine.EndCol, 5);
    EXPECT_EQ(w.Engine.StartRow, 0);
    EXPECT_EQ(w.Engine.StartCol, 0);
    EXPECT_DOUBLE_EQ(w.Walker.MouseX, 40);
}

TEST(TerrainClick, WalkingCharacterIsRefusedUnchanged) {
    ClickWorld w;
    w.Walker.swWalking = true;
    EXPECT_FALSE(engine::ProcessTerrainClick(w.Engine, 40, 30, w.Walker));
    EXPECT_EQ(w.Walker.WalkTask, w.Walk);
    // MouseX still holds -1, which shows that the refusal comes before the new target is written
    // to the walker.
    EXPECT_DOUBLE_EQ(w.Walker.MouseX, -1);
}

// Each case pairs a point that can't be reached with the task's AbortIfUnreachable setting. The
// two outcomes exclude each other: either the sequence is stopped or the NOT_WALKABLE flag is set.
struct UnreachableCase {
    const char* name;
    double x, y;       // outside the range, or on a blocked cell
    bool abort;
    bool stopsSequence;
    bool flagged;
};

class UnreachableTarget : public ::testing::TestWithParam<UnreachableCase> {};

TEST_P(UnreachableTarget, StopsItsOwnSequenceOrFlagsNotWalkable) {
    const UnreachableCase& c = GetParam();
    ClickWorld w;
    // Blocks the cell that (40, 30) falls in, so the blocked-cell cases use the same point that
    // starts a walk in the open grid.
    w.Room->WalkGrid[6][5] = 0;
    // A second sequence runs in the foreground, so the check of Stopped can tell the walk's owner
    // from the sequence that is current on the engine.
    engine::Friend foreground(w.Engine, "SEQ_PLAYER");
    w.Engine.curFlowFriend = &foreground;
    w.Walk->AbortIfUnreachable = c.abort;
    EXPECT_FALSE(engine::ProcessTerrainClick(w.Engine, c.x, c.y, w.Walker));
    EXPECT_EQ(w.Scenery->Stops, c.stopsSequence ? 1 : 0);
    if (c.stopsSequence) {
        EXPECT_EQ(w.Scenery->Stopped, &w.Sequence);
    }
    EXPECT_EQ(w.Engine.HasFlag("NOT_WALKABLE"), c.flagged);
    // Whichever way the refusal is reported, the walker must lose its task and must not be left
    // walking.
    EXPECT_EQ(w.Walker.WalkTask, nullptr);
    EXPECT_FALSE(w.Walker.swWalking);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreachableTarget,
    ::testing::Values(UnreachableCase{"OutsideRangeAborts", 90, 30, true, true, false},
                      UnreachableCase{"OutsideRangeFlags", 90, 30, false, false, true},
                      UnreachableCase{"BlockedCellAborts", 40, 30, true, true, false},
                      UnreachableCase{"BlockedCellFlags", 40, 30, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TerrainClick, TargetOnLastPartialStripMapsToLastCell) {
    ClickWorld w;
    // 72 x 52 px over 10 x 10 cells of 7 x 5: the strip past x 70 and y 50 belongs to no cell.
    w.Room->WalkRange = platform::Rect::fromEdges(0, 0, 72, 52);
    // Plain division gives column 71 / 7 = 10 and row 51 / 5 = 10, both one past the end of the
    // grid, so the result has to be held at index 9. The point is inside the walk range, so the
    // click is accepted.
    EXPECT_TRUE(engine::ProcessTerrainClick(w.Engine, 71, 51, w.Walker));
    EXPECT_EQ(w.Engine.EndRow, 9);
    EXPECT_EQ(w.Engine.EndCol, 9);
}

}  // namespace
