/*
 * Starts WALK tasks in a room that is open everywhere and checks whether the walker sets off, is
 * put at its target at once, or stays where it is. WalkWorld supplies the walk range and the
 * grids; a test then blocks cells or adds guide clips and other characters before it starts the
 * task. A walk under way shows on both sides, as a Running task and as a walker whose WalkTask
 * points back to it. A walk that cannot begin or is not needed must leave the walker without a
 * task.
 */
#include <gtest/gtest.h>

#include <string>

#include "SceneWorld.h"
#include "engine/core/SequenceStepper.h"
#include "engine/tasks/WalkTasks.h"

namespace {

using scenetest::Box;

// The lake of the scene-task world with a walk range of 40 x 40 cells of 10 x 10 px, all
// walkable, and the WALK handler registered.
struct WalkWorld : scenetest::SceneWorld {
    engine::MovieCharacter* Hero = nullptr;

    WalkWorld() {
        Lake->Clip->addChild(Box("mcWalkRange", 0, 0, 400, 400));
        // The numbers belong together: pixels 0 to 399 in cells of 10 px give cells 0 to 39, which
        // is the size of the grids below. Changing one of them means changing the rest.
        Lake->WalkRange = platform::Rect::fromEdges(0, 0, 399, 399);
        Lake->CellWidth = 10;
        Lake->CellHeight = 10;
        Lake->WalkGrid = engine::CellGrid(40, engine::CellRow(40, 1));
        // Filled while the walk grid is still open everywhere, before a test blocks any cell.
        Lake->TerrainGrid = Lake->WalkGrid;
        Hero = Player->MovieCharacter;
        engine::RegisterWalkTasks(E);
    }
    engine::Task* Walk(const std::string& subtype) {
        engine::Task* task = Add("WALK", subtype);
        task->Start();
        return task;
    }
};

TEST(WalkTask, SceneWithoutWalkRangeHaltsTheEngine) {
    // The plain scene world on purpose, without the range that WalkWorld adds. The reason for the
    // halt has to name the clip that is wanted.
    scenetest::SceneWorld w;
    engine::RegisterWalkTasks(w.E);
    w.Add("WALK", "MOUSE")->Start();
    ASSERT_FALSE(w.E.HaltReasons().empty());
    EXPECT_NE(w.E.HaltReasons().back().find("mcWalkRange"), std::string::npos);
}

TEST(WalkTask, MouseWalkSetsTheWalkerGoing) {
    WalkWorld w;
    ASSERT_NE(w.Hero, nullptr);
    // The release point of the mouse is the target of a MOUSE walk, so 250 has to come back as the
    // task's TargetX.
    w.E.ReleaseXMouse = 250;
    w.E.ReleaseYMouse = 120;
    engine::Task* walk = w.Walk("MOUSE");
    EXPECT_TRUE(w.Hero->swWalking);
    EXPECT_EQ(w.Hero->WalkTask, walk);
    EXPECT_EQ(walk->State, engine::TaskState::Running);
    EXPECT_EQ(walk->Work().TargetX.ToNumber(), 250);
}

TEST(WalkTask, NewWalkOfAWalkingCharacterCompletesAndLeavesTheRunningWalk) {
    // TARGET, MOVIE and CHARACTER get no target here. Whatever the subtype, the walker has to stay
    // with its first task.
    for (const char* subtype : {"MOUSE", "TARGET", "MOVIE", "CHARACTER"}) {
        WalkWorld w;
        w.E.ReleaseXMouse = 250;
        w.E.ReleaseYMouse = 120;
        engine::Task* first = w.Walk("MOUSE");
        ASSERT_TRUE(w.Hero->swWalking) << subtype;
        engine::Task* second = w.Walk(subtype);
        EXPECT_EQ(w.Hero->WalkTask, first) << subtype;
        // The walker holds a single WalkTask, so a second task left Running would have no walker
        // to finish it.
        EXPECT_NE(second->State, engine::TaskState::Running) << subtype;
        EXPECT_EQ(first->State, engine::TaskState::Running) << subtype;
    }
}

TEST(WalkTask, MouseWalkFromABlockedCellCompletes) {
    WalkWorld w;
    w.E.ReleaseXMouse = 250;
    w.E.ReleaseYMouse = 120;
    // The row comes first in the grid: y 60 / 10 is row 6, and x 50 / 10 is column 5.
    w.Lake->WalkGrid[6][5] = 0;  // the player stands at (50, 60)
    engine::Task* walk = w.Walk("MOUSE");
    EXPECT_FALSE(w.Hero->swWalking);
    EXPECT_EQ(w.Hero->WalkTask, nullptr);
    EXPECT_NE(walk->State, engine::TaskState::Running);
}

TEST(WalkTask, MovieWalkToTheWalkersOwnPointCompletesWithoutSearch) {
    WalkWorld w;
    // The guide lies exactly on the walker's own (50, 60), so there is no distance to cover.
    w.Lake->Clip->addChild(Box("mcGuiaLago", 50, 60, 1, 1));
    engine::Task* walk = w.Add("WALK", "MOVIE");
    walk->MovieName = "mcGuiaLago";
    walk->Start();
    EXPECT_FALSE(w.Hero->swWalking);
    EXPECT_EQ(w.Hero->WalkTask, nullptr);
    EXPECT_NE(walk->State, engine::TaskState::Running);
}

TEST(WalkTask, ItemWalkNamingNoItemIsAnUnreachableTarget) {
    WalkWorld w;
    engine::Task* walk = w.Add("WALK", "ITEM");
    walk->ItemName = engine::Value("NO_SUCH_ITEM");
    // With this off, the unreachable target is expected to show as the NOT_WALKABLE flag and a
    // task that is over.
    walk->AbortIfUnreachable = false;
    walk->Start();
    EXPECT_TRUE(w.E.HasFlag("NOT_WALKABLE"));
    EXPECT_EQ(w.Hero->WalkTask, nullptr);
    EXPECT_NE(walk->State, engine::TaskState::Running);
}

// A guide the room lacks (one still to be drawn) is no place to put the walker, placed or walked.
TEST(WalkTask, AMovieWalkToAMissingGuideLeavesTheWalkerStanding) {
    for (bool placed : {true, false}) {
        SCOPED_TRACE(placed ? "placed" : "walked");
        WalkWorld w;
        engine::Task* walk = w.Add("WALK", "MOVIE");
        walk->MovieName = "mcGuiaSinDibujar";
        walk->EditMotion().JumpToTarget = placed;
        walk->Start();
        EXPECT_FALSE(w.Hero->swWalking);
        EXPECT_EQ(w.Hero->WalkTask, nullptr);
        EXPECT_NE(walk->State, engine::TaskState::Running);
        // Still the starting point: a guide that was not found must not be taken for a target at
        // (0, 0).
        EXPECT_DOUBLE_EQ(w.Player->mc->x(), 50);
        EXPECT_DOUBLE_EQ(w.Player->mc->y(), 60);
    }
}

TEST(WalkTask, CharacterWalkAtEqualDistanceTakesTheRightSide) {
    WalkWorld w;
    // The target stands straight below the walker, so both side points are equally far.
    auto other = scenetest::CharacterClip("mcAbuela", 50, 200);
    // The offset of mcTarget gives the distance to keep beside the character: 50 + 30 = 80 on the
    // right, 50 - 30 = 20 on the left. Both are 30 px away from the walker's x of 50, and the tie
    // goes to the right.
    other->addChild(Box("mcTarget", 30, 0, 1, 1));
    w.Lake->Clip->addChild(other);
    // Stands for the result of an earlier walk. The new walk has to clear it, not just add the
    // flag for the right.
    w.E.SetFlag("WALK_CHARACTER_LEFT");
    engine::Task* walk = w.Add("WALK", "CHARACTER");
    walk->EditWalk().TargetMovieCharacter = engine::Value("mcAbuela");
    walk->EditMotion().JumpToTarget = true;
    walk->Start();
    EXPECT_TRUE(w.E.HasFlag("WALK_CHARACTER_RIGHT"));
    EXPECT_FALSE(w.E.HasFlag("WALK_CHARACTER_LEFT"));
    EXPECT_EQ(w.Player->FaceToFaceAction, "WALK_CHARACTER_RIGHT");
    EXPECT_DOUBLE_EQ(w.Player->mc->x(), 80);
    EXPECT_DOUBLE_EQ(w.Player->mc->y(), 200);
}

TEST(WalkTask, CharacterWalkGoesLeftWhenOnlyTheNearLeftPointIsWalkable) {
    WalkWorld w;
    auto other = scenetest::CharacterClip("mcAbuela", 200, 200);
    other->addChild(Box("mcTarget", 50, 0, 1, 1));
    w.Lake->Clip->addChild(other);
    for (int row = 0; row < 40; ++row) {
        // Columns from 25 on begin at x 250, so 200 + 50 on the right is blocked. Columns up to 14
        // end at x 149, so 200 - 60 = 140 is blocked as well, while 200 - 50 = 150 is the first
        // pixel of the open column 15.
        for (int col = 25; col < 40; ++col) w.Lake->WalkGrid[row][col] = 0;  // nothing on the right
        for (int col = 0; col < 15; ++col) w.Lake->WalkGrid[row][col] = 0;   // 1.2 x 50 to the left is blocked
    }
    // Opens the cell of the starting point (50, 60) again, which the loop has just blocked. The
    // next line then moves the walker to x 170, in the open column 17.
    w.Lake->WalkGrid[6][5] = 1;
    w.Player->mc->setX(170);
    engine::Task* walk = w.Add("WALK", "CHARACTER");
    walk->EditWalk().TargetMovieCharacter = engine::Value("mcAbuela");
    walk->EditMotion().JumpToTarget = true;
    walk->Start();
    EXPECT_TRUE(w.E.HasFlag("WALK_CHARACTER_LEFT"));
    EXPECT_DOUBLE_EQ(w.Player->mc->x(), 150);
}

TEST(WalkTask, JumpWalkPassesThroughStateTwentyThenTwo) {
    WalkWorld w;
    w.Lake->Clip->addChild(Box("mcGuiaLago", 120, 90, 1, 1));
    engine::Task* walk = w.Add("WALK", "MOVIE");
    walk->MovieName = "mcGuiaLago";
    walk->EditMotion().JumpToTarget = true;
    walk->Start();
    // A jump does not count as Done when Start returns. It takes two stepper passes, one to reach
    // RestampDue and one more to finish, so a sequence waiting for it goes on only after both.
    EXPECT_EQ(walk->State, engine::TaskState::EndedAwaitingRestamp);
    engine::StepSequences(w.E);
    EXPECT_EQ(walk->State, engine::TaskState::RestampDue);
    engine::StepSequences(w.E);
    EXPECT_EQ(walk->State, engine::TaskState::Done);
}

// Whatever face the last line left, a walker sets off with its normal one; a locked face stays.
TEST(WalkTask, TheWalkerSetsOffWithItsNormalFace) {
    // `locked` is the expression the player is held to, empty for none; `headFrame` and `stored`
    // are what the head and the clip's property must show once the walk has begun.
    struct Case {
        const char* subtype;
        const char* locked;
        int headFrame;
        const char* stored;
    };
    for (const Case& c : {Case{"MOUSE", "", 1, "Normal"}, Case{"MOVIE", "", 1, "Normal"},
                          Case{"MOUSE", "Asustado", 2, "Asustado"}}) {
        WalkWorld w;
        w.Lake->Clip->addChild(Box("mcGuiaLago", 200, 90, 1, 1));
        w.E.ReleaseXMouse = 250;
        w.E.ReleaseYMouse = 120;
        engine::ClipPtr head = engine::ChildClip(w.Player->mc, "mcCabeza");
        // The head's frame and the stored Expresion both start as Asustado, so the walk has to
        // change each of them, and leaving one behind is noticed.
        head->gotoAndStop("Asustado");
        w.Player->mc->props().set("Expresion", std::string("Asustado"));
        w.Player->LockedExpresion = c.locked;
        engine::Task* walk = w.Add("WALK", c.subtype);
        // Used by the MOVIE case; the MOUSE cases take their target from the release point.
        walk->MovieName = "mcGuiaLago";
        walk->Start();
        EXPECT_TRUE(w.Hero->swWalking) << c.subtype << c.locked;
        EXPECT_EQ(head->currentFrame(), c.headFrame) << c.subtype << c.locked;
        EXPECT_EQ(std::get<std::string>(w.Player->mc->props().get("Expresion")), c.stored) << c.subtype << c.locked;
    }
}

TEST(WalkTask, ANamedWalkerSetsOffWithItsNormalFace) {
    WalkWorld w;
    auto other = scenetest::CharacterClip("mcAbuela", 200, 200);
    w.Lake->Clip->addChild(other);
    engine::Item* grandmother = w.E.AddItem("mcAbuela", "ABUELA", "W");
    // Ends the test here if the second character was not built, since both pointers are used below
    // without a further check.
    ASSERT_TRUE(grandmother && grandmother->MovieCharacter);
    w.E.MoveCharacterToScene("mcAbuela", w.Lake, false);
    w.Lake->Clip->addChild(Box("mcGuiaLago", 120, 90, 1, 1));
    engine::ClipPtr head = engine::ChildClip(other, "mcCabeza");
    engine::ClipPtr heroHead = engine::ChildClip(w.Player->mc, "mcCabeza");
    head->gotoAndStop("Asustado");
    // Both heads start alike, so the frames afterwards tell whose face was reset.
    heroHead->gotoAndStop("Asustado");
    engine::Task* walk = w.Add("WALK", "MOVIE");
    walk->CharacterMovieName = engine::Value("mcAbuela");
    walk->MovieName = "mcGuiaLago";
    walk->Start();
    EXPECT_TRUE(grandmother->MovieCharacter->swWalking);
    EXPECT_EQ(head->currentFrame(), 1);
    EXPECT_EQ(heroHead->currentFrame(), 2);  // the player's face is not the walker's
}

}  // namespace
