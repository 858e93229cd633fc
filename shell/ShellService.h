#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameConfig.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Services.h"
#include "shell/Adverts.h"

namespace platform {
struct Services;
}

namespace engine {
class AppEvents;
class Main;
}  // namespace engine
#include "engine/model/Services.h"
#include "shell/MainMenu.h"
#include "shell/OptionsScreen.h"

namespace shell {

// The game's shell: sound, start-up, adverts, menus, the test tools and the walking step. Each share
// declares its operations here and defines them in its own file; what no share serves yet stays on
// the engine's traced defaults.
class ShellService : public engine::Shell {
public:
    // ---- Start-up environment, platform events, adverts, setup screens and links
    // (StartUpEnvironment.cpp, AdvertShell.cpp, SetupScreens.cpp, Presentation.cpp)
    ShellService();
    ~ShellService() override;
    // The main class whose configuration and start-up steps these operations use; without one the
    // shell keeps a configuration of its own with the build's defaults.
    void UseMain(engine::Main* main) { main_ = main; }
    engine::MainConfig& Config();
    AdvertManager* AdsManager() { return adsManager_.get(); }
    engine::AppEvents& ActivationEvents();
    bool DesktopBuild() const;

    void InitPlatform() override;
    bool InitEngine() override;
    void StartReachabilityCheck();
    void OnReachabilityStatus(bool reachable);
    void OnNetworkChange();
    void OnDeactivate();
    void PauseOnDeactivate();
    // The back key (Escape on the desktop) toggles the pause menu; a repeat of a held key is dropped.
    void OnBackKeyDown(bool repeat = false);
    double LastBackKeyTime = -1e9;
    bool FirstReachabilityStatus = true;

    // ---- Characters moving between scenes (CharacterMoves.cpp)
    void BringCharacterToScene(const std::string& clipName, const std::string& sceneId, bool refreshTerrain,
                               bool hideInOldScene) override;

    void CreateAdvertManager() override;
    bool HasAdvertManager() override { return adsManager_ != nullptr; }
    bool AdsReady() override;
    bool NetworkAvailable() override;
    bool ShowsAdverts() override;
    void RequestAdvert() override { RequestMidRollAdvert(); }
    bool PlayInterstitial() override;
    void ShowRewardedAd() override;
    void ResumeAfterAd() override;
    void OnInterstitialTimeout() override;
    void OnRewardedTimeout() override;
    bool RewardLoadAndShow() override;
    void SetFlagLoadedA() override;
    void SetFlagLoadedB() override;
    void completedRewardHandler2() override;
    void closedHandler2_Reward() override;
    void closedHandler2() override;
    void StartIntroAdTimer() override;
    void StopIntroAdTimer() override;
    void StartAdIntroTimer() override;
    void StopAdIntroTimer() override;
    void StartAdShowTimeout() override;
    void StopAdShowTimeout() override;
    void OpenPrivacyOptions() override;
    void OnShowAdTimeout();
    void HandleAdsError();
    void RequestPreloaderAd();
    void RequestMidRollAdvert();
    void RequestRewardAdvert();
    void HideAdBackground();
    // Every change of the stage frame rate; a test build keeps its chosen rate for the published one.
    void SetFrameRate(double rate) override;

    void OnTitleFrame(int frame) override;
    void BeginGame() override;
    void PrepareAdvert() override;
    void SetBrandTopLevelDomain();
    void ShowSetupButton();
    bool PreloaderShown = false;
    // Set at engine start in a browser page loaded with the loader parameter Firefox=1.
    bool ShellMarkerFlag = false;
    std::string BrandTopLevelDomain;

    void OpenBrandSite() override { OpenBrandHome(); }
    void OpenSocialPage() override;
    void OpenShortVideoPage() override;
    void OpenPhotoPage() override;
    void OpenStorePage() override;
    void OpenMakerPage() override { OpenMoreGames(); }
    void OpenPrivacyPolicy() override;
    void OpenBrandHome();
    void OpenMoreGames();
    void ApplyBrandPresentation();
    // Hides, inside a screen, the link buttons whose page this brand lacks.
    void HideUnlinkedButtons(const engine::DisplayPtr& screen);

private:
    class AdvertBridge;
    void StartTimer(std::uint64_t& id, bool& flag, std::int64_t ms, void (ShellService::*done)());
    void StopTimer(std::uint64_t& id);
    void OnIntroAdTimer();
    void OnAdIntroDelay();
    void OnBackKeyEvent();
    // Play goes on after an advert: through the main class, or begins when there is none.
    void ResumeMainAfterAd();
    engine::Main* main_ = nullptr;
    std::unique_ptr<engine::MainConfig> ownConfig_;
    std::unique_ptr<AdvertBridge> adsHost_;
    std::unique_ptr<AdvertManager> adsManager_;
    std::unique_ptr<engine::AppEvents> appEvents_;
    // The platform listened to, and the listeners to take off it when the shell goes.
    platform::Services* listened_ = nullptr;
    std::vector<std::uint64_t> appListeners_;
    std::uint64_t reachabilityListener_ = 0;
    bool platformListening_ = false;
    std::uint64_t introAdTimer_ = 0, adIntroDelay_ = 0, showAdTimeout_ = 0;
    // ---- end of start-up environment, adverts, setup screens and links
public:
    // ---- The walking step (WalkingStep.cpp)
    void StepWalkingCharacters() override;
    void StopWalkingCharacter(engine::MovieCharacter* character) override;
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
    void PrepareOptionsScreen();
    // A caption clip at the frame of the chosen language (English when it has none); the options
    // captions all at once.
    void ShowInLanguage(const engine::ClipPtr& clip);
    void RelabelOptions();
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
    bool SaveBeforeLeaving() override;
    void ShowFinalScreen() override;
    // (ShellSwitches.cpp) the save-and-exit's advert shutdown and the abort-flow test button
    void CloseAdvertView() override;
    // The abort-flow test button's request, for the sequence stepper.
    void RequestAbortFlow() override;

    MenuFlags Title;
    MainMenu Menu();
    // Shows the main-menu page and runs its set-up; StepTitleMenu, once per frame on the title, runs
    // the set-up of every page the menu enters.
    void ShowTitleMenu();
    void StepTitleMenu();
    void ChooseTitleAction(const std::string& action) override;
    void ConfirmNewGame() override;
    void CancelNewGame() override;
    void LeaveInstructions() override;
    void ReturnToTitle() override;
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
    void HideTestControls();
    void HideFastTestingBorders();
    void SelectTestFrameRate(double rate);
    void SetTestFrameRate(int buttonRate) override;
    void RestoreTestFrameRate() override;
    void ScrollLog(int pages) override;
    void ToggleLogWindow() override;
    void UpdateTerrainMap(bool force) override;
    void ShowGuideClips(bool show);
    // The walk-grid view's guides come and go with its overlay.
    void SetWalkRangeView(bool on) override { ShowGuideClips(on); }
    // The front-ends draw the stage right after every input event, at any frame rate.
    void RedrawNow() override {}
    void UploadTerrainMap(engine::Scene* scene) override;
    void UploadItemBases(engine::Scene* scene) override;

private:
    void SendUpload(const engine::Scene& scene, const std::string& data, bool terrain);
    // Ends a phase: after its last room with no failure, else at once with the failure's log line.
    void EndUploadPhase(bool terrain, const std::string& failure);

public:
    // ---- end of sound, options, menus, test tools and bug report
};

}  // namespace shell
