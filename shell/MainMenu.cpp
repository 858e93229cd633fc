/*
 * Drives the title menu from the frame its clip stands on. Step notices a new page by comparing
 * that frame with SeenPage, relabels the texts and runs the page's set-up; GoToPage moves the clip
 * and clears SeenPage so that the set-up follows on the next step. The button flows either change
 * page or end in EnterGame, which sends the main timeline to BeginGame. They share MenuFlags:
 * SavePresent separates resuming from starting anew, and NewGameRequested must be set before
 * EnterGame for the starting version to be recorded.
 */
#include "shell/MainMenu.h"

#include <algorithm>
#include <variant>
#include <vector>

#include "engine/core/GameConfig.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "engine/ui/Settings.h"
#include "platform/display/Clip.h"
#include "platform/services/Services.h"

namespace shell {

namespace {

// The first child of that instance name anywhere under the parent, or null.
engine::DisplayPtr FindDeep(const engine::DisplayPtr& parent, const std::string& name) {
    // Direct children are tested before any subtree, so a near match wins over one nested in an
    // earlier sibling.
    if (engine::DisplayPtr child = engine::ChildNamed(parent, name)) return child;
    auto box = std::dynamic_pointer_cast<platform::Container>(parent);
    if (!box) return nullptr;
    for (int n = 0; n < box->numChildren(); ++n)
        if (engine::DisplayPtr found = FindDeep(box->getChildAt(n), name)) return found;
    return nullptr;
}

constexpr double MenuLanguageMinutes = 5;
constexpr const char* MenuRowProperty = "MenuRowY";

}  // namespace

// The order matters beyond the numbering: a language's number is also its frame in mcLanguages,
// and the entries from index 2 on are the ones the selector hides unless they are offered. Moving
// a name shifts both.
const std::vector<std::string>& MainMenu::LanguageTable() {
    static const std::vector<std::string> table = {"Spanish", "English",  "Portugues", "Frances", "Aleman",
                                                   "Italiano", "Ruso",    "Chino",     "Japones"};
    return table;
}

int MainMenu::LanguageNumber(const std::string& name) {
    const std::vector<std::string>& table = LanguageTable();
    for (std::size_t n = 0; n < table.size(); ++n)
        if (table[n] == name) return static_cast<int>(n) + 1;
    return 0;
}

engine::ClipPtr MainMenu::Menu() const { return engine::ChildClip(e_.Root, "mcPresentation"); }

void MainMenu::Show(const std::string& name, bool visible) const {
    if (engine::DisplayPtr control = FindDeep(Menu(), name)) control->setVisible(visible);
}

void MainMenu::GotoLanguage(const engine::ClipPtr& clip) const {
    if (!clip) return;
    if (hooks_.GotoLanguage) {
        hooks_.GotoLanguage(clip);
        return;
    }
    if (!clip->gotoAndStop(config_.Language)) clip->gotoAndStop("English");
}

void MainMenu::Step() {
    engine::ClipPtr menu = Menu();
    if (!menu || menu->currentFrame() == flags_.SeenPage) return;
    // Recorded before the set-up runs, because a set-up may itself change page: SetUpPresentation
    // can go to Language, and GoToPage then clears the mark to 0. Written afterwards, this line
    // would undo that clearing.
    flags_.SeenPage = menu->currentFrame();
    // A page's captions may be made afresh on entry: they take the current language here.
    RelabelTexts(menu);
    const std::string page = menu->currentLabel();
    if (page == "Intro")
        SetUpPresentation();
    else if (page == "Instructions")
        SetUpHowToPlay();
    else if (page == "Language")
        SetUpLanguageSelector();
}

void MainMenu::GoToPage(const std::string& label) {
    engine::ClipPtr menu = Menu();
    if (!menu) return;
    // Kept to tell a real move from none: asking for the page already shown does not run its
    // set-up again.
    const int from = menu->currentFrame();
    if (!menu->gotoAndStop(label)) e_.TraceLog("MENU: the menu clip has no page \"" + label + "\"");
    // A page entered gets its set-up on the next step, even when the page left never had its own
    // (a tap that lands in the frame the page appeared in).
    if (menu->currentFrame() != from) flags_.SeenPage = 0;
}

void MainMenu::SetUpPresentation() {
    if (hooks_.BrandPresentation) hooks_.BrandPresentation();
    if (engine::DisplayPtr icons = FindDeep(Menu(), "mcIconosOrlwen")) icons->setMouseEnabled(false);
    flags_.MenuChoice = "";
    if (config_.IsWebBuild) {
        // The language question comes up at most once: FirstLaunch is cleared before the check, so
        // a return to this page goes straight to the main menu. A language other than English
        // skips the check.
        if (config_.Language == "English" && config_.FirstLaunch) {
            config_.FirstLaunch = false;
            if (WebLanguageCheckSaysLanguagePage())
                GoToPage("Language");
            else
                ShowMainMenu();
        } else {
            ShowMainMenu();
        }
    }
    if (config_.IsMobileApp) ShowMainMenu();
    e_.Ui().WriteSettings();
    if (!config_.IsMobileApp) {
        Show("mcRateIntro", false);
        Show("mcMoreGames", false);
    }
}

bool MainMenu::WebLanguageCheckSaysLanguagePage() {
    // Without a browser language the 20 stands, above the limit of 5, and the language page is
    // chosen. Otherwise a missing, zero or non-numeric answer counts as 10 minutes (ms == ms is
    // false for NaN), which is also above it. An answer of 120000 ms gives 2 minutes and keeps the
    // main menu; exactly 5 keeps it too.
    double minutes = 20;
    if (config_.HasBrowserLanguage) {
        std::optional<std::string> answer;
        if (e_.Platform && e_.Platform->browser) answer = e_.Platform->browser->call("GetTimeEn", "browser");
        double ms = answer ? engine::Value(*answer).ToNumber() : 0;
        minutes = (!answer || !(ms == ms) || ms == 0) ? 10 : ms / 60000;
    }
    return minutes > MenuLanguageMinutes;
}

void MainMenu::SaveBrowserTime() {
    if (config_.HasBrowserLanguage && e_.Platform && e_.Platform->browser)
        e_.Platform->browser->call("SaveTimeEn", "browser");
}

void MainMenu::ShowMainMenu() {
    if (engine::ClipPtr menu = Menu()) menu->stop();
    SaveBrowserTime();
    if (engine::DisplayPtr setup = engine::ChildNamed(e_.Root, "mcSetupGame")) setup->setVisible(true);
    const bool saved = flags_.SavePresent == 1;
    // Without Ashpine one play button serves both cases: its caption changes between continue and
    // play, and the new-game controls show only with a saved game. With Ashpine, continuing has
    // its own button, and both it and the play button are hidden when the slot is empty.
    if (!e_.Ashpine) {
        Show("btnMainJugar", true);
        Show("mcTextoBotonContinuarJuego", saved);
        Show("mcTextoBotonJugar", !saved);
        Show("btnMainNuevoJuego", saved);
        Show("mcTextoNuevoJuego", saved);
        if (!saved) Show("btnMainContinuar", false);
    } else if (saved) {
        Show("btnMainContinuar", true);
    } else {
        Show("mcTextoBotonContinuarJuego", false);
        Show("btnMainContinuar", false);
        Show("btnMainJugar", false);
    }
    // Must follow the Show calls, since only buttons visible by now are given a row.
    CloseUpButtons();
    e_.ShowSaveSetAsideNotice([this](const engine::ClipPtr& notice) { RelabelTexts(notice); });
    if (e_.MusicOn) e_.StartTitleMusic();
}

void MainMenu::CloseUpButtons() const {
    static const char* const column[] = {"btnMainJugar", "btnMainNuevoJuego", "btnMainComoJugar", "mcIdiomas"};
    std::vector<engine::DisplayPtr> buttons;
    std::vector<double> rows;
    for (const char* name : column) {
        engine::DisplayPtr button = FindDeep(Menu(), name);
        if (!button) continue;
        // The drawn row, kept on the clip so that every later layout starts from the design again.
        if (!button->props().has(MenuRowProperty)) button->props().set(MenuRowProperty, button->y());
        buttons.push_back(button);
        rows.push_back(std::get<double>(button->props().get(MenuRowProperty)));
    }
    // The sorted rows are dealt out to the visible buttons in column order, and hidden ones use
    // none up. With drawn rows 100, 140, 180 and 220 and btnMainNuevoJuego hidden, btnMainJugar
    // stays at 100, btnMainComoJugar moves to 140 and mcIdiomas to 180.
    std::sort(rows.begin(), rows.end());
    std::size_t row = 0;
    for (const engine::DisplayPtr& button : buttons)
        if (button->visible()) button->setY(rows[row++]);
}

void MainMenu::RunMenuChoice() {
    if (flags_.MenuChoice == "NEW_GAME")
        StartNewGameFlow();
    else if (flags_.MenuChoice == "JUGAR")
        StartPlayFlow();
    else if (flags_.MenuChoice == "COMO_JUGAR")
        ShowInstructions();
}

void MainMenu::StartPlayFlow() {
    // Tested before the plain resume, which would otherwise take this case as well, since both
    // have SavePresent at 1.
    if (flags_.SavePresent == 1 && flags_.OldVersionFile) {
        GoToPage("Incompatible");
    } else if (flags_.SavePresent == 1) {
        flags_.LoadSavedGame = true;
        // The game frame's loading ends with the restore of the slot instead of a new game.
        e_.ResumingLoadedGame = true;
        EnterGame();
    } else {
        // The request stays set while the instructions are shown; LeaveInstructions then goes on
        // to EnterGame.
        flags_.NewGameRequested = true;
        GoToPage("Instructions");
    }
}

void MainMenu::StartNewGameFlow() {
    // Without Ashpine the confirmation is asked even when the slot is empty; with it, only when a
    // saved game would be lost.
    if (!e_.Ashpine || flags_.SavePresent == 1) {
        GoToPage("Confirmacion");
        return;
    }
    flags_.NewGameRequested = true;
    GoToPage("Instructions");
}

void MainMenu::ShowInstructions() { GoToPage("Instructions"); }

void MainMenu::ClearSaveSlot() {
    // The slot and the three marks change together: a resume mark left standing would ask the
    // game's loading to restore a slot that is now empty.
    e_.Storage().ClearPackedSave();
    flags_.SavePresent = 0;
    flags_.LoadSavedGame = false;
    e_.ResumingLoadedGame = false;
}

void MainMenu::ConfirmNewGame() {
    flags_.NewGameRequested = true;
    ClearSaveSlot();
    GoToPage("Instructions");
}

void MainMenu::CancelNewGame() { GoToPage("Intro"); }

void MainMenu::SetUpHowToPlay() {
    engine::DisplayPtr page = FindDeep(Menu(), "mcComoJugarAshpine");
    engine::DisplayPtr toMenu = FindDeep(page, "mcBotonMenuPrincipal");
    if (!page || !toMenu) return;
    // The two buttons exclude each other: the way back to the menu shows when the page was opened
    // from there, the play button otherwise.
    toMenu->setVisible(flags_.HowToPlayFromMenu);
    if (engine::DisplayPtr play = FindDeep(page, "mcBotonJugar")) play->setVisible(!flags_.HowToPlayFromMenu);
}

void MainMenu::LeaveInstructions() {
    if (e_.Ashpine && flags_.HowToPlayFromMenu) {
        flags_.HowToPlayFromMenu = false;
        GoToPage("Intro");
        return;
    }
    // Only NEW GAME's confirmation begins a game over a saved one: reached by how to play, the page
    // plays on the saved game as the title's play button does.
    if (!flags_.NewGameRequested && flags_.SavePresent == 1) {
        StartPlayFlow();
        return;
    }
    // Reached when a new game was requested or the slot holds no saved game.
    EnterGame();
}

void MainMenu::ReturnToTitle() {
    flags_.HowToPlayFromMenu = false;
    // A new game asked for on the way here is not begun; a slot cleared by NEW GAME stays cleared.
    flags_.NewGameRequested = false;
    GoToPage("Intro");
}

void MainMenu::SetUpLanguageSelector() {
    flags_.SelectedLanguage = LanguageNumber(config_.Language);
    config_.FirstLaunch = false;
    engine::ClipPtr languages = engine::ChildClip(Menu(), "mcLanguages");
    // The language number serves as the frame number, so English goes to frame 2. A language
    // outside the table gives 0 and leaves the clip where it is.
    if (languages && flags_.SelectedLanguage > 0) languages->gotoAndStop(flags_.SelectedLanguage);
    const std::vector<std::string>& table = LanguageTable();
    auto offer = [&](const std::string& name, bool shown) {
        Show("btn" + name, shown);
        if (engine::DisplayPtr text = engine::ChildNamed(languages, "mcLangText" + name)) text->setVisible(shown);
    };
    // Starts at index 2, so Spanish and English are left as they are. The rest are hidden first,
    // then those listed in ExtraLanguages are shown again: "Ruso;Chino" brings back btnRuso and
    // btnChino with their texts.
    for (std::size_t n = 2; n < table.size(); ++n) offer(table[n], false);
    for (const std::string& name : engine::SplitText(config_.ExtraLanguages, ";"))
        if (!name.empty()) offer(name, true);
}

void MainMenu::PickLanguageButton(const std::string& buttonName) {
    // Drops the three letters of "btn": "btnFrances" gives "Frances", number 4. A name of three
    // letters or fewer gives an empty string, which is in no row of the table.
    const std::string name = buttonName.size() > 3 ? buttonName.substr(3) : "";
    flags_.SelectedLanguage = LanguageNumber(name);
    if (flags_.SelectedLanguage == 0) {
        e_.TraceLog("MENU: the button \"" + buttonName + "\" names no language of the table; nothing changed");
        return;
    }
    ApplyLanguage();
}

void MainMenu::ApplyLanguage() {
    // The number can be 0 when the configured language is not in the table; less one, it would
    // wrap round to a huge index below.
    if (flags_.SelectedLanguage < 1 || flags_.SelectedLanguage > static_cast<int>(LanguageTable().size())) return;
    const std::string name = LanguageTable()[static_cast<std::size_t>(flags_.SelectedLanguage) - 1];
    const std::string url = engine::WebGameUrl(config_, name);
    // When the hosting page set the language, a different one is reached by opening its address,
    // and the configuration here stays unchanged. Picking the language already in use goes on
    // below and returns to the title.
    if (!config_.IsMobileApp && flags_.LanguageFromPage && name != config_.Language) {
        if (hooks_.OpenInWindow) hooks_.OpenInWindow(url, "_parent");
        return;
    }
    // Must come before the relabelling, as GotoLanguage reads the configured language when no hook
    // is set.
    config_.Language = name;
    e_.SelectLanguage(name, config_.ExtraLanguages);
    if (hooks_.RelabelOptions) hooks_.RelabelOptions();
    RelabelAllTexts();
    e_.Ui().WriteSettings();
    GoToPage("Intro");
}

void MainMenu::RelabelAllTexts() { RelabelTexts(e_.Root); }

void MainMenu::RelabelTexts(const engine::ClipPtr& top) {
    engine::ForEachLanguageClip(top, LanguageTable(), [this](const engine::ClipPtr& clip) { GotoLanguage(clip); });
}

void MainMenu::EnterGame() {
    // A new game is begun with this build, whatever the slot it replaces was begun with.
    if (flags_.NewGameRequested) flags_.StartVersion = e_.FirstSavedVersion = config_.ReleaseVersion;
    if (e_.Root && !e_.Root->gotoAndStop("BeginGame"))
        e_.TraceLog("MENU: the main timeline has no frame \"BeginGame\"");
}

void MainMenu::ContinueFromIncompatible() {
    ClearSaveSlot();
    // Set before EnterGame, which records the starting version only for a requested new game.
    flags_.NewGameRequested = true;
    EnterGame();
}

}  // namespace shell
