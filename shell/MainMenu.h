#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/model/Records.h"

namespace engine {
class Engine;
struct MainConfig;
}  // namespace engine

namespace shell {

// The menu's state: the player's last choice, the highlighted language, and what the slot holds and
// the game frame is to do.
struct MenuFlags {
    std::string MenuChoice = "";
    int SelectedLanguage = 0;
    int SavePresent = 0;          // 1: the slot holds a saved game
    bool OldVersionFile = false;  // the saved game was written by an older release
    bool NewGameRequested = false;
    bool LoadSavedGame = false;
    bool HowToPlayFromMenu = false;
    std::string StartVersion = "";
    bool LanguageFromPage = false;  // the language came from the hosting page or the loader
    int SeenPage = 0;               // the menu frame whose set-up ran last (0: none yet)
};

// The title's menu clip (mcPresentation): its pages Intro, Confirmacion, Instructions, Language and
// Incompatible, the three flows into the game, and the language selector. A light view: its state is
// in MenuFlags and the build's configuration.
class MainMenu {
public:
    struct Hooks {
        // Moves a text clip to the current language (falls back to "English").
        std::function<void(const engine::ClipPtr&)> GotoLanguage;
        // Relabels the options screen after a language change.
        std::function<void()> RelabelOptions;
        // Opens an address in a named window ("_parent" reloads the hosting page).
        std::function<void(const std::string& url, const std::string& window)> OpenInWindow;
        // The brand's logo, links and page domain on the main-menu page.
        std::function<void()> BrandPresentation;
    };

    MainMenu(engine::Engine& engine, engine::MainConfig& config, MenuFlags& flags, Hooks hooks)
        : e_(engine), config_(config), flags_(flags), hooks_(std::move(hooks)) {}

    // Runs the set-up of the page the menu clip has entered since the last step (once per entry).
    void Step();
    // Sends the menu clip to a page by its label; its set-up runs at the next step.
    void GoToPage(const std::string& label);

    void SetUpPresentation();
    void ShowMainMenu();
    void RunMenuChoice();
    void StartPlayFlow();
    void StartNewGameFlow();
    void ShowInstructions();
    void ConfirmNewGame();
    void CancelNewGame();
    void SetUpHowToPlay();
    void LeaveInstructions();
    // The instructions page's way back to the title's main menu.
    void ReturnToTitle();
    void SetUpLanguageSelector();
    void PickLanguageButton(const std::string& buttonName);
    void ApplyLanguage();
    void EnterGame();
    void ContinueFromIncompatible();
    void SaveBrowserTime();
    // Moves every language clip under the root (a clip with a frame labelled with a language name)
    // to the current language.
    void RelabelAllTexts();
    void RelabelTexts(const engine::ClipPtr& top);

    // The language table numbers: Spanish 1 ... Japones 9; 0 for a name not in the table.
    static int LanguageNumber(const std::string& name);
    static const std::vector<std::string>& LanguageTable();

private:
    engine::ClipPtr Menu() const;
    void ClearSaveSlot();
    bool WebLanguageCheckSaysLanguagePage();
    void Show(const std::string& name, bool visible) const;
    // Moves the visible buttons of the menu column up into the rows of hidden ones.
    void CloseUpButtons() const;
    void GotoLanguage(const engine::ClipPtr& clip) const;

    engine::Engine& e_;
    engine::MainConfig& config_;
    MenuFlags& flags_;
    Hooks hooks_;
};

}  // namespace shell
