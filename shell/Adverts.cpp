// The advert manager: the advert platform's start (availability, consent, initialisation), one
// interstitial and one rewarded advert with one load retry each, and the hand-over back to play.

#include "shell/Adverts.h"

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"

namespace shell {

using platform::AdKind;
using platform::ConsentStatus;

// The order of the tests decides who gets handlers. An extension that shows no adverts is tested
// before desktop_, so it is attached even in a desktop build. Otherwise a desktop build leaves the
// extension alone, and elsewhere the first failing test clears AdsEnabled and returns before
// AttachEvents.
AdvertManager::AdvertManager(engine::Engine& engine, AdvertHost& host, platform::AdvertExtension* extension,
                             bool desktop, AdvertSettings settings)
    : e_(engine), host_(host), ext_(extension), desktop_(desktop), settings_(std::move(settings)) {
    // A service that shows no adverts has nothing to be unavailable: it only answers rewarded adverts.
    noAdverts_ = ext_ && !ext_->showsAdverts();
    if (noAdverts_) {
        AttachEvents();
        return;
    }
    if (desktop_) return;
    auto off = [this](const std::string& why) {
        e_.AdsEnabled = false;
        Trace("ADS off for this run: " + why);
    };
    if (!ext_) {
        off("no advert extension");
        return;
    }
    if (ext_->playServicesStatus() == platform::PlayServicesStatus::Recoverable) ext_->showPlayServicesErrorDialog();
    if (ext_->playServicesStatus() != platform::PlayServicesStatus::Available) {
        off("play services unavailable");
        return;
    }
    if (!ext_->isSupported()) {
        off("the advert extension is not supported");
        return;
    }
    if (!ext_->isPlatformSupported()) {
        off("the advert network is not supported on this device");
        return;
    }
    AttachEvents();
}

AdvertManager::~AdvertManager() {
    // The handlers hold this, so they must go before the object does. Only a desktop build over an
    // extension that shows adverts is left out, since it never attached them.
    if (ext_ && (noAdverts_ || !desktop_)) ext_->setEvents({});
}

void AdvertManager::Trace(const std::string& line) const { e_.TraceLog(line); }

bool AdvertManager::Visible(const std::string& rootChild) const {
    engine::DisplayPtr clip = engine::ChildNamed(e_.Root, rootChild);
    return clip && clip->visible();
}

// Failures leave by the same way as a normal end wherever start-up or play would otherwise wait: a
// consent error still reaches ConsentValidated, and an interstitial that fails to show is handled
// as a closed one.
void AdvertManager::AttachEvents() {
    platform::AdvertEvents ev;
    ev.initialised = [this] { OnPlatformInitialised(); };
    ev.consentInfoUpdated = [this](ConsentStatus s) { updateSuccessHandler(s); };
    ev.consentInfoFailed = [this](const platform::AdError& err) {
        Trace("ADS consent information failed: " + err.message);
        ConsentValidated();
    };
    ev.consentFormLoaded = [this] { loadFormSuccessHandler(); };
    ev.consentFormLoadFailed = [this](const platform::AdError& err) {
        Trace("ADS consent form failed to load: " + err.message);
        ConsentFormLoading = false;
        ConsentValidated();
    };
    ev.consentFormDismissed = [this](ConsentStatus) { formDismissedHandler(); };
    ev.loaded = [this](AdKind k) { k == AdKind::Interstitial ? OnInterstitialLoaded() : OnRewardedLoaded(); };
    ev.loadError = [this](AdKind k, const platform::AdError& err) {
        Trace(std::string("ADS ") + platform::adKindName(k) + " load error " + std::to_string(err.code) + ": " +
              err.message);
        k == AdKind::Interstitial ? onAdFailed() : onRewardedAdFailed();
    };
    ev.shown = [this](AdKind k) {
        if (k == AdKind::Interstitial) {
            host_.StopShowAdTimeout();
            e_.InShowingAdTimeoutTimer = false;
            InterstitialPresented = true;
        } else {
            RewardPresented = true;
        }
    };
    ev.failedToShow = [this](AdKind k, const platform::AdError& err) {
        Trace(std::string("ADS ") + platform::adKindName(k) + " failed to show: " + err.message);
        if (k == AdKind::Interstitial) {
            onAdClosed();
        } else {
            OnRewardedFailedToShow();
        }
    };
    ev.dismissed = [this](AdKind k) { k == AdKind::Interstitial ? onAdClosed() : closedHandlerGlobal_Reward(true); };
    ev.reward = [this](const std::string&, int) { OnRewardEarned(); };
    ext_->setEvents(std::move(ev));
}

// ---- Platform start and consent

void AdvertManager::InitAdverts() {
    if (PlatformReady) return;
    // Once per run: a second call while consent or initialisation runs would repeat the exchange.
    if (InitStarted) return;
    InitStarted = true;
    TestDeviceIds.insert(TestDeviceIds.end(), settings_.TestDeviceIds.begin(), settings_.TestDeviceIds.end());
    // Nothing has to be asked for here, so the platform counts as ready at once. The rewarded
    // object is created only for the extension that answers rewarded adverts itself; no
    // interstitial is created, so interCreated_ stays false.
    if (desktop_ || noAdverts_) {
        PlatformReady = true;
        if (noAdverts_ && !rewardCreated_) {
            ext_->create(AdKind::Rewarded);
            rewardCreated_ = true;
        }
        host_.MarkConsentValidated();
        return;
    }
    // AdsEnabled is false here when one of the constructor's tests failed. The host gets the
    // common failure answer instead of MarkConsentValidated, and PlatformReady stays false, so
    // later load requests return at once.
    if (!ext_ || !e_.AdsEnabled) {
        e_.AdsEnabled = false;
        host_.HandleAdsError();
        return;
    }
    // The ids must be in place before the exchange starts, because OnPlatformInitialised reads
    // them when it creates the two advert objects.
    InterstitialUnitId = settings_.InterstitialUnitId;
    RewardedUnitId = settings_.RewardedUnitId;
    ext_->requestConsentInfo();
    // A status that already allows adverts starts initialisation without waiting for the consent
    // answer. When that answer comes, ConsentValidated calls CallAdvertsInitialise again and
    // InitialiseRequested turns the call into a no-op.
    ConsentStatus now = ext_->consentStatus();
    if (now == ConsentStatus::NotRequired || now == ConsentStatus::Obtained) CallAdvertsInitialise();
}

void AdvertManager::CallAdvertsInitialise() {
    if (InitialiseRequested || desktop_ || !ext_) return;
    if (settings_.TestBuild) {
        platform::AdRequestConfiguration config;
        config.testDeviceIds = TestDeviceIds;
        ext_->setRequestConfiguration(config);
    }
    ext_->initialise();
    InitialiseRequested = true;
}

void AdvertManager::OnPlatformInitialised() {
    // Set before the host is asked for its first loads: requestPreRollAd and requestRewardAd
    // return at once while it is false.
    PlatformReady = true;
    auto create = [this](AdKind kind, const std::string& unit, bool& created) {
        ext_->create(kind);
        ext_->setUnitId(kind, unit);
        created = true;
    };
    create(AdKind::Interstitial, InterstitialUnitId, interCreated_);
    create(AdKind::Rewarded, RewardedUnitId, rewardCreated_);
    host_.RequestPreloaderAd();
    host_.RequestRewardAdvert();
}

// Required waits for the form, or validates at once when there is none. Obtained validates first
// and still loads the form, so that it is ready for the privacy button. NotRequired validates and
// stops. For Obtained without a form ConsentValidated runs twice: initialisation is still
// requested once, but the host is told twice.
void AdvertManager::updateSuccessHandler(ConsentStatus status) {
    if (status != ConsentStatus::Required) ConsentValidated();
    if (status != ConsentStatus::Required && status != ConsentStatus::Obtained) return;
    if (ext_->isConsentFormAvailable()) {
        ConsentFormLoading = true;
        ext_->loadConsentForm();
    } else {
        ConsentValidated();
    }
}

void AdvertManager::loadFormSuccessHandler() {
    ConsentFormLoading = false;
    ConsentFormLoaded = true;
    ConsentFormReady = true;
    // A form the player asked for, or one the status demands, opens at once. Otherwise it stays
    // loaded behind ConsentFormReady until PrivacyLoadConsentForm shows it.
    if (FromPrivacyButton || ext_->consentStatus() == ConsentStatus::Required) ShowConsentForm();
    if (engine::DisplayPtr menu = e_.Root ? engine::ChildNamed(e_.Root, "mcExit") : nullptr)
        if (engine::DisplayPtr button = engine::ChildNamed(menu, "mcPrivacyOptionsButton")) button->setVisible(true);
}

void AdvertManager::ShowConsentForm() {
    host_.SetOrientation("PORTRAIT");
    ext_->showConsentForm();
}

void AdvertManager::formDismissedHandler() {
    ConsentFormReady = false;
    host_.SetOrientation("LANDSCAPE");
    ConsentValidated();
}

void AdvertManager::ConsentValidated() {
    CallAdvertsInitialise();
    host_.MarkConsentValidated();
}

void AdvertManager::PrivacyLoadConsentForm() {
    // Set before the other tests, so that a form already loading opens as soon as it arrives:
    // loadFormSuccessHandler looks at this flag.
    FromPrivacyButton = true;
    if (desktop_ || !ext_) return;
    if (ConsentFormReady)
        ShowConsentForm();
    else if (!ConsentFormLoading)
        ext_->loadConsentForm();
}

// ---- Interstitial

void AdvertManager::requestPreRollAd() {
    if (!PlatformReady) return;
    // One load at a time: a request while one runs waits for that load.
    if (InterstitialLoading) return;
    // The count is reset here and not in PreloadInterstitial, which onAdFailed also calls for its
    // retry; a reset there would let failing loads repeat without end.
    InterstitialRetries = 0;
    PreloadInterstitial();
}

void AdvertManager::requestMidRollAd() { requestPreRollAd(); }

void AdvertManager::PreloadInterstitial() {
    // A new load clears the mark of an earlier timeout, otherwise OnInterstitialLoaded would treat
    // its answer as late and leave a waiting task pending.
    e_.InterstitialTimedOut = false;
    InterstitialLoading = true;
    e_.Play().StartAdTimer();
    if (desktop_) {
        OnInterstitialLoaded();
        return;
    }
    if (!interCreated_) {
        // No advert object: the load fails at once.
        InterstitialLoading = false;
        e_.Play().StopAdTimer();
        host_.HandleAdsError();
        return;
    }
    ext_->load(AdKind::Interstitial);
}

void AdvertManager::OnInterstitialLoaded() {
    e_.Play().StopAdTimer();
    InterstitialLoading = false;
    InterstitialLoaded = true;
    // A late load only keeps the advert for a later show.
    if (e_.InterstitialTimedOut) return;
    if (engine::Task* waiting = e_.RequestAdTask) {
        // The flag is set before the task completes, so whatever runs on completion can read it.
        // The pointer is cleared first as well, so a request made during Complete is not wiped
        // afterwards.
        e_.SetFlag("ADS_RETURNED");
        e_.RequestAdTask = nullptr;
        waiting->Complete();
    }
}

void AdvertManager::onAdFailed() {
    e_.Play().StopAdTimer();
    InterstitialLoading = false;
    // With MaxInterstitialRetries at 1 the first failure raises the count to 1 and loads again;
    // the second raises it to 2 and goes to HandleAdsError. That makes two loads for one request.
    ++InterstitialRetries;
    if (InterstitialRetries <= MaxInterstitialRetries) {
        PreloadInterstitial();
        return;
    }
    host_.HandleAdsError();
}

void AdvertManager::OnInterstitialTimeout() {
    e_.InterstitialTimedOut = true;
    // The load is given up: a late answer only marks the advert loaded, and the next request may load.
    InterstitialLoading = false;
    e_.Play().StopAdTimer();
    Trace("ADS interstitial load timed out");
    host_.HandleAdsError();
}

bool AdvertManager::IsInterstitialLoaded() {
    if (desktop_) return true;
    // Asks the extension rather than the InterstitialLoaded field, which may be out of date.
    // Testing interCreated_ first also covers a null ext_, since the flag is set only after a call
    // through that pointer.
    return interCreated_ && ext_->isLoaded(AdKind::Interstitial);
}

void AdvertManager::ShowAd() {
    InterstitialLoaded = IsInterstitialLoaded();
    if (!InterstitialLoaded) {
        requestPreRollAd();
        host_.HandleAdsError();
        return;
    }
    if (desktop_) {
        e_.Play().ShowTestAd();
        return;
    }
    if (!e_.AppActive) return;
    // Started before show because the shown event stops it; started afterwards, it could outlive
    // an event that came during show.
    host_.StartShowAdTimeout();
    e_.ShowingAd = true;
    ext_->show(AdKind::Interstitial);
}

void AdvertManager::onAdClosed() {
    if (Visible("mcAdIntro")) engine::ChildNamed(e_.Root, "mcAdIntro")->setVisible(false);
    CloseInterstitial(true);
}

void AdvertManager::MarkInterstitialPresented() { InterstitialPresented = true; }

void AdvertManager::closedHandler2() { CloseInterstitial(true); }

void AdvertManager::CloseInterstitial(bool resumeGame) {
    InterstitialPresented = false;
    InterstitialLoaded = false;
    e_.AdStartTime = e_.NowMs();
    if (resumeGame) host_.MainResumeAfterAd();
    host_.RequestMidRollAdvert();
}

void AdvertManager::SuspendAds() { e_.AdTimedOut = true; }

// ---- Rewarded

void AdvertManager::requestRewardAd() {
    if (!PlatformReady) return;
    if (RewardLoading) {
        // A player now waiting gets the short wait on the load that runs.
        if (swRewardLoadAndShow) e_.Play().StartRewardTimer();
        return;
    }
    RewardRetries = 0;
    preloadRewardAd();
}

void AdvertManager::preloadRewardAd() {
    e_.RewardedTimedOut = false;
    RewardLoading = true;
    e_.Play().StartRewardTimer();
    if (desktop_) {
        OnRewardedLoaded();
        return;
    }
    if (!rewardCreated_) {
        RewardLoading = false;
        e_.Play().StopRewardTimer();
        OnRewardedTimeout();
        return;
    }
    ext_->load(AdKind::Rewarded);
}

void AdvertManager::OnRewardedLoaded() {
    RewardLoading = false;
    RewardIsReady = true;
    // After a timeout the advert is only kept: OnRewardedTimeout has already ended the wait, and
    // the next ShowAd_Reward finds RewardIsReady set.
    if (e_.RewardedTimedOut) return;
    e_.Play().StopRewardTimer();
    if (swRewardLoadAndShow) {
        ShowAd_Reward();
        swRewardLoadAndShow = false;
    }
}

void AdvertManager::onRewardedAdFailed() {
    e_.Play().StopRewardTimer();
    RewardLoading = false;
    ++RewardRetries;
    // One retry, as for the interstitial. When that fails too, a player who is looking at the hint
    // or loading clip gets the hint view without an advert.
    if (RewardRetries <= MaxRewardRetries) {
        preloadRewardAd();
        return;
    }
    if (Visible("mcIntroHint") || Visible("mcLoadingReward")) e_.Ui().OpenHintView();
}

void AdvertManager::OnRewardedTimeout() {
    e_.RewardedTimedOut = true;
    RewardLoading = false;
    e_.Play().StopRewardTimer();
    Trace("ADS rewarded load timed out");
    if (Visible("mcIntroHint")) {
        e_.Ui().OpenHintView();
        engine::DisplayPtr loading = engine::ChildNamed(e_.Root, "mcLoadingReward");
        // The loading clip is hidden only when a show was pending, so swRewardLoadAndShow must be
        // read here and cleared last.
        if (swRewardLoadAndShow && loading) loading->setVisible(false);
    }
    swRewardLoadAndShow = false;
}

void AdvertManager::ShowAd_Reward() {
    if (RewardIsReady) {
        showPendingReward();
        return;
    }
    if (engine::DisplayPtr loading = e_.Root ? engine::ChildNamed(e_.Root, "mcLoadingReward") : nullptr)
        loading->setVisible(true);
    swRewardLoadAndShow = true;
    // A load already under way is kept; only its wait becomes the short one.
    if (RewardLoading) {
        e_.Play().StartRewardTimer();
        return;
    }
    RewardRetries = 0;
    preloadRewardAd();
}

void AdvertManager::showPendingReward() {
    swRewardLoadAndShow = false;
    RewardIsReady = desktop_ || (rewardCreated_ && ext_->isLoaded(AdKind::Rewarded));
    AwaitingReward = true;
    // Tested before desktop_: a desktop build over such an extension would otherwise open the test
    // advert.
    if (noAdverts_) {
        // Answered as watched: its reward opens the hint.
        ext_->show(AdKind::Rewarded);
        return;
    }
    if (desktop_) {
        e_.Play().ShowTestAd();
        return;
    }
    if (!e_.AppActive) {
        e_.Ui().OpenHintView();
        return;
    }
    if (!RewardIsReady) return;
    e_.ShowingAd = true;
    ext_->show(AdKind::Rewarded);
}

void AdvertManager::OnRewardEarned() {
    // Clearing the flag tells the later close that the reward was given:
    // closedHandlerGlobal_Reward then leaves out MainResumeAfterAd, and the hint view takes over.
    // When the advert is closed without a reward, the flag is still true and play resumes.
    AwaitingReward = false;
    e_.Ui().OpenHintView();
}

void AdvertManager::OnRewardedFailedToShow() {
    RewardIsReady = false;
    RewardPresented = false;
    // Cleared before the shared close below, which then only resets its flags and asks for the
    // next advert, and does not resume play behind the hint.
    AwaitingReward = false;
    e_.Ui().OpenHintView();
    closedHandlerGlobal_Reward(true);
}

void AdvertManager::MarkRewardPresented() { RewardPresented = true; }

void AdvertManager::completedRewardHandler2() { AwaitingReward = false; }

void AdvertManager::closedHandler2_Reward() { closedHandlerGlobal_Reward(true); }

void AdvertManager::closedHandlerGlobal_Reward(bool resumeGame) {
    RewardIsReady = false;
    RewardPresented = false;
    if (AwaitingReward && resumeGame) {
        AwaitingReward = false;
        host_.MainResumeAfterAd();
    }
    host_.RequestRewardAdvert();
}

void AdvertManager::Shutdown() {
    if ((desktop_ && !noAdverts_) || !ext_) return;
    InterstitialPresented = RewardPresented = InterstitialLoaded = RewardIsReady = false;
    // The handlers go first, so that destroying the adverts cannot call back into this manager.
    // The created flags are cleared last, which keeps a second Shutdown from destroying anything
    // again and makes IsInterstitialLoaded answer false outside a desktop build.
    ext_->setEvents({});
    if (interCreated_) ext_->destroy(AdKind::Interstitial);
    if (rewardCreated_) ext_->destroy(AdKind::Rewarded);
    interCreated_ = rewardCreated_ = false;
}

}  // namespace shell
