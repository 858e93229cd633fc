// Pausing freezes the game world in one call (the pause machine spreads the clip freeze over the next
// frames); restarting play undoes every freeze in the reverse direction.

#include "engine/core/EngineCore.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Friend.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "engine/model/Voice.h"
#include "platform/display/Clip.h"
#include "platform/services/Services.h"
#include "platform/services/SoundSystem.h"

namespace engine {

namespace {

// The global volume without the settings and music side of SetMasterVolume: a pause is no choice of
// the player's.
void SetGlobalVolume(platform::Services& platform, double volume) {
    if (platform.sound) platform.sound->setMasterVolume(volume);
}

}  // namespace

// Reached from PauseMenuStep and from TogglePause. TogglePause sets PauseInProgress first, and
// that skips the hint, menu visibility and pop-up block below, so the rest freezes the game
// without opening the menu. What is changed here has to be matched in RestartGame.
void EngineCore::PauseGame() {
    Engine& e = *engine_;
    ClipPtr exitMenu = RootClip("mcExit");
    if (!e.PauseInProgress) {
        if (ClipPtr hint = RootClip("mcHintButton")) {
            // Remembered before the button is hidden, since RestartGame brings the button back
            // only if it was showing when the pause began.
            e.IsHintButtonVisible = hint->visible();
            hint->setVisible(false);
        }
        if (e.HintRequested) {
            e.SelectCurrentHint();
            SetClipVisible(e.Root, "mcSetupGame", false);
            // The range test comes first, so the flags are read only for a hint number of 1 or
            // more. An unlocked hint is shown at once; a locked one gets the offer and sets
            // HintRewardPending.
            bool unlocked = e.CurrentHint >= 1 && e.HintShownFlags.Get(e.CurrentHint) == 1;
            if (unlocked) {
                e.Storage().WriteLogFile();
                SetClipVisible(e.Root, "mcIntroHint", false);
                SetClipVisible(e.Root, "mcViewHint", true);
                SetClipVisible(e.Root, "mcLoadingReward", false);
                e.ShowCurrentHint();
            } else {
                SetClipVisible(e.Root, "mcIntroHint", true);
                // A build that shows no adverts gives the hint at once, and its offer says so.
                if (ClipPtr text = ChildClip(RootClip("mcIntroHint"), "mcTextoOferta")) {
                    text->gotoAndStop(e.AppShell().ShowsAdverts() ? 1 : 2);
                    e.Ui().ShowInCurrentLanguage(text);
                }
                SetClipVisible(e.Root, "mcViewHint", false);
                SetClipVisible(e.Root, "mcLoadingReward", false);
                e.HintRewardPending = true;
            }
        }
        // Three cases: a forced autosave advert hides the menu, an advert already showing leaves
        // the menu as it is, and otherwise the menu appears.
        if (exitMenu) exitMenu->setVisible(e.ForceAutoSaveAd ? false : (e.ShowingAd ? exitMenu->visible() : true));
        // Pop-ups are made transparent, not hidden, so their visible flag survives the pause and
        // RestartGame only has to set alpha back to 1.
        for (const char* name : {"mcPopUp", "mcPopUp2"})
            if (ClipPtr popUp = RootClip(name); popUp && popUp->visible()) popUp->setAlpha(0);
        if (e.Ashpine)
            if (ClipPtr popUp = RootClip("mcPopUp3"); popUp && popUp->visible()) popUp->setAlpha(0);
    }

    // Sampled once per pause. PauseMenuStep and RestartGame read this stored value, so the thaw
    // takes the same branch as the freeze even if the clip comes or goes meanwhile.
    e.GameLoaderPresent = RootClip("mcGameLoader") != nullptr;
    if (exitMenu) exitMenu->gotoAndStop(1);
    SetExitPointer(false);

    // With an autosave due, the menu opens without its options and shows the saving notice, unless
    // a forced advert covers the save. PauseMenuStep starts the save itself once PauseStep reaches
    // 2.
    if (!e.AutoSaveDue) {
        e.AppShell().ShowMenuOptions(true);
        SetClipVisible(exitMenu, "mcExitMovieBackground", true);
        SetClipVisible(exitMenu, "mcSaving", false);
        HideSkinSavingClips();
    } else {
        e.AppShell().ShowMenuOptions(false);
        SetClipVisible(exitMenu, "mcExitMovieBackground", false);
        if (e.Ashpine) SetClipVisible(exitMenu, "mcMarcoAshpine", false);
        SetClipVisible(exitMenu, "mcSaving", !e.ForceAutoSaveAd);
    }

    e.GameState = GameStatePaused;
    // Zero starts the steps of PauseMenuStep: 0, 1, 2, 3 with the game loader clip, or 0, 2, 3
    // without it.
    e.PauseStep = 0;
    if (exitMenu) exitMenu->setAlpha(1);

    if (e.GameLoaderPresent && e.curScene && e.curScene->Clip) {
        SetPointerInput(*e.curScene->Clip, false);
    }

    // Taken ahead of the mute on the next line, so that RestartGame has the level to put back.
    e.VolumeBeforePause = MasterVolume();
    SetGlobalVolume(platform_, 0);
    e.AppShell().StopAllSounds();
    StopMusic();

    // Only the first pass of the clip freeze runs here. PauseMenuStep makes the second pass on a
    // later frame, after it has emptied the list of frozen clips.
    if (e.GameLoaderPresent) {
        PauseVoices();
        PauseSoundTasks();
        e.Scenery().StopWalkingClips(true);
        PauseAnimations(true);
        PauseControllers();
        FreezeSceneClips(1);
        StoreWalkPaths();
        CompleteMenuTasks();
        e.Scenery().StoreTimerDisplay();
    }

    // The running advert timers are noted before they are stopped. RestartGame starts just those
    // again, so a timer that was idle at the pause stays idle.
    resumeIntroAdTimer_ = e.InPrevAdIntroTimer;
    resumeAdIntroTimer_ = e.InAdIntroTimer;
    resumeAdShowTimeout_ = e.InShowingAdTimeoutTimer;
    if (resumeIntroAdTimer_) e.AppShell().StopIntroAdTimer();
    if (resumeAdIntroTimer_) e.AppShell().StopAdIntroTimer();
    if (resumeAdShowTimeout_) e.AppShell().StopAdShowTimeout();
}

// Turns the state back to playing first, then undoes PauseGame and clears every request the pause
// may have served. It works from values stored at the pause: GameLoaderPresent, VolumeBeforePause,
// IsHintButtonVisible and the three resume flags.
void EngineCore::RestartGame() {
    Engine& e = *engine_;
    e.GameState = GameStatePlaying;

    // The pause machine takes the taps away with or without the game loader clip, so they come back
    // the same way; a halted game keeps them off.
    if (!e.ResumingLoadedGame && !e.GameOver) AttachMouseDown();
    if (e.GameLoaderPresent && e.curScene && e.curScene->Clip) {
        SetPointerInput(*e.curScene->Clip, true);
    }

    SetGlobalVolume(platform_, e.VolumeBeforePause);
    StartMusic();

    // Mirrors the freeze branch of PauseGame: false releases what true stopped there, and the
    // frozen clips play on from their recorded frames.
    if (e.GameLoaderPresent) {
        e.Scenery().StopWalkingClips(false);
        PauseAnimations(false);
        ReplayFrozenClips();
        RestartVoices();
        ResumeSoundTasks();
        RestartControllers();
    }

    SetClipVisible(e.Root, "mcExit", false);
    for (const char* name : {"mcPopUp", "mcPopUp2"})
        if (ClipPtr popUp = RootClip(name)) popUp->setAlpha(1);
    if (e.Ashpine)
        if (ClipPtr popUp = RootClip("mcPopUp3")) popUp->setAlpha(1);

    e.ProcessingExitFrame = false;

    if (e.ForceAutoSaveAd && e.RequestAdTask) e.Handlers().AdsReturned(*e.RequestAdTask);

    // Being visible before the pause is not enough: the button also needs adverts enabled or a
    // test build.
    if (ClipPtr hint = RootClip("mcHintButton")) hint->setVisible((e.AdsEnabled || e.IsTestBuild()) && e.IsHintButtonVisible);
    SetClipVisible(e.Root, "mcIntroHint", false);
    SetClipVisible(e.Root, "mcViewHint", false);
    SetClipVisible(e.Root, "mcLoadingReward", false);

    e.RewardedAdRequested = e.HintRequested = e.HintRewardPending = e.ShowingAd = false;
    SetClipVisible(e.Root, "mcSetupGame", true);

    if (resumeIntroAdTimer_) e.AppShell().StartIntroAdTimer();
    if (resumeAdIntroTimer_) {
        SetClipVisible(e.Root, "mcAdIntro", true);
        e.AppShell().StartAdIntroTimer();
    }
    if (resumeAdShowTimeout_) e.AppShell().StartAdShowTimeout();
    // Cleared once used, so a later restart does not start these timers from an old pause.
    resumeIntroAdTimer_ = resumeAdIntroTimer_ = resumeAdShowTimeout_ = false;

    // A resumed save whose foreground sequence waited on an advert would wait for ever.
    if (e.ResumingLoadedGame && e.nFreeFlows == 0 && e.curFlowFriend && e.LastCheckEventDelayFrame != e.NewVersion &&
        (e.RequestAdTask || e.ShowAdTask))
        e.Scenery().StopRunningTasks(true, nullptr, false);

    // Both step counters and the opening and closing flags go back to rest. RequestMenuToggle
    // ignores requests while either flag is set, so a flag left on would block the menu.
    e.PauseStep = 0;
    e.MenuToggleFrame = 0;
    e.MenuOpening = e.MenuClosing = false;

    // The open menu runs at 1 frame per second, so a restart has to set the rate again.
    if (e.IsTestBuild())
        e.AppShell().RestoreTestFrameRate();
    else
        e.AppShell().SetFrameRate(e.PublishedFrameRate);

    // An optional hook, run last so that it sees the game already playing with its sounds, timers
    // and frame rate restored.
    if (AfterRestartGame) AfterRestartGame();
}

// Pauses or continues without the exit menu. If the game is paused with that menu visible, nothing
// is restarted, and closing the menu is left to the menu's own path.
void EngineCore::TogglePause() {
    Engine& e = *engine_;
    e.PauseInProgress = true;
    if (Paused()) {
        ClipPtr exitMenu = RootClip("mcExit");
        if (!(exitMenu && exitMenu->visible())) {
            RestartGame();
            double rate = 0;
            const std::pair<const char*, double> borders[] = {
                {"mcFastTestingBorder1", 1},   {"mcFastTestingBorder5", 5},
                {"mcFastTestingBorder10", 10}, {"mcFastTestingBorder25", e.PublishedFrameRate},
                {"mcFastTestingBorder50", 50}, {"mcFastTestingBorder150", 150}};
            // The visible border picks the speed: with only mcFastTestingBorder50 visible the rate
            // is 50. If several are visible the last in the table wins, and 0 means none was
            // found.
            for (const auto& [name, value] : borders)
                if (ClipPtr border = RootClip(name); border && border->visible()) rate = value;
            // Has to follow RestartGame, which sets a frame rate of its own and would overwrite
            // this one.
            if (rate > 0) e.AppShell().SetFrameRate(rate);
            SetClipVisible(e.Root, "btnPauseGame", true);
            SetClipVisible(e.Root, "btnContinueGame", false);
        }
    } else {
        PauseGame();
        SetClipVisible(e.Root, "btnPauseGame", false);
        SetClipVisible(e.Root, "btnContinueGame", true);
    }
    e.PauseInProgress = false;
}

// Applies one pass of the freeze to each scene that has a clip, not just the current one. Step 1
// comes from PauseGame and step 2 from PauseMenuStep. Scenes are numbered from 1, and each slot up
// to nScenes must hold a scene.
void EngineCore::FreezeSceneClips(int step) {
    Engine& e = *engine_;
    e.FreezeCounter = 0;
    for (int s = 1; s <= e.nScenes; ++s)
        if (e.Scenes[s]->Clip) e.Scenery().FreezeClipTree(e.Scenes[s]->Clip, step);
}

// The two lists run in parallel from 1: entry n of FrozenFrames is the frame at which clip n goes
// on. Empty clip entries are skipped.
void EngineCore::ReplayFrozenClips() {
    Engine& e = *engine_;
    for (int n = 1; n <= e.nFrozenClips; ++n)
        if (const ClipPtr& clip = e.FrozenClips.Get(n)) clip->gotoAndPlay(e.FrozenFrames.Get(n));
}

// Covers the foreground sequence and the background ones; true stops their animations and false
// lets them go on.
void EngineCore::PauseAnimations(bool stop) {
    Engine& e = *engine_;
    if (e.curFlowFriend) e.curFlowFriend->PauseAnimations(stop);
    for (int n = 1; n <= e.nFreeFlows; ++n)
        if (Friend* flow = e.FreeFlows.Get(n)) flow->PauseAnimations(stop);
}

// All sounds were stopped a step earlier, so a task's sound counts as playing by its own flag.
void EngineCore::PauseSoundTasks() {
    Engine& e = *engine_;
    for (int n = 1; n <= e.nSoundTasks; ++n)
        if (Task* task = e.SoundTasks.Get(n); task && task->Other().PlayingSound && task->Other().SoundChannel) task->PauseSound();
}

// Picks tasks still marked as playing but without a channel, the reverse of the channel test in
// PauseSoundTasks, so a sound that still has its channel is not started a second time.
void EngineCore::ResumeSoundTasks() {
    Engine& e = *engine_;
    for (int n = 1; n <= e.nSoundTasks; ++n)
        if (Task* task = e.SoundTasks.Get(n); task && task->Other().PlayingSound && !task->Other().SoundChannel) task->ResumeSound();
}

// The qualified name is needed: inside the class, a plain PauseVoices would find this member and
// not the namespace function that takes the engine.
void EngineCore::PauseVoices() { engine::PauseVoices(*engine_); }
void EngineCore::RestartVoices() { engine::RestartVoices(*engine_); }

// Only characters in mid-walk have their path stored; standing ones are passed over.
void EngineCore::StoreWalkPaths() {
    Engine& e = *engine_;
    for (int n = 1; n <= e.nWalkingCharacters; ++n)
        if (MovieCharacter* c = e.WalkingMovieCharacters.Get(n); c && c->swWalking) c->StorePath();
}

void EngineCore::RestoreWalkPaths() {
    Engine& e = *engine_;
    for (int n = 1; n <= e.nWalkingCharacters; ++n)
        if (MovieCharacter* c = e.WalkingMovieCharacters.Get(n); c && c->swWalking) c->RestorePath();
}

// A scene or inventory menu that is open at the pause has its task completed; a hidden menu's task
// is left alone.
void EngineCore::CompleteMenuTasks() {
    Engine& e = *engine_;
    if (ClipPtr menu = RootClip("mcMenuScene"); menu && menu->visible() && e.MenuSceneTask) e.MenuSceneTask->Complete();
    if (ClipPtr menu = RootClip("mcMenuInv"); menu && menu->visible() && e.MenuInvTask) e.MenuInvTask->Complete();
}

}  // namespace engine
