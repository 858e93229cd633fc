/*
 * Runs task sequences frame by frame through engine::StepSequences and checks when tasks start,
 * wait and end. A typical test adds tasks to a sequence, calls Prepare, starts the sequence with
 * StartFriend and then advances frames with Step. StepWorld's VAR handler completes its task
 * inside the call that starts it, so the order log shows the exact frame of each start, while
 * DUMMY tasks stay running and keep a sequence alive. Later tests cover event checks, the queued
 * start, scene fades and the item restriction, which act in the same step or in StartFriend.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../model/TaskLifeWorld.h"
#include "engine/core/SequenceStepper.h"
#include "engine/model/Sequences.h"
#include "platform/display/Clip.h"

namespace {

// The world plus a start log: "VAR" tasks note their id and complete at once.
struct StepWorld : enginetest::TaskLifeWorld {
    std::vector<std::string> Started;

    StepWorld() {
        Engine.Handlers().Register(engine::TaskType::Var, [this](engine::Task& task) {
            Started.push_back(task.ID);
            task.Complete();
        });
    }
    void Step(int frames = 1) {
        for (int n = 0; n < frames; ++n) {
            ++Engine.NewVersion;
            engine::StepSequences(Engine);
        }
    }
    std::string Order() const {
        std::string out;
        for (const std::string& id : Started) out += id;
        return out;
    }
};

// START marks an entry task, which StartFriend runs at once; for the others the third argument
// names the task they wait for. One pass walks the list in order, so B finds A done and C finds B
// done a moment later.
TEST(Stepper, ChainedTasksInListOrderAllRunInTheFirstFrame) {
    StepWorld world;
    world.Add("A", "VAR", "START");
    world.Add("B", "VAR", "A");
    world.Add("C", "VAR", "B");
    world.Prepare();
    engine::StartFriend(world.Engine, world.Sequence);
    EXPECT_EQ(world.Order(), "A");
    world.Step();
    EXPECT_EQ(world.Order(), "ABC");
}

// The pass meets C before B has run, and B after A is done, so the first step adds B and C has to
// wait for the second.
TEST(Stepper, ChainedTasksInReverseListOrderStartOnePerFrame) {
    StepWorld world;
    world.Add("C", "VAR", "B");
    world.Add("B", "VAR", "A");
    world.Add("A", "VAR", "START");
    world.Prepare();
    engine::StartFriend(world.Engine, world.Sequence);
    world.Step();
    EXPECT_EQ(world.Order(), "AB");
    world.Step();
    EXPECT_EQ(world.Order(), "ABC");
}

TEST(Stepper, AnyOfNeedsOneAllOfNeedsEvery) {
    StepWorld world;
    engine::Task* hold = world.Add("HOLD", "DUMMY", "START");  // keeps the sequence alive
    engine::Task* x = world.Add("X", "DUMMY", "");
    engine::Task* y = world.Add("Y", "DUMMY", "");
    engine::Task* any = world.Add("ANY", "VAR", "");
    any->AddOrPrevious("X");
    any->AddOrPrevious("Y");
    engine::Task* all = world.Add("ALL", "VAR", "");
    all->AddPrevious("X");
    all->AddPrevious("Y");
    engine::Task* both = world.Add("BOTH", "VAR", "");
    both->AddOrPrevious("NO_SUCH_TASK");  // a missing any-of entry is passed over
    both->AddPrevious("X");
    world.Prepare();
    engine::StartFriend(world.Engine, world.Sequence);
    world.Step();
    EXPECT_EQ(world.Order(), "");
    // Y alone satisfies ANY. ALL still lacks X, and so does BOTH, whose any-of list holds just a
    // name that no task has.
    y->State = engine::TaskState::Done;
    world.Step();
    EXPECT_EQ(world.Order(), "ANY");
    // X releases ALL and BOTH in one pass, in list order, and ANY does not run a second time.
    x->State = engine::TaskState::Done;
    world.Step();
    EXPECT_EQ(world.Order(), "ANYALLBOTH");
    EXPECT_EQ(hold->State, engine::TaskState::Running);
}

TEST(Stepper, PostDelayKeepsTheSequenceUntilTheNPlusFirstUpkeep) {
    StepWorld world;
    engine::Task* a = world.Add("A", "VAR", "START");
    world.Add("B", "VAR", "A");
    // A completes at the start but then counts frames: steps 1 to 3 leave it counting, and step 4,
    // 3 + 1, makes it Done. B stands later in the list and starts in that same step.
    a->WaitFramesAtEnd = 3;
    world.Prepare();
    engine::StartFriend(world.Engine, world.Sequence);
    EXPECT_EQ(a->State, engine::TaskState::CountingEndFrames);
    world.Step(3);
    EXPECT_EQ(a->State, engine::TaskState::CountingEndFrames);
    EXPECT_EQ(world.Order(), "A");
    world.Step();
    EXPECT_EQ(a->State, engine::TaskState::Done);
    EXPECT_EQ(world.Order(), "AB");
}

TEST(Stepper, WalkGridTasksPassThroughTheRefresh) {
    StepWorld world;
    engine::Task* walk = world.Add("W", "WALK", "START");
    engine::Task* move = world.Add("M", "MOVE", "W");
    engine::Task* after = world.Add("Z", "VAR", "M");
    world.Engine.Handlers().Register(engine::TaskType::Walk, [](engine::Task&) {});
    world.Engine.Handlers().Register(engine::TaskType::Move, [](engine::Task&) {});
    world.Prepare();
    engine::StartFriend(world.Engine, world.Sequence);
    EXPECT_EQ(walk->State, engine::TaskState::Running);
    world.Step();
    EXPECT_EQ(walk->State, engine::TaskState::Running);  // a walk waits for its own end
    // Complete() does not make a walk Done at once, as later steps still have to carry it through
    // the refresh. M therefore stays unstarted after the call and through the next step.
    walk->Complete();
    EXPECT_EQ(walk->State, engine::TaskState::EndedAwaitingRestamp);
    std::vector<int> walkStates, moveStates;
    for (int n = 0; n < 3; ++n) {
        world.Step();
        // Plain numbers let the path of each task be compared as one list. M leaves 0 in the very
        // step in which W reaches 3, since M comes after W in the same pass.
        walkStates.push_back(static_cast<int>(walk->State));
        moveStates.push_back(static_cast<int>(move->State));
    }
    EXPECT_EQ(walkStates, (std::vector<int>{2, 3, 3}));
    // Released in the walk's last frame; a grid task that does not wait finishes on its own.
    EXPECT_EQ(moveStates, (std::vector<int>{0, 1, 2}));
    world.Step();
    EXPECT_EQ(move->State, engine::TaskState::Done);
    EXPECT_EQ(after->State, engine::TaskState::Done);
}

// A is already done when StartFriend returns, so the first step finds nothing to run and raises
// conFinalizado to 1. The second idle step ends the sequence, clears curFlowFriend and gives the
// mouse back.
TEST(Stepper, ASequenceEndsAtItsSecondIdleFrame) {
    StepWorld world;
    world.Add("A", "VAR", "START");
    world.Prepare();
    engine::StartFriend(world.Engine, world.Sequence);
    EXPECT_EQ(world.Engine.curFlowFriend, world.Sequence);
    EXPECT_TRUE(world.Engine.MouseBlocked);
    world.Step();
    EXPECT_EQ(world.Sequence->State, 1);
    EXPECT_EQ(world.Sequence->conFinalizado, 1);
    world.Step();
    EXPECT_EQ(world.Sequence->State, 0);
    EXPECT_EQ(world.Engine.curFlowFriend, nullptr);
    EXPECT_FALSE(world.Engine.MouseBlocked);
}

TEST(Stepper, AForegroundStartWhileOneRunsIsIgnoredAndFreeFlowsRunBeside) {
    StepWorld world;
    world.Add("A", "DUMMY", "START");
    engine::Friend* other = world.Builder.AddSequence(*world.Pato, "otra");
    world.Add("O", "DUMMY", "START", "", other);
    world.Prepare();
    world.Prepare(other);
    engine::StartFriend(world.Engine, world.Sequence);
    // The foreground slot is taken, so this call changes nothing and the sequence has to be
    // started again as a free flow.
    engine::StartFriend(world.Engine, other);
    EXPECT_EQ(other->State, 0);
    engine::StartFriend(world.Engine, other, "", nullptr, true);
    EXPECT_EQ(other->State, 1);
    EXPECT_TRUE(engine::IsBackgroundSequence(world.Engine, other));
    world.Step();
    EXPECT_EQ(world.Engine.nRunningFlows, 2);
    EXPECT_EQ(other->PassedFrames, 1);
}

TEST(Stepper, EveryFlowOfACrowdStepsOnceAFrameInItsOrder) {
    StepWorld world;
    world.Add("A", "DUMMY", "START");
    world.Prepare();
    engine::StartFriend(world.Engine, world.Sequence);
    std::vector<engine::Friend*> flows;
    for (int n = 0; n < 20; ++n) {
        engine::Friend* flow = world.Builder.AddSequence(*world.Pato, "flujo" + std::to_string(n));
        world.Add("F" + std::to_string(n), "DUMMY", "START", "", flow);
        world.Prepare(flow);
        engine::StartFriend(world.Engine, flow, "", nullptr, true);
        flows.push_back(flow);
    }
    world.Step();
    // 20 free flows and the foreground sequence make 21. A PassedFrames of 1 on each shows that
    // the pass neither skips a flow nor steps one twice.
    EXPECT_EQ(world.Engine.nRunningFlows, 21);
    EXPECT_EQ(world.Sequence->PassedFrames, 1);
    for (engine::Friend* flow : flows) EXPECT_EQ(flow->PassedFrames, 1) << flow->Name;
}

// Records which sequence the scene side is asked to stop.
class StopLog : public engine::ScenePresentation {
public:
    std::vector<engine::Friend*> Stopped;
    void StopRunningTasks(bool, engine::Friend* sequence, bool) override { Stopped.push_back(sequence); }
};

TEST(Stepper, AFreeFlowWithoutEntryStopsOnlyItself) {
    StepWorld world;
    auto log = std::make_unique<StopLog>();
    StopLog* stops = log.get();
    world.Engine.UseScenery(std::move(log));
    world.Add("A", "DUMMY", "START");
    // A sequence without tasks has no entry to start from. The stop request must name it and not
    // the foreground sequence, which stays current with State 1.
    engine::Friend* empty = world.Builder.AddSequence(*world.Pato, "vacia");
    world.Prepare();
    engine::StartFriend(world.Engine, world.Sequence);
    engine::StartFriend(world.Engine, empty, "", nullptr, true);
    EXPECT_EQ(stops->Stopped, (std::vector<engine::Friend*>{empty}));
    EXPECT_EQ(world.Engine.curFlowFriend, world.Sequence);
    EXPECT_EQ(world.Sequence->State, 1);
}

TEST(Stepper, TheAbortRequestStopsTheForegroundSequenceOnce) {
    StepWorld world;
    auto log = std::make_unique<StopLog>();
    StopLog* stops = log.get();
    world.Engine.UseScenery(std::move(log));
    world.Add("A", "DUMMY", "START");
    world.Prepare();
    world.Step();  // nothing asked: nothing stopped
    EXPECT_TRUE(stops->Stopped.empty());
    engine::StartFriend(world.Engine, world.Sequence);
    // The step that serves the request also clears it. A flag left standing could be served again
    // in the next step, which the unchanged count of 1 rules out.
    world.Engine.AbortFlowRequested = true;
    world.Step();
    EXPECT_EQ(stops->Stopped, (std::vector<engine::Friend*>{world.Sequence}));
    EXPECT_FALSE(world.Engine.AbortFlowRequested);
    world.Step();
    EXPECT_EQ(stops->Stopped.size(), 1u);
}

TEST(Stepper, TheQueuedSequenceStartsOnceItsDelayHasPassed) {
    StepWorld world;
    world.Add("A", "VAR", "START");
    world.Prepare();
    world.Engine.FriendToLunch = world.Sequence;
    // With 1 of 2 frames passed the queued sequence waits; at 2 of 2 it starts, and FriendToLunch
    // is cleared so that later steps do not start it again.
    world.Engine.TotalFramesDelay = 2;
    world.Engine.curFramesDelay = 1;
    world.Step();
    EXPECT_EQ(world.Order(), "");
    world.Engine.curFramesDelay = 2;  // the main loop counts it
    world.Step();
    EXPECT_EQ(world.Order(), "A");
    EXPECT_EQ(world.Engine.FriendToLunch, nullptr);
}

TEST(Stepper, AFiringEventCheckEndsTheFrameBeforeAnySequence) {
    StepWorld world;
    bool fire = true;
    world.Engine.Handlers().RegisterOperation(engine::TaskOperation::RunCheckEvent, [&fire](engine::Task& check, bool timerOnly) {
        // A CheckCode set here tells the step that the check has fired. The step sets it back to 0
        // and returns before the sequences, which leaves PassedFrames at 0.
        if (fire && !timerOnly) check.CheckCode = 5;
        return true;
    });
    engine::Task* check = world.Add("C", "CHECK_EVENT", "", "MATCH_FRAME");
    check->Waiting = true;
    world.Engine.TaskScenes.Put(++world.Engine.nTaskScenes, world.Laguna);
    world.Add("A", "DUMMY", "START");
    world.Prepare();
    engine::StartFriend(world.Engine, world.Sequence);
    world.Step();
    EXPECT_EQ(world.Sequence->PassedFrames, 0);
    EXPECT_EQ(check->CheckCode, 0);
    fire = false;
    world.Step();
    EXPECT_EQ(world.Sequence->PassedFrames, 1);
}

TEST(Stepper, AnIdleOnlyTimerCountsOnButDoesNotRunBesideAForegroundSequence) {
    StepWorld world;
    std::vector<bool> calls;
    // timerOnly is false while no foreground sequence runs and true beside one: the timer still
    // counts, but its check is not run. The two steps log false, then true.
    world.Engine.Handlers().RegisterOperation(engine::TaskOperation::RunCheckEvent, [&calls](engine::Task&, bool timerOnly) {
        calls.push_back(timerOnly);
        return true;
    });
    engine::Task* timer = world.Add("T", "CHECK_EVENT", "", "TIMER");
    timer->Waiting = true;
    timer->OnlyWhenIdle = true;
    world.Engine.TaskScenes.Put(++world.Engine.nTaskScenes, world.Laguna);
    world.Add("A", "DUMMY", "START");
    world.Prepare();
    world.Step();
    engine::StartFriend(world.Engine, world.Sequence);
    world.Step();
    EXPECT_EQ(calls, (std::vector<bool>{false, true}));
}

TEST(Stepper, NoCurrentSceneHalts) {
    StepWorld world;
    world.Engine.curScene = nullptr;
    world.Step();
    EXPECT_TRUE(world.Engine.GameOver);
    EXPECT_TRUE(world.Traced("no current scene"));
}

// The empty speed and the unknown word WARP both fall back to NORMAL's 10 percent.
TEST(SceneFade, StepsBySpeed) {
    const std::pair<const char*, int> cases[] = {{"NORMAL", 10}, {"", 10},        {"SLOW", 5},
                                                 {"SUPER_SLOW", 2}, {"ULTRA_SLOW", 1}, {"FAST", 15},
                                                 {"SUPER_FAST", 25}, {"WARP", 10}};
    for (const auto& [speed, step] : cases) EXPECT_EQ(engine::FadeStepPercent(speed), step) << speed;
}

TEST(SceneFade, CrossFadeMovesATenthPerFrameAndCompletesWhenTheOldSceneIsClear) {
    StepWorld world;
    auto oldClip = std::make_shared<platform::Clip>();
    auto newClip = std::make_shared<platform::Clip>();
    engine::Scene* hotel = world.Engine.RegisterScene(std::make_unique<engine::Scene>(world.Engine, "CUARTO_HOTEL", newClip));
    world.Laguna->Clip = oldClip;
    world.Engine.Handlers().Register(engine::TaskType::Scene, [&](engine::Task&) {
        world.Engine.PrevScene = world.Laguna;
        world.Engine.curScene = hotel;
        oldClip->setAlpha(1);
        newClip->setAlpha(0);
    });
    engine::Task* change = world.Add("S", "SCENE", "START", "CHANGE");
    change->UseSceneFade = true;
    world.Prepare();
    engine::StartFriend(world.Engine, world.Sequence);
    world.Step();
    EXPECT_DOUBLE_EQ(oldClip->alpha(), 0.9);
    EXPECT_DOUBLE_EQ(newClip->alpha(), 0.1);
    // Ten steps of 10 percent bring the new clip to exactly 1, yet the change is still running.
    // The eleventh step finds the old scene clear, hides its clip and completes the task.
    world.Step(9);
    EXPECT_EQ(newClip->alpha(), 1);
    EXPECT_EQ(change->State, engine::TaskState::Running);
    world.Step();
    EXPECT_EQ(change->State, engine::TaskState::Done);
    EXPECT_FALSE(oldClip->visible());
    EXPECT_TRUE(newClip->visible());
}

TEST(SceneFade, WithoutFadeTheChangeCompletesAtTheFirstUpkeep) {
    StepWorld world;
    // The handler never calls Complete(); with no fade asked for, the next step completes the
    // change itself.
    world.Engine.Handlers().Register(engine::TaskType::Scene, [](engine::Task&) {});
    engine::Task* change = world.Add("S", "SCENE", "START", "CHANGE");
    world.Prepare();
    engine::StartFriend(world.Engine, world.Sequence);
    EXPECT_EQ(change->State, engine::TaskState::Running);
    world.Step();
    EXPECT_EQ(change->State, engine::TaskState::Done);
}

TEST(ItemRestrictionStart, AnotherItemsTapStartsTheFallbackInstead) {
    StepWorld world;
    engine::Item* door = world.AddItem("PUERTA");
    engine::Friend* doorSequence = world.Builder.AddSequence(*door, "mouse_puerta");
    world.Add("D", "VAR", "START", "", doorSequence);
    engine::Friend* fallback = world.Builder.AddSequence(*world.Pato, "no_puedo");
    world.Add("F", "VAR", "START", "", fallback);
    engine::Task* restriction = world.Add("R", "ITEM_RESTRICTION", "START", "START");
    // The restriction allows PATO, but the sequence started below belongs to PUERTA, so NO_PUEDO
    // runs in its place and D does not run. The name is found although the sequence was added in
    // lower case.
    restriction->ItemName = "PATO";
    restriction->FriendToLunch = "NO_PUEDO";
    world.Prepare();
    world.Engine.TaskItemRestriction = restriction;
    engine::StartFriend(world.Engine, doorSequence);
    EXPECT_EQ(world.Order(), "F");
    EXPECT_EQ(world.Engine.curFlowFriend, fallback);
}

}  // namespace
