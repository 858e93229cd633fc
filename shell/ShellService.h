#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameConfig.h"
#include "engine/model/Services.h"
#include "shell/MainMenu.h"
#include "shell/OptionsScreen.h"

namespace shell {

// The game's shell: sound, start-up, adverts, menus, the test tools and the walking step. Each share
// declares its operations here and defines them in its own file; what no share serves yet stays on
// the engine's traced defaults.
class ShellService : public engine::Shell {
public:
    // ---- Sound, options and final screen, main menu and language, test tools and bug report
    // (Sound.cpp, OptionsShell.cpp and the files beside them)
    engine::ChannelPtr PlaySound(const std::string& name, int loops, engine::Task* owner,
                                 const engine::Value& position, bool effect, engine::Task* task) override;
    void StopAllSounds() override;
    // Stops the sounds of playing SOUND tasks; a synchronous one completes so its sequence goes on.
    void StopSoundTasks();
    // Scene-music names that play even with music off; nothing adds one, so the list stays empty.
    bool IsAlwaysPlayMusic(const std::string& name) const;
    std::vector<std::string> AlwaysPlayMusicNames;

    MenuSwitches Menus;
    MenuState MenuScreen;
    OptionsScreen Options() { return OptionsScreen(*engine_, Menus, MenuScreen); }
    void ShowExitMenu() override;
    void ShowMenuOptions(bool show) override;
    void SaveWithScreen() override;
    void SaveThenMenu() override;
    void SaveAndExit() override;
    void ExitApplication(int code) override;
    void PressOptionsLink(const std::string& service, bool atOnce) override;
    void OpenBrandPage(const std::string& service) override;
    void ShowSaveFailedNotice() override;
    void QuitWithoutSaving() override;
    void RequestClose() override;
    void ShowFinalScreen() override;

    MenuFlags Title;
    // The build's configuration that the menus read and change (the language lives there); the
    // shell keeps its own until one is given.
    void UseMenuConfig(engine::MainConfig* config) { menuConfig_ = config; }
    engine::MainConfig& MenuConfig();
    MainMenu Menu();
    // Shows the main-menu page and runs its set-up; StepTitleMenu, once per frame on the title, runs
    // the set-up of every page the menu enters.
    void ShowTitleMenu();
    void StepTitleMenu();
    void ChooseTitleAction(const std::string& action) override;
    void ConfirmNewGame() override;
    void CancelNewGame() override;
    void LeaveInstructions() override;
    void ContinueAfterIncompatible() override;
    void ChooseLanguageButton(const std::string& language) override;

    // The bug report of test builds: the pause menu's button, the window and its two buttons.
    void PressBugButton() override;
    void ShowBugReport() override;
    void CopyGameData() override;
    void ProcessClipboardReport() override;

    // The test-build tools and the developer uploads (TestTools.cpp).
    void InitVersion() override;
    void SetUpTestControls();
    void HideFastTestingBorders();
    void SelectTestFrameRate(double rate);
    void SetTestFrameRate(int buttonRate) override;
    void RestoreTestFrameRate() override;
    void ScrollLog(int pages) override;
    void ToggleLogWindow() override;
    void UpdateTerrainMap(bool force) override;
    void ShowGuideClips(bool show);
    void UploadTerrainMap(engine::Scene* scene) override;
    void UploadItemBases(engine::Scene* scene) override;
    std::string DevServerHost = "localhost";
    std::string DevGameId = "vuko_brell_fennic";

private:
    void SendUpload(const std::string& file, const std::string& data, bool terrain);
    void EndUploadPhase(bool terrain);
    engine::MainConfig* menuConfig_ = nullptr;
    std::unique_ptr<engine::MainConfig> ownMenuConfig_;

public:
    // ---- end of sound, options, menus, test tools and bug report
};

}  // namespace shell
