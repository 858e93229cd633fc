/*
 * Checks the test advert and the preload timeouts of the core. ShowTestAd picks the rewarded or
 * the interstitial form from the engine's flags, and the ways of ending it are told apart by the
 * calls recorded in the log. The timer tests move a virtual clock and then tick the stage, so no
 * real time passes.
 */
#include <gtest/gtest.h>

#include "CoreWorld.h"

using namespace coretest;

namespace {

class Advert : public ::testing::Test {
protected:
    CoreWorld W;
    // A reference into W, so W has to be declared first.
    engine::Engine& E = W.Engine;

    engine::ClipPtr AdChild(const std::string& name) { return engine::ChildClip(W.TestAd, name); }
};

TEST_F(Advert, AWatchedRewardedAdvertOpensTheHint) {
    E.RewardedAdRequested = true;
    E.HintRewardPending = true;
    W.Core->ShowTestAd();
    EXPECT_TRUE(W.TestAd->visible());
    EXPECT_EQ(W.TestAd->x(), -22);
    EXPECT_TRUE(AdChild("mcCompleted")->visible());
    EXPECT_TRUE(AdChild("mcTextoRewarded")->visible());
    EXPECT_TRUE(E.ShowingAd);
    EXPECT_TRUE(W.Log.Has("SetFlagLoadedB"));
    W.Core->OnTestAdCompleted();
    EXPECT_FALSE(W.TestAd->visible());
    EXPECT_FALSE(E.HintRewardPending);
    // The last three calls in their order: the hint opens before the completed and closed handlers
    // are called.
    std::vector<std::string> tail(W.Log.Calls.end() - 3, W.Log.Calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"OpenHintView", "completedRewardHandler2", "closedHandler2_Reward"}));
}

// The test does not set HintRewardPending itself, so the flag has to be raised on the way and must
// survive the early close.
TEST_F(Advert, ARewardedAdvertClosedEarlyLeavesTheHintPending) {
    E.RewardedAdRequested = true;
    W.Core->ShowTestAd();
    W.Core->OnTestAdClose();
    EXPECT_FALSE(W.TestAd->visible());
    EXPECT_TRUE(E.HintRewardPending);
    EXPECT_FALSE(W.Log.Has("OpenHintView"));
    EXPECT_TRUE(W.Log.Has("closedHandler2_Reward"));
}

// With no rewarded advert requested, the rewarded parts stay hidden and ShowingAd stays false,
// although the advert is visible.
TEST_F(Advert, BeforeAnyHintTheTestAdvertIsAnInterstitial) {
    W.Core->ShowTestAd();
    EXPECT_TRUE(W.TestAd->visible());
    EXPECT_FALSE(AdChild("mcCompleted")->visible());
    EXPECT_FALSE(AdChild("mcTextoRewarded")->visible());
    EXPECT_FALSE(E.ShowingAd);
    EXPECT_TRUE(W.Log.Has("SetFlagLoadedA"));
    W.Core->OnTestAdClose();
    EXPECT_TRUE(W.Log.Has("closedHandler2"));
    EXPECT_FALSE(W.Log.Has("closedHandler2_Reward"));
    EXPECT_FALSE(E.HintRewardPending);
}

TEST_F(Advert, PreloadsTimeOutAfterTheirLengths) {
    struct Case {
        const char* what;
        bool rewarded;
        bool playerWaits;
        int seconds;
        const char* timeout;
    };
    const Case cases[] = {
        {"rewarded while the player waits", true, true, 5, "OnRewardedTimeout"},
        {"rewarded in the background", true, false, 15, "OnRewardedTimeout"},
        {"interstitial", false, false, 15, "OnInterstitialTimeout"},
    };
    for (const Case& c : cases) {
        CoreWorld w;
        // Chosen before the timer starts: with the player waiting the limit is 5 s instead of 15
        // s.
        w.Shell->RewardWaitSwitch = c.playerWaits;
        if (c.rewarded)
            w.Core->StartRewardTimer();
        else
            w.Core->StartAdTimer();
        // One millisecond short of the limit, 4999 for 5 s, nothing may have fired; the one added
        // below makes it due.
        w.Platform->virtualClock()->advance(c.seconds * 1000 - 1);
        w.Stage.tick();
        EXPECT_FALSE(w.Log.Has(c.timeout)) << c.what;
        w.Platform->virtualClock()->advance(1);
        w.Stage.tick();
        EXPECT_EQ(w.Log.Count(c.timeout), 1) << c.what;
        EXPECT_FALSE(c.rewarded ? w.Core->RewardTimerRunning() : w.Core->AdTimerRunning()) << c.what;
    }
}

TEST_F(Advert, AStoppedTimerNeverFires) {
    W.Core->StartAdTimer();
    W.Core->StartRewardTimer();
    W.Core->StopAdTimer();
    W.Core->StopRewardTimer();
    // Four times the longest limit, so a timer still running would have fired.
    W.Platform->virtualClock()->advance(60000);
    W.Stage.tick();
    EXPECT_FALSE(W.Log.Has("OnInterstitialTimeout"));
    EXPECT_FALSE(W.Log.Has("OnRewardedTimeout"));
}

TEST_F(Advert, ARestartedTimerReplacesTheOldOne) {
    W.Core->StartAdTimer();
    W.Platform->virtualClock()->advance(10000);
    W.Stage.tick();
    W.Core->StartAdTimer();  // the old wait would end 5 s from now
    // Now at 16 s: the first wait would have ended at 15 s, the new one ends at 10 + 15 = 25 s.
    // The 9 s below reach exactly that, and the count of 1 shows that the old timer never fired.
    W.Platform->virtualClock()->advance(6000);
    W.Stage.tick();
    EXPECT_FALSE(W.Log.Has("OnInterstitialTimeout"));
    W.Platform->virtualClock()->advance(9000);
    W.Stage.tick();
    EXPECT_EQ(W.Log.Count("OnInterstitialTimeout"), 1);
}

}  // namespace
