#include "engine/ui/ScreenWindows.h"

#include <exception>

#include "engine/model/Engine.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "engine/ui/HintWindows.h"
#include "engine/ui/Settings.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

void ShowRootChild(const Engine& e, const char* name, bool visible) {
    if (DisplayPtr clip = e.Root ? ChildNamed(e.Root, name) : nullptr) clip->setVisible(visible);
}

// The window now shown goes away and its task completes, so a new SCREEN task replaces it.
void CloseShownWindow(Engine& e) {
    ClipPtr shown = e.curMovieScreen;
    if (!shown || !shown->visible()) return;
    Task* waiting = nullptr;
    if (const ClipLinks* links = e.FindLinks(shown)) waiting = links->Task;
    shown->setVisible(false);
    if (waiting) {
        waiting->Complete();
        e.Links(shown).Task = nullptr;
    }
    e.curMovieScreen = nullptr;
}

// A window that does not exist must not leave the scene without input and the inventory hidden.
void CompleteWithoutWindow(Engine& e, Task& task) {
    const std::string reason = "SCREEN " + task.Where() + " names no root window \"" + task.MovieName + "\"";
    e.TraceLog(reason + ": completed with the view restored");
    if (e.IsTestBuild()) e.HaltEngine(reason);
    if (e.curScene) e.curScene->SaveViewState();  // what the completion restores is the view as it is
    task.Complete();
}

}  // namespace

bool ShowScreenClip(Engine& e, Task& task) {
    CloseShownWindow(e);
    ClipPtr window = e.Root && !task.MovieName.empty() ? ChildClip(e.Root, task.MovieName) : nullptr;
    if (!window) {
        CompleteWithoutWindow(e, task);
        return false;
    }
    // The backdrop comes after the close: closing the old window hides it.
    if (task.ShowScreenBackground) ShowRootChild(e, "mcFondo", true);
    e.curMovieScreen = window;
    e.Links(window).Task = &task;

    Value frame;
    if (task.FrameLabel.IsSet() && !task.FrameLabel.ToText().empty()) {
        if (window->totalFrames() > 1 && window->currentFrame() != 1) window->gotoAndStop(1);
        frame = e.Storage().ResolveValue(task.FrameLabel, &task, false);
        GoToWindowFrame(window, frame);
    }
    try {
        if (task.MovieName == "mcPerdiste")
            ShowGameOver(e, frame);
        else if (task.MovieName == "mcScreen")
            ShowScreenFrame(e, frame);
        else
            OpenCodePad(e);
    } catch (const std::exception& ex) {
        e.TraceLog("SCREEN " + task.Where() + ": opening " + task.MovieName + " failed: " + ex.what());
    }
    e.Links(window).Task = &task;
    ShowInCurrentLanguage(e, window);
    window->setVisible(true);
    e.LastMovieScreen = window;
    return true;
}

void ShowSkipIntro(Engine& e) {
    e.ProcessScoreTimer = false;
    ShowRootChild(e, "mcSkipIntroText", true);
    e.SkipIntroVisible = true;
}

void HideSkipIntro(Engine& e) {
    e.ProcessScoreTimer = true;
    ShowRootChild(e, "mcSkipIntroText", false);
    e.SkipIntroVisible = false;
}

}  // namespace engine
