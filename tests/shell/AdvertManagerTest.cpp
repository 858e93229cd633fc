/*
 * Drives the shell's advert handling in a ShellWorld, where the advert platform answers only when
 * a test fires an event and timers move only by Advance. The tests follow an advert from consent
 * and network start, through loading with one retry, to showing, closing and resuming play.
 * Interstitials are tied to engine tasks that must end whether or not an advert comes; rewarded
 * adverts are tied to the hint view. Calls to the platform are counted by name and the shell's own
 * actions are read from a log, so the checks cover both what happened and how often.
 */
#include <gtest/gtest.h>

#include "ShellWorld.h"

using platform::AdKind;
using platform::ConsentStatus;
using shelltest::ShellWorld;

namespace {

const platform::AdError NoFill{3, "no fill"};

TEST(AdvertStart, InitialisesOnceAndPreloadsBothAdvertsWhenTheNetworkIsUp) {
    ShellWorld w;
    w.Ads().consent = ConsentStatus::NotRequired;
    w.Shell->PrepareAdvert();
    w.Shell->RequestMidRollAdvert();  // before the platform is ready: no second start
    w.Shell->PrepareAdvert();
    EXPECT_EQ(w.AdCalls("requestConsentInfo"), 1);
    EXPECT_EQ(w.AdCalls("initialise"), 1);
    EXPECT_EQ(w.Manager().TestDeviceIds, (std::vector<std::string>{"AAAA", "BBBB"}));
    // Asking for the start loads nothing yet. Both loads are sent when the network reports that it
    // is initialised.
    EXPECT_EQ(w.AdCalls("load:interstitial"), 0);
    w.Ads().fireInitialised();
    EXPECT_TRUE(w.Manager().PlatformReady);
    EXPECT_EQ(w.Ads().unitId(AdKind::Interstitial), "unit-inter");
    EXPECT_EQ(w.Ads().unitId(AdKind::Rewarded), "unit-reward");
    EXPECT_EQ(w.AdCalls("load:interstitial"), 1);
    EXPECT_EQ(w.AdCalls("load:rewarded"), 1);
    // AdsStarted waits for the consent answer, even though PlatformReady is already true. That
    // answer must not initialise again: the NotRequired status set at the top already let
    // PrepareAdvert do it.
    EXPECT_FALSE(w.Shell->Config().AdsStarted);
    w.Ads().fireConsentInfoUpdated(ConsentStatus::NotRequired);
    EXPECT_TRUE(w.Shell->Config().AdsStarted);
    EXPECT_EQ(w.AdCalls("initialise"), 1);
}

TEST(AdvertStart, EveryEndOfTheConsentExchangeInitialisesTheNetworkOnce) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing; each gets
        // the world's adverts as its argument.
        void (*exchange)(platform::ScriptedAdverts&);
        bool formShown;
    };
    const Case cases[] = {
        {"update failed", [](platform::ScriptedAdverts& a) { a.fireConsentInfoFailed(NoFill); }, false},
        {"required, no form", [](platform::ScriptedAdverts& a) { a.fireConsentInfoUpdated(ConsentStatus::Required); },
         false},
        {"required, form failed",
         [](platform::ScriptedAdverts& a) {
             a.consentFormAvailable = true;
             a.fireConsentInfoUpdated(ConsentStatus::Required);
             a.fireConsentFormLoadFailed(NoFill);
         },
         false},
        {"required, form dismissed",
         [](platform::ScriptedAdverts& a) {
             // The one path on which a form is shown. The events must come in this order: status,
             // form loaded, form dismissed.
             a.consentFormAvailable = true;
             a.consent = ConsentStatus::Required;
             a.fireConsentInfoUpdated(ConsentStatus::Required);
             a.fireConsentFormLoaded();
             a.fireConsentFormDismissed(ConsentStatus::Obtained);
         },
         true},
    };
    for (const Case& c : cases) {
        // A new world for each case, so the call counts start from zero.
        ShellWorld w;
        w.Shell->PrepareAdvert();
        // Consent has not been settled in advance here, so PrepareAdvert has to wait and the
        // network is initialised only when the exchange ends, even if it ends in an error.
        EXPECT_EQ(w.AdCalls("initialise"), 0) << c.what;
        EXPECT_FALSE(w.Shell->Config().AdsStarted) << c.what;
        c.exchange(w.Ads());
        EXPECT_EQ(w.AdCalls("initialise"), 1) << c.what;
        EXPECT_TRUE(w.Shell->Config().AdsStarted) << c.what;
        EXPECT_EQ(w.AdCalls("showConsentForm"), c.formShown ? 1 : 0) << c.what;
        // Checked after the form has been dismissed, so the game must be in landscape once the
        // player is back in it.
        if (c.formShown) {
            EXPECT_EQ(w.Platform->app.orientation(), platform::Orientation::Landscape) << c.what;
        }
    }
}

