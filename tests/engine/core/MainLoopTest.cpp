/*
 * Drives the core's pass for each frame and checks what it does in each engine state. Tick moves
 * the clock and the stage, the pass runs, and the tests read counters, flags and the log. A pass
 * can end early, for a restore, a due auto-save or a waiting advert task; for the last two, a
 * missing StepWalkingCharacters shows that the steps of play were not reached. Tests that point
 * the engine at a local Friend or Task clear the pointer before that object goes.
 */
#include <gtest/gtest.h>

#include "CoreWorld.h"
#include "engine/model/Task.h"

using namespace coretest;

namespace {

class MainLoop : public ::testing::Test {
protected:
    CoreWorld W;
    engine::Engine& E = W.Engine;

    // A foreground sequence to be busy with.
    engine::Friend* Sequence() {
        if (!sequence_) sequence_ = std::make_unique<engine::Friend>(E, "BUSY");
        return sequence_.get();
    }

private:
    std::unique_ptr<engine::Friend> sequence_;
};

// CanProcessExitFrame pairs the end of a frame with its start. Without it the counter stays at the
// 1 that EnterPlay wrote; a full tick counts to 2 and uses the flag up again.
TEST_F(MainLoop, FrameEndWithoutFrameStartDoesNothing) {
    W.StartPlaying();
    E.CanProcessExitFrame = false;
    W.Core->OnMainExitFrame();
    EXPECT_EQ(E.NewVersion, 1);
    EXPECT_FALSE(W.Log.Has("StepWalkingCharacters"));
    W.Tick();
    EXPECT_EQ(E.NewVersion, 2);
    EXPECT_FALSE(E.CanProcessExitFrame);
}

TEST_F(MainLoop, NewVersionCountsOnlyWhilePlaying) {
    struct Case {
        int state;
        int expectedGrowth;
    };
    for (Case c : {Case{engine::STATE_INTRO, 0}, Case{engine::GameStatePlaying, 3}, Case{engine::GameStatePaused, 0}}) {
        CoreWorld w;
        w.StartEngine();
        // EnterPlay would set the counter to 1 and the state to playing, so only the room is
        // provided. The counter starts at 0 here, and its value after three ticks is the growth
        // itself.
        w.EnsureRoom();
        w.Engine.GameState = c.state;
        w.Engine.PauseStep = 3;  // a paused game idles
        w.Tick(3);
        EXPECT_EQ(w.Engine.NewVersion, c.expectedGrowth) << "game state " << c.state;
    }
}

TEST_F(MainLoop, PlayStepsRunInTheirFixedOrder) {
    W.StartPlaying();
    E.CheckVisibilityEnterFrame = true;
    std::vector<std::string> order;
    // The hooks write to the same log as the neighbours, which places them in the order between
    // the neighbours' calls.
    W.Core->BeforeStepHook = [&] { W.Log.Add("BeforeStepHook"); };
    W.Core->AfterStepHook = [&] { W.Log.Add("AfterStepHook"); };
    W.Tick();
    std::vector<std::string> expected = {"StepWalkingCharacters", "BeforeStepHook", "StepInventoryDrag",
                                         "StartPendingDialog",    "StepPanelTimers", "StepTipBoard",
                                         "SyncHeadExpressions",   "ProcessDepthSort", "AfterStepHook",
                                         "KeepUiClear"};
    // Calls outside the list, such as the creation of the dialogue manager, are filtered out. A
    // listed step that ran twice would still appear twice and fail the comparison.
    for (const std::string& call : W.Log.Calls)
        if (std::find(expected.begin(), expected.end(), call) != expected.end()) order.push_back(call);
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(E.CheckVisibilityEnterFrame);
    EXPECT_FALSE(E.ProcessingExitFrame);
}

// ProcessingExitFrame marks a pass in progress, so each early way out has to clear it as the
// normal end does.
TEST_F(MainLoop, EveryPassEndsOutsideThePass) {
    W.StartEngine();
    E.DialogWindow = nullptr;  // the pass ends early at the dialogue window check
    W.Tick();
    EXPECT_FALSE(E.ProcessingExitFrame);
    E.RestoringGame = true;  // and at the restore
    E.LoadStepBusy = true;
    W.Tick();
    EXPECT_FALSE(E.ProcessingExitFrame);
}

TEST_F(MainLoop, ARootWithoutExitMenuHaltsTheEngine) {
    W.StartPlaying();
    // The menu is taken away only after play has begun, so it is the next pass that has to notice.
    W.Root->removeChild(W.Exit.get());
    W.Tick();
    EXPECT_TRUE(E.GameOver);
    EXPECT_TRUE(W.Traced("no exit menu mcExit"));
    EXPECT_FALSE(W.Core->MainLoopAttached());
}

// The limit of 720 s is inclusive. A foreground sequence puts the save off for up to 60 s more,
// and that bound is exclusive: 780 s still waits and 781 s is due. Free flows and timer tasks put
// it off without a limit.
TEST_F(MainLoop, AutoSaveFallsDueOnTime) {
    struct Case {
        const char* what;
        double playSeconds;
        bool foreground;
        int freeFlows;
        bool timer;
        bool forced;
        bool showingAd;
        bool due;
    };
    const Case cases[] = {
        {"before 720 s", 719, false, 0, false, false, false, false},
        {"at 720 s", 720, false, 0, false, false, false, true},
        {"foreground sequence within the grace", 780, true, 0, false, false, false, false},
        {"foreground sequence past the grace", 781, true, 0, false, false, false, true},
        {"free flow without limit", 5000, false, 1, false, false, false, false},
        {"timer task without limit", 5000, false, 0, true, false, false, false},
        {"advert-forced ignores the play time", 10, true, 0, false, true, false, true},
        {"not while an advert shows", 800, false, 0, false, false, true, false},
    };
    for (const Case& c : cases) {
        CoreWorld w;
        engine::Friend busy(w.Engine, "BUSY");
        w.StartPlaying();
        w.Engine.StorageReady = true;
        // Tick adds 40 ms before the pass runs, so the start is set 40 ms later to match. For 720
        // s the clock shows 719960 ms now and exactly 720000 ms in the pass.
        w.Engine.PlayClockStart = engine::Value(w.Engine.NowMs() - c.playSeconds * 1000 + 40);
        w.Engine.curFlowFriend = c.foreground ? &busy : nullptr;
        w.Engine.nFreeFlows = c.freeFlows;
        w.Engine.TimerRunning = c.timer;
        w.Engine.ForceAutoSaveAd = c.forced;
        w.Engine.ShowingAd = c.showingAd;
        w.Tick();
        EXPECT_EQ(w.Engine.AutoSaveDue, c.due) << c.what;
        // A due save also asks for the menu toggle, because the save is made inside a pause.
        EXPECT_EQ(w.Engine.MenuToggleRequested, c.due) << c.what;
        // A due auto-save ends the pass before the steps of play.
        EXPECT_EQ(w.Log.Has("StepWalkingCharacters"), !c.due) << c.what;
        // busy is destroyed before w, so the engine must not keep pointing at it.
        w.Engine.curFlowFriend = nullptr;
    }
}

TEST_F(MainLoop, AutoSaveWaitsWithoutStorageOrSwitch) {
    W.StartPlaying();
    // 800 s is past the limit, so only the missing storage, and then the switch, can hold the save
    // back.
    E.PlayClockStart = engine::Value(E.NowMs() - 800000.0);
    E.StorageReady = false;
    W.Tick();
    EXPECT_FALSE(E.AutoSaveDue);
    E.StorageReady = true;
    E.AutoSaveOn = false;
    W.Tick();
    EXPECT_FALSE(E.AutoSaveDue);
}

TEST_F(MainLoop, ARestoreWaitsWhileTheAppIsInactive) {
    W.StartEngine();
    E.RestoringGame = true;
    // Begins in the middle of a load. State 1 means the starting call is done, so the next two
    // calls reach 2 and then 3, which ends it.
    E.LoadingState = 1;
    E.AppActive = false;
    W.Tick(3);
    EXPECT_EQ(W.Storage->loadCalls, 0);
    EXPECT_TRUE(E.RestoringGame);
    E.AppActive = true;
    W.Tick(2);  // the load of two steps ends
    EXPECT_EQ(W.Storage->loadCalls, 2);
    EXPECT_FALSE(E.RestoringGame);
    // The end of a load is told by both states being equal, so at rest they hold different values,
    // -1 and -2.
    EXPECT_EQ(E.LoadingState, -1);
    EXPECT_EQ(E.LoadingFinalState, -2);
    EXPECT_EQ(E.GameState, engine::GameStatePaused);
    EXPECT_EQ(E.PrecomputeScene, E.nScenes + 1);
}

// While a load step is busy the passes return without asking the storage, although the restore is
// still marked as running.
TEST_F(MainLoop, ABusyLoadStepHoldsThePass) {
    W.StartEngine();
    E.RestoringGame = true;
    E.LoadStepBusy = true;
    W.Tick(2);
    EXPECT_EQ(W.Storage->loadCalls, 0);
}

TEST_F(MainLoop, AContinuedGameLoadsThenEntersPlay) {
    W.StartEngine();
    E.RegisterScene(std::make_unique<engine::Scene>(E, "CUARTO_LAGUNA", std::make_shared<platform::Clip>()));
    E.ResumingLoadedGame = true;
    // Points at the registered scene, so its walk precompute would be due. The load has to move
    // past it, to 2 with one scene, without mapping the scene.
    E.PrecomputeScene = 1;
    W.Tick();  // the load begins with the default player name
    EXPECT_TRUE(W.Log.Has("LoadGameStep:Player1"));
    EXPECT_TRUE(E.RestoringGame);
    W.Tick(2);  // restore passes until the load ends
    EXPECT_FALSE(E.RestoringGame);
    EXPECT_EQ(E.PrecomputeScene, 2);
    W.Tick();
    EXPECT_TRUE(W.Log.Has("EnterPlay"));
    EXPECT_FALSE(E.Scenes[1]->Mapped);  // the restored scenes bring their grids
}

TEST_F(MainLoop, ASlotThatCannotBeContinuedIsClearedAndANewGameBegins) {
    W.StartEngine();
    E.RegisterScene(std::make_unique<engine::Scene>(E, "CUARTO_LAGUNA", std::make_shared<platform::Clip>()));
    E.ResumingLoadedGame = true;
    E.PrecomputeScene = 1;
    // The storage answers 2 at the first call, before any restore has begun.
    W.Storage->RefuseLoad = true;
    engine::ClipPtr notice = AddClip(W.Root, "mcSaveRefused");
    notice->setVisible(false);
    W.Tick();
    EXPECT_EQ(W.Log.Count("ClearIncompatibleSave"), 1);
    EXPECT_FALSE(E.ResumingLoadedGame);
    EXPECT_FALSE(E.RestoringGame);
    EXPECT_TRUE(notice->visible()) << "the player is told before the new game";
    W.Tick(5);
    EXPECT_EQ(W.Storage->loadCalls, 1);  // tried once, not every frame
    EXPECT_TRUE(W.Log.Has("EnterPlay"));
}

// DialogAdminPending is used up by the first creation, so later passes do not ask again.
TEST_F(MainLoop, TheDialogueManagerIsCreatedOnce) {
    W.StartPlaying();
    W.Tick(3);
    EXPECT_EQ(W.Log.Count("CreateDialogAdmin"), 1);
    EXPECT_FALSE(E.DialogAdminPending);
}

TEST_F(MainLoop, PanelCountersGrowToTheirLength) {
    W.StartPlaying();
    engine::Friend owner(E, "PANEL");
    engine::Task panel(E, "T", "PANEL", "", engine::Value(), &owner, "");
    E.PanelTask = &panel;
    E.curDelay = 2;
    W.PopUp->setVisible(true);
    // Four passes against a length of 2: the counter has to stop at its length and not run on to
    // 4.
    W.Tick(4);
    EXPECT_EQ(E.curDelayTexto, 2);
    // panel is a local that goes before the world does, so the engine lets go of it here.
    E.PanelTask = nullptr;
}

// NewVersion2 is the count that the score is computed from; it grows by one each pass while the
// timer is on and keeps its value when the timer is off.
TEST_F(MainLoop, TheScoreTimerCountsWhileOn) {
    W.StartPlaying();
    E.ProcessScoreTimer = true;
    W.Tick(3);
    EXPECT_EQ(E.NewVersion2, 3);
    E.ProcessScoreTimer = false;
    W.Tick(2);
    EXPECT_EQ(E.NewVersion2, 3);
}

TEST_F(MainLoop, AnAdvertForcedSaveWithNoSaveDueHandsTheWaitingTaskBack) {
    W.StartPlaying();
    engine::Friend owner(E, "ADS");
    engine::Task ad(E, "T", "REQUEST_AD", "", engine::Value(), &owner, "");
    E.RequestAdTask = &ad;
    E.ForceAutoSaveAd = true;
    E.StorageReady = false;  // no auto-save can fall due
    // Logs the ID of the task handed back, which shows that it is the one that was waiting for the
    // advert.
    E.Handlers().RegisterAdsReturned([this](engine::Task& task) { W.Log.Add("AdsReturned:" + task.ID); });
    W.Tick();
    EXPECT_TRUE(W.Log.Has("AdsReturned:T"));
    // The pass ends with the hand-back, before the steps of play.
    EXPECT_FALSE(W.Log.Has("StepWalkingCharacters"));
    E.RequestAdTask = nullptr;
}

}  // namespace
