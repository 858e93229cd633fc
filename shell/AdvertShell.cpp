// The engine's side of adverts around play: the advert manager's creation and its facade, the
// 1000 + 500 ms pacing of an interstitial, the 4000 ms show time-out and the return to play.

#include "engine/core/MainClass.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Task.h"
#include "engine/ui/Settings.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/services/Services.h"
#include "shell/ShellService.h"

namespace shell {

namespace {

constexpr std::int64_t IntroAdMs = 1000;
constexpr std::int64_t IntroAdTestMs = 10;
constexpr std::int64_t AdIntroDelayMs = 500;
constexpr std::int64_t ShowAdTimeoutMs = 4000;

// Drops every space, inside an id as well as around it, and skips parts that end up empty: "a b;
// ;c" gives "ab" and "c".
std::vector<std::string> SplitIds(const std::string& list) {
    std::vector<std::string> ids;
    for (std::string id : engine::SplitText(list, ";")) {
        std::erase(id, ' ');
        if (!id.empty()) ids.push_back(std::move(id));
    }
    return ids;
}

}  // namespace

// The way back from the advert manager into the shell: each call is passed on to the ShellService
// that owns the bridge. It keeps a plain reference, so it must not outlive that shell.
class ShellService::AdvertBridge : public AdvertHost {
public:
    explicit AdvertBridge(ShellService& shell) : s_(shell) {}
    void HandleAdsError() override { s_.HandleAdsError(); }
    void RequestPreloaderAd() override { s_.RequestPreloaderAd(); }
    void RequestMidRollAdvert() override { s_.RequestMidRollAdvert(); }
    void RequestRewardAdvert() override { s_.RequestRewardAdvert(); }
    void MainResumeAfterAd() override { s_.ResumeMainAfterAd(); }
    void MarkConsentValidated() override {
        // The main object hears of this only if it exists by now; the config flag is set either
        // way.
        if (s_.main_) s_.main_->OnAdsStarted();
        s_.Config().AdsStarted = true;
    }
    void SetOrientation(const std::string& orientation) override { s_.ActivationEvents().SetOrientation(orientation); }
    void StartShowAdTimeout() override { s_.StartAdShowTimeout(); }
    void StopShowAdTimeout() override { s_.StopAdShowTimeout(); }

private:
    ShellService& s_;
};

ShellService::ShellService() = default;
ShellService::~ShellService() {
    // With listened_ null nothing is removed. Otherwise the ids are taken off the same object they
    // are looked up in here, and a zero reachability id means there is none to remove.
    if (!listened_) return;
    for (std::uint64_t id : appListeners_) listened_->app.removeListener(id);
    if (reachabilityListener_) listened_->reachability.removeListener(reachabilityListener_);
}

// Does nothing when a manager exists or the config has adverts off, so it can be called before
// every request. Callers must still test adsManager_ afterwards, since it may have stayed null.
void ShellService::CreateAdvertManager() {
    engine::Engine& e = *engine_;
    if (adsManager_) return;
    engine::MainConfig& config = Config();
    if (!config.AdsEnabled) return;
    // The manager is handed this host by reference, so the host has to exist first and stay in
    // place.
    if (!adsHost_) adsHost_ = std::make_unique<AdvertBridge>(*this);
    AdvertSettings settings;
    settings.InterstitialUnitId = config.InterstitialAdUnitId;
    settings.RewardedUnitId = config.RewardedAdUnitId;
    settings.TestDeviceIds = SplitIds(config.TestDeviceIds);
    settings.TestBuild = config.TestVersion;
    platform::AdvertExtension* extension = e.Platform ? e.Platform->adverts.get() : nullptr;
    adsManager_ = std::make_unique<AdvertManager>(e, *adsHost_, extension, DesktopBuild(), std::move(settings));
    config.AdsEnabled = e.AdsEnabled;
}

bool ShellService::AdsReady() { return adsManager_ && engine_->AdsEnabled && adsManager_->IsInterstitialLoaded(); }

bool ShellService::NetworkAvailable() { return engine_->NetworkAvailable; }

bool ShellService::ShowsAdverts() {
    // Only an advert extension that says no makes this false; with no platform or no extension the
    // answer is true.
    return !engine_->Platform || !engine_->Platform->adverts || engine_->Platform->adverts->showsAdverts();
}

bool ShellService::RewardLoadAndShow() { return adsManager_ && adsManager_->swRewardLoadAndShow; }

// ---- Request wrappers and the common failure answer

void ShellService::PrepareAdvert() {
    if (!adsManager_) CreateAdvertManager();
    // Until the manager reports PlatformReady, each request comes past here and calls InitAdverts
    // again; after that this is a plain return.
    if (!adsManager_ || adsManager_->PlatformReady) return;
    engine::MainConfig& config = Config();
    if (config.UseTestAdUnits || DesktopBuild()) {
        config.InterstitialAdUnitId = config.TestInterstitialAdUnitId;
        config.RewardedAdUnitId = config.TestRewardedAdUnitId;
    }
    adsManager_->InitAdverts();
}

void ShellService::RequestPreloaderAd() {
    PrepareAdvert();
    if (adsManager_) adsManager_->requestPreRollAd();
}

void ShellService::RequestMidRollAdvert() {
    PrepareAdvert();
    if (adsManager_) adsManager_->requestMidRollAd();
}

void ShellService::RequestRewardAdvert() {
    PrepareAdvert();
    if (adsManager_) adsManager_->requestRewardAd();
}

void ShellService::HandleAdsError() {
    engine::Engine& e = *engine_;
    // On frame 1 of the root no task is resumed: the intro advert is marked done in the engine
    // and, if present, in the main object. On later frames play resumes only if an advert task is
    // waiting, so an error with no such task changes nothing.
    if (e.Root && e.Root->currentFrame() == 1) {
        e.IntroAdDone = true;
        if (main_) main_->IntroAdDone = true;
        return;
    }
    if (e.RequestAdTask || e.ShowAdTask) ResumeAfterAd();
}

// ---- Showing

bool ShellService::PlayInterstitial() {
    engine::Engine& e = *engine_;
    if (!adsManager_) return false;
    if (!e.AppActive) return true;  // nothing is shown; the activation resumes play
    StopAllSounds();
    adsManager_->ShowAd();
    return true;
}

void ShellService::ShowRewardedAd() {
    engine::Engine& e = *engine_;
    // There is no result to tell the caller that nothing will be shown, so play is resumed from
    // here.
    if (!adsManager_) {
        ResumeAfterAd();
        return;
    }
    if (!e.AppActive) return;
    StopAllSounds();
    adsManager_->ShowAd_Reward();
}

void ShellService::OnInterstitialTimeout() {
    if (adsManager_) adsManager_->OnInterstitialTimeout();
}

void ShellService::OnRewardedTimeout() {
    if (adsManager_) adsManager_->OnRewardedTimeout();
}

void ShellService::SetFlagLoadedA() {
    if (adsManager_) adsManager_->MarkInterstitialPresented();
}

void ShellService::SetFlagLoadedB() {
    if (adsManager_) adsManager_->MarkRewardPresented();
}

void ShellService::completedRewardHandler2() {
    if (adsManager_) adsManager_->completedRewardHandler2();
}

void ShellService::closedHandler2_Reward() {
    if (adsManager_) adsManager_->closedHandler2_Reward();
}

void ShellService::closedHandler2() {
    if (adsManager_) adsManager_->closedHandler2();
}

void ShellService::OpenPrivacyOptions() {
    if (adsManager_) adsManager_->PrivacyLoadConsentForm();
}

// ---- The pacing timers and the show time-out

void ShellService::StartTimer(std::uint64_t& id, bool& flag, std::int64_t ms, void (ShellService::*done)()) {
    StopTimer(id);
    flag = true;
    platform::TimerQueue* timers = engine_->Platform ? engine_->Platform->timers.get() : nullptr;
    // Without a timer queue the step runs inside this call: the intro timer then goes straight
    // through OnIntroAdTimer and OnAdIntroDelay before StartIntroAdTimer returns.
    if (!timers) {
        engine_->TraceLog("ADS: no timers on this platform; the advert step runs at once");
        (this->*done)();
        return;
    }
    id = timers->setTimeout(ms, [this, &id, done] {
        // Cleared before the step runs, so the step may arm the same timer again without its new
        // id being overwritten.
        id = 0;
        (this->*done)();
    });
}

// The flag stays as it is: a pause stops the timer and its resume starts it again from the flag.
void ShellService::StopTimer(std::uint64_t& id) {
    if (id && engine_->Platform && engine_->Platform->timers) engine_->Platform->timers->cancel(id);
    id = 0;
}

void ShellService::StartIntroAdTimer() {
    engine::Engine& e = *engine_;
    StartTimer(introAdTimer_, e.InPrevAdIntroTimer, e.TestVersion ? IntroAdTestMs : IntroAdMs,
               &ShellService::OnIntroAdTimer);
}

void ShellService::StopIntroAdTimer() { StopTimer(introAdTimer_); }

// First of two waits: once it ends, the 500 ms delay starts, and that one shows the advert. In a
// normal build the two add up to 1500 ms, in a test version to 510 ms.
void ShellService::OnIntroAdTimer() {
    engine::Engine& e = *engine_;
    StopIntroAdTimer();
    if (!engine::ChildNamed(e.Root, "mcAdIntro")) {
        e.HaltEngine("the advert intro ended but the root clip has no mcAdIntro");
        return;
    }
    e.InPrevAdIntroTimer = false;
    StartAdIntroTimer();
}

void ShellService::StartAdIntroTimer() {
    StartTimer(adIntroDelay_, engine_->InAdIntroTimer, AdIntroDelayMs, &ShellService::OnAdIntroDelay);
}

void ShellService::StopAdIntroTimer() { StopTimer(adIntroDelay_); }

void ShellService::OnAdIntroDelay() {
    engine::Engine& e = *engine_;
    StopAdIntroTimer();
    // Lowered before the operation or the resume below, so neither of them runs with the delay
    // still marked as pending.
    e.InAdIntroTimer = false;
    // The delay needs a SHOW_AD task to act on; with none left, play is resumed instead of waiting
    // for an advert.
    if (!e.ShowAdTask) {
        e.TraceLog("ADS: the advert intro ended with no SHOW_AD task waiting");
        ResumeAfterAd();
        return;
    }
    e.Handlers().RunOperation(engine::TaskOperation::ShowPendingAdvert, *e.ShowAdTask, false);
}

void ShellService::StartAdShowTimeout() {
    StartTimer(showAdTimeout_, engine_->InShowingAdTimeoutTimer, ShowAdTimeoutMs, &ShellService::OnShowAdTimeout);
}

void ShellService::StopAdShowTimeout() { StopTimer(showAdTimeout_); }

void ShellService::OnShowAdTimeout() {
    engine::Engine& e = *engine_;
    // An interstitial that is already on screen wins over the time-out: adverts are not suspended
    // and play is not resumed under it.
    if (adsManager_ && adsManager_->InterstitialPresented) return;
    StopAdShowTimeout();
    e.InShowingAdTimeoutTimer = false;
    e.TraceLog("ADS: the interstitial did not come on screen within 4000 ms; no more adverts on request");
    if (adsManager_) adsManager_->SuspendAds();
    ResumeMainAfterAd();
}

// Goes through the main object when there is one, otherwise begins the game. The time-out and the
// manager's host call both end here, not in this class's own ResumeAfterAd.
void ShellService::ResumeMainAfterAd() {
    if (main_)
        main_->ResumeAfterAd();
    else
        BeginGame();
}

// ---- Frame rate

void ShellService::SetFrameRate(double rate) {
    engine::Engine& e = *engine_;
    // Only the published rate is swapped in test or task log runs. With 30 published and 60 for
    // tests, a call with 30 sets 60, while a call with 12 stays 12.
    if ((e.TestVersion || e.ShowTaskLog) && rate == e.PublishedFrameRate) rate = e.TestFrameRate;
    platform::Stage* stage = e.Root ? e.Root->stage() : nullptr;
    // With no stage to set, the rate is still recorded in the engine.
    if (!stage) {
        e.GameFrameRate = engine::Value(rate);
        return;
    }
    if (stage->frameRate() == rate) return;
    e.GameFrameRate = engine::Value(rate);
    stage->setFrameRate(rate);
}

// ---- Back to play

void ShellService::HideAdBackground() {
    if (engine::DisplayPtr background = engine::ChildNamed(engine_->Root, "mcAdBackground")) background->setVisible(false);
}

// Brings play back once no advert is on screen. The order is: hide the advert clips, complete the
// waiting tasks, start the music, lower ShowingAd, then leave the pause and show the setup clip.
void ShellService::ResumeAfterAd() {
    engine::Engine& e = *engine_;
    // While either kind of advert is marked as presented, the call is ignored, so a later call has
    // to do the resuming.
    if (adsManager_ && (adsManager_->InterstitialPresented || adsManager_->RewardPresented)) return;
    HideAdBackground();
    if (engine::DisplayPtr intro = engine::ChildNamed(e.Root, "mcAdIntro"); intro && intro->visible()) intro->setVisible(false);
    // Still in the preloader: the root timeline is set going and the rest is skipped, so no tasks
    // are completed and no music is started.
    if (e.Root && e.Root->currentFrame() == 1) {
        e.ShowingAd = false;
        // Without adverts the preloader's gate is passed by: its dimming of the root ends here.
        e.Root->setAlpha(1);
        e.Root->play();
        return;
    }
    // When a hint was requested, both tasks stay pending and are left for a later resume; the
    // music and the menu below are handled all the same.
    if (!e.HintRequested) {  // the pause menu was opened from the hint button
        // Cleared before completing: a completion may start a task that waits for an advert again.
        engine::Task* request = e.RequestAdTask;
        engine::Task* show = e.ShowAdTask;
        e.RequestAdTask = nullptr;
        e.ShowAdTask = nullptr;
        if (request) request->Complete();
        if (show) show->Complete();
    }
    e.Play().StartMusic();
    e.ShowingAd = false;
    // The request is a toggle, so it is made only while the game is paused; in any other state it
    // could open the menu instead of closing it.
    if (e.GameState == engine::GameStatePaused) e.Play().RequestMenuToggle();
    if (engine::DisplayPtr setup = engine::ChildNamed(e.Root, "mcSetupGame")) setup->setVisible(true);
}

}  // namespace shell
