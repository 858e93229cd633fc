#pragma once

#include <string>
#include <vector>

#include "platform/services/Adverts.h"

namespace engine {
class Engine;
}

namespace shell {

// What the advert manager asks of the shell around it: the common failure answer, the request
// wrappers, the return to play and the end of the consent exchange.
class AdvertHost {
public:
    virtual ~AdvertHost() = default;
    virtual void HandleAdsError() = 0;
    virtual void RequestPreloaderAd() = 0;
    virtual void RequestMidRollAdvert() = 0;
    virtual void RequestRewardAdvert() = 0;
    virtual void MainResumeAfterAd() = 0;
    virtual void MarkConsentValidated() = 0;
    virtual void SetOrientation(const std::string& orientation) = 0;
    virtual void StartShowAdTimeout() = 0;
    virtual void StopShowAdTimeout() = 0;
};

// Where the manager gets its unit ids and test device ids, read from the build's settings.
struct AdvertSettings {
    std::string InterstitialUnitId;
    std::string RewardedUnitId;
    std::vector<std::string> TestDeviceIds;
    bool TestBuild = false;
};

// The one advert manager over the native advert extension. A desktop build never calls the
// extension: the platform is ready at once, loads succeed at once and shows open the test advert.
// An extension that shows no adverts (the desktop's, a page's without a provider) is ready at once
// too, and its answer to a rewarded advert, watched at once, gives the hint.
class AdvertManager {
public:
    // The availability tests run here; a failing one clears AdsEnabled (engine).
    AdvertManager(engine::Engine& engine, AdvertHost& host, platform::AdvertExtension* extension, bool desktop,
                  AdvertSettings settings);
    ~AdvertManager();
    AdvertManager(const AdvertManager&) = delete;
    AdvertManager& operator=(const AdvertManager&) = delete;

    // Starts consent and initialisation once; later calls while it runs do nothing.
    void InitAdverts();
    void requestPreRollAd();
    void requestMidRollAd();
    void requestRewardAd();
    void ShowAd();
    void ShowAd_Reward();
    bool IsInterstitialLoaded();
    void SuspendAds();
    void OnInterstitialTimeout();
    void OnRewardedTimeout();
    // The desktop test advert's reports.
    void MarkInterstitialPresented();
    void MarkRewardPresented();
    void closedHandler2();
    void closedHandler2_Reward();
    void completedRewardHandler2();
    void PrivacyLoadConsentForm();
    void Shutdown();

    bool Desktop() const { return desktop_; }

    bool PlatformReady = false;
    bool InitialiseRequested = false;
    bool InitStarted = false;
    std::string InterstitialUnitId;
    std::string RewardedUnitId;
    bool InterstitialLoaded = false;
    bool InterstitialPresented = false;
    bool InterstitialLoading = false;
    int MaxInterstitialRetries = 1;
    int InterstitialRetries = 0;
    bool RewardIsReady = false;
    bool RewardPresented = false;
    bool RewardLoading = false;
    bool swRewardLoadAndShow = false;
    int MaxRewardRetries = 1;
    int RewardRetries = 0;
    bool AwaitingReward = false;
    bool ConsentFormReady = false;
    bool ConsentFormLoaded = false;
    bool ConsentFormLoading = false;
    bool FromPrivacyButton = false;
    std::vector<std::string> TestDeviceIds;

private:
    void AttachEvents();
    void CallAdvertsInitialise();
    void OnPlatformInitialised();
    void updateSuccessHandler(platform::ConsentStatus status);
    void loadFormSuccessHandler();
    void ShowConsentForm();
    void formDismissedHandler();
    void ConsentValidated();
    void PreloadInterstitial();
    void OnInterstitialLoaded();
    void onAdFailed();
    void onAdClosed();
    void CloseInterstitial(bool resumeGame);
    void preloadRewardAd();
    void OnRewardedLoaded();
    void onRewardedAdFailed();
    void showPendingReward();
    void OnRewardEarned();
    void OnRewardedFailedToShow();
    void closedHandlerGlobal_Reward(bool resumeGame);
    bool Visible(const std::string& rootChild) const;
    void Trace(const std::string& line) const;

    engine::Engine& e_;
    AdvertHost& host_;
    platform::AdvertExtension* ext_;
    bool desktop_;
    bool noAdverts_ = false;  // the extension shows none and answers rewarded adverts as watched
    AdvertSettings settings_;
    bool interCreated_ = false;
    bool rewardCreated_ = false;
};

}  // namespace shell
