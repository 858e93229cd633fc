/*
 * Checks what the shell takes from the platform at start-up and how it answers app events:
 * language, parameters, network changes, the back key and losing focus. A test sets platform or
 * engine state, calls InitEngine, InitPlatform or a handler, then reads back engine fields, clips
 * or the call log. InitPlatform adds the back-key and deactivate listeners, so tests that raise
 * those events call it first, while others call OnDeactivate directly.
 */
#include <gtest/gtest.h>

#include "ShellWorld.h"
#include "platform/display/Stage.h"

using shelltest::ShellWorld;

namespace {

TEST(InitEngine, TheDeviceLanguageGivesTheSystemLanguage) {
    // Codes without a language of their own, such as ja and zh, fall back to English, as does an
    // empty code. The names are compared exactly as spelled here.
    const std::pair<const char*, const char*> cases[] = {
        {"es", "Spanish"}, {"en", "English"}, {"pt", "Portugues"}, {"de", "Aleman"}, {"fr", "Frances"},
        {"it", "Italiano"}, {"ru", "Ruso"}, {"ja", "English"}, {"zh", "English"}, {"", "English"},
    };
    for (const auto& [code, language] : cases) {
        ShellWorld w;
        // Must be set before InitEngine, which derives SystemLanguage from it.
        w.Platform->system.language = code;
        EXPECT_TRUE(w.Shell->InitEngine()) << code;
        EXPECT_EQ(w.Shell->Config().SystemLanguage, language) << code;
    }
}

TEST(InitEngine, HidesTheAdvertBackgroundAndThePreloaderOfThePhoneApp) {
    ShellWorld w;
    w.SetVisible("mcAdBackground", true);
    engine::ClipPtr preloader = shelltest::AddClip(w.Root, "mcPreloader");
    w.Shell->InitEngine();
    EXPECT_FALSE(w.Visible("mcAdBackground"));
    EXPECT_FALSE(preloader->visible());
}

TEST(InitEngine, TheFirefoxParameterMarksTheShellOnlyInABrowserBuild) {
    struct Case {
        bool webBuild;
        const char* firefox;  // null: no parameter
        bool marked;
    };
    const Case cases[] = {{true, "1", true}, {true, "0", false}, {true, nullptr, false}, {false, "1", false}};
    for (const Case& c : cases) {
        ShellWorld w;
        w.Shell->Config().IsWebBuild = c.webBuild;
        // A null row leaves the parameter out altogether, which is a different case from one
        // present with the value 0.
        if (c.firefox) w.Platform->parameters.set("Firefox", c.firefox);
        w.Shell->InitEngine();
        EXPECT_EQ(w.Shell->ShellMarkerFlag, c.marked) << c.webBuild << " " << (c.firefox ? c.firefox : "-");
    }
}

TEST(Reachability, TheNetworkFlagFollowsEveryChange) {
    ShellWorld w;
    // Starts at the wrong value, so the false below shows that InitEngine overwrote it.
    w.E.NetworkAvailable = true;
    w.Shell->InitEngine();
    EXPECT_FALSE(w.E.NetworkAvailable);  // the test platform starts offline
    // The shell is offline at this point, so each of the three values is a real change.
    for (bool online : {true, false, true}) {
        w.Platform->reachability.setOnline(online);
        EXPECT_EQ(w.E.NetworkAvailable, online);
    }
    // Offline is then reported three ways: by the service, by a direct call and by the app event.
    // Repeated reports must leave the flag at false.
    w.Platform->reachability.setOnline(false);
    w.Shell->OnNetworkChange();
    w.Platform->app.raise(platform::AppEvent::NetworkChange);
    EXPECT_FALSE(w.E.NetworkAvailable);
    EXPECT_FALSE(w.Shell->FirstReachabilityStatus);
}

TEST(InitPlatform, KeepsTheDeviceAwakeAndListensOnce) {
    ShellWorld w;
    w.Shell->InitPlatform();
    w.Shell->InitPlatform();
    EXPECT_TRUE(w.Platform->app.keepAwake());
    // One listener answers although InitPlatform ran twice. A second one would handle each press
    // again.
    EXPECT_EQ(w.Platform->app.raise(platform::AppEvent::BackKey), 1);
}

struct BackKey : ::testing::Test {
    ShellWorld w;
    void SetUp() override { w.Shell->InitPlatform(); }
    // The default wait of 500 ms puts each press beyond the repeat interval, so it counts as a new
    // one. Pass a short time to imitate a held key.
    void Press(std::int64_t afterMs = 500) {
        w.Advance(afterMs);
        w.Platform->app.raise(platform::AppEvent::BackKey);
    }
};

TEST_F(BackKey, APressOpensThePauseMenuAndTheNextClosesIt) {
    Press();
    EXPECT_EQ(w.E.GameState, engine::GameStatePaused);
    Press();
    EXPECT_EQ(w.E.GameState, engine::GameStatePlaying);
    EXPECT_EQ(w.Log.Count("RequestMenuToggle"), 2);
}

TEST_F(BackKey, RepeatsOfAHeldKeyAreDropped) {
    Press();
    Press(40);  // within the repeat interval
    // No time passes before this direct call. Had it or the press at 40 ms got through, the count
    // would exceed 1.
    w.Shell->OnBackKeyDown(true);
    EXPECT_EQ(w.Log.Count("RequestMenuToggle"), 1);
    EXPECT_EQ(w.E.GameState, engine::GameStatePaused);
}

TEST_F(BackKey, DoesNothingDuringAnAdvertOrAfterTheEnd) {
    w.E.ShowingAd = true;
    Press();
    // The first flag is cleared before the second is set, so each press is stopped by one
    // condition alone.
    w.E.ShowingAd = false;
    w.E.GameOver = true;
    Press();
    EXPECT_FALSE(w.Log.Has("RequestMenuToggle"));
}

TEST(BackKeyEscape, EscapeReachesTheKeyListenersAndTheBackKeyHandler) {
    ShellWorld w;
    w.Shell->InitPlatform();
    platform::Stage stage(w.Platform->timers.get());
    stage.setRoot(w.Root);
    int heard = 0;
    stage.addEventListener(platform::EventType::KeyDown, [&](platform::Event& ev) { heard = ev.keyCode; });
    // As the front-ends deliver Escape: to the stage, then as the back key.
    stage.postKeyDown(platform::Keys::Escape);
    // The posted key reaches the listeners here; until then heard is still 0.
    stage.dispatchInput();
    w.Platform->app.raise(platform::AppEvent::BackKey);
    EXPECT_EQ(heard, platform::Keys::Escape);
    EXPECT_EQ(w.E.GameState, engine::GameStatePaused);
}

TEST(Deactivate, WhilePlayingAsksForThePauseMenu) {
    ShellWorld w;
    w.Shell->InitPlatform();
    w.Platform->app.raise(platform::AppEvent::Deactivate);
    EXPECT_FALSE(w.E.AppActive);
    // AutoPauseRequested tells this menu request, caused by losing focus, from one made with the
    // back key.
    EXPECT_TRUE(w.E.AutoPauseRequested);
    EXPECT_EQ(w.Log.Count("RequestMenuToggle"), 1);
}

TEST(Deactivate, DuringASaveOnlyAsksForTheMenuAfterIt) {
    ShellWorld w;
    w.E.SavingGame = true;
    w.Shell->OnDeactivate();
    // During a save the request is only noted in MenuAfterSave; opening the menu at once would cut
    // into the save.
    EXPECT_TRUE(w.E.MenuAfterSave);
    EXPECT_FALSE(w.E.AutoPauseRequested);
    EXPECT_FALSE(w.Log.Has("RequestMenuToggle"));
}

TEST(Deactivate, AfterTheEndMutesTheSoundAndShowsTheMutedButton) {
    ShellWorld w;
    engine::ClipPtr audio = shelltest::AddClip(w.Root, "btnAudio", true, 2);
    w.E.GameOver = true;
    w.Shell->OnDeactivate();
    EXPECT_TRUE(w.Log.Has("SetMasterVolume:0"));
    EXPECT_EQ(audio->currentFrame(), 2);
    // The flag stays true here, unlike in the playing and paused cases: after the end only the
    // sound is dealt with.
    EXPECT_TRUE(w.E.AppActive);
}

TEST(Deactivate, WhilePausedChangesNothingButTheActiveFlag) {
    ShellWorld w;
    w.E.GameState = engine::GameStatePaused;
    w.Shell->OnDeactivate();
    EXPECT_FALSE(w.E.AppActive);
    // The menu is already open in the paused state, so a further toggle would close it.
    EXPECT_FALSE(w.E.AutoPauseRequested);
}

TEST(Deactivate, AfterTheShortVideoPageTurnsTheStageUpright) {
    ShellWorld w;
    // The pending flag, not the game state, is what makes OnDeactivate turn the stage.
    w.E.OrientationResetPending = true;
    w.Shell->OnDeactivate();
    EXPECT_EQ(w.Platform->app.orientation(), platform::Orientation::Portrait);
}

}  // namespace
