/*
 * Drives the title menu of the real shell over a hand-built clip tree and checks where the choices
 * lead. Showing the title takes over the engine's save state, the per-frame step sets up the page,
 * and a choice then turns the menu clip to another page or sends the root clip to the game frame.
 * The tests read the outcome from those two clips, the title's flags, the language setting and a
 * log of calls such as ClearPackedSave and WriteSettings.
 */
#include <gtest/gtest.h>

#include <string>

#include "../engine/core/CoreWorld.h"
#include "platform/display/Clip.h"
#include "platform/services/Services.h"
#include "shell/ShellService.h"
#include "tests/InstallService.h"

namespace {

using coretest::AddClip;
using coretest::CoreWorld;

// The core's world with the real shell and a menu clip with its five pages and their controls.
struct MenuWorld {
    // Declared before E, which binds to the engine inside it: members are initialised in the order
    // of their declaration.
    CoreWorld W;
    engine::Engine& E = W.Engine;
    shell::ShellService* Shell = nullptr;
    engine::ClipPtr Menu, Play, Continue, NewGame, PlayCaption, ContinueCaption, Languages, OptionsSaving;

    MenuWorld() {
        Shell = testsupport::Install<shell::ShellService>(E, &engine::Engine::UseShell);
        // Frame 5 stands for the title and frame 7 for the game; InGame tests for 7.
        W.Root->addLabel("BeginGame2", 5);
        W.Root->addLabel("BeginGame", 7);
        W.Root->gotoAndStop(5);
        Menu = AddClip(W.Root, "mcPresentation", true, 6);
        // Page returns the label of the frame the menu clip stands on, so these labels double as
        // the page names in the checks.
        const std::pair<const char*, int> pages[] = {
            {"Intro", 1}, {"Confirmacion", 2}, {"Instructions", 3}, {"Language", 4}, {"Incompatible", 6}};
        for (const auto& [label, frame] : pages) Menu->addLabel(label, frame);
        Play = AddClip(Menu, "btnMainJugar");
        PlayCaption = AddClip(Play, "mcTextoBotonJugar");
        ContinueCaption = AddClip(Play, "mcTextoBotonContinuarJuego");
        NewGame = AddClip(Menu, "btnMainNuevoJuego");
        Continue = AddClip(Menu, "btnMainContinuar");
        // Nine frames, as many as there are language names below; English puts the clip on frame
        // 2.
        Languages = AddClip(Menu, "mcLanguages", true, 9);
        for (const char* name : {"Spanish", "English", "Portugues", "Frances", "Aleman", "Italiano", "Ruso", "Chino",
                                 "Japones"}) {
            AddClip(Menu, std::string("btn") + name);
            AddClip(Languages, std::string("mcLangText") + name);
        }
        OptionsSaving = AddClip(W.Exit, "mcSavingLabel");
        Shell->Config().Language = "Spanish";
    }
    // What the session does once per frame on the title.
    void Flush() { Shell->StepTitleMenu(); }
    // Sets the engine's save state before the title is shown, because showing takes it from there,
    // and then runs one frame step so that the page's buttons are set up when the test looks at
    // them.
    void Open(int savePresent, bool oldVersion = false) {
        E.SavePresent = savePresent;
        E.OldVersionFile = oldVersion;
        Shell->ShowTitleMenu();
        Flush();
    }
    std::string Page() const { return Menu->currentLabel(); }
    bool InGame() const { return W.Root->currentFrame() == 7; }
};

TEST(MainMenu, WithoutASaveOnlyPlayShowsAndPlayGoesThroughTheInstructionsToANewGame) {
    MenuWorld w;
    w.Open(0);
    EXPECT_TRUE(w.Play->visible());
    EXPECT_TRUE(w.PlayCaption->visible());
    EXPECT_FALSE(w.ContinueCaption->visible());
    EXPECT_FALSE(w.NewGame->visible());
    EXPECT_FALSE(w.Continue->visible());
    w.Shell->ChooseTitleAction("JUGAR");
    EXPECT_EQ(w.Page(), "Instructions");
    // The new game is requested as soon as the instructions appear, but the game frame is reached
    // only on leaving them.
    EXPECT_TRUE(w.Shell->Title.NewGameRequested);
    EXPECT_FALSE(w.InGame());
    w.Shell->LeaveInstructions();
    EXPECT_TRUE(w.InGame());
    EXPECT_FALSE(w.W.Log.Has("ClearPackedSave"));
}

TEST(MainMenu, TheButtonsBelowAHiddenNewGameMoveUpAndGoBackWhenASaveAppears) {
    MenuWorld w;
    engine::ClipPtr howTo = AddClip(w.Menu, "btnMainComoJugar");
    engine::ClipPtr language = AddClip(w.Menu, "mcIdiomas");
    // The rows lie 60 apart. With NEW GAME at 230 hidden, the button at 290 moves up to 230 and
    // the one at 350 to 290.
    const std::pair<engine::ClipPtr, double> drawn[] = {{w.Play, 170}, {w.NewGame, 230}, {howTo, 290}, {language, 350}};
    for (const auto& [button, y] : drawn) button->setY(y);
    w.Open(0);
    EXPECT_EQ(w.Play->y(), 170);
    EXPECT_EQ(howTo->y(), 230);
    EXPECT_EQ(language->y(), 290);
    // A second opening with a save must bring back the drawn places, so the shift can't simply be
    // applied to wherever the first opening left the buttons.
    w.Open(1);
    for (const auto& [button, y] : drawn) EXPECT_EQ(button->y(), y);
}

TEST(MainMenu, TheMenuShowsWhatTheStorageStartUpFoundInTheSlot) {
    MenuWorld w;
    // A stale value in the title: showing the menu must overwrite it with the engine's 1.
    w.Shell->Title.SavePresent = 0;
    w.E.SavePresent = 1;
    w.Shell->ShowTitleMenu();
    w.Flush();
    EXPECT_EQ(w.Shell->Title.SavePresent, 1);
    EXPECT_TRUE(w.ContinueCaption->visible());
    EXPECT_TRUE(w.NewGame->visible());
}

TEST(MainMenu, WithASaveContinueRestoresItAtOnce) {
    MenuWorld w;
    w.Open(1);
    EXPECT_TRUE(w.ContinueCaption->visible());
    EXPECT_FALSE(w.PlayCaption->visible());
    EXPECT_TRUE(w.NewGame->visible());
    // The same JUGAR that leads to the instructions without a save goes straight into the game
    // here, with a load requested instead of a new game.
    w.Shell->ChooseTitleAction("JUGAR");
    EXPECT_TRUE(w.InGame());
    EXPECT_TRUE(w.Shell->Title.LoadSavedGame);
    EXPECT_FALSE(w.Shell->Title.NewGameRequested);
}

TEST(MainMenu, NewGameOverASaveAsksAndYesDiscardsTheSaveBeforeTheInstructions) {
    MenuWorld w;
    w.Open(1);
    w.Shell->ChooseTitleAction("NEW_GAME");
    EXPECT_EQ(w.Page(), "Confirmacion");
    // The save is discarded in this step, before the instructions are read, not when the game
    // begins.
    w.Shell->ConfirmNewGame();
    EXPECT_TRUE(w.W.Log.Has("ClearPackedSave"));
    EXPECT_EQ(w.Shell->Title.SavePresent, 0);
    EXPECT_EQ(w.Page(), "Instructions");
    EXPECT_TRUE(w.Shell->Title.NewGameRequested);
}

// The version a game was begun with goes into every save of it: a new game is begun with this
// build, a continued one keeps the version its slot names.
TEST(MainMenu, ANewGameIsBegunWithThisBuildAndAContinuedOneKeepsItsStart) {
    for (const bool newGame : {true, false}) {
        MenuWorld w;
        w.Shell->Config().ReleaseVersion = "1.4";
        w.E.FirstSavedVersion = "0.9";  // as the probe read it from the slot's version file
        w.Open(1);
        // Both rounds open with a save in the slot; only the confirmed new game replaces 0.9 by
        // 1.4.
        if (newGame) {
            w.Shell->ChooseTitleAction("NEW_GAME");
            w.Shell->ConfirmNewGame();
            w.Shell->LeaveInstructions();
        } else {
            w.Shell->ChooseTitleAction("JUGAR");
        }
        ASSERT_TRUE(w.InGame());
        EXPECT_EQ(w.E.FirstSavedVersion, newGame ? "1.4" : "0.9");
    }
}

// How to play only reads: leaving it plays on the saved game, unless NEW GAME's confirmation came
// first, and an older release's save still goes through its own page.
TEST(MainMenu, HowToPlayThenPlayContinuesTheSavedGame) {
    struct Case {
        const char* name;
        int savePresent;
        bool oldVersion;
        bool inGame;
        bool loads;
        const char* page;
    };
    const Case cases[] = {
        {"a saved game", 1, false, true, true, "Instructions"},
        {"an older release's save", 1, true, false, false, "Incompatible"},
        {"no saved game", 0, false, true, false, "Instructions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuWorld w;
        w.Open(c.savePresent, c.oldVersion);
        w.Shell->ChooseTitleAction("COMO_JUGAR");
        EXPECT_EQ(w.Page(), "Instructions");
        // With a current save this sets the load flag and enters the game. An older release's save
        // stops at the Incompatible page with no load requested, and without a save the game
        // begins with nothing to load.
        w.Shell->LeaveInstructions();
        EXPECT_EQ(w.InGame(), c.inGame);
        EXPECT_EQ(w.Shell->Title.LoadSavedGame, c.loads);
        EXPECT_EQ(w.E.ResumingLoadedGame, c.loads);
        // The page is compared only when the game did not begin, so the page named in the other
        // two cases is not checked here.
        if (!c.inGame) EXPECT_EQ(w.Page(), c.page);
        EXPECT_FALSE(w.W.Log.Has("ClearPackedSave"));
    }
}

// The instructions page's way back leaves the saved game and begins nothing, however it was reached.
TEST(MainMenu, TheInstructionsLeadBackToTheTitle) {
    for (const char* choice : {"COMO_JUGAR", "JUGAR"}) {
        SCOPED_TRACE(choice);
        MenuWorld w;
        // JUGAR passes through the instructions only when there is no save; with one it would
        // enter the game and the page check would stop the test.
        w.Open(std::string(choice) == "JUGAR" ? 0 : 1);
        w.Shell->ChooseTitleAction(choice);
        ASSERT_EQ(w.Page(), "Instructions");
        w.Shell->ReturnToTitle();
        w.Flush();
        EXPECT_EQ(w.Page(), "Intro");
        EXPECT_FALSE(w.InGame());
        // For JUGAR the request was set on the way in, so going back has to withdraw it, or it
        // would still stand when the next choice is made.
        EXPECT_FALSE(w.Shell->Title.NewGameRequested);
        EXPECT_FALSE(w.Shell->Title.HowToPlayFromMenu);
        EXPECT_FALSE(w.W.Log.Has("ClearPackedSave"));
        EXPECT_TRUE(w.Play->visible());
    }
}

TEST(MainMenu, NoOnTheConfirmationReturnsToTheMenuWithTheSaveIntact) {
    MenuWorld w;
    w.Open(1);
    w.Shell->ChooseTitleAction("NEW_GAME");
    w.Shell->CancelNewGame();
    w.Flush();
    EXPECT_EQ(w.Page(), "Intro");
    EXPECT_EQ(w.Shell->Title.SavePresent, 1);
    EXPECT_FALSE(w.W.Log.Has("ClearPackedSave"));
    EXPECT_TRUE(w.Play->visible());
    EXPECT_TRUE(w.NewGame->visible());
}

TEST(MainMenu, AnOlderSaveShowsTheIncompatiblePageWhoseButtonStartsANewGame) {
    MenuWorld w;
    w.Open(1, true);
    w.Shell->ChooseTitleAction("JUGAR");
    EXPECT_EQ(w.Page(), "Incompatible");
    EXPECT_FALSE(w.InGame());
    // This button enters the game in one step: the save is cleared and a new game requested, with
    // neither the confirmation nor the instructions in between.
    w.Shell->ContinueAfterIncompatible();
    EXPECT_TRUE(w.W.Log.Has("ClearPackedSave"));
    EXPECT_TRUE(w.Shell->Title.NewGameRequested);
    EXPECT_TRUE(w.InGame());
}

TEST(MainMenu, TheLanguagePageOffersSpanishEnglishAndTheExtraLanguages) {
    struct Case {
        const char* extra;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    };
    // Extra languages come as a list parted by semicolons. An empty list leaves Spanish and
    // English; Ruso shows only when it is named, and Chino stays hidden in both cases.
    const Case cases[] = {
        {"", {"btnSpanish", "btnEnglish"}, {"btnPortugues", "btnRuso", "btnChino"}},
        {"Portugues;Frances;Aleman;Italiano;Ruso", {"btnPortugues", "btnRuso"}, {"btnChino", "btnJapones"}},
    };
    for (const Case& c : cases) {
        MenuWorld w;
        w.Shell->Config().ExtraLanguages = c.extra;
        w.Shell->Config().Language = "English";
        w.Open(0);
        w.Menu->gotoAndStop("Language");
        w.Flush();
        // English is 2 both as the selected number and as the frame of the language names.
        EXPECT_EQ(w.Shell->Title.SelectedLanguage, 2);
        EXPECT_EQ(w.Languages->currentFrame(), 2);
        for (const char* name : c.shown) EXPECT_TRUE(engine::ChildNamed(w.Menu, name)->visible()) << c.extra << name;
        for (const char* name : c.hidden) EXPECT_FALSE(engine::ChildNamed(w.Menu, name)->visible()) << c.extra << name;
    }
}

TEST(MainMenu, PickingALanguageChangesEveryTextAndWritesTheSettings) {
    MenuWorld w;
    engine::ClipPtr caption = AddClip(w.Play, "mcTextoJugarIdioma", true, 3);
    caption->addLabel("Spanish", 1);
    caption->addLabel("English", 2);
    caption->addLabel("Frances", 3);
    engine::ClipPtr saving = AddClip(w.W.Exit, "mcSaving", true, 2);
    saving->addLabel("Spanish", 1);
    saving->addLabel("English", 2);
    w.Open(0);
    // Counted after opening, so that a write made while opening is not taken for one made by the
    // choice.
    int writes = w.W.Log.Count("WriteSettings");
    w.Menu->gotoAndStop("Language");
    w.Flush();
    w.Shell->ChooseLanguageButton("Frances");
    w.Flush();
    EXPECT_EQ(w.Shell->Config().Language, "Frances");
    EXPECT_EQ(caption->currentLabel(), "Frances");
    EXPECT_EQ(saving->currentLabel(), "English");  // no French frame: the English one
    // Frances is fourth in the order Spanish, English, Portugues, Frances.
    EXPECT_EQ(w.E.LanguageIndex, 4);
    EXPECT_GT(w.W.Log.Count("WriteSettings"), writes);
    EXPECT_EQ(w.Page(), "Intro");
}

TEST(MainMenu, PickingTheCurrentLanguageStillWritesTheSettingsAndReturns) {
    MenuWorld w;
    w.Open(0);
    w.Menu->gotoAndStop("Language");
    w.Flush();
    int writes = w.W.Log.Count("WriteSettings");
    w.Shell->ChooseLanguageButton("Spanish");
    EXPECT_EQ(w.W.Log.Count("WriteSettings"), writes + 1);
    EXPECT_EQ(w.Page(), "Intro");
}

TEST(MainMenu, AWebPageLanguageChangeReloadsThePageAndStoresNothing) {
    MenuWorld w;
    w.Shell->Config().IsMobileApp = false;
    w.Shell->Config().IsWebBuild = true;
    // In this mode the language belongs to the hosting page, so the choice sends that page
    // elsewhere and leaves both the language in Config and the stored settings alone.
    w.Shell->Title.LanguageFromPage = true;
    w.Open(0);
    int writes = w.W.Log.Count("WriteSettings");
    w.Shell->ChooseLanguageButton("English");
    EXPECT_EQ(w.Shell->Config().Language, "Spanish");
    EXPECT_EQ(w.W.Log.Count("WriteSettings"), writes);
    EXPECT_TRUE(w.W.Traced("\"_parent\""));
    // The hosting page itself goes to the English page; no tab is opened beside it.
    platform::RecordingLinkOpener* links = w.W.Platform->recordingLinks();
    ASSERT_NE(links, nullptr);
    ASSERT_EQ(links->openedInPlace().size(), 1u);
    EXPECT_NE(links->openedInPlace().front().find("game"), std::string::npos) << links->openedInPlace().front();
    EXPECT_TRUE(links->opened().empty());
}

TEST(MainMenu, TheWebLanguageCheckOnAFirstEnglishVisit) {
    struct Case {
        const char* answer;  // null: no answer
        const char* page;
    };
    // The browser's answer to GetTimeEn decides: 180000 keeps the title, while 360000, 0 and no
    // answer bring up the language page.
    const Case cases[] = {{"180000", "Intro"}, {"360000", "Language"}, {"0", "Language"}, {nullptr, "Language"}};
    for (const Case& c : cases) {
        MenuWorld w;
        engine::MainConfig& config = w.Shell->Config();
        config.IsMobileApp = false;
        config.IsWebBuild = true;
        config.Language = "English";
        config.HasBrowserLanguage = true;
        if (c.answer) w.W.Platform->scriptedBrowser()->answer("GetTimeEn", c.answer);
        w.Open(0);
        EXPECT_EQ(w.Page(), c.page) << (c.answer ? c.answer : "none");
        EXPECT_FALSE(config.FirstLaunch);
    }
}

TEST(MainMenu, ALanguageTappedBeforeItsPageWasSetUpStillLeadsToTheMainMenu) {
    MenuWorld w;
    engine::MainConfig& config = w.Shell->Config();
    config.IsMobileApp = false;
    config.IsWebBuild = true;
    config.Language = "English";
    config.HasBrowserLanguage = true;
    w.W.Platform->scriptedBrowser()->answer("GetTimeEn", "1800000");
    w.E.SavePresent = 0;
    // Called directly and not through Open, because Open would also run the frame step, and the
    // tap has to come before it.
    w.Shell->ShowTitleMenu();
    ASSERT_EQ(w.Page(), "Language");
    // The tap comes in the frame the language page appeared in, before its set-up step.
    w.Shell->ChooseLanguageButton("English");
    w.Flush();
    EXPECT_EQ(w.Page(), "Intro");
    EXPECT_TRUE(w.Play->visible());
    // The early tap must still be reported to the browser: the last call made is SaveTimeEn.
    EXPECT_EQ(w.W.Platform->scriptedBrowser()->calls().back(),
              (std::pair<std::string, std::string>{"SaveTimeEn", "browser"}));
}

}  // namespace
