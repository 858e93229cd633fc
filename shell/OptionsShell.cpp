/*
 * Carries the shell's options, saving and leaving operations over to the options screen, adding
 * the first-time set-up and the choice of when to save. A way out either quits at once or leaves a
 * save request in the engine; once the failed-save notice is up, the next RequestClose exits
 * without saving.
 */
#include "engine/model/Engine.h"
#include "platform/services/Services.h"
#include "shell/ShellService.h"

namespace shell {

// The screen is set up on its first showing, in the language chosen by then.
void ShellService::PrepareOptionsScreen() {
    // Setting up twice would record a continue button that has already been moved as the original
    // position.
    if (MenuScreen.Screen) return;
    Options().SetupOptionsMenu();
    RelabelOptions();
}

void ShellService::ShowExitMenu() {
    PrepareOptionsScreen();
    Options().OpenOptionsInIntro();
}

void ShellService::ShowMenuOptions(bool show) {
    PrepareOptionsScreen();
    Options().ShowPauseControls(show);
}

void ShellService::SaveWithScreen() { Options().RequestSave(); }

void ShellService::SaveThenMenu() {
    engine_->MenuAfterSave = true;
    Options().RequestSave();
}

void ShellService::SaveAndExit() { Options().RequestSaveAndExit(); }

void ShellService::ExitApplication(int code) {
    engine_->TraceLog("EXIT: the application quits with code " + std::to_string(code));
    // Without a platform only the trace is written.
    if (engine_->Platform) engine_->Platform->app.exit(code);
}

void ShellService::PressOptionsLink(const std::string& service, bool atOnce) {
    Options().OpenLinkFromOptions(service, atOnce);
}

void ShellService::OpenBrandPage(const std::string& service) {
    if (service == "video")
        OpenShortVideoPage();
    else if (service == "social")
        OpenSocialPage();
    else if (service == "photo")
        OpenPhotoPage();
    else
        engine_->TraceLog("LINK: no brand page of kind \"" + service + "\"");
}

void ShellService::ShowSaveFailedNotice() { Options().ShowSaveFailedNotice(); }

void ShellService::QuitWithoutSaving() {
    engine_->TraceLog("EXIT: the player quits without saving");
    ExitApplication(0);
}

// Returns true only when it has asked for a save. Before the start, after the game is over, with a
// save under way or without file access it returns false and changes nothing.
bool ShellService::SaveBeforeLeaving() {
    engine::Engine& e = *engine_;
    if (!e.Started || e.GameOver || e.SaveRequested || e.SavingGame || !e.FileAccess) return false;
    if (e.GameState != engine::GameStatePlaying && e.GameState != engine::GameStatePaused) return false;
    if (e.GameState == engine::GameStatePlaying) e.Play().PauseGame();
    SaveThenMenu();
    return true;
}

void ShellService::RequestClose() {
    engine::Engine& e = *engine_;
    if (e.ExitAfterSave) return;  // already saving on the way out
    // A second close after a failed save is the player's answer: leave without saving.
    if (MenuScreen.SaveFailedShown) {
        QuitWithoutSaving();
        return;
    }
    // Over the title, before the start or after the end there is no running game to save, so this
    // quits at once.
    if (e.GameState == engine::STATE_INTRO || !e.Started || e.GameOver) {
        ExitApplication(0);
        return;
    }
    if (e.GameState == engine::GameStatePlaying) e.Play().PauseGame();
    SaveAndExit();
}

void ShellService::ShowFinalScreen() {
    HideTestControls();  // none of them answers on the final screen
    Options().SetUpFinalScreen();
}

}  // namespace shell
