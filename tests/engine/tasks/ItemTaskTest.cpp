/*
 * Runs item tasks against a door in a room and checks the states they pass through and what they
 * do to its clip, its drawing and its footprint in the scenery. A table covers subtypes that need
 * just a start and stepper passes. The tests after it drive the engine by hand for what the table
 * can't express: plays that wait for a sync frame, sequences cut short, items without a drawing,
 * tweens and depth. StepSequences stands for one frame of the engine, and a task whose footprint
 * may have moved needs further passes after its change before it is Done.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "ItemWorld.h"

using itemtest::ItemWorld;

namespace {

// One table row, run in the order prepare, start and stepper passes, check.
struct SubtypeCase {
    const char* name;
    const char* subtype;
    engine::Value value;
    // Frames of the door's base. With 2 the footprint may change with the drawing, so a
    // GOTOANDSTOP must free and re-stamp it; with 1 it stays put and the same task is done at
    // once.
    int baseFrames;
    // In these paths 1 is Running, 3 is Done and 4 is the wait at the end, so {3} means the task
    // finished within its start.
    std::vector<int> path;  // state after start, then after each stepper pass
    std::function<void(ItemWorld&, engine::Task&)> prepare;
    std::function<void(ItemWorld&, engine::Task&)> check;
};

// An empty check for rows where the state path says enough; nullptr works as well.
void Nothing(ItemWorld&, engine::Task&) {}

class ItemSubtypes : public ::testing::TestWithParam<SubtypeCase> {};

TEST_P(ItemSubtypes, FollowTheirStatePathAndTakeEffect) {
    const SubtypeCase& c = GetParam();
    ItemWorld world(c.baseFrames);
    engine::Task* task = world.Add(c.subtype, c.value);
    // Calling an empty std::function throws, so rows that pass nullptr for a hook are skipped
    // here. Fields must be set at this point, before StatePath starts the task.
    if (c.prepare) c.prepare(world, *task);
    EXPECT_EQ(world.StatePath(task), c.path);
    if (c.check) c.check(world, *task);
}

// In the rows without a static base, a path of {1, 2, 3} shows a task that goes through the
// re-stamp, and {3} one that either leaves the footprint alone or stamps or frees it by itself.
const SubtypeCase kSubtypeCases[] = {
    {"GotoStopOnAnimatedBaseRefreshesTheFootprint", "GOTOANDSTOP", "", 2, {1, 2, 3},
     [](ItemWorld&, engine::Task& t) { t.FrameLabel = "Abierta"; },
     [](ItemWorld& w, engine::Task&) {
         // The label Abierta lies on frame 13 of the door's drawing.
         EXPECT_EQ(w.Drawing()->currentFrame(), 13);
         EXPECT_EQ(w.Door->curGraphFrame, "Abierta");
         // Must stop the test on a mismatch, because the next lines index both entries.
         ASSERT_EQ(w.Scenery->Stamps.size(), 2u);
         EXPECT_FALSE(w.Scenery->Stamps[0].second);  // freed at start
         EXPECT_TRUE(w.Scenery->Stamps[1].second);   // stamped by the stepper
     }},
    {"GotoStopOnStaticBaseIsDoneAtOnce", "GOTOANDSTOP", "", 1, {3},
     [](ItemWorld&, engine::Task& t) { t.FrameLabel = "Abierta"; },
     [](ItemWorld& w, engine::Task&) {
         EXPECT_EQ(w.Drawing()->currentFrame(), 13);
         EXPECT_TRUE(w.Scenery->Stamps.empty());
     }},
    {"MissingLabelLeavesFrameUnchanged", "GOTOANDSTOP", "", 1, {3},
     [](ItemWorld&, engine::Task& t) { t.FrameLabel = "Rota"; },
     [](ItemWorld& w, engine::Task&) { EXPECT_EQ(w.Drawing()->currentFrame(), 1); }},
    {"GotoStopWaitsOutItsStepFrames", "GOTOANDSTOP", "", 2, {1, 2, 4, 4, 4, 3},
     [](ItemWorld&, engine::Task& t) {
         t.FrameLabel = "Abierta";
         // The wait begins after the re-stamp: the path reaches 2 first, then shows 4 three times
         // before Done.
         t.WaitFramesAtEnd = 2;
     },
     Nothing},
    {"AsyncGotoPlayIsDoneAtOnceAndPlaysOn", "GOTOANDPLAY", "", 2, {3},
     [](ItemWorld&, engine::Task& t) { t.FrameLabel = "Abre"; },
     [](ItemWorld& w, engine::Task& t) {
         EXPECT_TRUE(w.Drawing()->isPlaying());
         // The link to the task outlives its completion, since the drawing goes on playing for it.
         EXPECT_EQ(w.E.FindLinks(w.Drawing())->Task, &t);
     }},
    {"VisibleHidesAndFreesTheFootprintItself", "VISIBLE", false, 2, {3}, nullptr,
     [](ItemWorld& w, engine::Task&) {
         EXPECT_FALSE(w.Door->mc->visible());
         ASSERT_FALSE(w.Scenery->Stamps.empty());
         // Freed within the start, with no stepper pass, which is why the path is just {3}.
         EXPECT_FALSE(w.Scenery->Stamps.back().second);
     }},
    {"VisibleUnchangedLeavesTheFootprint", "VISIBLE", true, 2, {3}, nullptr,
     [](ItemWorld& w, engine::Task&) { EXPECT_TRUE(w.Scenery->Stamps.empty()); }},
    {"AlphaDirectSetsTheAlphaAndStaysVisible", "ALPHA", 30, 2, {3}, nullptr,
     [](ItemWorld& w, engine::Task&) {
         // The value is a percentage: 30 gives an alpha of 0.3. A faded item keeps its footprint
         // and stays visible.
         EXPECT_DOUBLE_EQ(w.Door->mc->alpha(), 0.3);
         EXPECT_TRUE(w.Door->mc->visible());
         EXPECT_TRUE(w.Scenery->Stamps.empty());
     }},
    {"BlockBaseStampsAnew", "BLOCK_BASE", "", 2, {3}, nullptr,
     [](ItemWorld& w, engine::Task&) {
         // The flag runs opposite to the subtype's wording: it is false once BLOCK_BASE has
         // stamped the footprint and true once FREE_BASE has freed it.
         EXPECT_FALSE(w.Door->BaseBlocked);
         ASSERT_FALSE(w.Scenery->Stamps.empty());
         EXPECT_TRUE(w.Scenery->Stamps.back().second);
         EXPECT_FALSE(w.Door->ReScanBase);
     }},
    {"FreeBaseFreesAnew", "FREE_BASE", "", 2, {3}, nullptr,
     [](ItemWorld& w, engine::Task&) {
         EXPECT_TRUE(w.Door->BaseBlocked);
         ASSERT_FALSE(w.Scenery->Stamps.empty());
         EXPECT_FALSE(w.Scenery->Stamps.back().second);
     }},
    {"OrientationOtherThanPositiveMirrors", "ORIENTATION", "", 2, {1, 2, 3}, nullptr,
     [](ItemWorld& w, engine::Task&) { EXPECT_LT(w.Door->mc->scaleX(), 0); }},
    {"StopStopsTheDrawing", "STOP", "", 2, {1, 2, 3},
     [](ItemWorld& w, engine::Task&) { w.Drawing()->play(); },
     [](ItemWorld& w, engine::Task&) { EXPECT_FALSE(w.Drawing()->isPlaying()); }},
    {"ResizeFactorAboveOneIsAPercentage", "RESIZE_DIRECT", "", 2, {1, 2, 3},
     [](ItemWorld&, engine::Task& t) {
         // A factor above 1 is divided by 100, so 150 becomes 1.5, while 0.5 is taken as it is.
         // Both apply to the item's initial size.
         t.EditMotion().ResizeScaleX = 150;
         t.EditMotion().ResizeScaleY = 0.5;
     },
     [](ItemWorld& w, engine::Task& t) {
         EXPECT_NEAR(w.Door->mc->width(), 1.5 * w.Door->IniWidth, 1e-9);
         EXPECT_NEAR(w.Door->mc->height(), 0.5 * w.Door->IniHeight, 1e-9);
         // The converted factor is written back into the task, replacing the 150.
         EXPECT_DOUBLE_EQ(t.Motion().ResizeScaleX.ToNumber(), 1.5);
     }},
    {"MouseDisabledNeedsNoRefresh", "MOUSE_DISABLED", "", 2, {3}, nullptr,
     [](ItemWorld& w, engine::Task&) { EXPECT_TRUE(w.Door->MouseBlocked); }},
    {"SyncOnASubtypeThatAnimatesNothingCompletesAtStart", "DROP_DISABLED", "", 2, {1, 2, 3},
     [](ItemWorld&, engine::Task& t) { t.SyncMode = "SYNC"; },
     [](ItemWorld& w, engine::Task&) { EXPECT_TRUE(w.Door->DropBlocked); }},
    {"SyncVisibleCompletesAtStart", "VISIBLE", false, 2, {3},
     [](ItemWorld&, engine::Task& t) { t.SyncMode = "SYNC"; }, Nothing},
};

INSTANTIATE_TEST_SUITE_P(Table, ItemSubtypes, ::testing::ValuesIn(kSubtypeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A SYNC play has no frame count of its own to end on: stepping the engine leaves it Running until
// the clip reports its sync frame. That report stops the drawing and ends the play, but Done comes
// two passes later, after the footprint's re-stamp.
TEST(ItemSync, SyncGotoPlayCompletesOnTheClipsSyncFrame) {
    ItemWorld world;
    engine::Task* task = world.Add("GOTOANDPLAY");
    task->FrameLabel = "Abre";
    task->SyncMode = "SYNC";
    world.Run(task);
    EXPECT_EQ(task->State, engine::TaskState::Running);
    EXPECT_TRUE(task->WaitTerrainUntilFinish);
    EXPECT_EQ(world.E.FindLinks(world.Drawing())->Task, task);
    engine::StepSequences(world.E);
    EXPECT_EQ(task->State, engine::TaskState::Running);  // still waiting for its sync frame

    // Called by hand in place of the clip's timeline arriving at its sync frame.
    world.E.SyncFrameReached(world.Drawing());
    EXPECT_EQ(task->State, engine::TaskState::EndedAwaitingRestamp);
    EXPECT_FALSE(world.Drawing()->isPlaying());
    engine::StepSequences(world.E);
    EXPECT_EQ(task->State, engine::TaskState::RestampDue);
    engine::StepSequences(world.E);
    EXPECT_EQ(task->State, engine::TaskState::Done);
}

// A play cut short by the end of its sequence, left in its end wait (a static base and 40 frames
// after it) or awaiting its footprint's re-stamp (a base of two frames): no frame will move it on,
// so the drawing is free for the next stop, as a reset after a loss needs it.
TEST(ItemSync, PlayEndedWithItsSequenceFreesTheDrawing) {
    for (int baseFrames : {1, 2}) {
        SCOPED_TRACE(baseFrames);
        ItemWorld world(baseFrames);
        world.E.NewVersion = 5;
        engine::Task* play = world.Add("GOTOANDPLAY");
        play->FrameLabel = "Abre";
        play->SyncMode = "SYNC";
        play->WaitFramesAtEnd = 40;
        world.Run(play);
        ASSERT_EQ(play->State, engine::TaskState::Running);

        world.Sequence->CompleteStartedTasks();
        // The state differs between the two bases, so the test rules out Running and leaves the
        // exact value open.
        EXPECT_NE(play->State, engine::TaskState::Running);
        // A free drawing is linked to the engine's dummy task, not to null.
        EXPECT_EQ(world.E.FindLinks(world.Drawing())->Task, world.E.DummyTask);

        engine::Friend* reset = world.Door->AddSequence("reset_puerta", "", "");
        engine::Task* stop = reset->AddAction("NORMAL", "ITEM", "GOTOANDSTOP", engine::Value(""), "");
        stop->ItemName = "PUERTA";
        stop->FrameLabel = "Normal";
        // The stop is started directly and not by the engine's flow, so its sequence has to be
        // made current and marked as started by hand.
        world.E.curFlowFriend = reset;
        reset->State = 1;
        stop->Start();
        // Normal lies on frame 1. Reaching it shows that the ended play no longer holds on to the
        // drawing.
        EXPECT_EQ(world.Drawing()->currentFrame(), 1);
    }
}

// A change of drawing whose footprint moves frees the footprint at its start and stamps it back once
// the stepper re-stamps the grid; its sequence cut short before that stamps it back at once, or the
// floor under the door would stay walkable. A hidden item has no footprint to stamp.
TEST(ItemSync, AChangeCutShortBeforeItsReStampStampsTheFootprintBack) {
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible);
        ItemWorld world(2);
        world.E.NewVersion = 5;
        engine::Task* change = world.Add("GOTOANDSTOP");
        change->FrameLabel = "Abierta";
        world.Run(change);
        ASSERT_EQ(change->State, engine::TaskState::Running);
        ASSERT_EQ(world.Scenery->Stamps.size(), 1u);
        EXPECT_FALSE(world.Scenery->Stamps[0].second);  // freed at the start
        // Hidden directly on the clip after the start, so the footprint has already been freed in
        // both runs and the difference lies in the cut alone.
        world.Door->mc->setVisible(visible);

        world.Sequence->CompleteStartedTasks();
        if (visible) {
            ASSERT_EQ(world.Scenery->Stamps.size(), 2u);
            EXPECT_EQ(world.Scenery->Stamps[1], (std::pair<std::string, bool>{"PUERTA", true}));
        } else {
            // Still just the entry from the start: nothing was stamped back.
            EXPECT_EQ(world.Scenery->Stamps.size(), 1u);
        }
    }
}

// While RestoringGame is set, a sync frame is ignored, so the waiting play stays Running and the
// drawing's report does not end it.
TEST(ItemSync, SyncFrameDoesNothingWhileASaveIsRestored) {
    ItemWorld world;
    engine::Task* task = world.Add("GOTOANDPLAY");
    task->FrameLabel = "Abre";
    task->SyncMode = "SYNC";
    world.Run(task);
    world.E.RestoringGame = true;
    world.E.SyncFrameReached(world.Drawing());
    EXPECT_EQ(task->State, engine::TaskState::Running);
}

// A label that doesn't exist can never lead to a sync frame, so a play left waiting for it would
// hold up its sequence for good. The task ends instead and leaves a trace.
TEST(ItemSync, SyncGotoPlayToAMissingLabelCompletesAndIsTraced) {
    ItemWorld world(1);
    engine::Task* task = world.Add("GOTOANDPLAY");
    task->FrameLabel = "Rota";
    task->SyncMode = "SYNC";
    world.Run(task);
    EXPECT_NE(task->State, engine::TaskState::Running);
    EXPECT_TRUE(world.E.MemoryTraceSink()->Contains("has no frame \"Rota\""));
    EXPECT_FALSE(world.E.GameOver);
}

// The same missing label stops the engine when TestVersion is set, where the test above merely
// traces it.
TEST(ItemSync, SyncGotoPlayToAMissingLabelHaltsATestBuild) {
    ItemWorld world(1);
    world.E.TestVersion = true;
    engine::Task* task = world.Add("GOTOANDPLAY");
    task->FrameLabel = "Rota";
    task->SyncMode = "SYNC";
    world.Run(task);
    EXPECT_TRUE(world.E.GameOver);
}

TEST(ItemTargets, ACharacterLikeClipIsAnimatedWholeAndTheSubtypeRewritten) {
    ItemWorld world(1);
    // Several frames on the item's outer clip make the task animate that clip instead of the
    // drawing inside it, and SubType changes to the MC form to match.
    world.Door->mc->setTotalFrames(3);
    engine::Task* task = world.Add("GOTOANDSTOP");
    // A number in FrameLabel is used as a frame number, so no label is needed.
    task->FrameLabel = 3;
    world.Run(task);
    EXPECT_EQ(task->SubType, "GOTOANDSTOPMC");
    EXPECT_EQ(task->mcTarget, world.Door->mc);
    EXPECT_EQ(world.Door->mc->currentFrame(), 3);
}

// With no drawing inside the clip, the task falls back to the clip itself, neither failing nor
// halting the engine.
TEST(ItemTargets, GotoStopOnAnItemWithoutDrawingMovesItsClipAndCompletes) {
    // A sofa drawn as a whole clip of three poses, as the grandmother's sofa is.
    ItemWorld world;
    auto sofa = tasktest::Box("mcSofa", 0, 0, 80, 40, 3);
    sofa->addLabel("Dormida", 2);
    world.Room->Clip->addChild(sofa);
    world.E.AddItem(sofa, "SOFA", "W");
    engine::Task* task = world.Add("GOTOANDSTOP");
    task->ItemName = "SOFA";
    task->FrameLabel = "Dormida";
    // The last state alone is checked; the passes taken on the way are left open.
    EXPECT_EQ(world.StatePath(task).back(), 3);
    EXPECT_FALSE(world.E.GameOver);
    EXPECT_TRUE(world.E.HaltReasons().empty());
    EXPECT_EQ(task->mcTarget, sofa);
    EXPECT_EQ(sofa->currentFrame(), 2);
}

// An unset ItemName gives no item to act on, and the task must complete or its sequence would wait
// on it.
TEST(ItemTargets, NoTargetItemCompletesAtOnce) {
    ItemWorld world;
    engine::Task* task = world.Add("INFO", "Hola");
    task->ItemName = engine::Value();
    world.Run(task);
    EXPECT_EQ(task->State, engine::TaskState::Done);
}

// The start applies no step: alpha is still 1 afterwards. Nine passes leave the task Ticking and
// the tenth brings it to 0 and Done, so TweenSteps = 10 means exactly ten passes.
TEST(ItemFade, TweenReachesItsTargetInTweenStepsFrames) {
    ItemWorld world;
    engine::Task* task = world.Add("ALPHA");
    task->EditMotion().AlphaMode = "TWEEN";
    task->EditMotion().AlphaFrom = 100;
    task->EditMotion().AlphaTo = 0;
    task->EditMotion().TweenSteps = 10;
    world.Run(task);
    EXPECT_EQ(task->State, engine::TaskState::Ticking);
    EXPECT_DOUBLE_EQ(world.Door->mc->alpha(), 1);
    for (int frame = 1; frame < 10; ++frame) engine::StepSequences(world.E);
    EXPECT_EQ(task->State, engine::TaskState::Ticking);
    engine::StepSequences(world.E);
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_DOUBLE_EQ(world.Door->mc->alpha(), 0);
}

// Unset, zero and negative step counts can't divide a fade into frames, so AlphaTo is applied
// within the start: 60 gives 0.6. A new world per value keeps one run's alpha out of the next.
TEST(ItemFade, WithoutTweenStepsAppliesAtOnce) {
    for (engine::Value steps : {engine::Value(), engine::Value(0), engine::Value(-3)}) {
        ItemWorld world;
        engine::Task* task = world.Add("ALPHA");
        task->EditMotion().AlphaMode = "TWEEN";
        task->EditMotion().AlphaFrom = 0;
        task->EditMotion().AlphaTo = 60;
        task->EditMotion().TweenSteps = steps;
        world.Run(task);
        EXPECT_EQ(task->State, engine::TaskState::Done) << steps.ToText();
        EXPECT_DOUBLE_EQ(world.Door->mc->alpha(), 0.6);
    }
}

// The percentage rule starts above 1, not at it: 2 becomes 0.02, whereas 1 remains the full size.
// The height is therefore at its target from the start and gets a delta of 0, while the width
// needs its four passes.
TEST(ItemResize, TweenArrivesAndADimensionAtItsTargetIsSetAtOnce) {
    ItemWorld world;
    engine::Task* task = world.Add("RESIZE_TWEEN");
    task->EditMotion().ResizeScaleX = 2;  // 2 % : read as a percentage
    task->EditMotion().ResizeScaleY = 1;  // already there
    task->EditMotion().TweenSteps = 4;
    world.Run(task);
    EXPECT_EQ(task->State, engine::TaskState::Ticking);
    EXPECT_DOUBLE_EQ(task->DeltaY, 0);
    int passes = 0;
    // The bound of 10 keeps a tween that never arrives from hanging the test; the count of 4 is
    // checked after the loop.
    while (task->State == engine::TaskState::Ticking && passes < 10) {
        engine::StepSequences(world.E);
        ++passes;
    }
    EXPECT_EQ(passes, 4);
    EXPECT_NEAR(world.Door->mc->width(), 0.02 * world.Door->IniWidth, 1e-9);
    EXPECT_NEAR(world.Door->mc->height(), world.Door->IniHeight, 1e-9);
}

TEST(ItemResize, TweenWithoutTweenStepsAppliesAtOnce) {
    ItemWorld world;
    engine::Task* task = world.Add("RESIZE_TWEEN");
    task->EditMotion().ResizeScaleX = 0.5;
    task->EditMotion().ResizeScaleY = 0.5;
    world.Run(task);
    // Done is not demanded, since a footprint re-stamp may still follow the change of size.
    EXPECT_NE(task->State, engine::TaskState::Ticking);
    EXPECT_NEAR(world.Door->mc->width(), 0.5 * world.Door->IniWidth, 1e-9);
}

// Both subtypes go all the way and not one place: to the last child index of the room's clip,
// which is drawn on top, and to index 0. The tree is added after the door, so the door begins
// below it and the first move has something to pass.
TEST(ItemDepth, BringForwardAndSendBackwardMoveTheClipInItsRoom) {
    ItemWorld world;
    auto other = itemtest::Box("mcArbol", 0, 0, 10, 10);
    world.Room->Clip->addChild(other);
    world.Run(world.Add("BRING_FORWARD"));
    EXPECT_EQ(world.Room->Clip->getChildIndex(world.Door->mc.get()), world.Room->Clip->numChildren() - 1);
    world.Run(world.Add("SEND_BACKWARD"));
    EXPECT_EQ(world.Room->Clip->getChildIndex(world.Door->mc.get()), 0);
}

}  // namespace
