/*
 * Plays pointer releases against a small recorded world and checks who answers them. A test sets
 * flags, frames and named boxes, releases the pointer at a point of the root, then reads the
 * outcome. A release can end as a button action, noted in Log or Ui->Calls, go on to the game and
 * appear in Ui->Routed, or be swallowed. Engine flags, the root's frame and the visibility of
 * clips decide which, so they have to be set before the release. TitleWorld puts the title clip on
 * top of the same setup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ClickDispatcher.h"
#include "tests/engine/ui/PointerWorld.h"

namespace {

using pointertest::Box;
using pointertest::PointerWorld;

// The play screen with the shell and the engine core recorded.
struct DispatchWorld : PointerWorld {
    // The shell and play recorders write into this one log, so Lines keeps their calls in a single
    // order and a test can compare the whole sequence.
    pointertest::ActionLog Log;

    DispatchWorld() {
        Engine.UseShell(std::make_unique<pointertest::RecordingShell>(Log));
        Engine.UsePlay(std::make_unique<pointertest::RecordingPlay>(Log));
    }

    // A release at that point of the root.
    void ReleaseAt(double x, double y) {
        // The pointer has to be placed first, because OnMouseUp takes no coordinates and acts
        // where the pointer is.
        PointAt(x, y);
        Ui->OnMouseUp();
    }

    // A shown window on the root with one button in its top-left corner.
    engine::ClipPtr Window(const std::string& name, const std::string& button = "") {
        // The window spans x 500 to 800 and y 0 to 200, clear of the door point. Its button sits
        // at the window's own origin, so a release at root (510, 10) is (10, 10) inside the window
        // and lands on the 40 by 40 button.
        engine::ClipPtr window = Box(Root, name, 500, 0, 300, 200);
        if (!button.empty()) Box(window, button, 0, 0, 40, 40);
        return window;
    }

    // Routed also receives floor walks, so this speaks of the door just because the tests using it
    // release at the door point.
    bool DoorTapped() const { return !Ui->Routed.empty(); }
};

// The point lies inside the 80 by 120 boxes that tests put at (100, 100), which reach to (180,
// 220). One release can therefore hit such a button or, if the button does not take it, the door
// behind it.
constexpr double DoorX = 130, DoorY = 150;

TEST(ClickDispatch, AReleaseMarkedToBeSkippedIsConsumedOnce) {
    DispatchWorld w;
    w.Engine.SkipNextRelease = true;
    w.ReleaseAt(DoorX, DoorY);
    EXPECT_FALSE(w.Engine.SkipNextRelease);
    EXPECT_FALSE(w.DoorTapped());
    // Not even the interaction service hears of the swallowed release. The second release at the
    // same point proves that the mark was used up and not left standing.
    EXPECT_TRUE(w.Ui->Calls.empty());
    w.ReleaseAt(DoorX, DoorY);
    EXPECT_TRUE(w.DoorTapped());
}

// The hint button covers the door, so the first release could have done either. It does neither
// and just clears LineSkipped; the second one presses the button.
TEST(ClickDispatch, TheReleaseAfterASkippedLineNeitherPressesButtonsNorWalks) {
    DispatchWorld w;
    Box(w.Root, "mcHintButton", 100, 100, 80, 120);
    w.Engine.LineSkipped = true;
    w.ReleaseAt(DoorX, DoorY);
    EXPECT_FALSE(w.Engine.LineSkipped);
    EXPECT_FALSE(w.Log.Has("PressHintButton"));
    EXPECT_FALSE(w.DoorTapped());
    w.ReleaseAt(DoorX, DoorY);
    EXPECT_TRUE(w.Log.Has("PressHintButton"));
}

TEST(ClickDispatch, ASkippedLineStillLetsTheSetupButtonAct) {
    DispatchWorld w;
    Box(w.Root, "mcSetupGame", 100, 100, 80, 120);
    w.Engine.LineSkipped = true;
    w.ReleaseAt(DoorX, DoorY);
    EXPECT_TRUE(w.Log.Has("PressSetupButton"));
    // The flag survives because the setup button is handled before the skipped line is consumed.
    // Whoever moves that check behind the flag breaks both expectations.
    EXPECT_TRUE(w.Engine.LineSkipped);
}

// At alpha 0.5 the button is still visible() and under the pointer, yet the release passes through
// to the door. Visibility alone is not enough for this button.
TEST(ClickDispatch, ATransparentSetupButtonDoesNotTakeTheRelease) {
    DispatchWorld w;
    Box(w.Root, "mcSetupGame", 100, 100, 80, 120)->setAlpha(0.5);
    w.ReleaseAt(DoorX, DoorY);
    EXPECT_FALSE(w.Log.Has("PressSetupButton"));
    EXPECT_TRUE(w.DoorTapped());
}

struct StripCase {
    const char* name;
    const char* button;
    double y;
    const char* action;  // "" when the release goes on to the game
};

// The button box covers y 420 to 480, so each case hits it and just the height of the release
// differs. The limit is strict: 445 acts, 444 does not. A release that is turned down must reach
// the game exactly once and leave the log empty.
TEST(ClickDispatch, TheLogAndFrameRateButtonsActOnlyBelowY444) {
    const std::vector<StripCase> cases = {
        {"a frame-rate button below the line", "btn5FPS", 445, "SetTestFrameRate 5"},
        {"the same button on the line", "btn5FPS", 444, ""},
        {"the log button below the line", "btnShowLog", 460, "ToggleLogWindow"},
        {"the log button above the line", "btnShowLog", 430, ""},
        // A key answers only where it is shown: the release goes on to the room.
        {"a hidden frame-rate button does not act", "btn150FPS", 470, ""},
    };
    for (const StripCase& c : cases) {
        DispatchWorld w;
        // The strip buttons answer in test builds; without this flag the same release goes to the
        // room, as the next test shows.
        w.Engine.TestVersion = true;
        w.WalkRange->setScaleY(2);  // the floor reaches under the buttons
        w.Box1->setVisible(false);
        engine::ClipPtr button = Box(w.Root, c.button, 600, 420, 60, 60);
        if (std::string(c.button) == "btn150FPS") button->setVisible(false);
        w.ReleaseAt(610, c.y);
        std::string action = c.action;
        if (action.empty()) {
            EXPECT_TRUE(w.Log.Lines.empty()) << c.name;
            EXPECT_EQ(w.Ui->Routed.size(), 1u) << c.name;
        } else {
            EXPECT_TRUE(w.Log.Has(action)) << c.name;
            EXPECT_TRUE(w.Ui->Routed.empty()) << c.name;
        }
    }
}

// Uses the point (610, 460), which is on the button and below the limit, so TestVersion is the one
// thing that keeps it from acting.
TEST(ClickDispatch, OutsideTestBuildsTheStripButtonsAreNotButtons) {
    DispatchWorld w;
    w.WalkRange->setScaleY(2);
    w.Box1->setVisible(false);
    Box(w.Root, "btn5FPS", 600, 420, 60, 60);
    w.ReleaseAt(610, 460);
    EXPECT_TRUE(w.Log.Lines.empty());
    EXPECT_EQ(w.Ui->Routed.size(), 1u);
}

// Both releases miss the window's own area: the door is at x 130 and the floor point at (400,
// 300). A shown window from this list thus blocks the whole screen, not just the part it covers.
TEST(ClickDispatch, AVisibleWindowTakesEveryReleaseSoNothingBehindItReacts) {
    for (const char* window : {"mcTestAd", "mcBugWindow", "mcNoInternet", "mcViewHint", "mcIntroHint", "mcExit",
                               "mcPerdiste", "mcScreen", "mcIngresoCodigo"}) {
        DispatchWorld w;
        w.Window(window);
        w.ReleaseAt(DoorX, DoorY);
        EXPECT_FALSE(w.DoorTapped()) << window;
        w.ReleaseAt(400, 300);
        EXPECT_TRUE(w.Ui->Routed.empty()) << window << " lets the floor walk";
    }
}

// The window is hidden together with its button, so neither may hold back the release; being on
// the root is not enough to block.
TEST(ClickDispatch, AHiddenWindowLetsTheTapThrough) {
    DispatchWorld w;
    w.Window("mcIntroHint", "mcHint")->setVisible(false);
    w.ReleaseAt(DoorX, DoorY);
    EXPECT_TRUE(w.DoorTapped());
}

struct ButtonCase {
    const char* window;
    const char* button;
    const char* call;  // what the interaction service or the log records
};

// Some actions go to the interaction service and others to the shell or play recorder, so a case
// passes if either one holds the call. The table gives the call's full text, with its argument, as
// in "Digit 7".
TEST(ClickDispatch, TheButtonsOfTheWindowsOfPlayActOnTheirRelease) {
    const std::vector<ButtonCase> cases = {
        {"mcIntroHint", "mcHint", "AskForHint"},
        {"mcIntroHint", "mcVolver", "CloseHintOffer"},
        {"mcIngresoCodigo", "btnNum7", "Digit 7"},
        {"mcDialogWindow", "mcOption2Button", "Answer mcOption2Button"},
        {"mcMenuScene", "mcTouchEye", "UseSceneVerb mcTouchEye"},
        {"mcTestAd", "mcCompleted", "EndTestAdvert"},
    };
    for (const ButtonCase& c : cases) {
        DispatchWorld w;
        w.Window(c.window, c.button);
        w.ReleaseAt(510, 10);
        EXPECT_TRUE(w.Ui->Called(c.call) || w.Log.Has(c.call)) << c.window << " " << c.button;
    }
}

TEST(ClickDispatch, TheBugWindowsCloseButtonHidesIt) {
    DispatchWorld w;
    engine::ClipPtr bug = w.Window("mcBugWindow", "mcBugCloseButton");
    w.ReleaseAt(510, 10);
    EXPECT_FALSE(bug->visible());
    // Once the window is hidden it must stop blocking, so the next release reaches the door again.
    w.ReleaseAt(DoorX, DoorY);
    EXPECT_TRUE(w.DoorTapped());
}

// These two menus differ from the blocking windows above: a release that misses their buttons is
// still passed on to the game.
TEST(ClickDispatch, TheDialogueAndVerbMenusLetAMissedReleaseGoOnToTheGame) {
    for (const char* menu : {"mcDialogWindow", "mcMenuScene"}) {
        DispatchWorld w;
        w.Window(menu, "mcOption1Button");
        w.ReleaseAt(DoorX, DoorY);
        EXPECT_TRUE(w.DoorTapped()) << menu;
    }
}

TEST(ClickDispatch, TheOptionsChecksToggleAndWriteTheSettings) {
    DispatchWorld w;
    engine::ClipPtr options = w.Window("mcExit");
    // Makes a two-frame check box, 20 by 20, at the given x inside the window. Frame 2 is the
    // checked state. With the window at x 500, root x 505 falls on the first box and 545 on the
    // second, which covers 540 to 560.
    auto check = [&](const std::string& name, double x) {
        auto clip = std::make_shared<platform::Clip>(2);
        clip->setName(name);
        clip->graphics().beginFill(0);
        clip->graphics().drawRect(0, 0, 20, 20);
        clip->graphics().endFill();
        clip->setX(x);
        options->addChild(clip);
        return clip;
    };
    engine::ClipPtr effects = check("mcEfectoSonido", 0);
    engine::ClipPtr shortTime = check("mcShortTimeCheck", 40);
    engine::ClipPtr longTime = check("mcLongTimeCheck", 80);
    // The long time starts checked, so choosing the short time has to uncheck it; the two behave
    // as one choice.
    longTime->gotoAndStop(2);

    w.ReleaseAt(505, 5);
    EXPECT_EQ(effects->currentFrame(), 2);
    EXPECT_TRUE(w.Engine.EffectsOn);
    w.ReleaseAt(505, 5);
    EXPECT_EQ(effects->currentFrame(), 1);
    EXPECT_FALSE(w.Engine.EffectsOn);

    w.ReleaseAt(545, 5);
    EXPECT_EQ(w.Engine.ReadingTime, 0);
    EXPECT_EQ(shortTime->currentFrame(), 2);
    EXPECT_EQ(longTime->currentFrame(), 1);
    int writes = 0;
    for (const std::string& call : w.Ui->Calls) writes += call == "WriteSettings";
    // Three releases hit a check box, and each one writes the settings once.
    EXPECT_EQ(writes, 3);
}

TEST(ClickDispatch, TheOptionsExitSavesDuringPlayAndQuitsOnTheTitle) {
    for (int state : {engine::GameStatePlaying, engine::STATE_INTRO}) {
        DispatchWorld w;
        w.Engine.GameState = state;
        // The window and its exit button share one name, so the lookup has to find the child
        // inside the window and not stop at the window itself.
        w.Window("mcExit", "mcExit");
        w.ReleaseAt(510, 10);
        EXPECT_TRUE(w.Log.Has("SetFrameRate 50"));
        EXPECT_TRUE(w.Log.Has(state == engine::STATE_INTRO ? "ExitApplication" : "SaveAndExit"));
    }
}

TEST(ClickDispatch, SocialLinksOpenAtOnceOnTheTitleAndAfterASaveInPlay) {
    // Frame 5 of the root is the title and frame 7 stands for play; the dispatcher picks the
    // link's form from the frame, as GameState is not touched here.
    for (int frame : {5, 7}) {
        DispatchWorld w;
        w.Root->gotoAndStop(frame);
        w.Window("mcExit", "mcTikTok");
        w.ReleaseAt(510, 10);
        EXPECT_TRUE(w.Log.Has(frame == 5 ? "PressOptionsLink video at once" : "PressOptionsLink video after a save"));
    }
}

// ---- The title screen

struct TitleWorld : DispatchWorld {
    std::shared_ptr<platform::Clip> Title = std::make_shared<platform::Clip>(6);
    TitleWorld() {
        Root->gotoAndStop(5);
        Engine.GameState = engine::STATE_INTRO;
        Title->setName("mcPresentation");
        Root->addChild(Title);
    }
    engine::ClipPtr Button(const std::string& name, double x, double y) { return Box(Title, name, x, y, 50, 30); }
};

TEST(TitleScreen, AReleaseThatMissesEveryButtonDoesNothing) {
    for (int frame : {1, 5}) {
        TitleWorld w;
        w.Title->gotoAndStop(frame);
        w.Button("btnMainJugar", 0, 0);
        w.ReleaseAt(400, 300);
        EXPECT_TRUE(w.Log.Lines.empty()) << frame;
        EXPECT_TRUE(w.Ui->Routed.empty()) << frame;
    }
}

TEST(TitleScreen, TheMainMenuButtonsChooseTheirTitleAction) {
    TitleWorld w;
    w.Button("btnMainJugar", 0, 0);
    w.Button("btnMainNuevoJuego", 0, 50);
    w.ReleaseAt(10, 10);
    w.ReleaseAt(10, 60);
    EXPECT_EQ(w.Log.Lines, (std::vector<std::string>{"ChooseTitleAction JUGAR", "ChooseTitleAction NEW_GAME"}));
}

// Off the installed application the release must not open the store page, though the button is
// shown and hit.
TEST(TitleScreen, TheStoreButtonActsOnlyInTheInstalledApplication) {
    for (bool mobile : {true, false}) {
        TitleWorld w;
        w.Ui->IsMobileApp = mobile;
        w.Button("mcRateIntro", 0, 0);
        w.ReleaseAt(10, 10);
        EXPECT_EQ(w.Log.Has("OpenStorePage"), mobile);
    }
}

// Both buttons lie at the same place. The hidden English one comes first but must not end the
// search, so the French one behind it gets the release.
TEST(TitleScreen, AHiddenLanguageButtonIsSkippedForTheNextOne) {
    TitleWorld w;
    w.Ui->ExtraLanguages = "Portugues;Frances";
    w.Title->gotoAndStop(4);
    w.Button("btnEnglish", 0, 0)->setVisible(false);
    w.Button("btnFrances", 0, 0);
    w.ReleaseAt(10, 10);
    EXPECT_EQ(w.Log.Lines, (std::vector<std::string>{"ChooseLanguageButton Frances"}));
}

// Both buttons are under the pointer, but on frame 2 just the confirmation answers; the main
// menu's button is ignored there.
TEST(TitleScreen, TheConfirmationFrameHasItsOwnButtons) {
    TitleWorld w;
    w.Button("btnMainJugar", 0, 0);
    w.Button("mcConfirmacionSI", 0, 0);
    w.Title->gotoAndStop(2);
    w.ReleaseAt(10, 10);
    EXPECT_EQ(w.Log.Lines, (std::vector<std::string>{"ConfirmNewGame"}));
}

// ---- The end screen and the test tools

TEST(EndScreen, ItsExitButtonQuitsAndEveryReleaseIsTaken) {
    DispatchWorld w;
    // Scene 1 covers frames 1 to 8 and Scene 2 starts at 9, so frame 9 is the first frame of the
    // end scene.
    w.Root->setScenes({{"Scene 1", 1, 8}, {"Scene 2", 9, 2}});
    w.Root->gotoAndStop(9);
    Box(w.Root, "mcExit", 0, 0, 50, 50);
    Box(w.Root, "btnAudio", 60, 0, 50, 50);
    w.ReleaseAt(10, 10);
    w.ReleaseAt(70, 10);
    // The door is still under this release, yet the end screen takes it and nothing is logged or
    // routed.
    w.ReleaseAt(DoorX, DoorY);
    EXPECT_EQ(w.Log.Lines, (std::vector<std::string>{"ExitApplication", "ToggleAudio"}));
    EXPECT_TRUE(w.Ui->Routed.empty());
}

// The two buttons share one place and swap visibility, so the same point switches the mode on and
// then off. Neither release may fall through to the door below them.
TEST(TestTools, TheFastTestingButtonsSwapAndKeepTheReleaseFromTheGame) {
    DispatchWorld w;
    w.Engine.TestVersion = true;
    engine::ClipPtr fast = Box(w.Root, "btnFastTesting", 100, 100, 80, 120);
    engine::ClipPtr normal = Box(w.Root, "btnNormalTesting", 100, 100, 80, 120);
    normal->setVisible(false);
    w.ReleaseAt(DoorX, DoorY);
    EXPECT_TRUE(w.Engine.FastTesting);
    EXPECT_FALSE(fast->visible());
    EXPECT_TRUE(normal->visible());
    w.ReleaseAt(DoorX, DoorY);
    EXPECT_FALSE(w.Engine.FastTesting);
    EXPECT_FALSE(w.DoorTapped());
}

TEST(TestTools, OutsideTestBuildsAToolButtonIsNoButton) {
    DispatchWorld w;
    Box(w.Root, "btnAbortFlow", 100, 100, 80, 120);
    w.ReleaseAt(DoorX, DoorY);
    EXPECT_FALSE(w.Log.Has("RequestAbortFlow"));
    EXPECT_TRUE(w.DoorTapped());
}

// The root's button is added second and is a real match, so the first expectation shows that the
// window is searched first. A null window falls back to the root, and an empty name gives null
// instead of some unnamed clip.
TEST(FindButton, AWindowsOwnButtonComesBeforeTheRootsAndAnEmptyNameFindsNothing) {
    DispatchWorld w;
    engine::ClipPtr window = w.Window("mcScreen", "mcCloseScreen");
    engine::ClipPtr onRoot = Box(w.Root, "mcCloseScreen", 0, 0, 1, 1);
    EXPECT_EQ(engine::FindButton(window, w.Root, "mcCloseScreen"), engine::ChildNamed(window, "mcCloseScreen"));
    EXPECT_EQ(engine::FindButton(nullptr, w.Root, "mcCloseScreen"), onRoot);
    EXPECT_EQ(engine::FindButton(window, w.Root, ""), nullptr);
}

}  // namespace
