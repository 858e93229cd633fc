/*
 * Follows a menu toggle through the pause, the save that may run inside it and the way back to
 * play. A request only sets a flag; a later pass pauses the game, and the passes after it raise
 * PauseStep to 3, where the menu becomes usable or a save is requested. That save waits one pass,
 * starts in the next and makes one storage call per pass until it ends or fails. Many tick counts
 * in the tests are sums of these stages, so a change to one stage shifts them.
 */
#include <gtest/gtest.h>

#include "CoreWorld.h"

using namespace coretest;

namespace {

class Pause : public ::testing::Test {
protected:
    CoreWorld W;
    engine::Engine& E = W.Engine;

    // Only asks for the pause: the game is still playing until the next Tick.
    void RequestPause() {
        W.StartPlaying();
        W.Core->RequestMenuToggle();
    }
};

TEST_F(Pause, TheMachineReachesEachStepOnSchedule) {
    struct Case {
        bool gameLoader;
        std::vector<int> stepsAfterEachPass;  // PauseStep after the pause pass and the ones after it
    };
    // Without the clip mcGameLoader the machine goes from step 0 straight to 2; with it, step 1
    // takes one pass more. Step 3 is the resting state in both.
    for (const Case& c : {Case{false, {0, 2, 3, 3}}, Case{true, {0, 1, 2, 3, 3}}}) {
        CoreWorld w;
        if (c.gameLoader) AddClip(w.Root, "mcGameLoader", false);
        w.StartPlaying();
        w.Core->RequestMenuToggle();
        for (std::size_t pass = 0; pass < c.stepsAfterEachPass.size(); ++pass) {
            w.Tick();
            EXPECT_EQ(w.Engine.PauseStep, c.stepsAfterEachPass[pass]) << "loader " << c.gameLoader << ", pass " << pass;
            EXPECT_EQ(w.Engine.GameState, engine::GameStatePaused);
            // The menu takes the mouse only at step 3, though the game counts as paused from the
            // first pass on.
            bool usable = w.Engine.PauseStep == 3;
            EXPECT_EQ(w.Exit->mouseEnabled(), usable) << "loader " << c.gameLoader << ", pass " << pass;
        }
        EXPECT_TRUE(w.Exit->visible());
        EXPECT_FALSE(w.Core->MouseDownAttached());
        EXPECT_EQ(w.Shell->FrameRate, 1);
        EXPECT_FALSE(w.Engine.MenuOpening);
    }
}

// Resuming has no steps: one pass hides the menu, attaches the taps again and restores the frame
// rate.
TEST_F(Pause, AToggleWhilePausedResumesInTheNextPass) {
    RequestPause();
    W.Tick(3);
    ASSERT_EQ(E.PauseStep, 3);
    W.Core->RequestMenuToggle();
    W.Tick();
    EXPECT_EQ(E.GameState, engine::GameStatePlaying);
    EXPECT_FALSE(W.Exit->visible());
    EXPECT_TRUE(W.Core->MouseDownAttached());
    EXPECT_EQ(W.Shell->FrameRate, 25);
}

TEST_F(Pause, TheVolumeIsSilentThroughThePauseAndComesBack) {
    // The case 0.0 shows that a game muted before the pause comes back muted rather than at full
    // volume.
    for (double before : {1.0, 0.0, 0.5}) {
        CoreWorld w;
        w.Platform->sound->setMasterVolume(before);
        w.StartPlaying();
        w.Core->PauseGame();
        EXPECT_EQ(w.Platform->sound->masterVolume(), 0);
        w.Core->RestartGame();
        EXPECT_EQ(w.Platform->sound->masterVolume(), before);
    }
}

TEST_F(Pause, ARequestDuringAToggleOrSaveIsIgnored) {
    W.StartPlaying();
    // Each flag is set alone and cleared again, so each one is shown to block the request by
    // itself.
    for (bool* flag : {&E.MenuOpening, &E.MenuClosing, &E.SaveRequested}) {
        *flag = true;
        W.Core->RequestMenuToggle();
        EXPECT_FALSE(E.MenuToggleRequested);
        *flag = false;
    }
}

TEST_F(Pause, ADeactivationBecomesAToggle) {
    W.StartPlaying();
    E.AutoPauseRequested = true;
    // One tick both turns the request into a toggle and serves it.
    W.Tick();
    EXPECT_FALSE(E.AutoPauseRequested);
    EXPECT_EQ(E.GameState, engine::GameStatePaused);
}

// A save needs a pause. A request made during play is cleared by the pass and never reaches the
// storage.
TEST_F(Pause, ASaveRequestMadeWhilePlayingIsDropped) {
    W.StartPlaying();
    E.SaveRequested = true;
    W.Tick();
    EXPECT_FALSE(E.SaveRequested);
    EXPECT_EQ(W.Storage->saveCalls, 0);
}

// ---- Saves during a pause

class PauseSave : public Pause {
protected:
    // Play with an auto-save falling due at once.
    void DueAutoSave() {
        W.StartPlaying();
        E.StorageReady = true;
        // 721 s of play, one second past the 720 s limit.
        E.PlayClockStart = engine::Value(E.NowMs() - 721000.0);
    }
};

// The passes add up to nine: one finds the save due, one pauses, two bring the steps to 3, one
// waits, one starts the save, and three cover the remaining storage calls and the return to play.
TEST_F(PauseSave, ADueAutoSaveSavesThenPlayResumes) {
    DueAutoSave();
    W.Tick();  // due: the toggle is requested
    ASSERT_TRUE(E.AutoSaveDue);
    W.Tick();  // the pause
    EXPECT_TRUE(W.Saving->visible());
    W.Tick(2);  // steps 0 -> 2 -> 3: the save request
    EXPECT_TRUE(E.SaveRequested);
    EXPECT_EQ(W.Storage->saveCalls, 0);
    W.Tick();  // first waiting pass
    EXPECT_EQ(W.Storage->saveCalls, 0);
    W.Tick();  // the save begins in the second pass
    EXPECT_TRUE(W.Log.Has("SaveGameStep:Player1"));
    // The start was storage call 1; with SaveSteps 2, calls 2 and 3 follow in the next passes.
    W.Tick(3);  // the main loop continues it until it ends
    EXPECT_FALSE(E.SavingGame);
    EXPECT_FALSE(E.SaveRequested);
    EXPECT_FALSE(E.AutoSaveDue);
    EXPECT_EQ(E.GameState, engine::GameStatePlaying);
    EXPECT_FALSE(W.Exit->visible());
    EXPECT_FALSE(W.Saving->visible());
}

TEST_F(PauseSave, AnAdvertForcedSaveShowsNoIndicator) {
    DueAutoSave();
    E.ForceAutoSaveAd = true;
    // Due, pause, step 2 and step 3: the save is requested just as for an ordinary auto-save, but
    // neither the menu nor the indicator appears.
    W.Tick(4);
    EXPECT_TRUE(E.SaveRequested);
    EXPECT_FALSE(W.Saving->visible());
    EXPECT_FALSE(W.Exit->visible());
}

TEST_F(PauseSave, ASaveEndingInTheBackgroundKeepsTheMenuUp) {
    DueAutoSave();
    // Six passes end with the save started, so the app goes into the background in the middle of
    // it.
    W.Tick(6);
    ASSERT_TRUE(E.SavingGame);
    E.AppActive = false;
    W.Tick(3);
    EXPECT_FALSE(E.SavingGame);
    // The save still completes, but the game stays paused at the low rate with the menu showing,
    // where in the foreground it would have gone on.
    EXPECT_EQ(E.GameState, engine::GameStatePaused);
    EXPECT_TRUE(W.Exit->visible());
    EXPECT_EQ(W.Shell->FrameRate, 1);
}

TEST_F(PauseSave, AfterABugReportSaveTheMenuReturnsAndTheReportOpensOnce) {
    W.StartPlaying();
    E.MenuAfterSave = true;
    E.PendingBugReport = true;
    // Two things wait for the end of the save. Only the bug report opens; the page link stays
    // pending.
    E.PendingSocialPageLink = true;
    W.Core->RequestMenuToggle();
    W.Tick(3);  // the pause reaches step 2, which asks the shell to save then show the menu
    // The recording shell only logs SaveThenMenu, so the test has to raise the save request
    // itself.
    ASSERT_TRUE(W.Log.Has("SaveThenMenu"));
    E.SaveRequested = true;  // what SaveThenMenu does
    E.SaveWaitFrames = 0;
    // One waiting pass, the start, the two further storage calls and time for the end to be
    // handled.
    W.Tick(6);
    EXPECT_FALSE(E.SavingGame);
    EXPECT_EQ(W.Log.Count("ShowBugReport"), 1);
    EXPECT_FALSE(W.Log.Has("OpenBrandPage:social"));
    EXPECT_TRUE(E.PendingSocialPageLink);
    EXPECT_TRUE(W.Exit->visible());
    EXPECT_EQ(E.GameState, engine::GameStatePaused);
}

TEST_F(PauseSave, SaveAndExitQuitsWithCodeZero) {
    DueAutoSave();
    E.ExitAfterSave = true;
    E.AdsEnabled = true;
    // The same nine passes as for a save that resumes play, but the last of them quit the
    // application.
    W.Tick(9);
    EXPECT_EQ(W.Platform->app.exitCode(), 0);
    EXPECT_TRUE(W.Log.Has("CloseAdvertView"));
    EXPECT_FALSE(W.Core->MainLoopAttached());
}

// Whichever storage call fails, the end has to be the same: no save running or requested, the menu
// usable with its notice, and no quit even when one was asked for.
TEST_F(PauseSave, AFailedSaveResetsEverythingAndShowsTheMenu) {
    struct Case {
        const char* what;
        int failAtCall;  // 1: the start of the save fails, 2: a later step
        bool testBuild;
        bool exitAfterSave;
    };
    const Case cases[] = {
        {"start fails", 1, false, false},
        {"later step fails", 2, false, false},
        {"later step fails in a test build", 2, true, false},
        {"save-and-exit never quits", 2, false, true},
    };
    for (const Case& c : cases) {
        CoreWorld w;
        engine::Engine& e = w.Engine;
        w.Storage->FailAtCall = c.failAtCall;
        e.TestVersion = c.testBuild;
        w.StartPlaying();
        e.StorageReady = true;
        e.PlayClockStart = engine::Value(e.NowMs() - 721000.0);
        e.ExitAfterSave = c.exitAfterSave;
        e.MenuAfterSave = false;
        // Five passes come before the first storage call, and each call takes one pass: a failure
        // at call 1 shows after 6 ticks, one at call 2 after 7.
        w.Tick(5 + c.failAtCall);
        EXPECT_EQ(w.Storage->saveCalls, c.failAtCall) << c.what;
        EXPECT_FALSE(e.SavingGame) << c.what;
        EXPECT_FALSE(e.SaveRequested) << c.what;
        EXPECT_EQ(e.SaveWaitFrames, 0) << c.what;
        EXPECT_FALSE(e.AutoSaveDue) << c.what;
        EXPECT_FALSE(e.ExitAfterSave) << c.what;
        EXPECT_FALSE(e.MenuAfterSave) << c.what;
        EXPECT_FALSE(w.Saving->visible()) << c.what;
        EXPECT_TRUE(w.Exit->visible()) << c.what;
        EXPECT_TRUE(w.Exit->mouseEnabled()) << c.what;
        EXPECT_TRUE(w.Log.Has("ShowSaveFailedNotice")) << c.what;
        EXPECT_TRUE(w.Log.Has("ShowMenuOptions:true")) << c.what;
        EXPECT_TRUE(w.Traced("SAVE FAILED")) << c.what;
        EXPECT_FALSE(w.Platform->app.exitRequested()) << c.what;
        // The play clock restarts at the failure. Otherwise the 721 s already played would make
        // the next auto-save due at once.
        EXPECT_NEAR(e.PlayClockStart.ToNumber(), e.NowMs(), 1) << c.what;
        // Nothing restarts the save, and the menu toggle works again: play resumes.
        w.Tick(3);
        // The count has not moved in three more passes, so the failed save is not tried again by
        // itself.
        EXPECT_EQ(w.Storage->saveCalls, c.failAtCall) << c.what;
        w.Core->RequestMenuToggle();
        w.Tick();
        EXPECT_EQ(e.GameState, engine::GameStatePlaying) << c.what;
    }
}

// A storage that keeps its files elsewhere: pending for a number of asks, then kept or failed.
class DistantStorage : public platform::MemoryStorage {
public:
    int PendingAsks = 2;
    Persistence Answer = Persistence::Kept;
    int Persists = 0;
    // With PendingAsks 2 the first two asks answer Pending and the third gives Answer.
    Persistence persistence() override { return PendingAsks-- > 0 ? Persistence::Pending : Answer; }
    // Only counted, so a test can see that the files are handed over once and not again while the
    // answer is pending.
    void persist() override { ++Persists; }
};

TEST_F(PauseSave, ASaveEndsOnlyOnceTheStorageKeepsItsFiles) {
    struct Case {
        const char* what;
        platform::Storage::Persistence answer;
        bool exitAfterSave;
    };
    const Case cases[] = {
        {"kept: play resumes", platform::Storage::Persistence::Kept, false},
        {"kept: save-and-exit quits", platform::Storage::Persistence::Kept, true},
        {"failed: the notice, no quit", platform::Storage::Persistence::Failed, true},
    };
    for (const Case& c : cases) {
        CoreWorld w;
        engine::Engine& e = w.Engine;
        auto distant = std::make_unique<DistantStorage>();
        // Taken before the move below, so the test can still read the counter once the platform
        // owns the storage.
        DistantStorage* storage = distant.get();
        storage->Answer = c.answer;
        w.Platform->storage = std::move(distant);
        w.StartPlaying();
        e.StorageReady = true;
        e.PlayClockStart = engine::Value(e.NowMs() - 721000.0);
        e.ExitAfterSave = c.exitAfterSave;
        w.Tick(9);  // the save's files are written
        EXPECT_EQ(storage->Persists, 1) << c.what;
        // The scripted save has finished its steps, yet the save counts as running until the
        // storage has answered, and the quit waits with it.
        EXPECT_TRUE(e.SavingGame) << c.what;
        EXPECT_FALSE(w.Platform->app.exitRequested()) << c.what;
        w.Tick(2);  // the storage has answered
        bool kept = c.answer == platform::Storage::Persistence::Kept;
        EXPECT_EQ(e.SavingGame, kept && c.exitAfterSave) << c.what;  // a quit leaves it as it is
        EXPECT_EQ(storage->Persists, 1) << c.what;
        EXPECT_EQ(w.Platform->app.exitRequested(), kept && c.exitAfterSave) << c.what;
        EXPECT_EQ(w.Log.Has("ShowSaveFailedNotice"), !kept) << c.what;
        // After a failure the next save writes again.
        if (!kept) {
            // The scripted storage noted this frame as saved when its steps ended, before the
            // storage answered. The failure has to undo that note.
            EXPECT_NE(e.NewVersionSaved, e.NewVersion) << c.what;
        }
    }
}

// ---- Buttons and the second clip

TEST_F(Pause, TheSetupButtonPausesAtOnceWhenThePointerIsOnIt) {
    W.StartPlaying();
    W.PointAt(10, 10);  // off the button
    // With the pointer elsewhere the press is ignored and leaves no request behind.
    W.Core->SetupButtonPressed();
    EXPECT_FALSE(E.MenuToggleRequested);
    W.PointAt(750, 50);
    W.Core->SetupButtonPressed();
    // The pass run at once paused the game.
    EXPECT_EQ(E.GameState, engine::GameStatePaused);
    // The press ran a pass outside the stage's frames, so both pass flags must be down again
    // afterwards.
    EXPECT_FALSE(E.ProcessingExitFrame);
    EXPECT_FALSE(E.CanProcessExitFrame);
}

TEST_F(Pause, AHintPressEarlyInASequenceOnlySelectsTheHint) {
    W.StartPlaying();
    engine::Friend running(E, "RUNNING");
    running.StartFrame = engine::Value(E.NewVersion);
    E.curFlowFriend = &running;
    // 19 frames after the sequence began a press is still too early; the one more frame below
    // makes 20, and the hint is requested.
    E.NewVersion += 19;
    W.Core->HintButtonPressed();
    // The early press still writes the log file, twice, though it requests nothing.
    EXPECT_EQ(W.Log.Count("WriteLogFile"), 2);
    EXPECT_FALSE(E.HintRequested);
    E.NewVersion += 1;
    W.Core->HintButtonPressed();
    EXPECT_TRUE(E.HintRequested);
    // running is a local, so the engine must let go of it before the test returns.
    E.curFlowFriend = nullptr;
}

// Play is never started here, so it is the second clip's loop, attached when the world was built,
// that serves the requests.
TEST_F(Pause, TheSecondClipOpensAndClosesTheMenuOverTheTitle) {
    W.Core->RequestMenuToggle();
    W.Tick();
    EXPECT_TRUE(W.Exit->visible());
    EXPECT_TRUE(W.Log.Has("ShowExitMenu"));
    W.Tick();
    // The request outlasts the pass that opened the menu and is gone after the next, when the rate
    // has dropped to 1.
    EXPECT_FALSE(E.MenuToggleRequested);
    EXPECT_EQ(W.Shell->FrameRate, 1);
    W.Core->RequestMenuToggle();
    EXPECT_EQ(W.Shell->FrameRate, 25);  // served at full rate
    W.Tick();
    EXPECT_FALSE(W.Exit->visible());
    EXPECT_FALSE(E.MenuToggleRequested);
}

// TogglePause acts at once, without a pass. With the menu visible it changes nothing, so a game
// paused from the menu cannot be resumed behind it.
TEST_F(Pause, TheTestPauseButtonDoesNothingWhileTheMenuIsOpen) {
    W.StartPlaying();
    W.Core->TogglePause();
    EXPECT_EQ(E.GameState, engine::GameStatePaused);
    EXPECT_FALSE(E.PauseInProgress);
    W.Exit->setVisible(true);
    W.Core->TogglePause();
    EXPECT_EQ(E.GameState, engine::GameStatePaused);
    W.Exit->setVisible(false);
    // With this clip on the root the game resumes at 10 frames a second instead of 25.
    AddClip(W.Root, "mcFastTestingBorder10");
    W.Core->TogglePause();
    EXPECT_EQ(E.GameState, engine::GameStatePlaying);
    EXPECT_EQ(W.Shell->FrameRate, 10);
}

// The same switch reached through the engine's play control service; no ticks are needed either
// way.
TEST_F(Pause, TheTestPauseButtonOfThePlayControlServicePausesAndResumes) {
    W.StartPlaying();
    E.Play().TogglePauseForTest();
    EXPECT_EQ(E.GameState, engine::GameStatePaused);
    E.Play().TogglePauseForTest();
    EXPECT_EQ(E.GameState, engine::GameStatePlaying);
}

TEST_F(Pause, PausingForAnUnlockedHintShowsItElseTheOffer) {
    for (bool unlocked : {true, false}) {
        CoreWorld w;
        auto intro = AddClip(w.Root, "mcIntroHint", false);
        auto view = AddClip(w.Root, "mcViewHint", false);
        w.Engine.AddHint("HINT_ONE", "");
        // The first hint has number 1. A flag of 1 marks it as unlocked, so the pause shows the
        // hint itself; with 0 it shows the offer and notes a pending reward.
        w.Engine.HintShownFlags.Put(1, unlocked ? 1 : 0);
        w.StartPlaying();
        w.Engine.HintRequested = true;
        w.Core->PauseGame();
        EXPECT_EQ(view->visible(), unlocked);
        EXPECT_EQ(intro->visible(), !unlocked);
        EXPECT_EQ(w.Engine.HintRewardPending, !unlocked);
        // The setup button is hidden while a hint or its offer is up, and RestartGame brings it
        // back.
        EXPECT_FALSE(w.SetupGame->visible());
        w.Core->RestartGame();
        EXPECT_FALSE(intro->visible());
        EXPECT_FALSE(view->visible());
        EXPECT_TRUE(w.SetupGame->visible());
        EXPECT_FALSE(w.Engine.HintRequested);
    }
}

TEST_F(Pause, TheHintOfferSaysWhetherAnAdvertComesOrTheHintIsShownAtOnce) {
    for (bool adverts : {true, false}) {
        CoreWorld w;
        auto intro = AddClip(w.Root, "mcIntroHint", false);
        auto text = AddClip(intro, "mcTextoOferta", true, 2);
        AddClip(w.Root, "mcViewHint", false);
        w.Engine.AddHint("HINT_ONE", "");
        w.Shell->AdvertsShown = adverts;
        w.StartPlaying();
        w.Engine.HintRequested = true;
        w.Core->PauseGame();
        EXPECT_TRUE(intro->visible());
        // Frame 1 of the offer text announces an advert; frame 2 says that the hint is shown at
        // once.
        EXPECT_EQ(text->currentFrame(), adverts ? 1 : 2) << adverts;
    }
}

}  // namespace
