/*
 * Runs the options screen of the real shell inside the core's world and checks which controls
 * show, what a press changes and when the application ends. An exit or a link pressed during play
 * asks for a save first; the save and what follows it come with later ticks, which is why the
 * tests tick between press and check. On the title there is no game to save, and an exit takes
 * effect at once. The storage's call count, the log and the platform's exit code serve as
 * evidence.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../engine/core/CoreWorld.h"
#include "shell/ShellService.h"
#include "tests/InstallService.h"

namespace {

using coretest::AddClip;
using coretest::CoreWorld;

// The real shell with the pages and frame rate of its neighbours recorded.
class PageShell : public shell::ShellService {
public:
    std::vector<std::string> Pages;
    double FrameRate = 25;
    // Page openings are recorded instead of carried out, so a test can tell both that a page was
    // opened and at which point.
    void OpenSocialPage() override { Pages.push_back("social"); }
    void OpenShortVideoPage() override { Pages.push_back("video"); }
    void OpenPhotoPage() override { Pages.push_back("photo"); }
    void SetFrameRate(double rate) override { FrameRate = rate; }
};

// The core's world with the real shell and a full options screen inside its mcExit.
struct OptionsWorld {
    CoreWorld W;
    engine::Engine& E = W.Engine;
    PageShell* Shell = nullptr;
    std::map<std::string, engine::ClipPtr> Controls;

    OptionsWorld() {
        Shell = testsupport::Install<PageShell>(E, &engine::Engine::UseShell);
        for (const char* name :
             {"mcContinue", "mcSave", "mcExit", "mcBugButton", "mcPrivacyButton", "mcPrivacyOptionsButton", "mcTikTok",
              "mcFacebook", "mcInstagram", "mcSaveFailed", "mcAmbMusicLabel", "mcSoundEffectsLabel",
              "mcReadingTimeLabel", "mcShortReadingTimeLabel", "mcNormalReadingTimeLabel", "mcLongReadingTimeLabel",
              "mcAutoSaveLabel", "mcSetupTitle"})
            Controls[name] = AddClip(W.Exit, name, true, 3);
        // Switches and check boxes have two frames: 1 is off and 2 is on.
        for (const char* name : {"mcSonidoAmbiental", "mcEfectoSonido", "mcShortTimeCheck", "mcNormalTimeCheck",
                                 "mcLongTimeCheck", "mcAutoSave"})
            Controls[name] = AddClip(W.Exit, name, true, 2);
        Controls["mcSaving"] = W.Saving;
        Controls["mcContinue"]->setY(300);
        Controls["mcSave"]->setY(200);
    }
    bool Shown(const std::string& name) { return Controls.at(name)->visible(); }
    int Frame(const std::string& name) { return Controls.at(name)->currentFrame(); }
    // Returns the screen by value, so two presses in one test may go through separate objects;
    // their effects are looked for in the engine, the clips and the platform.
    shell::OptionsScreen Options() { return Shell->Options(); }
    // Play, with the pause menu open and settled.
    void PauseDuringPlay() {
        W.StartPlaying();
        W.Core->RequestMenuToggle();
        // Four ticks take the pause menu to step 3, the settled state the tests start from. A
        // failed ASSERT here ends only this helper, and the calling test runs on.
        W.Tick(4);
        ASSERT_EQ(E.PauseStep, 3);
    }
};

TEST(OptionsScreen, FromTheTitleItShowsContinueExitAndTheOptionsButNeverSave) {
    OptionsWorld w;
    w.Shell->ShowExitMenu();
    EXPECT_TRUE(w.W.Exit->visible());
    for (const char* shown : {"mcContinue", "mcExit", "mcSonidoAmbiental", "mcEfectoSonido", "mcAutoSave",
                              "mcLongTimeCheck", "mcPrivacyButton", "mcFacebook"})
        EXPECT_TRUE(w.Shown(shown)) << shown;
    for (const char* hidden : {"mcSave", "mcBugButton", "mcPrivacyOptionsButton", "mcSaving"})
        EXPECT_FALSE(w.Shown(hidden)) << hidden;
}

TEST(OptionsScreen, ExitFromTheTitleLeavesAtOnceWithoutSaving) {
    OptionsWorld w;
    w.Shell->ShowExitMenu();
    // No tick follows, so the exit has to happen within the press itself.
    w.Options().ExitFromOptions();
    EXPECT_EQ(w.W.Platform->app.exitCode(), 0);
    EXPECT_EQ(w.W.Storage->saveCalls, 0);
    EXPECT_FALSE(w.E.SaveRequested);
}

TEST(OptionsScreen, ExitDuringPlayShowsTheSavingNoticeAndLeavesOnlyAfterTheSave) {
    OptionsWorld w;
    w.PauseDuringPlay();
    EXPECT_TRUE(w.Shown("mcSave"));
    w.Options().ExitFromOptions();
    EXPECT_TRUE(w.Shown("mcSaving"));
    EXPECT_FALSE(w.Shown("mcSave"));
    EXPECT_FALSE(w.Shown("mcContinue"));
    // Two ticks reach the save but not the exit, which shows that leaving waits for the save; four
    // more complete it.
    w.W.Tick(2);
    EXPECT_TRUE(w.W.Log.Has("SaveGameStep:Player1"));
    EXPECT_FALSE(w.W.Platform->app.exitRequested());
    w.W.Tick(4);
    EXPECT_EQ(w.W.Platform->app.exitCode(), 0);
}

TEST(OptionsScreen, AFailedExitSaveShowsTheNoticeAndOffersRetryOrQuit) {
    OptionsWorld w;
    // The first save call fails and the next one works, so the retry below can get through.
    w.W.Storage->FailAtCall = 1;
    w.PauseDuringPlay();
    w.Options().ExitFromOptions();
    w.W.Tick(4);
    EXPECT_FALSE(w.W.Platform->app.exitRequested());
    EXPECT_TRUE(w.Shown("mcSaveFailed"));
    // The exit button comes back together with the notice, since pressing it again is the retry.
    EXPECT_TRUE(w.Shown("mcExit"));
    EXPECT_FALSE(w.Shown("mcSaving"));
    EXPECT_TRUE(w.W.Traced("SAVE FAILED"));
    // Retry: the next save works and the game leaves.
    w.Options().ExitFromOptions();
    EXPECT_FALSE(w.Shown("mcSaveFailed"));
    w.W.Tick(6);
    EXPECT_EQ(w.W.Platform->app.exitCode(), 0);
}

TEST(OptionsScreen, QuitWithoutSavingLeavesAtOnce) {
    OptionsWorld w;
    w.PauseDuringPlay();
    w.Shell->QuitWithoutSaving();
    EXPECT_EQ(w.W.Platform->app.exitCode(), 0);
    EXPECT_EQ(w.W.Storage->saveCalls, 0);
}

TEST(OptionsScreen, WithoutFileAccessExitStillLeaves) {
    OptionsWorld w;
    // Without file access there is no save to wait for: the save controls are hidden and the exit
    // happens within the press, without a tick.
    w.Shell->Menus.FileAccess = false;
    w.PauseDuringPlay();
    EXPECT_FALSE(w.Shown("mcSave"));
    EXPECT_FALSE(w.Shown("mcAutoSave"));
    w.Options().ExitFromOptions();
    EXPECT_EQ(w.W.Platform->app.exitCode(), 0);
}

TEST(OptionsScreen, ClosingTheWindowDuringPlaySavesBeforeLeaving) {
    OptionsWorld w;
    w.W.StartPlaying();
    w.Shell->RequestClose();
    // During play, closing the window only sets this flag; the save runs in the ticks below and
    // the exit follows it.
    EXPECT_TRUE(w.E.ExitAfterSave);
    EXPECT_FALSE(w.W.Platform->app.exitRequested());
    w.W.Tick(8);
    EXPECT_TRUE(w.W.Log.Has("SaveGameStep:Player1"));
    EXPECT_EQ(w.W.Platform->app.exitCode(), 0);
}

TEST(OptionsScreen, ClosingTheWindowOnTheTitleLeavesAtOnce) {
    OptionsWorld w;
    w.Shell->RequestClose();
    EXPECT_EQ(w.W.Platform->app.exitCode(), 0);
    EXPECT_EQ(w.W.Storage->saveCalls, 0);
}

TEST(OptionsScreen, EveryOptionChangeRewritesTheSettings) {
    OptionsWorld w;
    w.Shell->ShowExitMenu();
    shell::OptionsScreen options = w.Options();
    options.ToggleMusic();
    EXPECT_FALSE(w.E.MusicOn);
    EXPECT_EQ(w.Frame("mcSonidoAmbiental"), 1);
    options.ToggleSoundEffects();
    EXPECT_FALSE(w.E.EffectsOn);
    options.ToggleAutoSave();
    EXPECT_FALSE(w.E.AutoSaveOn);
    options.SetReadingTime(2);
    EXPECT_EQ(w.E.ReadingTime, 2);
    // Reading time 2 belongs to the long box, as 0 does to the short one; the chosen box stands on
    // frame 2 and the normal one goes back to 1.
    EXPECT_EQ(w.Frame("mcLongTimeCheck"), 2);
    EXPECT_EQ(w.Frame("mcNormalTimeCheck"), 1);
    options.ToggleMusic();
    EXPECT_TRUE(w.E.MusicOn);
    // Five changes give five writes: music, effects, autosave, reading time and music again. The
    // reading time 7 below is refused, so the count stays at 5 and the value at 2.
    EXPECT_EQ(w.W.Log.Count("WriteSettings"), 5);
    options.SetReadingTime(7);
    EXPECT_EQ(w.W.Log.Count("WriteSettings"), 5);
    EXPECT_EQ(w.E.ReadingTime, 2);
}

TEST(OptionsScreen, TheSwitchesStartOnTheStoredValues) {
    OptionsWorld w;
    w.E.MusicOn = false;
    w.E.EffectsOn = true;
    w.E.AutoSaveOn = false;
    w.E.ReadingTime = 0;
    w.Options().SetupOptionsMenu();
    EXPECT_EQ(w.Frame("mcSonidoAmbiental"), 1);
    EXPECT_EQ(w.Frame("mcEfectoSonido"), 2);
    EXPECT_EQ(w.Frame("mcAutoSave"), 1);
    EXPECT_EQ(w.Frame("mcShortTimeCheck"), 2);
    EXPECT_EQ(w.Frame("mcNormalTimeCheck"), 1);
}

TEST(OptionsScreen, ASocialTapDuringPlaySavesReturnsToTheMenuAndThenOpensThePage) {
    OptionsWorld w;
    w.PauseDuringPlay();
    // With false as the second argument the page has to wait for the save, so none is recorded
    // until the ticks have run; the next test passes true and gets its page at once.
    w.Shell->PressOptionsLink("social", false);
    EXPECT_TRUE(w.E.SaveRequested);
    EXPECT_TRUE(w.Shell->Pages.empty());
    w.W.Tick(6);
    EXPECT_EQ(w.Shell->Pages, std::vector<std::string>{"social"});
    EXPECT_TRUE(w.W.Exit->visible());
    EXPECT_EQ(w.E.GameState, engine::GameStatePaused);
}

TEST(OptionsScreen, BeforeTheGameFrameALinkOpensAtOnce) {
    OptionsWorld w;
    w.Shell->PressOptionsLink("video", true);
    EXPECT_EQ(w.Shell->Pages, std::vector<std::string>{"video"});
    EXPECT_TRUE(w.E.OrientationResetPending);
    EXPECT_FALSE(w.E.SaveRequested);
}

TEST(OptionsScreen, TheBugButtonShowsOnlyInTestBuildsWithUsableStorage) {
    for (bool enabled : {false, true}) {
        OptionsWorld w;
        w.Shell->Menus.BugReportEnabled = enabled;
        w.PauseDuringPlay();
        EXPECT_EQ(w.Shown("mcBugButton"), enabled);
    }
}

TEST(OptionsScreen, ItsFirstShowingIsInTheChosenLanguage) {
    OptionsWorld w;
    engine::ClipPtr label = w.Controls["mcAmbMusicLabel"];
    label->addLabel("Spanish", 1);
    label->addLabel("English", 2);
    w.Shell->Config().Language = "English";
    // The label must reach its English frame during the first showing, as nothing in the test
    // relabels the screen beforehand.
    w.Shell->ShowExitMenu();
    EXPECT_EQ(label->currentFrame(), 2);
}

TEST(OptionsScreen, RelabelMovesEveryCaptionPresentToTheLanguage) {
    OptionsWorld w;
    AddClip(w.Controls["mcContinue"], "mcTexto");
    std::vector<std::string> moved;
    // The callback notes the name of each clip handed to it. Captions this screen lacks have to be
    // left out, since a null clip would break the call of name().
    w.Options().RelabelOptionsTexts([&moved](const engine::ClipPtr& clip) { moved.push_back(clip->name()); });
    EXPECT_NE(std::find(moved.begin(), moved.end(), "mcTexto"), moved.end());
    EXPECT_NE(std::find(moved.begin(), moved.end(), "mcSaving"), moved.end());
    EXPECT_EQ(std::find(moved.begin(), moved.end(), "mcCollectablesText"), moved.end());  // not on this screen
}

TEST(FinalScreen, OutsideTheInstalledAppItShowsNeitherExitNorRate) {
    for (bool mobile : {true, false}) {
        OptionsWorld w;
        // Outside the installed app the exit and rating clips are hidden and the frame clip goes
        // to 2. The clip for more games is shown in both rounds, although it is added hidden.
        w.Shell->Menus.IsMobileApp = mobile;
        engine::ClipPtr rate = AddClip(w.W.Root, "mcRate");
        engine::ClipPtr frame = AddClip(w.W.Root, "mcAshpineFinalScreen");
        engine::ClipPtr marco = AddClip(frame, "mcMarcoVisualContent", true, 2);
        engine::ClipPtr more = AddClip(w.W.Root, "mcMoreGames", false);
        w.E.Puntaje = 10;
        w.Shell->ShowFinalScreen();
        EXPECT_EQ(w.W.Exit->visible(), mobile);
        EXPECT_EQ(rate->visible(), mobile);
        EXPECT_EQ(marco->currentFrame(), mobile ? 1 : 2);
        EXPECT_TRUE(more->visible());
    }
}

TEST(FinalScreen, WithoutAFinishedGameItStaysSilent) {
    OptionsWorld w;
    // A score of 0 stands for no finished game, and the master volume must then be 0 after the
    // screen is shown.
    w.E.Puntaje = 0;
    w.Shell->ShowFinalScreen();
    EXPECT_EQ(w.W.Platform->sound->masterVolume(), 0.0);
}

}  // namespace
