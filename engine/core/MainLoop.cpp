// The main loop: one pass per frame end of mcMain, serving the long jobs first and then the
// per-frame steps of play in their fixed order.

#include <cmath>

#include "engine/core/EngineCore.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Minigame.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "engine/model/RunList.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/services/Services.h"

namespace engine {

EngineCore::EngineCore(platform::Services& platform) : platform_(platform) {}

EngineCore::~EngineCore() {
    DetachMainLoop();
    DetachSecondClip();
    RemoveMouseDownListener();
    RemoveMouseUpListener();
    if (platform_.timers) {
        if (adTimer_) platform_.timers->cancel(adTimer_);
        if (rewardTimer_) platform_.timers->cancel(rewardTimer_);
    }
}

EngineCore& EngineCore::Install(Engine& engine, platform::Services& platform) {
    auto core = std::make_unique<EngineCore>(platform);
    EngineCore& ref = *core;
    engine.Platform = &platform;
    engine.UsePlay(std::move(core));
    engine.AddHaltListener([&ref](const std::string&) { ref.OnHalt(); });
    return ref;
}

// ---- Handlers

void EngineCore::AttachMainLoop() {
    if (MainLoopAttached()) return;
    mainClip_ = RootClip("mcMain");
    if (!mainClip_) {
        engine_->TraceLog("MAIN LOOP: the root clip has no mcMain; the loop is not attached");
        return;
    }
    mainEnter_ = mainClip_->addEventListener(platform::EventType::FrameStart, [this](platform::Event&) { OnMainEnterFrame(); });
    mainExit_ = mainClip_->addEventListener(platform::EventType::FrameEnd, [this](platform::Event&) { OnMainExitFrame(); });
}

void EngineCore::DetachMainLoop() {
    if (!mainClip_) return;
    if (mainEnter_) mainClip_->removeEventListener(platform::EventType::FrameStart, mainEnter_);
    if (mainExit_) mainClip_->removeEventListener(platform::EventType::FrameEnd, mainExit_);
    mainEnter_ = mainExit_ = 0;
}

void EngineCore::AttachSecondClip() {
    if (SecondClipAttached()) return;
    secondClip_ = RootClip("mcMain2");
    if (!secondClip_) return;  // a root without the second clip has no menu before play
    secondEnter_ = secondClip_->addEventListener(platform::EventType::FrameStart, [this](platform::Event&) { OnSecondEnterFrame(); });
    secondExit_ = secondClip_->addEventListener(platform::EventType::FrameEnd, [this](platform::Event&) { OnSecondExitFrame(); });
}

void EngineCore::DetachSecondClip() {
    if (!secondClip_) return;
    if (secondEnter_) secondClip_->removeEventListener(platform::EventType::FrameStart, secondEnter_);
    if (secondExit_) secondClip_->removeEventListener(platform::EventType::FrameEnd, secondExit_);
    secondEnter_ = secondExit_ = 0;
}

void EngineCore::AttachMouseDown() {
    if (MouseDownAttached() || !engine_->Root) return;
    mouseRoot_ = engine_->Root;
    mouseDown_ = mouseRoot_->addEventListener(platform::EventType::Press, [this](platform::Event&) { engine_->Ui().OnMouseDown(); });
    AttachMouseUp();
}

void EngineCore::AttachMouseUp() {
    if (MouseUpAttached() || !engine_->Root) return;
    mouseUpRoot_ = engine_->Root;
    mouseUp_ = mouseUpRoot_->addEventListener(platform::EventType::Release, [this](platform::Event&) { engine_->Ui().OnMouseUp(); });
}

void EngineCore::RemoveMouseUpListener() {
    if (mouseUpRoot_ && mouseUp_) mouseUpRoot_->removeEventListener(platform::EventType::Release, mouseUp_);
    mouseUp_ = 0;
}

void EngineCore::RemoveMouseDownListener() {
    if (mouseRoot_ && mouseDown_) mouseRoot_->removeEventListener(platform::EventType::Press, mouseDown_);
    mouseDown_ = 0;
}

// The halt stops the loop and the gameplay presses; the release dispatcher stays, and the second
// clip takes the menu toggle again, so the pause menu, options and exit, and the end screen's
// buttons, still work on a halted game.
void EngineCore::OnHalt() {
    DetachMainLoop();
    RemoveMouseDownListener();
    AttachSecondClip();
}

// ---- One pass

void EngineCore::OnMainEnterFrame() { engine_->CanProcessExitFrame = true; }

void EngineCore::OnMainExitFrame() {
    Engine& e = *engine_;
    if (!e.CanProcessExitFrame) return;
    e.CanProcessExitFrame = false;
    // A halted or ended game runs no pass, also when a menu toggle calls one directly.
    if (e.GameOver) return;
    e.ProcessingExitFrame = true;
    RunPass();
    // Every pass ends outside the pass, also the ones that end early: a completion after it must
    // not act as if inside it.
    e.ProcessingExitFrame = false;
}

void EngineCore::RunPass() {
    Engine& e = *engine_;
    if (RestoreStep()) return;
    if (SaveStep()) return;
    ClipPtr exitMenu = exitMenu_.FindClip(e.Root);
    if (!exitMenu) {
        e.HaltEngine("main loop: the root clip has no exit menu mcExit");
        return;
    }
    if (e.GameState == STATE_INTRO && exitMenu->visible()) return;
    CheckAutoPause();
    if (Playing()) ++e.NewVersion;
    if (!e.ResumingLoadedGame) {
        if (!e.DialogWindow) return;
        if (e.GameState != STATE_INTRO && PauseMenuStep()) return;
        if (e.FriendToLunch && e.curFramesDelay < e.TotalFramesDelay) ++e.curFramesDelay;
    }
    if (e.DialogAdminPending) {
        e.DialogAdminPending = false;
        Value optionsDefault;
        if (e.Root && e.Root->props().has("DialogOptionsDefault")) {
            const platform::PropValue& v = e.Root->props().get("DialogOptionsDefault");
            if (const double* d = std::get_if<double>(&v)) optionsDefault = Value(*d);
            else if (const std::string* s = std::get_if<std::string>(&v)) optionsDefault = Value(*s);
        }
        e.Ui().CreateDialogAdmin(e.DialogWindow, optionsDefault);
    }
    if (e.LoaderStage <= e.LastLoaderStage) {
        if (RunLoaderStages) {
            RunLoaderStages();
            // Behind the loading screen only its first picture must be seen: the stages go on at once.
            e.RequestPromptFrame();
        } else {
            e.TraceOnce("MAIN LOOP: no staged loader is installed; loading is taken as done");
            e.LoaderStage = e.LastLoaderStage + 1;
        }
        return;
    }
    if (ResumeLoadedGameStep()) {
        e.RequestPromptFrame();
        return;
    }
    if (UploadSteps()) return;
    if (e.PrecomputeScene <= e.nScenes && WalkPrecomputeStep()) {
        e.RequestPromptFrame();
        return;
    }
    DialogAndPanelCounters();
    if (AutoSaveCheck()) return;
    if (e.ForceAutoSaveAd && !e.AutoSaveDue && e.RequestAdTask) {
        e.Handlers().AdsReturned(*e.RequestAdTask);
        return;
    }
    if (e.ProcessScoreTimer) ++e.NewVersion2;
    if (e.JustProcessMiniGames) {
        ProcessControllers();
        return;
    }
    PlaySteps();
}

// Restoring a save takes the whole pass, and waits while the application is in the background.
bool EngineCore::RestoreStep() {
    Engine& e = *engine_;
    if (!e.RestoringGame) return false;
    if (e.LoadStepBusy) return true;
    if (e.AppActive) {
        e.Storage().LoadGameStep("");
        if (e.LoadingState == e.LoadingFinalState) {
            e.RestoringGame = false;
            e.LoadingState = -1;
            e.LoadingFinalState = -2;
            e.GameState = GameStatePaused;
            e.PrecomputeScene = e.nScenes + 1;
        }
        e.RequestPromptFrame();
    }
    return true;
}

bool EngineCore::SaveStep() {
    Engine& e = *engine_;
    if (!e.SavingGame) return false;
    if (e.Storage().SaveGameStep("") == 2) {
        SaveFailed("main loop");
        return true;
    }
    if (!e.SaveFilesWritten()) {
        // The saving notice is up: the save's slices need no pacing.
        e.RequestPromptFrame();
        return true;
    }
    // The files are written; a storage that keeps them elsewhere holds the end until they are there.
    if (platform::Storage* storage = platform_.storage.get()) {
        if (!awaitingStorage_) storage->persist();
        awaitingStorage_ = true;
        switch (storage->persistence()) {
            case platform::Storage::Persistence::Pending: return true;
            case platform::Storage::Persistence::Failed:
                // The next save writes the whole slot again.
                e.NewVersionSaved = e.NewVersion - 1;
                SaveFailed("storage");
                return true;
            case platform::Storage::Persistence::Kept: break;
        }
    }
    awaitingStorage_ = false;
    if (e.ExitAfterSave) {
        DetachMainLoop();
        if (e.AdsEnabled && e.AppShell().HasAdvertManager()) e.AppShell().CloseAdvertView();
        e.TraceLog("SAVE AND EXIT: saved; the application quits");
        platform_.app.exit(0);
        return true;
    }
    SaveEnded();
    return true;
}

void EngineCore::SaveEnded() {
    Engine& e = *engine_;
    e.SavingGame = false;
    e.SaveRequested = false;
    e.SavingState = -1;
    e.SavingFinalState = -2;
    if (!e.AppActive || e.MenuAfterSave) {
        e.MenuAfterSave = false;
        ShowMenuAfterSave();
        RunFirstPendingAction();
        return;
    }
    SetClipVisible(e.Root, "mcExit", false);
    HideSkinSavingClips();
    SetClipVisible(RootClip("mcExit"), "mcSaving", false);
    RestartGame();
}

// A failed save leaves nothing pending: the menu comes back with a notice, the play clock restarts so
// the auto-save does not fall due again at once, and a save-and-exit does not quit.
void EngineCore::SaveFailed(const char* where) {
    Engine& e = *engine_;
    awaitingStorage_ = false;
    e.SavingGame = false;
    e.SavingState = -1;
    e.SavingFinalState = -2;
    e.SaveRequested = false;
    e.SaveWaitFrames = 0;
    e.AutoSaveDue = false;
    e.ExitAfterSave = false;
    e.MenuAfterSave = false;
    e.PendingBugReport = e.PendingVideoPageLink = e.PendingSocialPageLink = e.PendingPhotoPageLink = false;
    ShowMenuAfterSave();
    e.AppShell().ShowSaveFailedNotice();
    e.PlayClockStart = Value(e.NowMs());
    e.TraceLog(std::string("SAVE FAILED (") + where + "): the save step reported a failure; the menu is shown");
}

void EngineCore::ShowMenuAfterSave() {
    Engine& e = *engine_;
    ClipPtr exitMenu = RootClip("mcExit");
    e.AppShell().ShowMenuOptions(true);
    SetClipVisible(exitMenu, "mcExitMovieBackground", true);
    SetExitPointer(true);
    if (exitMenu) exitMenu->setVisible(true);
    e.MenuToggleRequested = false;
    SetClipVisible(exitMenu, "mcSaving", false);
    HideSkinSavingClips();
    e.AppShell().SetFrameRate(1);
}

void EngineCore::RunFirstPendingAction() {
    Engine& e = *engine_;
    if (e.PendingBugReport) {
        e.PendingBugReport = false;
        e.AppShell().ShowBugReport();
    } else if (e.PendingVideoPageLink) {
        e.PendingVideoPageLink = false;
        e.AppShell().OpenBrandPage("video");
    } else if (e.PendingSocialPageLink) {
        e.PendingSocialPageLink = false;
        e.AppShell().OpenBrandPage("social");
    } else if (e.PendingPhotoPageLink) {
        e.PendingPhotoPageLink = false;
        e.AppShell().OpenBrandPage("photo");
    }
}

// A continued game skips the walk precompute: the restored scenes bring their grids.
bool EngineCore::ResumeLoadedGameStep() {
    Engine& e = *engine_;
    if (!e.ResumingLoadedGame) return false;
    if (e.PrecomputeScene == 1) {
        if (e.Storage().LoadGameStep(Engine::DefaultPlayerName) == 2) {
            // Nothing of the slot was applied: it is cleared (a copy is kept aside) and a new game
            // begins from the loading already done, rather than trying the same slot every frame.
            e.Storage().ClearIncompatibleSave();
            e.ResumingLoadedGame = false;
            e.TraceLog("MAIN LOOP: the saved game could not be continued; a new game begins");
            e.SaveSetAside = true;
            e.ShowSaveSetAsideNotice([&e](const ClipPtr& notice) { e.Ui().ShowInCurrentLanguage(notice); });
        }
        return true;
    }
    if (e.StageLoaderClip()) e.StageLoaderClip()->setVisible(false);
    e.Scenery().EnterPlay();
    SetClipVisible(e.Root, "btnAudio2", false);
    return true;
}

// The developer uploads: the uploader moves the scenes on and ends both modes; the loop waits.
bool EngineCore::UploadSteps() {
    Engine& e = *engine_;
    if (e.TerrainUploadMode == 1) {
        if (e.TerrainUploadScene == 1 && e.nScenes >= 1) e.AppShell().UploadTerrainMap(e.Scenes[1]);
        return true;
    }
    if (e.BaseUploadMode == 1) {
        if (e.BaseUploadScene == 1 && !e.BaseUploadStarted && e.nScenes >= 1) {
            e.AppShell().UploadItemBases(e.Scenes[1]);
            e.BaseUploadStarted = true;
        }
        return true;
    }
    return false;
}

void EngineCore::DialogAndPanelCounters() {
    Engine& e = *engine_;
    if (e.DialogTask) {
        e.Ui().DialogStep();
        return;
    }
    if (ShownPopup(e, 1) && e.PanelTask && e.curDelayTexto < e.curDelay) ++e.curDelayTexto;
    if (ShownPopup(e, 2) && e.PanelTaskFreeFlow && e.curDelayTextoFreeFlow < e.curDelayFreeFlow)
        ++e.curDelayTextoFreeFlow;
}

// Due after 720 s of play; a foreground sequence holds it off for up to 60 s more, a free flow or a
// timer task for as long as they run; an advert-forced save ignores the play time.
bool EngineCore::AutoSaveCheck() {
    Engine& e = *engine_;
    if (!e.StorageReady || !e.AutoSaveOn || e.AutoSaveDue) return false;
    if (e.PlayClockStart.IsUnset()) return false;  // play has not begun
    e.PlaySeconds = (e.NowMs() - e.PlayClockStart.ToNumber()) / 1000.0;
    if (!e.ForceAutoSaveAd && e.PlaySeconds < e.AutoSaveSeconds) return false;
    bool busy = e.curFlowFriend != nullptr || e.nFreeFlows > 0;
    double overdue = e.PlaySeconds - e.AutoSaveSeconds;
    if (e.TimerRunning || e.nFreeFlows != 0) return false;
    if (busy && !(overdue > e.AutoSaveGraceSeconds) && !e.ForceAutoSaveAd) return false;
    if (e.ShowingAd) return false;
    e.AutoSaveDue = true;
    e.TraceLog("AUTO-SAVE due after " + Value(std::floor(e.PlaySeconds)).ToText() + " s of play");
    RequestMenuToggle();
    ProcessControllers();
    return true;
}

// The steps of play. Walking comes first so the stepper sees where characters arrived; the stepper
// comes before the panels and triggers so what it starts is shown and tested in the same frame; the
// depth sort follows everything that moves clips.
void EngineCore::PlaySteps() {
    Engine& e = *engine_;
    e.AppShell().StepWalkingCharacters();
    if (BeforeStepHook) BeforeStepHook();
    e.Ui().StepInventoryDrag();
    StepSequences();
    if (e.GameOver) return;
    e.Ui().StartPendingDialog();
    e.Ui().StepPanelTimers();
    e.Ui().StepTipBoard();
    e.Ui().SyncHeadExpressions();
    e.ReevaluateTriggers("AFTER_PERFORM", false);
    if (e.CheckVisibilityEnterFrame) {
        e.Scenery().ProcessDepthSort();
        e.CheckVisibilityEnterFrame = false;
    }
    ProcessControllers();
    if (AfterStepHook) AfterStepHook();
    e.Ui().KeepUiClear();
}

// ---- Walk precompute

// An item whose footprint may block a walk at all, shown or not: the current character never does.
bool EngineCore::MayBlockWalks(const Scene& scene, const Item& item) const {
    return item.mc && item.BlocksWalk && !item.AlwaysWalkable && !scene.CurCharacter.IsText(item.Name);
}

bool EngineCore::ItemBlocks(const Scene& scene, const Item& item) const {
    return MayBlockWalks(scene, item) && (item.Tipo == "T" || item.mc->visible());
}

// What the walk tables are made from: every item as the room clip's file shows it, before the
// room hides any (its footprint ships for when it shows), and no character, as the character table
// places those: a measured table pasted back must not block where a character happens to stand.
bool EngineCore::MeasuredInTables(const Scene& scene, const Item& item) const {
    return MayBlockWalks(scene, item) && !item.IsCharacter && (item.Tipo == "T" || scene.ShownInFile(*item.mc));
}

void EngineCore::ParkScenesButCurrent() {
    Engine& e = *engine_;
    for (int s = 1; s <= e.nScenes; ++s) {
        Scene* scene = e.Scenes[s];
        if (scene != e.curScene && scene->Clip) scene->Clip->setY(e.ParkedSceneY);
    }
}

void EngineCore::FinishPrecompute() {
    Engine& e = *engine_;
    e.PrecomputeScene = e.nScenes + 1;
    ParkScenesButCurrent();
    if (e.StageLoaderClip()) e.StageLoaderClip()->setVisible(false);
    if (e.DebugView.TestMode && !e.DebugView.TestMapAtFlowEnd) e.AppShell().UpdateTerrainMap(true);
    e.Scenery().EnterPlay();
    SetClipVisible(e.Root, "btnAudio2", false);
}

// Returns true when the pass ends here.
bool EngineCore::WalkPrecomputeStep() {
    Engine& e = *engine_;
    e.StartSlice();
    for (int s = e.PrecomputeScene; s <= e.nScenes; ++s) {
        Scene& scene = *e.Scenes[s];
        if (s == 1 && e.FastTesting) {
            e.PrecomputeScene = e.nScenes + 1;
            if (e.StageLoaderClip()) e.StageLoaderClip()->setVisible(false);
            ParkScenesButCurrent();
            e.Scenery().EnterPlay();
            return true;
        }
        if (s == 1 && e.SkipWalkPrecompute) {
            e.PrecomputeScene = e.nScenes + 1;
            for (int k = 1; k <= e.nScenes; ++k) {
                Scene& each = *e.Scenes[k];
                each.nItemsToCheck = each.nItems;
                each.CheckingItems = true;
                each.BuildWalkGrid();
                for (int n = 1; n <= each.nItems; ++n) each.Items[n]->AlwaysWalkable = true;
            }
            ParkScenesButCurrent();
            e.PrecomputedItems = e.nItems;
            e.TerrainUploadMode = e.BaseUploadMode = 2;
            if (e.StageLoaderClip()) e.StageLoaderClip()->setVisible(false);
            e.Scenery().EnterPlay();
            SetClipVisible(e.Root, "btnAudio2", false);
            return true;
        }
        if (e.PrecomputeAllowed) {
            if (!scene.Mapped) scene.BuildWalkGrid();
            DecodeRuns(scene.WalkMapRuns, scene.WalkGrid);
            scene.ApplyTerrainMapRuns();
            for (int n = 1; n <= scene.nItems; ++n) {
                Item& item = *scene.Items[n];
                if (!ItemBlocks(scene, item)) continue;
                item.BaseBlocked = true;
                if (item.PerformBaseCache && !item.BaseCacheCols.empty()) item.BaseCached = true;
            }
            scene.CheckingItems = true;
            if (s == e.nScenes) {
                FinishPrecompute();
                return true;
            }
        } else if (PrecomputeHitTested(s)) {
            return true;
        }
        if (e.FrameBudgetSpent()) {
            e.PrecomputeScene = s + 1;
            return true;
        }
    }
    return false;
}

// The developer mode that measures the grids from the clips, item by item within the budget.
bool EngineCore::PrecomputeHitTested(int s) {
    Engine& e = *engine_;
    Scene& scene = *e.Scenes[s];
    if (scene.nItemsToCheck == 0) {
        scene.nItemsToCheck = 1;
        if (!scene.Mapped) scene.BuildWalkGrid();
    }
    bool hasWalkRange = scene.Clip && ChildNamed(scene.Clip, "mcWalkRange");
    while (scene.nItemsToCheck >= 1 && scene.nItemsToCheck <= scene.nItems) {
        Item& item = *scene.Items[scene.nItemsToCheck];
        if (hasWalkRange && MeasuredInTables(scene, item)) {
            e.Scenery().ComputeItemCellBounds(&scene, &item);
            while (e.Scenery().RasterizeItemRows(&scene, &item, true) == 0) {
            }
            if (item.PerformBaseCache && !item.BaseCacheRows.empty()) item.BaseCached = true;
        }
        // Stamped as the table start-up stamps it: the items standing now, characters too.
        if (hasWalkRange && ItemBlocks(scene, item)) item.BaseBlocked = true;
        ++e.PrecomputedItems;
        ++scene.nItemsToCheck;
        if (e.FrameBudgetSpent()) {
            e.PrecomputeScene = s;
            return true;
        }
    }
    if (scene.nItemsToCheck > scene.nItems) scene.CheckingItems = true;
    if (e.PrecomputedItems + 1 == e.nItems) {
        ParkScenesButCurrent();
        e.TerrainUploadMode = 1;
        e.PrecomputeScene = e.nScenes + 1;
        return true;
    }
    return false;
}

// ---- Neighbours that arrive later

void EngineCore::ProcessControllers() { engine::ProcessControllers(*engine_); }
void EngineCore::PauseControllers() { engine::PauseControllers(*engine_); }
void EngineCore::RestartControllers() { engine::RestartControllers(*engine_); }

// ---- Small helpers

ClipPtr EngineCore::RootClip(const std::string& name) const {
    return engine_->Root ? ChildClip(engine_->Root, name) : nullptr;
}

void EngineCore::SetClipVisible(const ClipPtr& parent, const std::string& name, bool visible) const {
    if (!parent) return;
    if (DisplayPtr child = ChildNamed(parent, name)) child->setVisible(visible);
}

void EngineCore::SetExitPointer(bool enabled) const {
    ClipPtr exitMenu = RootClip("mcExit");
    if (!exitMenu) return;
    SetPointerInput(*exitMenu, enabled);
}

void EngineCore::HideSkinSavingClips() const {
    if (!engine_->Ashpine) return;
    ClipPtr exitMenu = RootClip("mcExit");
    SetClipVisible(exitMenu, "mcSaveExitScreen", false);
    SetClipVisible(exitMenu, "mcSavingExit", false);
    SetClipVisible(exitMenu, "mcMarcoAshpine", true);
}

bool EngineCore::OnTitleWithExitVisible() const {
    ClipPtr exitMenu = RootClip("mcExit");
    return engine_->GameState == STATE_INTRO && exitMenu && exitMenu->visible();
}

bool EngineCore::OnTitleWithExitHidden() const {
    ClipPtr exitMenu = RootClip("mcExit");
    return engine_->GameState == STATE_INTRO && exitMenu && !exitMenu->visible();
}

}  // namespace engine