TEST(AdvertStart, AnEarlierConsentLoadsTheFormForThePrivacyButtonWithoutShowingIt) {
    ShellWorld w;
    w.Ads().consent = ConsentStatus::Obtained;
    w.Ads().consentFormAvailable = true;
    w.Shell->PrepareAdvert();
    // Consent obtained earlier is enough to start the network before the exchange has answered.
    EXPECT_EQ(w.AdCalls("initialise"), 1);
    w.Ads().fireConsentInfoUpdated(ConsentStatus::Obtained);
    w.Ads().fireConsentFormLoaded();
    EXPECT_EQ(w.AdCalls("showConsentForm"), 0);
    EXPECT_TRUE(w.Manager().ConsentFormLoaded);
    EXPECT_TRUE(engine::ChildNamed(engine::ChildNamed(w.Root, "mcExit"), "mcPrivacyOptionsButton")->visible());
    // Shows the form that was loaded and kept above. Closing the exchange this way must not
    // initialise a second time.
    w.Shell->OpenPrivacyOptions();
    EXPECT_EQ(w.AdCalls("showConsentForm"), 1);
    EXPECT_EQ(w.AdCalls("initialise"), 1);
}

TEST(AdvertStart, NoPlayServicesTurnsAdvertsOffForTheRun) {
    ShellWorld w;
    w.Ads().playServices = platform::PlayServicesStatus::Recoverable;
    w.Shell->CreateAdvertManager();
    EXPECT_EQ(w.AdCalls("showPlayServicesErrorDialog"), 1);
    // The engine and the shell configuration each hold their own switch, and both must go off.
    EXPECT_FALSE(w.E.AdsEnabled);
    EXPECT_FALSE(w.Shell->Config().AdsEnabled);
}

TEST(Interstitial, ALoadErrorIsRetriedOnceThenTheWaitingTaskGoesOnWithoutAdvert) {
    ShellWorld w;
    w.StartAdverts();
    // The task stays open while the load runs, with RequestAdTask pointing at it. The count goes
    // from 1 for the preload to 2 for the retry after the first error; the second error sends no
    // third load and completes the task.
    engine::Task* request = w.Run("REQUEST_AD");
    ASSERT_EQ(w.E.RequestAdTask, request);
    EXPECT_EQ(w.AdCalls("load:interstitial"), 1);  // the running preload is kept
    w.Ads().fireLoadError(AdKind::Interstitial, NoFill);
    EXPECT_EQ(w.AdCalls("load:interstitial"), 2);
    EXPECT_NE(request->State, engine::TaskState::Done);
    w.Ads().fireLoadError(AdKind::Interstitial, NoFill);
    EXPECT_EQ(w.AdCalls("load:interstitial"), 2);
    EXPECT_EQ(request->State, engine::TaskState::Done);
    // The task ends as Done with or without an advert; this flag is what tells the two apart.
    EXPECT_FALSE(w.E.HasFlag("ADS_RETURNED"));
    EXPECT_EQ(w.E.RequestAdTask, nullptr);
}

TEST(Interstitial, ALoadCompletesTheWaitingTaskWithTheFlag) {
    ShellWorld w;
    w.StartAdverts();
    engine::Task* request = w.Run("REQUEST_AD");
    w.Ads().fireLoaded(AdKind::Interstitial);
    EXPECT_EQ(request->State, engine::TaskState::Done);
    EXPECT_TRUE(w.E.HasFlag("ADS_RETURNED"));
    EXPECT_TRUE(w.Log.Has("StopAdTimer"));
}

