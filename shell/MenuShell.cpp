/*
 * Runs the title menu through short-lived MainMenu objects: each menu operation builds one with
 * Menu(), makes its calls and drops it, so the choice and flags that outlast a call sit in Title.
 * The hooks lead from the menu back into this service for language, brand and links.
 */
#include "engine/model/Engine.h"
#include "platform/display/Clip.h"
#include "shell/ShellService.h"

namespace shell {

void ShellService::ShowInLanguage(const engine::ClipPtr& clip) {
    // A clip without a frame for the current language shows its English one; a null clip is
    // skipped.
    if (clip && !clip->gotoAndStop(Config().Language)) clip->gotoAndStop("English");
}

void ShellService::RelabelOptions() {
    Options().RelabelOptionsTexts([this](const engine::ClipPtr& clip) { ShowInLanguage(clip); });
}

MainMenu ShellService::Menu() {
    // The hooks capture this service, so a MainMenu must not outlive it.
    MainMenu::Hooks hooks;
    engine::MainConfig& config = Config();
    hooks.GotoLanguage = [this](const engine::ClipPtr& clip) { ShowInLanguage(clip); };
    hooks.RelabelOptions = [this] { RelabelOptions(); };
    hooks.BrandPresentation = [this] { ApplyBrandPresentation(); };
    hooks.OpenInWindow = [this](const std::string& url, const std::string& window) {
        engine_->TraceLog("MENU: opening " + url + " in \"" + window + "\"");
        if (window == "_parent") OpenLinkInPlace(url);
        else OpenLink(url);
    };
    return MainMenu(*engine_, config, Title, std::move(hooks));
}

void ShellService::ShowTitleMenu() {
    // What the slot holds is the storage start-up's finding.
    Title.SavePresent = engine_->SavePresent;
    Title.OldVersionFile = engine_->OldVersionFile;
    MainMenu menu = Menu();
    menu.GoToPage("Intro");
    Title.SeenPage = 0;
    menu.Step();
}

void ShellService::StepTitleMenu() { Menu().Step(); }

void ShellService::ChooseTitleAction(const std::string& action) {
    // RunMenuChoice takes no argument, so the choice has to be in Title before the menu is built
    // and run.
    Title.MenuChoice = action;
    if (action == "COMO_JUGAR") Title.HowToPlayFromMenu = true;
    Menu().RunMenuChoice();
}

void ShellService::ConfirmNewGame() { Menu().ConfirmNewGame(); }
void ShellService::CancelNewGame() { Menu().CancelNewGame(); }
void ShellService::LeaveInstructions() { Menu().LeaveInstructions(); }
void ShellService::ReturnToTitle() { Menu().ReturnToTitle(); }
void ShellService::ContinueAfterIncompatible() { Menu().ContinueFromIncompatible(); }
void ShellService::ChooseLanguageButton(const std::string& language) { Menu().PickLanguageButton("btn" + language); }

}  // namespace shell
