// Engine start: the interface's starting state, the dummy records, the frame budget and the main
// loop, run once by the game frame before the staged loader's first stage.

#include <algorithm>

#include "engine/core/EngineCore.h"
#include "engine/core/MainClass.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/SmallRecords.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/services/Services.h"

namespace engine {

namespace {

DisplayPtr Child(const DisplayPtr& parent, const std::string& name) { return parent ? ChildNamed(parent, name) : nullptr; }

void Hide(const DisplayPtr& parent, const std::string& name) {
    if (DisplayPtr child = Child(parent, name)) child->setVisible(false);
}

void Show(const DisplayPtr& parent, const std::string& name) {
    if (DisplayPtr child = Child(parent, name)) child->setVisible(true);
}

void HideAndStop(const DisplayPtr& parent, const std::string& name) {
    if (ClipPtr clip = parent ? ChildClip(parent, name) : nullptr) {
        clip->setVisible(false);
        clip->stop();
    }
}

double TextWidth(const DisplayPtr& popup) {
    DisplayPtr text = Child(popup, "txtPopUp");
    return text ? text->width() : 0;
}

}  // namespace

void StartEngine(Main& main) {
    Engine& e = main.Host();
    const ClipPtr& root = e.Root;
    bool testBuild = main.Config.IsTestBuild();

    // 1. Screens and windows start hidden.
    SetPointerInput(Child(root, "mcHintButton"), false);
    Hide(root, "mcTimer");
    Hide(root, "mcTimer2");
    if (ClipPtr pad = root ? ChildClip(root, "mcIngresoCodigo") : nullptr) {
        pad->setVisible(false);
        pad->stop();
        if (auto entry = std::dynamic_pointer_cast<platform::TextField>(Child(pad, "txtCodigo"))) entry->setText("");
        pad->props().set("DigitCount", 4.0);
    }
    HideAndStop(root, "mcPerdiste");
    HideAndStop(root, "mcScreen");
    Hide(root, "mcDialogWindow");
    Hide(root, "mcTestAd");

    // 2. From here on a frame does at most 100 ms of time-sliced work.
    e.LoaderBudgetMs = std::min(e.LoaderBudgetMs, 100.0);

    // 3. The bug report is offered in test and task-log builds only.
    main.ShowBugReport = testBuild;
    if (!testBuild) Hide(Child(root, "mcExit"), "mcBugButton");

    // 4 to 6.
    if (main.NewGameChosen) main.GameStartVersion = e.FirstSavedVersion = main.Config.ReleaseVersion;
    if (DisplayPtr window = Child(root, "mcBugWindow")) {
        window->setVisible(false);
        Hide(window, "txtInput");
        Hide(window, "mcBugProcessButton");
        if (!main.Config.TestVersion) Hide(window, "mcBugInputButton");
    }
    Hide(root, "mcTimerB");
    if (!main.LoaderInfoRef) main.LoaderInfoRef = main.Platform().loaderInfo.get();
    if (main.Config.ShowTimersAlways) main.NewGameChosen = true;

    // 7. A second start stops the game.
    if (e.Started) {
        e.StopEngine("engine start ran a second time");
        return;
    }

    // 8.
    main.DeclareStateFieldNamesOnce();
    main.ClipStateSeparatorLength = std::string(Engine::ClipStateSeparator).size();
    if (main.Platform().sound) main.Platform().sound->setMasterVolume(1);

    // 9 and 10.
    Hide(root, "mcHintButton");
    Hide(root, "mcAdIntro");
    if ((main.SkipIntroText = root ? ChildClip(root, "mcSkipIntroText") : nullptr)) main.SkipIntroText->setVisible(false);
    SetPointerInput(Child(root, "mcCortina"), false);
    for (const char* mask : {"mcMarcoAshpine1", "mcMarcoAshpine2"})
        if (DisplayPtr clip = Child(root, mask)) {
            clip->setVisible(false);
            SetPointerInput(clip, false);
        }

    // 11. The inventory takes the root's owner switch, which is then reset.
    main.InventoryOwnerAux = main.Config.InventoryOwnerAux;
    main.Config.InventoryOwnerAux = false;
    e.GameFrameRate = main.Config.PublishedFrameRate;
    e.TestFrameRate = main.Config.PublishedFrameRate;
    main.UseTargetRect = main.Config.UseTargetRect;
    // Storage start-up has run by now (the second frame), so the auto-save can rely on it.
    e.StorageReady = e.FileAccess && e.StorageFoldersReady && e.SavingSupported;

    // 12 and 13: debug controls only in test and task-log builds.
    Hide(root, "mcXFiles");
    // The top-left keys belong to TestVersion alone: a task-log build shows the bottom row only.
    const bool toolKeys = main.Config.TestVersion;
    if (!toolKeys)
        for (const char* button : {"btnShowActions", "btnShowVars", "btnShowMouse", "btnShowAux", "btnShowPanel",
                                   "btnShowInv", "btnShowMap", "btnShowVis", "btnAbortFlow"})
            Hide(root, button);
    if (Child(root, "btnPauseGame") && Child(root, "btnContinueGame")) {
        if (toolKeys)
            Show(root, "btnPauseGame");
        else
            Hide(root, "btnPauseGame");
        Hide(root, "btnContinueGame");
    }
    if (Child(root, "btnFastPanel")) {
        if (toolKeys) {
            main.Host().FastPanelOn = false;
            Show(root, "btnNormalPanel");
        } else {
            Hide(root, "btnNormalPanel");
        }
        Hide(root, "btnFastPanel");
    }
    if (Child(root, "btnFastTesting")) {
        Hide(root, "btnNormalTesting");
        if (toolKeys && !main.Config.FastTesting)
            Show(root, "btnFastTesting");
        else
            Hide(root, "btnFastTesting");
    }

    // 14 to 16.
    e.DialogWindow = root ? ChildClip(root, "mcDialogWindow") : nullptr;
    e.CreateDummyRecords();
    Hide(root, "mcCuartoTemplate");

    // 17 and 18.
    e.SelectLanguage(main.Config.Language, main.Config.ExtraLanguages);
    // The root's captions were made before the player's language was read; the play windows
    // that open by being shown (hints, adverts) keep what they are given here.
    e.Ui().ShowInCurrentLanguage(root);
    main.PopUpTextWidth = TextWidth(Child(root, "mcPopUp"));
    main.PopUpTextWidth2 = TextWidth(Child(root, "mcPopUp2"));
    if (main.Config.Ashpine && Child(root, "mcPopUp3")) main.PopUpTextWidth3 = TextWidth(Child(root, "mcPopUp3"));

    // 19 and 20.
    CreateEmptySpeechLine(e);
    AddRootMouseDown(main);
    e.Ui().InstallKeys();
    // The title and load screens' buttons answer on the release, also while a save is resumed.
    main.Core().AttachMouseUp();
    Hide(root, "mcGlobalDrag");
    e.curDelayTextoFreeFlow = e.curDelayFreeFlow + 1;
    e.curDelayTexto = e.curDelay + 1;

    // 21. The main loop's first passes run the staged loader.
    main.Core().AttachMainLoop();
    e.Started = true;
    InitLogosAndHints(main, 1);
}

void InitLogosAndHints(Main& main, int) {
    Engine& e = main.Host();
    const ClipPtr& root = e.Root;
    const MainConfig& config = main.Config;
    if (ClipPtr help = e.DialogWindow ? ChildClip(e.DialogWindow, "mcDialogHelp") : nullptr)
        help->gotoAndStop(config.Language);
    if (ClipPtr logo = root ? ChildClip(root, "mcOrlwenCompany") : nullptr) {
        if (config.Ashpine)
            logo->setVisible(false);
        else
            logo->gotoAndStop(config.GameServer);
    }
    if (Child(root, "mcHintButton")) {
        Hide(root, "mcLoadingReward");
        if (DisplayPtr intro = Child(root, "mcIntroHint")) {
            intro->setVisible(false);
            if (!config.Ashpine) Hide(intro, "mcMarcoAshpine2");
        }
        if (DisplayPtr viewer = Child(root, "mcViewHint")) {
            ClipPtr hints = ChildClip(viewer, "mcHints");
            if (!hints) {
                e.HaltEngine("engine start: the hint viewer mcViewHint has no mcHints");
                return;
            }
            hints->setSoundVolume(0);
            viewer->setVisible(false);
            hints->gotoAndStop(1);
            if (!config.Ashpine) Hide(viewer, "mcMarcoAshpine2");
        }
        Hide(root, "mcNoInternet");
    }
    if (ClipPtr curtain = ChildClip(Child(root, "mcFondoNegro"), "mcCortina")) curtain->gotoAndStop(config.Ashpine ? 1 : 2);
    Hide(root, "mcBlackFade");
    Hide(root, "mcAdBackground");
    if (!config.Ashpine)
        if (ClipPtr portal = ChildClip(Child(root, "mcAdBackground"), "mcTessalyLogo")) portal->gotoAndStop(config.GameServer);
}

void AddRootMouseDown(Main& main) {
    if (!main.Host().ResumingLoadedGame) main.Core().AttachMouseDown();
}

}  // namespace engine