TEST(Interstitial, ALateLoadOnlyMarksTheAdvertLoaded) {
    ShellWorld w;
    w.StartAdverts();
    engine::Task* request = w.Run("REQUEST_AD");
    // Called directly instead of waiting for a timer. It completes the task without the flag, and
    // the load is still unanswered at this point.
    w.Shell->OnInterstitialTimeout();
    EXPECT_EQ(request->State, engine::TaskState::Done);
    EXPECT_FALSE(w.E.HasFlag("ADS_RETURNED"));
    engine::Task* later = w.Run("DATA");
    w.E.RequestAdTask = later;  // a task that must not be completed by the late load
    w.Ads().fireLoaded(AdKind::Interstitial);
    EXPECT_TRUE(w.Manager().InterstitialLoaded);
    EXPECT_EQ(w.E.RequestAdTask, later);
    EXPECT_FALSE(w.E.HasFlag("ADS_RETURNED"));
}

TEST(Interstitial, ASecondRequestWhileLoadingStartsNoSecondLoad) {
    ShellWorld w;
    w.StartAdverts();
    w.Shell->RequestMidRollAdvert();
    w.Shell->RequestMidRollAdvert();
    EXPECT_EQ(w.AdCalls("load:interstitial"), 1);
}

// The SHOW_AD path: 1000 ms of intro, 500 ms more, then the advert with its 4000 ms show time-out.
struct Paced : ::testing::Test {
    ShellWorld w;
    engine::Task* show = nullptr;
    // The advert is loaded before SHOW_AD runs, so the tests below deal with pacing alone. The
    // task is kept to check when play resumes.
    void SetUp() override {
        w.StartAdverts();
        w.Ads().fireLoaded(AdKind::Interstitial);
        show = w.Run("SHOW_AD");
    }
};

TEST_F(Paced, TheAdvertFollowsAfterTheIntroAndTheDelay) {
    EXPECT_TRUE(w.Visible("mcAdIntro"));
    EXPECT_TRUE(w.E.InPrevAdIntroTimer);
    // One millisecond short of the limit and then one more pins each step exactly: the intro ends
    // at 1000 ms, and the show call comes at 1500 ms in all.
    w.Advance(999);
    EXPECT_TRUE(w.E.InPrevAdIntroTimer);
    w.Advance(1);
    EXPECT_FALSE(w.E.InPrevAdIntroTimer);
    EXPECT_TRUE(w.E.InAdIntroTimer);
    w.Advance(499);
    EXPECT_EQ(w.AdCalls("show:interstitial"), 0);
    w.Advance(1);
    EXPECT_EQ(w.AdCalls("show:interstitial"), 1);
    EXPECT_TRUE(w.E.ShowingAd);
    EXPECT_TRUE(w.E.InShowingAdTimeoutTimer);
}

TEST_F(Paced, AnAdvertThatNeverComesOnScreenResumesAfterFourSecondsAndSuspendsAdverts) {
    w.Advance(1000);
    w.Advance(500);
    // The show time-out counts from the show call at 1500 ms, not from the start of the intro. No
    // fireShown comes, so the task must be completed by the time-out itself.
    w.Advance(3999);
    EXPECT_TRUE(w.E.ShowingAd);
    w.Advance(1);
    EXPECT_TRUE(w.E.AdTimedOut);
    EXPECT_FALSE(w.E.ShowingAd);
    EXPECT_EQ(show->State, engine::TaskState::Done);
    EXPECT_TRUE(w.Visible("mcSetupGame"));
}

TEST_F(Paced, AnAdvertShownInTimeStopsTheTimeOutAndItsCloseResumesPlay) {
    w.Advance(1000);
    w.Advance(500);
    w.Advance(3000);
    w.Ads().fireShown(AdKind::Interstitial);
    // 3000 ms before the advert appears and 5000 ms after make 8000 ms, well past the 4000 ms
    // limit, yet nothing times out. Once the advert is on screen, only its close completes the
    // task.
    w.Advance(5000);
    EXPECT_FALSE(w.E.AdTimedOut);
    EXPECT_NE(show->State, engine::TaskState::Done);
    w.Ads().fireDismissed(AdKind::Interstitial);
    EXPECT_EQ(show->State, engine::TaskState::Done);
    EXPECT_FALSE(w.E.ShowingAd);
    // The start time is set at the close, 8000 ms after the show call, so time spent on the advert
    // is not counted.
    EXPECT_EQ(w.E.AdStartTime, w.E.NowMs());
    EXPECT_EQ(w.AdCalls("load:interstitial"), 2);  // the next one
}

