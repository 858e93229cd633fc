#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/model/Records.h"

namespace engine {
class Engine;
}

namespace shell {

using engine::ClipPtr;

// What the options screen, the final screen and the menus read beyond the engine's own fields: the
// build's configuration and the storage verdicts, set by whoever starts the game.
struct MenuSwitches {
    std::string ReleaseVersion = "";
    bool IsMobileApp = true;
    bool IsWindows = false;
    bool FileAccess = true;        // files can be written
    bool StorageSupported = true;  // saving is supported on this device
    bool BugReportEnabled = false; // test builds only
    bool ConsentFormLoaded = false;
    bool PlayWinSoundAtEnd = true;
    std::string WinSoundName = "gana_sc";
};

// The screen's remembered layout and the notice of a failed save.
struct MenuState {
    ClipPtr Screen;              // the options clip, mcExit under the root
    double ContinueX = 0;        // the continue button's own position
    double ContinueY = 0;
    bool SaveFailedShown = false;
};

// The options clip that is both the title's options screen and the pause menu, and the final screen.
// A light view over the engine: everything it keeps lives in MenuState.
class OptionsScreen {
public:
    OptionsScreen(engine::Engine& engine, const MenuSwitches& switches, MenuState& state)
        : e_(engine), sw_(switches), st_(state) {}

    void SetupOptionsMenu();
    void SyncOptionSwitches();
    void ShowOptionControls(bool show);
    void ShowPauseControls(bool show);
    void OpenOptionsInIntro();

    void ToggleMusic();
    void ToggleSoundEffects();
    void ToggleAutoSave();
    void SetReadingTime(int value);

    void ContinueFromOptions();
    void RequestSave();
    void ExitFromOptions();
    void RequestSaveAndExit();
    // "video", "social" or "photo": at once before the game frame (or in a test build on Windows),
    // else after a save with the pause menu back on screen.
    void OpenLinkFromOptions(const std::string& kind, bool beforeGameFrame);
    // The failed-save notice offers to try again (the exit button) or to quit without saving.
    void ShowSaveFailedNotice();
    // Moves every caption of the screen to the current language with the given move.
    void RelabelOptionsTexts(const std::function<void(const ClipPtr&)>& gotoLanguage);
    // The final frame's set-up on the root's children.
    void SetUpFinalScreen();

    // The names of the captions that follow the language, in order.
    static const std::vector<std::string>& LanguageCaptions();

private:
    ClipPtr Screen() const;
    ClipPtr Child(const std::string& name) const;
    void Show(const std::string& name, bool visible) const;
    bool StorageUsable() const { return sw_.FileAccess && sw_.StorageSupported; }
    bool StartClipShown() const;
    // Places continue and sizes the panel to the buttons shown.
    void ArrangeButtons(bool overTitle);
    void SavingNotice(bool exiting);
    void WriteSettings();

    engine::Engine& e_;
    const MenuSwitches& sw_;
    MenuState& st_;
};

}  // namespace shell
