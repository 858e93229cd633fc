/*
 * Takes the shell through advert failure, game start, the title and game frames, frame rate
 * changes and exit, then checks the engine state, the clips and the recorded calls. A ShellWorld
 * starts on frame 7 with play under way, so the preloader tests move the root to frame 1 before
 * calling the shell. Tests that need advert objects call StartAdverts first. Flags and clips are
 * often set by hand to the opposite of the expected result, so that a pass shows a real change.
 */
#include <gtest/gtest.h>

#include "ShellWorld.h"
#include "platform/display/Stage.h"

using shelltest::ShellWorld;

namespace {

TEST(HandleAdsError, OnThePreloaderFrameOnlyEndsTheIntroAdvert) {
    ShellWorld w;
    w.Root->gotoAndStop(1);
    engine::Task* request = w.Run("DATA");
    w.E.RequestAdTask = request;
    w.Shell->HandleAdsError();
    EXPECT_TRUE(w.E.IntroAdDone);
    // The waiting request must survive: on this frame the error marks the intro advert as done and
    // leaves the task alone.
    EXPECT_EQ(w.E.RequestAdTask, request);
}

TEST(HandleAdsError, DuringPlayWithNoWaitingTaskChangesNothing) {
    ShellWorld w;
    // Raised by hand with no RequestAdTask set, to show that the error neither clears the flag nor
    // restarts the music.
    w.E.ShowingAd = true;
    w.Shell->HandleAdsError();
    EXPECT_TRUE(w.E.ShowingAd);
    EXPECT_FALSE(w.E.IntroAdDone);
    EXPECT_FALSE(w.Log.Has("StartMusic"));
}

TEST(HandleAdsError, CompletesTheWaitingTasksUnlessThePauseMenuCameFromTheHintButton) {
    for (bool fromHint : {false, true}) {
        ShellWorld w;
        w.E.HintRequested = fromHint;
        engine::Task* request = w.Run("DATA");
        w.E.RequestAdTask = request;
        w.Shell->HandleAdsError();
        // Without a hint request the task pointer must be cleared, and with one it must still be
        // set; comparing against !fromHint covers both runs in one line.
        EXPECT_EQ(w.E.RequestAdTask == nullptr, !fromHint) << fromHint;
        EXPECT_TRUE(w.Visible("mcSetupGame")) << fromHint;
    }
}

TEST(BeginGame, DoesNothingWhileARewardedAdvertIsOnScreen) {
    ShellWorld w;
    w.StartAdverts();
    w.Manager().RewardPresented = true;
    // BeginGame can lower this flag, as the preloader test without adverts shows, so finding it
    // still raised means the call stopped early.
    w.E.ShowingAd = true;
    w.Shell->BeginGame();
    EXPECT_TRUE(w.E.ShowingAd);
}

TEST(BeginGame, OnThePreloaderShowsThePreloaderOnce) {
    ShellWorld w;
    w.Root->gotoAndStop(1);
    engine::ClipPtr preloader = shelltest::AddClip(w.Root, "mcPreloader", false);
    w.Shell->BeginGame();
    EXPECT_TRUE(preloader->visible());
    // Hidden by hand so that a second showing would be noticed. PreloaderShown is the memory that
    // prevents it.
    preloader->setVisible(false);
    w.Shell->BeginGame();
    EXPECT_FALSE(preloader->visible());
    EXPECT_TRUE(w.Shell->PreloaderShown);
}

TEST(BeginGame, OnThePreloaderWithoutAdvertsPlaysTheTimelineOnUndimmed) {
    ShellWorld w;
    w.Root->gotoAndStop(1);
    w.Root->setAlpha(0.3);  // the preloader's dimming
    w.E.AdsEnabled = false;
    w.E.ShowingAd = true;
    w.Shell->BeginGame();
    EXPECT_FALSE(w.E.ShowingAd);
    EXPECT_TRUE(w.Root->isPlaying());
    EXPECT_EQ(w.Root->alpha(), 1);
}

TEST(BrandDomain, KelvoryAndWrenlocksShareTheFirstDomain) {
    // The "other" row fixes the default: a brand that is not recognised gets the second domain.
    const std::pair<const char*, const char*> cases[] = {
        {"kelvory", "com"}, {"wrenlocks", "com"}, {"ashpine", "net"}, {"brightfen", "net"}, {"other", "net"}};
    for (const auto& [brand, domain] : cases) {
        ShellWorld w;
        w.Shell->Config().GameServer = brand;
        w.Shell->Config().FirstTopLevelDomain = "com";
        w.Shell->Config().SecondTopLevelDomain = "net";
        w.Shell->SetBrandTopLevelDomain();
        EXPECT_EQ(w.Shell->BrandTopLevelDomain, domain) << brand;
    }
}

TEST(TitleFrame, TheTitleStopsWithTheSetupButtonVisibleButDeaf) {
    ShellWorld w;
    w.Root->gotoAndPlay(5);
    // The world builds this clip hidden, so it is shown first to make the later check on hiding it
    // mean something.
    engine::ChildNamed(w.Root, "mcExit")->setVisible(true);
    w.Shell->OnTitleFrame(5);
    EXPECT_FALSE(w.Root->isPlaying());
    engine::DisplayPtr setup = engine::ChildNamed(w.Root, "mcSetupGame");
    EXPECT_TRUE(setup->visible());
    EXPECT_FALSE(setup->mouseEnabled());
    EXPECT_FALSE(w.Visible("mcExit"));
    EXPECT_TRUE(w.Log.Has("AttachMouseUp"));
}

TEST(TitleFrame, TheGameFrameTakesTheStageLoader) {
    ShellWorld w;
    engine::ClipPtr loader = shelltest::AddClip(w.Root, "mcStageLoader");
    w.Shell->OnTitleFrame(7);
    EXPECT_EQ(w.E.StageLoaderClip(), loader);
}

TEST(TitleFrame, AReleaseBuildHidesTheTestControlsOnEnteringTheMenuAndTheGame) {
    // Both frames are tried, each in its own world, so hiding on frame 5 cannot cover for frame 7.
    for (int frame : {5, 7}) {
        ShellWorld w;
        w.E.TestVersion = false;
        w.E.ShowTaskLog = false;
        engine::DisplayPtr restart = shelltest::AddClip(w.Root, "btnRestartGame");
        engine::DisplayPtr rate = shelltest::AddClip(w.Root, "btn5FPS");
        w.Shell->OnTitleFrame(frame);
        EXPECT_FALSE(restart->visible()) << frame;
        EXPECT_FALSE(rate->visible()) << frame;
    }
}

TEST(TitleFrame, ARootWithTheOldShareButtonHaltsTheEngine) {
    ShellWorld w;
    shelltest::AddClip(w.Root, "mcFacebookShare");
    w.Shell->OnTitleFrame(7);
    // Halting leaves reasons that can be read afterwards; it does not end the process.
    EXPECT_FALSE(w.E.HaltReasons().empty());
}

}  // namespace

