// The two one-shot timers that bound the advert manager's wait for a load, and the test advert that
// desktop builds show in place of a native one.

#include "engine/core/EngineCore.h"
#include "platform/display/Clip.h"
#include "platform/services/Services.h"

namespace engine {

void EngineCore::StartAdTimer() {
    // A new wait replaces the old one; the old time-out must not fire later.
    StopAdTimer();
    if (!platform_.timers) return;
    auto ms = static_cast<std::int64_t>(engine_->AdTimeoutSeconds * 1000);
    adTimer_ = platform_.timers->setTimeout(ms, [this] {
        adTimer_ = 0;
        engine_->AppShell().OnInterstitialTimeout();
    });
}

void EngineCore::StopAdTimer() {
    if (adTimer_ && platform_.timers) platform_.timers->cancel(adTimer_);
    adTimer_ = 0;
}

void EngineCore::StartRewardTimer() {
    StopRewardTimer();
    if (!platform_.timers) return;
    double seconds = engine_->AppShell().RewardLoadAndShow() ? engine_->RewardWaitSeconds : engine_->RewardPreloadSeconds;
    rewardTimer_ = platform_.timers->setTimeout(static_cast<std::int64_t>(seconds * 1000), [this] {
        rewardTimer_ = 0;
        engine_->AppShell().OnRewardedTimeout();
    });
}

void EngineCore::StopRewardTimer() {
    if (rewardTimer_ && platform_.timers) platform_.timers->cancel(rewardTimer_);
    rewardTimer_ = 0;
}

bool EngineCore::AdTimerRunning() const { return adTimer_ && platform_.timers && platform_.timers->pending(adTimer_); }

bool EngineCore::RewardTimerRunning() const {
    return rewardTimer_ && platform_.timers && platform_.timers->pending(rewardTimer_);
}

void EngineCore::ShowTestAd() {
    Engine& e = *engine_;
    ClipPtr ad = RootClip("mcTestAd");
    if (!ad) {
        e.TraceLog("ShowTestAd: the root clip has no test advert mcTestAd");
        return;
    }
    ad->setVisible(true);
    ad->setX(-22);
    bool rewarded = e.RewardedAdRequested;
    SetClipVisible(ad, "mcCompleted", rewarded);
    SetClipVisible(ad, "mcTextoRewarded", rewarded);
    if (rewarded) {
        e.ShowingAd = true;
        e.AppShell().SetFlagLoadedB();
    } else {
        e.AppShell().SetFlagLoadedA();
    }
}

void EngineCore::OnTestAdCompleted() {
    engine_->HintRewardPending = false;
    CloseTestAd();
}

void EngineCore::OnTestAdClose() {
    // A rewarded advert closed early leaves its hint pending.
    engine_->HintRewardPending = engine_->RewardedAdRequested;
    SetClipVisible(engine_->Root, "mcTestAd", false);
    CloseTestAd();
}

void EngineCore::CloseTestAd() {
    Engine& e = *engine_;
    SetClipVisible(e.Root, "mcTestAd", false);
    if (e.RewardedAdRequested) {
        if (!e.HintRewardPending) {
            e.Ui().OpenHintView();
            e.AppShell().completedRewardHandler2();
        }
        e.AppShell().closedHandler2_Reward();
    } else {
        e.AppShell().closedHandler2();
    }
}

}  // namespace engine
