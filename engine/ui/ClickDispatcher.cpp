// Every button of every screen reacts here, on the release of the root clip: the first window that
// applies takes the release, at most one button acts, and an untaken release during play becomes
// a gameplay tap.

#include "engine/ui/ClickDispatcher.h"

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "engine/model/Value.h"
#include "engine/ui/OptionMenus.h"
#include "engine/ui/Panels.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UiService.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"

namespace engine {

namespace {

bool ShownWithAncestors(const platform::DisplayObject& object) {
    for (const platform::DisplayObject* o = &object; o; o = o->parent())
        if (!o->visible()) return false;
    return true;
}

// A check box of the options: frame 1 is off, frame 2 on. Answers the new state.
bool ToggleCheck(const DisplayPtr& button) {
    ClipPtr clip = AsClip(button);
    if (!clip) return false;
    const bool on = clip->currentFrame() == 1;
    clip->gotoAndStop(on ? 2 : 1);
    return on;
}

void ShowFrame(const DisplayPtr& button, int frame) {
    if (ClipPtr clip = AsClip(button)) clip->gotoAndStop(frame);
}

// One row of a button table: the button's name, whether its shape is tested, and what it does.
struct Row {
    std::string name;
    std::function<void()> act;
    bool shape = false;
};

}  // namespace

DisplayPtr FindButton(const DisplayPtr& window, const DisplayPtr& root, const std::string& name) {
    if (name.empty()) return nullptr;
    if (window) {
        // Nearest first, so a window's own button wins over one deeper in a child of it.
        std::deque<DisplayPtr> queue{window};
        while (!queue.empty()) {
            DisplayPtr at = queue.front();
            queue.pop_front();
            const platform::Container* c = at->asContainer();
            if (!c) continue;
            for (int n = 0; n < c->numChildren(); ++n) {
                DisplayPtr child = c->getChildAt(n);
                if (child->name() == name) return child;
                queue.push_back(child);
            }
        }
    }
    DisplayPtr onRoot = ChildNamed(root, name);
    // The options window and its exit button share a name: a window is never its own button.
    return onRoot == window ? nullptr : onRoot;
}

bool ButtonTakesRelease(const Engine& e, const DisplayPtr& button, bool shape) {
    return button && ShownWithAncestors(*button) && HitMouse(e, button, shape);
}

const char* const TestKeyNames[24] = {
    "btnPauseGame", "btnContinueGame", "btnFastTesting", "btnNormalTesting", "btnShowMap",    "btnShowActions",
    "btnShowVars",  "btnShowMouse",    "btnShowAux",     "btnShowPanel",     "btnShowInv",    "btnShowVis",
    "btnFastPanel", "btnNormalPanel",  "btnAbortFlow",   "btnShowLog",       "mcScrollUpLog", "mcScrollDownLog",
    "btn1FPS",      "btn5FPS",         "btn10FPS",       "btn25FPS",         "btn50FPS",      "btn150FPS"};

bool PointerOnShownTestKey(const Engine& e) {
    if (!e.IsTestBuild() || !e.Root) return false;
    for (const char* name : TestKeyNames)
        if (ButtonTakesRelease(e, ChildNamed(e.Root, name))) return true;
    return false;
}

bool BugWindowShown(const Engine& e) {
    DisplayPtr window = e.Root ? ChildNamed(e.Root, "mcBugWindow") : nullptr;
    return window && window->visible();
}

void UiService::OnMouseUp() {
    Engine& e = *engine_;
    if (e.SkipNextRelease) {
        e.SkipNextRelease = false;
        return;
    }
    if (!e.Root) return;
    const DisplayPtr root = e.Root;
    if (const platform::Stage* stage = e.Root->stage(); stage && stage->frameRate() <= 10) e.AppShell().RedrawNow();

    const int frame = e.Root->currentFrame();
    const bool playing = e.GameState == GameStatePlaying;
    const auto& scenes = e.Root->scenes();
    const bool endScreen = scenes.size() > 1 && e.Root->currentScene() == &scenes[1];
    auto rootButton = [&](const std::string& name) { return ChildNamed(root, name); };
    auto acts = [&](const DisplayPtr& button, bool shape = false) { return ButtonTakesRelease(e, button, shape); };
    // Runs the first row whose button takes the release; true when one acted.
    auto runFirst = [&](const DisplayPtr& window, const std::vector<Row>& rows) {
        for (const Row& row : rows)
            if (acts(FindButton(window, root, row.name), row.shape)) {
                row.act();
                return true;
            }
        return false;
    };

    // The end screen has buttons of the same names as the windows of play (mcExit), so those
    // windows are looked at only outside it.
    if (frame >= 5 && !endScreen) {
        // The notice of a saved game kept aside takes every release while it is shown.
        if (DisplayPtr notice = rootButton("mcSaveRefused"); notice && notice->visible()) {
            if (acts(FindButton(notice, root, "mcVolver"))) notice->setVisible(false);
            return;
        }
        // The bug window is modal: nothing behind it answers, not even the setup and test keys.
        if (BugWindowShown(e)) {
            DisplayPtr bugWindow = rootButton("mcBugWindow");
            runFirst(bugWindow, {{"mcBugCloseButton", [&] { bugWindow->setVisible(false); }},
                                 {"mcCopyGameData", [&] { e.AppShell().CopyGameData(); }},
                                 {"mcProcessClipboard", [&] { e.AppShell().ProcessClipboardReport(); }}});
            return;
        }
        // Setup button.
        if (DisplayPtr setup = rootButton("mcSetupGame"); acts(setup) && setup->alpha() == 1) {
            if (e.TestVersion) e.LastCheckFrame = e.NewVersion;
            e.Play().PressSetupButton();
            return;
        }
        // Test builds: the log window's scrolling, and on the bottom strip the log and frame rates
        // (a task-log build shows the log button, so it answers there too).
        if (e.IsTestBuild()) {
            if (acts(rootButton("mcScrollUpLog"))) {
                e.AppShell().ScrollLog(-1);
                return;
            }
            if (acts(rootButton("mcScrollDownLog"))) {
                e.AppShell().ScrollLog(1);
                return;
            }
            // A key answers only where it is shown.
            if (PointerPosition(e).y > 444) {
                if (acts(rootButton("btnShowLog"))) {
                    e.AppShell().ToggleLogWindow();
                    return;
                }
                for (int rate : {1, 5, 10, 25, 50, 150})
                    if (acts(rootButton("btn" + std::to_string(rate) + "FPS"))) {
                        e.AppShell().SetTestFrameRate(rate);
                        return;
                    }
            }
        }
        // The windows of play; a visible one takes every release.
        if (frame == 7) {
            struct Window {
                const char* name;
                std::vector<Row> rows;
            };
            const std::vector<Window> windows = {
                {"mcTestAd",
                 {{"mcCompleted", [&] { e.Play().EndTestAdvert(); }}, {"mcClose", [&] { e.Play().CloseTestAdvert(); }}}},
                {"mcNoInternet", {{"mcVolver", [this] { CloseNoInternetWindow(); }}}},
                {"mcViewHint", {{"mcAux", [this] { CloseHintView(); }}}},
                {"mcIntroHint", {{"mcVolver", [this] { CloseHintOffer(); }}, {"mcHint", [this] { AskForHint(); }}}},
            };
            for (const Window& window : windows) {
                DisplayPtr clip = rootButton(window.name);
                if (!clip || !clip->visible()) continue;
                runFirst(clip, window.rows);
                return;
            }
        }
        // The options and pause window.
        if (DisplayPtr options = rootButton("mcExit"); options && options->visible()) {
            auto link = [&](const char* service) {
                return [&e, service, frame] { e.AppShell().PressOptionsLink(service, frame < 7); };
            };
            auto reading = [&](int time) {
                return [this, &e, options, root, time] {
                    const std::array<const char*, 3> checks = {"mcShortTimeCheck", "mcNormalTimeCheck", "mcLongTimeCheck"};
                    for (int n = 0; n < 3; ++n) ShowFrame(FindButton(options, root, checks[n]), n == time ? 2 : 1);
                    e.ReadingTime = time;
                    WriteSettings();
                };
            };
            runFirst(options,
                     {{"mcQuitWithoutSaving", [&] { e.AppShell().QuitWithoutSaving(); }},
                      {"mcBugButton", [&] { e.AppShell().PressBugButton(); }},
                      {"mcTikTok", link("video")},
                      {"mcFacebook", link("social")},
                      {"mcInstagram", link("photo")},
                      {"mcPrivacyButton", [&] { e.AppShell().OpenPrivacyPolicy(); }},
                      {"mcPrivacyOptionsButton",
                       [&] {
                           if (DisplayPtr setup = rootButton("mcSetupGame")) setup->setMouseEnabled(false);
                           e.AppShell().OpenPrivacyOptions();
                       }},
                      {"mcExit",
                       [&] {
                           e.AppShell().SetFrameRate(50);
                           if (e.GameState == STATE_INTRO)
                               e.AppShell().ExitApplication(0);
                           else
                               e.AppShell().SaveAndExit();
                       }},
                      {"mcEfectoSonido",
                       [&] {
                           e.EffectsOn = ToggleCheck(FindButton(options, root, "mcEfectoSonido"));
                           DisplayPtr start = rootButton("mcComenzar");
                           if (e.GameState != STATE_INTRO && !(start && start->visible()))
                               e.Scenery().SetRootVolume(e.EffectsOn ? 1 : 0);
                           WriteSettings();
                       }},
                      {"mcSonidoAmbiental",
                       [&] {
                           e.MusicOn = ToggleCheck(FindButton(options, root, "mcSonidoAmbiental"));
                           WriteSettings();
                       }},
                      {"mcShortTimeCheck", reading(0)},
                      {"mcNormalTimeCheck", reading(1)},
                      {"mcLongTimeCheck", reading(2)},
                      {"mcAutoSave",
                       [&] {
                           e.AutoSaveOn = ToggleCheck(FindButton(options, root, "mcAutoSave"));
                           WriteSettings();
                       }},
                      {"mcContinue",
                       [&] {
                           e.AppShell().SetFrameRate(50);
                           e.Play().RequestMenuToggle();
                       }},
                      {"mcSave", [&] { e.AppShell().SaveWithScreen(); }}});
            return;
        }
        // The title screen: the presentation's own frame decides; it takes every release.
        if (ClipPtr title = ChildClip(root, "mcPresentation"); frame == 5 && title && title->visible()) {
            Shell& shell = e.AppShell();
            switch (title->currentFrame()) {
                case 1:
                    runFirst(title,
                             {{"mcBotonFacebook", [&] { shell.OpenSocialPage(); }},
                              {"mcTikTok",
                               [&] {
                                   e.OrientationResetPending = true;
                                   shell.OpenShortVideoPage();
                               }},
                              {"mcFacebookIntro", [&] { shell.OpenSocialPage(); }},
                              {"mcBotonInstagram", [&] { shell.OpenPhotoPage(); }},
                              {"mcInstagramIntro", [&] { shell.OpenPhotoPage(); }},
                              {IsMobileApp ? "mcRateIntro" : "", [&] { shell.OpenStorePage(); }},
                              {IsMobileApp ? "mcMoreGames" : "", [&] { shell.OpenMakerPage(); }},
                              {"btnMainComoJugar", [&] { shell.ChooseTitleAction("COMO_JUGAR"); }},
                              {"mcIdiomas", [&] { title->gotoAndStop("Language"); }},
                              {"btnMainJugar", [&] { shell.ChooseTitleAction("JUGAR"); }},
                              {"btnMainNuevoJuego", [&] { shell.ChooseTitleAction("NEW_GAME"); }},
                              {"btnMainContinuar", [&] { shell.ChooseTitleAction("JUGAR"); }},
                              {"mcSiteButton", [&] { shell.OpenBrandSite(); }}});
                    break;
                case 2:
                    runFirst(title, {{"mcConfirmacionSI", [&] { shell.ConfirmNewGame(); }},
                                     {"mcConfirmacionNO", [&] { shell.CancelNewGame(); }}});
                    break;
                case 3:
                    runFirst(title, {{"btnVolverIntro", [&] { shell.LeaveInstructions(); }},
                                     {"btnVolverMenu", [&] { shell.ReturnToTitle(); }}});
                    break;
                case 4: {
                    std::vector<Row> rows;
                    std::vector<std::string> languages = {"Spanish", "English"};
                    for (const std::string& extra : SplitText(ExtraLanguages, ";"))
                        if (!extra.empty()) languages.push_back(extra);
                    for (const std::string& language : languages)
                        rows.push_back({"btn" + language, [&shell, language] { shell.ChooseLanguageButton(language); }});
                    runFirst(title, rows);
                    break;
                }
                case 6:
                    runFirst(title, {{"btnIncompatibleMainContinuar", [&] { shell.ContinueAfterIncompatible(); }}});
                    break;
                default: break;
            }
            return;
        }
        // The play screen.
        if (frame == 7) {
            if (e.LineSkipped) {
                e.LineSkipped = false;
                return;
            }
            if (DisplayPtr hint = rootButton("mcHintButton"); acts(hint) && hint->alpha() == 1) {
                if (e.TestVersion) e.LastCheckFrame = e.NewVersion;
                e.Play().PressHintButton();
                return;
            }
            if (playing) {
                if (DisplayPtr menu = rootButton("mcMenuScene"); menu && menu->visible())
                    for (const char* verb : {"mcTouchHand", "mcTouchMouth", "mcTouchEye"})
                        if (DisplayPtr button = FindButton(menu, root, verb); acts(button, true)) {
                            UseSceneVerb(AsClip(button));
                            return;
                        }
                if (DisplayPtr menu = rootButton("mcMenuInv"); menu && menu->visible())
                    for (int n = 1; n <= 4; ++n)
                        if (DisplayPtr option = FindButton(menu, root, "mcOpcion" + std::to_string(n)); acts(option)) {
                            UseInventoryVerb(e, option);
                            return;
                        }
                if (DisplayPtr dialog = rootButton("mcDialogWindow"); dialog && dialog->visible())
                    for (int n = 1; n <= 3; ++n)
                        if (DisplayPtr answer = FindButton(dialog, root, "mcOption" + std::to_string(n) + "Button");
                            acts(answer)) {
                            ChooseDialogAnswer(AsClip(answer));
                            return;
                        }
                if (DisplayPtr lost = rootButton("mcPerdiste"); lost && lost->visible()) {
                    runFirst(lost, {{"mcCerrar", [this] { CloseLostScreen(); }}});
                    return;
                }
                if (DisplayPtr screen = rootButton("mcScreen"); screen && screen->visible()) {
                    runFirst(screen, {{"mcCloseScreen", [this] { CloseScreenClip(); }}});
                    return;
                }
                if (DisplayPtr pad = rootButton("mcIngresoCodigo"); pad && pad->visible()) {
                    std::vector<Row> rows = {{"btnAceptarTablero", [this] { AcceptCodePad(); }},
                                             {"btnLimpiarTablero", [this] { ClearCodePad(); }},
                                             {"mcCloseScreen", [this] { CloseCodePad(); }}};
                    for (int digit = 0; digit <= 9; ++digit)
                        rows.push_back({"btnNum" + std::to_string(digit), [this, digit] { TypeCodeDigit(digit); }});
                    runFirst(pad, rows);
                    return;
                }
            }
        }
    }

    // The end screen takes every release; the win card's own buttons come before the root's of the
    // same names (its exit is not the options window).
    if (endScreen) {
        Shell& shell = e.AppShell();
        runFirst(rootButton("mcFinal"), {{"mcExit", [&] { shell.ExitApplication(0); }},
                           {"mcRate", [&] { shell.OpenStorePage(); }},
                           {"mcFacebook", [&] { shell.OpenSocialPage(); }},
                           {"mcInstagram", [&] { shell.OpenPhotoPage(); }},
                           {"mcAshpine", [&] { shell.OpenBrandSite(); }},
                           {"mcMoreGames", [&] { shell.OpenMakerPage(); }},
                           {"btnAudio", [&] { e.Play().ToggleAllSound(); }}});
        return;
    }

    if (e.IsTestBuild() && frame == 7 && TestToolRelease()) return;
    GameplayRelease();
}

bool UiService::TestToolRelease() {
    Engine& e = *engine_;
    const DisplayPtr root = e.Root;
    auto button = [&](const std::string& name) { return ChildNamed(root, name); };
    // A key answers exactly when it is shown: a hidden one is no key.
    auto hit = [&](const std::string& name) { return ButtonTakesRelease(e, button(name)); };
    auto swap = [&](const std::string& hide, const std::string& show) {
        if (DisplayPtr b = button(hide)) b->setVisible(false);
        if (DisplayPtr b = button(show)) b->setVisible(true);
    };
    auto flipAlpha = [](const DisplayPtr& clip, double shown) {
        if (clip) clip->setAlpha(clip->alpha() == 0 ? shown : 0);
    };

    if (hit("btnPauseGame") || hit("btnContinueGame")) {
        e.Play().TogglePauseForTest();
    } else if (hit("btnFastTesting")) {
        e.FastTesting = true;
        swap("btnFastTesting", "btnNormalTesting");
    } else if (hit("btnNormalTesting")) {
        e.FastTesting = false;
        swap("btnNormalTesting", "btnFastTesting");
    } else if (hit("btnShowMap")) {
        e.Play().ToggleWalkGridOverlay();
    } else if (hit("btnShowActions") || hit("btnShowVars") || hit("btnShowMouse")) {
        // These only keep the release from reaching the game.
    } else if (hit("btnShowAux")) {
        if (e.curScene) {
            e.curScene->ToggleAuxGraphs();
            e.curScene->ToggleHitCharZones();
        }
        if (Task* timer = e.TimerRunning ? e.TimerTask : nullptr) {
            DisplayPtr reach = button("btnTimerAlcanzar");
            const bool show = !reach || reach->alpha() == 0;
            if (timer->Check().mcTimer) timer->Check().mcTimer->setVisible(show);
            if (timer->Check().mcTimerB) timer->Check().mcTimerB->setVisible(show);
            for (const char* name : {"btnTimerAlcanzar", "btnTimerContinuar", "btnTimerPausar"}) flipAlpha(button(name), 1);
        }
        if (DisplayPtr timerB = button("mcTimerB"); timerB && timerB->visible()) timerB->setAlpha(timerB->alpha() == 1 ? 0 : 1);
    } else if (hit("btnShowPanel")) {
        for (const char* name : {"mcPopUp", "mcPopUp2"}) flipAlpha(button(name), 1);
        if (e.Ashpine) flipAlpha(button("mcPopUp3"), 1);
    } else if (hit("btnShowInv")) {
        DisplayPtr first = button("mcBox1");
        const bool hide = first && first->alpha() == 1;
        for (int n = 1; n <= 28; ++n)
            if (DisplayPtr box = button("mcBox" + std::to_string(n))) box->setAlpha(hide ? 0 : 1);
        for (const char* name : {"mcCortina", "mcFondoInventario"})
            if (DisplayPtr clip = button(name)) clip->setVisible(!hide);
    } else if (hit("btnShowVis")) {
        if (!e.VisibilityDisabled) e.Scenery().ProcessDepthSort();
    } else if (hit("btnFastPanel")) {
        e.FastPanelOn = false;
        swap("btnFastPanel", "btnNormalPanel");
    } else if (hit("btnNormalPanel")) {
        e.FastPanelOn = true;
        swap("btnNormalPanel", "btnFastPanel");
    } else if (hit("btnAbortFlow")) {
        e.AppShell().RequestAbortFlow();
    } else {
        return false;
    }
    return true;
}

}  // namespace engine
