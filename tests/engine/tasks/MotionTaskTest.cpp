/*
 * Checks how MOVE tasks shift items, characters and plain clips, at once or step by step, and how
 * they free and restore footprints. A test sets the task's fields, starts it, lets the stepper run
 * passes, and compares positions with what the recording scenery noted. In the expected state
 * paths 3 is Done, 10 is Ticking, and 1 and 2 are the wait before a footprint is stamped back. The
 * first number is the state right after the start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MotionWorld.h"
#include "engine/tasks/MotionTasks.h"

using motiontest::MotionWorld;

namespace {

class MoveTest : public ::testing::Test {
protected:
    MoveTest() { engine::RegisterMotionTasks(w.E); }

    engine::Task* Move(const std::string& subtype, const std::string& mode) {
        engine::Task* task = w.Add("MOVE", subtype);
        task->EditMotion().MoveMode = mode;
        return task;
    }

    MotionWorld w;
};

// The guide stands at (300, 200) and its mcTarget at (5, 6) inside it, which gives (305, 206). The
// path holds just 3 because the player has no footprint to restore, so the task is done in its
// start.
TEST_F(MoveTest, DirectMoveOfCurrentCharacterLandsOnTheGuideMarkInItsFrame) {
    engine::Task* task = Move("ITEM", "DIRECT");
    task->ItemName = "CURRENT_CHARACTER";
    task->EditMotion().GuideClipName = "mcGuia";
    EXPECT_EQ(w.StatePath(task), (std::vector<int>{3}));
    EXPECT_DOUBLE_EQ(w.Player->mc->x(), 305);
    EXPECT_DOUBLE_EQ(w.Player->mc->y(), 206);
    EXPECT_TRUE(w.Scenery->Stamps.empty());  // the playable character keeps its footprint
    EXPECT_EQ(w.Scenery->Proximity, (std::vector<std::string>{"mcZarodod"}));
    EXPECT_EQ(w.Scenery->Sorts, 1);
    EXPECT_FALSE(w.Player->mc->props().has("Moving"));
}

// The rock goes from (200, 100) by (15, -5) to (215, 95). In Stamps, false is the freeing at the
// old place and true the stamping at the new one, so their order matters.
TEST_F(MoveTest, DirectMoveOfAPropFreesItsFootprintAndStampsItTwoPassesLater) {
    engine::Task* task = Move("ITEM", "DIRECT");
    task->ItemName = "ROCA";
    task->DeltaX = 15;
    task->DeltaY = -5;
    EXPECT_EQ(w.StatePath(task), (std::vector<int>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(w.Rock->mc->x(), 215);
    EXPECT_DOUBLE_EQ(w.Rock->mc->y(), 95);
    EXPECT_DOUBLE_EQ(task->Work().DistanceX, 15);
    using Stamp = std::pair<std::string, bool>;
    EXPECT_EQ(w.Scenery->Stamps, (std::vector<Stamp>{{"ROCA", false}, {"ROCA", true}}));
    EXPECT_TRUE(w.Rock->ReScanBase);
    EXPECT_TRUE(w.Scenery->Proximity.empty());  // a prop follows no perspective
    EXPECT_TRUE(w.E.HaltReasons().empty());
}

// A character who is not the current one is treated like a prop for its footprint, but still gets
// a perspective step, as Proximity shows. The index is rebuilt because she was added after the
// world had built it.
TEST_F(MoveTest, CharacterMoveOfAnotherCharacterStampsItsFootprintBack) {
    w.LakeClip->addChild(motiontest::CharacterClip("mcAbuela", 500, 60));
    engine::Item* grandmother = w.E.AddItem("mcAbuela", "ABUELA", "W");
    w.E.Storage().BuildItemIndexText();
    engine::Task* task = Move("CHARACTER", "DIRECT");
    task->CharacterMovieName = "mcAbuela";
    task->DeltaX = -20;
    EXPECT_EQ(w.StatePath(task), (std::vector<int>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(grandmother->mc->x(), 480);
    using Stamp = std::pair<std::string, bool>;
    EXPECT_EQ(w.Scenery->Stamps, (std::vector<Stamp>{{"ABUELA", false}, {"ABUELA", true}}));
    EXPECT_EQ(w.Scenery->Proximity, (std::vector<std::string>{"mcAbuela"}));
}

TEST_F(MoveTest, HiddenPropMovedIsMarkedWithTheFrameCounter) {
    w.E.NewVersion = 41;
    w.Rock->mc->setVisible(false);
    engine::Task* task = Move("ITEM", "DIRECT");
    task->ItemName = "ROCA";
    task->DeltaX = 1;
    task->Start();
    const platform::PropValue& mark = w.Rock->mc->props().get("mcMoveInvisibleFrameCounter");
    ASSERT_TRUE(std::holds_alternative<double>(mark));
    EXPECT_DOUBLE_EQ(std::get<double>(mark), 41);
}

// From x 50, 100 in 10 steps is 10 a step. The start takes the first, to 60, so nine frames are
// left to reach 150. The limit of 20 frames keeps a tween that never ends from hanging the test.
TEST_F(MoveTest, TweenOfTenStepsCompletesOnItsNinthFrameAtTheTarget) {
    engine::Task* task = Move("ITEM", "TWEEN");
    task->ItemName = "CURRENT_CHARACTER";
    task->DeltaX = 100;
    task->EditMotion().TweenSteps = 10;
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Ticking);
    EXPECT_DOUBLE_EQ(w.Player->mc->x(), 60);  // the first step at once
    int frames = 0;
    while (task->State == engine::TaskState::Ticking && frames < 20) {
        engine::StepSequences(w.E);
        ++frames;
    }
    EXPECT_EQ(frames, 9);
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_DOUBLE_EQ(w.Player->mc->x(), 150);
    EXPECT_DOUBLE_EQ(w.Player->mc->y(), 60);  // the idle axis stays put
}

// Each of the 4 steps moves (-73.75, 46.5). The start takes one and three passes the others, hence
// 10, 10, 10, 3. A plain clip has no footprint, so no states 1 and 2 follow.
TEST_F(MoveTest, TweenToAGuideStepsTowardItOnBothAxes) {
    engine::Task* task = Move("MOVIE", "TWEEN");
    task->MovieName = "mcCartel";
    task->EditMotion().GuideClipName = "mcGuia";  // (305, 206) on the stage, from (600, 20)
    task->EditMotion().TweenSteps = 4;
    std::vector<int> path = w.StatePath(task);
    EXPECT_EQ(path, (std::vector<int>{10, 10, 10, 3}));
    EXPECT_DOUBLE_EQ(w.Picture->x(), 305);
    EXPECT_DOUBLE_EQ(w.Picture->y(), 206);
    EXPECT_FALSE(task->pRefreshTerrain);
}

// A tween with nothing to do still enters Ticking and needs one pass to end, unlike a direct move.
TEST_F(MoveTest, TweenWithoutStepsOrDistanceEndsOnItsFirstFrame) {
    engine::Task* task = Move("MOVIE", "TWEEN");
    task->MovieName = "mcCartel";
    EXPECT_EQ(w.StatePath(task), (std::vector<int>{10, 3}));
    EXPECT_DOUBLE_EQ(w.Picture->x(), 600);
}

TEST_F(MoveTest, FastTestingMakesATweenDirect) {
    w.E.FastTesting = true;
    engine::Task* task = Move("CHARACTER", "TWEEN");
    task->DeltaY = 30;
    task->EditMotion().TweenSteps = 3;
    EXPECT_EQ(w.StatePath(task), (std::vector<int>{3}));
    EXPECT_DOUBLE_EQ(w.Player->mc->y(), 90);
}

// prepare sets the one name field that the subtype looks up, to a name that does not exist.
struct MissingCase {
    const char* name;
    const char* subtype;
    std::function<void(engine::Task&)> prepare;
};

class MoveOfNothing : public MoveTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MoveOfNothing, CompletesAtOnceAndMovesNothing) {
    engine::Task* task = Move(GetParam().subtype, "DIRECT");
    task->DeltaX = 10;
    GetParam().prepare(*task);
    // Completed in its start; the footprint pass of a MOVE then finds nothing to stamp.
    EXPECT_EQ(w.StatePath(task), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(w.Scenery->Stamps.empty());
    EXPECT_DOUBLE_EQ(w.Player->mc->x(), 50);
    EXPECT_DOUBLE_EQ(w.Rock->mc->x(), 200);
    EXPECT_TRUE(w.E.HaltReasons().empty());
    EXPECT_TRUE(w.Traced("nothing to move"));
}

const MissingCase kMissingCases[] = {
    {"UnknownItem", "ITEM", [](engine::Task& t) { t.ItemName = "NO_SUCH_ITEM"; }},
    {"UnknownClip", "MOVIE", [](engine::Task& t) { t.MovieName = "mcNada"; }},
    {"UnknownCharacterClip", "CHARACTER", [](engine::Task& t) { t.CharacterMovieName = "mcNadie"; }},
};

INSTANTIATE_TEST_SUITE_P(Missing, MoveOfNothing, ::testing::ValuesIn(kMissingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A direct move takes a missing guide as no movement, yet the freed footprint must still be
// stamped back, or the rock would stay without one.
TEST_F(MoveTest, DirectMoveToAMissingGuideCompletesAndStampsTheFootprintBack) {
    engine::Task* task = Move("ITEM", "DIRECT");
    task->ItemName = "ROCA";
    task->EditMotion().GuideClipName = "mcNoGuia";
    EXPECT_EQ(w.StatePath(task), (std::vector<int>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(w.Rock->mc->x(), 200);
    EXPECT_EQ(w.Scenery->Stamps.size(), 2u);
    // The first reason is read only when the check fails, that is, when the list has an entry.
    EXPECT_TRUE(w.E.HaltReasons().empty()) << w.E.HaltReasons()[0];
    EXPECT_FALSE(w.Rock->mc->props().has("Moving"));
}

// A tween is stricter than a direct move: without its guide it halts the engine, and the reason
// must name both guide and task.
TEST_F(MoveTest, TweenToAMissingGuideHaltsNamingTheTask) {
    engine::Task* task = Move("ITEM", "TWEEN");
    task->ItemName = "CURRENT_CHARACTER";
    task->EditMotion().GuideClipName = "mcNoGuia";
    task->Start();
    ASSERT_EQ(w.E.HaltReasons().size(), 1u);
    EXPECT_NE(w.E.HaltReasons()[0].find("mcNoGuia"), std::string::npos);
    EXPECT_NE(w.E.HaltReasons()[0].find(task->ID), std::string::npos);
}

}  // namespace