TEST_F(Paced, APauseStopsTheTimersWhichRestartFromTheirFullLength) {
    // The 600 ms already run are thrown away. If the timer resumed where it stopped, the intro
    // would end after 400 ms more, but it must still be running at 999.
    w.Advance(600);
    w.Shell->StopIntroAdTimer();
    w.Advance(5000);
    EXPECT_TRUE(w.E.InPrevAdIntroTimer);
    w.Shell->StartIntroAdTimer();
    w.Advance(999);
    EXPECT_TRUE(w.E.InPrevAdIntroTimer);
    w.Advance(1);
    EXPECT_TRUE(w.E.InAdIntroTimer);
}

TEST(PacedTimers, ATestBuildShortensTheIntroToTenMilliseconds) {
    ShellWorld w;
    w.E.TestVersion = true;
    w.Shell->StartIntroAdTimer();
    w.Advance(10);
    EXPECT_TRUE(w.E.InAdIntroTimer);
}

TEST(PacedTimers, AnIntroWithoutItsScreenHaltsTheEngine) {
    ShellWorld w;
    w.Shell->StartIntroAdTimer();
    // Removed after the timer has started, so the missing screen is met when the intro ends at
    // 1000 ms. Either sign of a stopped engine is accepted.
    w.Root->removeChild(engine::ChildNamed(w.Root, "mcAdIntro").get());
    w.Advance(1000);
    EXPECT_TRUE(w.E.GameOver || !w.E.HaltReasons().empty());
}

TEST(Rewarded, APlayerWaitingWithNoAdvertGetsTheHintAfterTheShortWait) {
    ShellWorld w;
    w.StartAdverts();  // the rewarded preload is running
    w.SetVisible("mcIntroHint", true);
    w.Shell->ShowRewardedAd();
    EXPECT_TRUE(w.Visible("mcLoadingReward"));
    EXPECT_EQ(w.AdCalls("load:rewarded"), 1);  // the running load is kept, with the short wait
    EXPECT_TRUE(w.Log.Has("StartRewardTimer:5"));
    // The wait is ended by hand, as the log only shows that a timer was asked for.
    w.Shell->OnRewardedTimeout();
    EXPECT_TRUE(w.Log.Has("OpenHintView"));
    EXPECT_FALSE(w.Visible("mcLoadingReward"));
    EXPECT_FALSE(w.Manager().swRewardLoadAndShow);
}

TEST(Rewarded, AnAdvertLoadingInTimeIsShownAtOnce) {
    ShellWorld w;
    w.StartAdverts();
    w.Shell->ShowRewardedAd();
    // The player asked before the load was finished, so the load event itself must lead to the
    // show call.
    w.Ads().fireLoaded(AdKind::Rewarded);
    EXPECT_EQ(w.AdCalls("show:rewarded"), 1);
    EXPECT_TRUE(w.E.ShowingAd);
}

TEST(Rewarded, ALoadErrorIsRetriedOnceThenAWaitingPlayerGetsTheHint) {
    ShellWorld w;
    w.StartAdverts();
    w.SetVisible("mcIntroHint", true);
    // ShowRewardedAd is not called in this test. With mcIntroHint visible, the second failure
    // still has to open the hint.
    w.Ads().fireLoadError(AdKind::Rewarded, NoFill);
    EXPECT_EQ(w.AdCalls("load:rewarded"), 2);
    EXPECT_FALSE(w.Log.Has("OpenHintView"));
    w.Ads().fireLoadError(AdKind::Rewarded, NoFill);
    EXPECT_EQ(w.AdCalls("load:rewarded"), 2);
    EXPECT_TRUE(w.Log.Has("OpenHintView"));
}

// Leaves a rewarded advert on screen over a paused game, so each test only fires the reward and
// the close.
struct Watched : ::testing::Test {
    ShellWorld w;
    void SetUp() override {
        w.StartAdverts();
        w.Ads().fireLoaded(AdKind::Rewarded);
        w.E.GameState = engine::GameStatePaused;  // the hint screen is over the paused game
        w.Shell->ShowRewardedAd();
        w.Ads().fireShown(AdKind::Rewarded);
    }
};

