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

    void CreateAdvertManager() override;
    bool HasAdvertManager() override { return adsManager_ != nullptr; }
    bool AdsReady() override;
    bool NetworkAvailable() override;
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
};

}  // namespace shell