namespace {

TEST(FrameRate, ChangesTheStageRateOnlyWhenItDiffers) {
    ShellWorld w;
    platform::Stage stage(w.Platform->timers.get());
    // The shell is never handed this stage directly, so the root must be attached before the rate
    // is set.
    stage.setRoot(w.Root);
    w.Shell->SetFrameRate(12);
    EXPECT_EQ(stage.frameRate(), 12);
    EXPECT_EQ(w.E.GameFrameRate.ToNumber(), 12);
    // A marker that differs from the stage's rate. The stage already runs at 12, so the second
    // call must return without writing, and 99 survives.
    w.E.GameFrameRate = engine::Value(99);
    w.Shell->SetFrameRate(12);
    EXPECT_EQ(w.E.GameFrameRate.ToNumber(), 99);
}

TEST(FrameRate, ATestBuildKeepsItsChosenRateForThePublishedOne) {
    ShellWorld w;
    platform::Stage stage(w.Platform->timers.get());
    stage.setRoot(w.Root);
    w.E.TestVersion = true;
    w.E.TestFrameRate = 5;
    // Asking for the published rate gives 5 here, because a test build puts its own chosen rate in
    // its place.
    w.Shell->SetFrameRate(w.E.PublishedFrameRate);
    EXPECT_EQ(stage.frameRate(), 5);
}

TEST(Exiting, ReleasesTheAdvertObjects) {
    ShellWorld w;
    w.Shell->InitPlatform();
    w.StartAdverts();
    w.Platform->app.raise(platform::AppEvent::Exiting);
    // Exactly one call is expected, which catches a second release as well as a forgotten one.
    EXPECT_EQ(w.AdCalls("destroy:interstitial"), 1);
    EXPECT_EQ(w.AdCalls("destroy:rewarded"), 1);
}

TEST(Exiting, LeavingAfterASaveReleasesTheAdvertObjects) {
    ShellWorld w;
    w.Shell->InitPlatform();
    w.StartAdverts();
    // The same release must happen on this direct call, with no Exiting event raised.
    w.Shell->CloseAdvertView();
    EXPECT_EQ(w.AdCalls("destroy:interstitial"), 1);
    EXPECT_EQ(w.AdCalls("destroy:rewarded"), 1);
}

TEST(TestSwitches, TheAbortButtonRaisesTheRequestForTheStepper) {
    ShellWorld w;
    // Stops the test if the flag is already up, since the check after the call would then prove
    // nothing.
    ASSERT_FALSE(w.E.AbortFlowRequested);
    w.Shell->RequestAbortFlow();
    EXPECT_TRUE(w.E.AbortFlowRequested);
}

}  // namespace