TEST_F(Watched, ClosingBeforeTheRewardResumesPlayWithoutTheHint) {
    w.Ads().fireDismissed(AdKind::Rewarded);
    EXPECT_FALSE(w.Log.Has("OpenHintView"));
    EXPECT_FALSE(w.E.ShowingAd);
    // Without a reward there is no hint to read, so the pause is lifted through the menu toggle.
    EXPECT_TRUE(w.Log.Has("RequestMenuToggle"));
    EXPECT_EQ(w.AdCalls("load:rewarded"), 2);
}

TEST_F(Watched, ARewardOpensTheHintAndTheCloseLeavesItOpen) {
    w.Ads().fireReward("hint", 1);
    w.Ads().fireDismissed(AdKind::Rewarded);
    // The reward opens the hint, and a count of exactly 1 shows that the close does not open it
    // again. The toggle must stay away, or play would resume behind the open hint.
    EXPECT_EQ(w.Log.Count("OpenHintView"), 1);
    EXPECT_FALSE(w.Log.Has("RequestMenuToggle"));
    EXPECT_EQ(w.AdCalls("load:rewarded"), 2);
}

TEST(DesktopAdverts, AreReadyAtOnceWithTestUnitsAndShowTheTestAdvert) {
    ShellWorld w(false);
    w.Shell->Config().TestInterstitialAdUnitId = "test-inter";
    w.Shell->Config().TestRewardedAdUnitId = "test-reward";
    w.Shell->PrepareAdvert();
    // No event is fired here: PrepareAdvert alone must set both flags and put the test unit ids in
    // place of the ordinary ones.
    EXPECT_TRUE(w.Manager().PlatformReady);
    EXPECT_TRUE(w.Shell->Config().AdsStarted);
    EXPECT_EQ(w.Shell->Config().InterstitialAdUnitId, "test-inter");
    EXPECT_EQ(w.Shell->Config().RewardedAdUnitId, "test-reward");
    EXPECT_TRUE(w.Shell->AdsReady());
    w.Shell->PlayInterstitial();
    EXPECT_TRUE(w.Log.Has("ShowTestAd"));
    // The test advert is put up through the logged call, so the advert platform must have received
    // nothing, not even a load.
    EXPECT_TRUE(w.Ads().calls().empty());
}

// The desktop and a page without an advert provider show no adverts: the hint's advert is answered
// as watched at once, so the hint opens even offline, and no test advert screen is put up.
TEST(NoAdvertBuilds, AnswerTheHintsAdvertAsWatchedOnTheDesktopAndThePage) {
    for (const char* runtime : {"Desktop", "PlugIn"}) {
        ShellWorld w(false);
        w.Platform->system.runtimeKind = runtime;
        // Put in place before PrepareAdvert, so that the shell meets this provider from its first
        // call.
        w.Platform->adverts = std::make_unique<platform::DesktopAdverts>();
        w.E.NetworkAvailable = false;
        w.Shell->PrepareAdvert();
        EXPECT_TRUE(w.E.AdsEnabled) << runtime;
        EXPECT_TRUE(w.Manager().PlatformReady) << runtime;
        EXPECT_FALSE(w.Shell->ShowsAdverts()) << runtime;
        w.Shell->ShowRewardedAd();
        EXPECT_FALSE(w.Log.Has("OpenHintView")) << runtime;  // the answer comes with the next pump
        w.Platform->pump();
        w.Platform->pump();
        EXPECT_EQ(w.Log.Count("OpenHintView"), 1) << runtime;
        EXPECT_FALSE(w.Log.Has("ShowTestAd")) << runtime;
        EXPECT_FALSE(w.Log.Has("RequestMenuToggle")) << runtime;  // the hint view stays open
        // With the flags cleared, the next request starts afresh; the count then goes from 1 to
        // exactly 2.
        EXPECT_FALSE(w.Manager().AwaitingReward) << runtime;
        EXPECT_FALSE(w.Manager().RewardPresented) << runtime;
        EXPECT_FALSE(w.E.ShowingAd) << runtime;
        // A second hint is given the same way.
        w.Shell->ShowRewardedAd();
        w.Platform->pump();
        w.Platform->pump();
        EXPECT_EQ(w.Log.Count("OpenHintView"), 2) << runtime;
    }
}

}  // namespace
