// The pause (exit) menu: one toggle request, served before play by the second clip's loop and during
// play by the pause state machine, which also starts the saves the menu asks for.

#include "engine/core/EngineCore.h"
#include "engine/model/Friend.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"

namespace engine {

void EngineCore::RequestMenuToggle() {
    Engine& e = *engine_;
    if (e.MenuOpening || e.MenuClosing || e.SaveRequested) return;
    if (e.Started) {
        e.MenuToggleRequested = true;
    } else if (!e.MenuToggleRequested) {
        e.MenuToggleRequested = true;
        e.MenuToggleFrame = 0;
        e.MenuClosing = e.MenuOpening = false;
    }
    // The menu runs at 1 frame per second; back at full rate the request is served at once.
    if (OnTitleWithExitVisible())
        e.AppShell().SetFrameRate(e.PublishedFrameRate);
    else if (Paused())
        e.AppShell().SetFrameRate(e.GameFrameRate.IsSet() ? e.GameFrameRate.ToNumber() : e.PublishedFrameRate);
}

void EngineCore::CheckAutoPause() {
    Engine& e = *engine_;
    if (!e.AutoPauseRequested || e.MenuOpening || e.MenuClosing || e.SaveRequested) return;
    if (OnTitleWithExitHidden() || Playing()) RequestMenuToggle();
    e.AutoPauseRequested = false;
}

bool EngineCore::PauseMenuStep() {
    Engine& e = *engine_;
    if (e.SaveRequested) {
        if (Paused()) {
            if (e.SaveWaitFrames == 1) {
                if (e.Storage().SaveGameStep(Engine::DefaultPlayerName) == 2) SaveFailed("pause menu");
            } else {
                ++e.SaveWaitFrames;
            }
            // The wait only lets the saving notice show; slices of a long save need no pacing either.
            if (e.SaveRequested) e.RequestPromptFrame();
            return true;
        }
        if (Playing()) {
            // The menu closed before the save began.
            e.SaveRequested = false;
            return false;
        }
    }
    if (e.MenuToggleRequested) {
        if (Paused()) {
            RestartGame();
        } else {
            e.MenuOpening = true;
            PauseGame();
        }
        e.MenuToggleRequested = false;
        e.ReevaluateTriggers("PAUSING", true);
        // The menu opens over the next steps, each a frame only so that its picture is drawn.
        if (Paused()) e.RequestPromptFrame();
        return true;
    }
    if (!Paused()) return false;

    ClipPtr exitMenu = RootClip("mcExit");
    if (e.PauseStep == 2) {
        if (e.AutoSaveDue) {
            e.AppShell().ShowMenuOptions(false);
            SetClipVisible(exitMenu, "mcSaving", !e.ForceAutoSaveAd);
            if (e.Ashpine) SetClipVisible(exitMenu, "mcMarcoAshpine", false);
            SetClipVisible(exitMenu, "mcExitMovieBackground", false);
            e.SaveWaitFrames = 0;
            e.SaveRequested = true;
        } else if (e.MenuAfterSave) {
            e.AppShell().SaveThenMenu();
        } else {
            SetClipVisible(exitMenu, "mcExitMovieBackground", true);
            if (e.Ashpine) SetClipVisible(exitMenu, "mcMarcoAshpine", true);
            SetExitPointer(true);
            if (!e.ExitAfterSave) e.AppShell().SetFrameRate(1);
        }
        e.MenuOpening = false;
        e.PauseStep = 3;
        if (e.GameLoaderPresent) e.ReevaluateTriggers("PAUSING", true);
        return true;
    }
    if (e.GameLoaderPresent) {
        if (e.PauseStep == 0) {
            e.PauseStep = 1;
            e.ReevaluateTriggers("PAUSING", true);
        } else if (e.PauseStep == 1) {
            e.ReevaluateTriggers("PAUSING", true);
            e.nFrozenClips = 0;
            FreezeSceneClips(2);
            e.ReevaluateTriggers("PAUSING", true);
            RemoveMouseDownListener();
            e.PauseStep = 2;
        }
    } else if (e.PauseStep == 0) {
        RemoveMouseDownListener();
        e.PauseStep = 2;
    }
    if (e.PauseStep < 3) e.RequestPromptFrame();
    return true;
}

// Before play (and on a halted game) the second clip shows and hides the menu in two frames.
bool EngineCore::IntroMenuToggleStep() {
    Engine& e = *engine_;
    if (e.Root && e.Root->stage()) e.Root->stage()->setFocus(nullptr);
    if (!e.MenuToggleRequested) return false;
    if (e.MenuToggleFrame == 0) {
        if (OnTitleWithExitHidden() || Playing())
            e.MenuOpening = true;
        else
            e.MenuClosing = true;
    }
    if (e.MenuOpening) {
        if (e.MenuToggleFrame == 0) {
            ToggleExitMenu();
            StopMusic();
        } else if (e.MenuToggleFrame == 1) {
            e.AppShell().SetFrameRate(1);
            e.MenuToggleRequested = false;
            e.MenuToggleFrame = 0;
            e.MenuOpening = false;
            return true;
        }
    } else if (e.MenuClosing) {
        SetClipVisible(e.Root, "mcExit", false);
        StartMusic();
        e.MenuToggleRequested = false;
        e.MenuToggleFrame = 0;
        e.MenuClosing = false;
        return true;
    }
    ++e.MenuToggleFrame;
    e.RequestPromptFrame();
    return true;
}

void EngineCore::OnSecondEnterFrame() { engine_->CanProcessExitFrame3 = true; }

void EngineCore::OnSecondExitFrame() {
    if (!engine_->CanProcessExitFrame3) return;
    engine_->CanProcessExitFrame3 = false;
    IntroMenuToggleStep();
    CheckAutoPause();
}

void EngineCore::ToggleExitMenu() {
    ClipPtr exitMenu = RootClip("mcExit");
    if (!exitMenu) return;
    if (exitMenu->visible()) {
        exitMenu->setVisible(false);
        return;
    }
    exitMenu->setVisible(true);
    exitMenu->setAlpha(1);
    engine_->AppShell().ShowExitMenu();
}

void EngineCore::HintButtonPressed() {
    Engine& e = *engine_;
    ClipPtr hint = RootClip("mcHintButton");
    if (!hint || hint->currentFrame() != 1) return;
    e.Storage().WriteLogFile();
    e.SelectCurrentHint();
    e.Storage().WriteLogFile();
    // A hint asked for right as a sequence starts would pause it before its first steps are seen.
    if (e.curFlowFriend && e.NewVersion - e.curFlowFriend->StartFrame.ToNumber() < 20) return;
    e.HintRequested = true;
    MenuButtonToggle();
}

void EngineCore::SetupButtonPressed() {
    Engine& e = *engine_;
    e.AppShell().SetFrameRate(e.PublishedFrameRate);
    e.HintRequested = false;
    MenuButtonToggle();
}

void EngineCore::MenuButtonToggle() {
    Engine& e = *engine_;
    if (e.ShowingAd) return;
    ClipPtr button = RootClip(e.HintRequested ? "mcHintButton" : "mcSetupGame");
    if (!button || !HitMouse(button, true)) return;
    RequestMenuToggle();
    if (!Paused() && e.Started) {
        e.CanProcessExitFrame = true;
        OnMainExitFrame();
        e.CanProcessExitFrame = false;
    }
}

bool EngineCore::HitMouse(const ClipPtr& clip, bool shape) const {
    if (!clip || !engine_->Root) return false;
    platform::Stage* stage = engine_->Root->stage();
    if (!stage) return false;
    return clip->hitTestPoint(stage->mouseX(), stage->mouseY(), shape);
}

}  // namespace engine
