// Every button of every screen reacts here, on the release of the root clip: the first window that
// applies takes the release, at most one button acts, and an untaken release during play becomes
// a gameplay tap.

#include "engine/ui/ClickDispatcher.h"

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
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

namespace {

// One release of the root on its way to the window or screen that takes it. Each step answers
// whether it took the release; the first that does ends the dispatch.
class ReleaseDispatch {
public:
    ReleaseDispatch(UiService& service, Engine& engine)
        : ui(service), e(engine), root(engine.Root), frame(engine.Root->currentFrame()),
          playing(engine.GameState == GameStatePlaying) {
        const auto& scenes = engine.Root->scenes();
        endScreen = scenes.size() > 1 && engine.Root->currentScene() == &scenes[1];
    }

    // The end screen has buttons of the same names as the windows of play (mcExit), so those
    // windows are looked at only outside it.
    bool OnScreensOfPlay() const { return frame >= 5 && !endScreen; }
    bool OnEndScreen() const { return endScreen; }
    bool OnPlayScreen() const { return frame == 7; }

    // The notice of a saved game kept aside takes every release while it is shown.
    bool TakenBySavedGameNotice() {
        DisplayPtr notice = RootButton("mcSaveRefused");
        if (!notice || !notice->visible()) return false;
        if (Acts(FindButton(notice, root, "mcVolver"))) notice->setVisible(false);
        return true;
    }

    // The bug window is modal: nothing behind it answers, not even the setup and test keys.
    bool TakenByBugWindow() {
        if (!BugWindowShown(e)) return false;
        DisplayPtr bugWindow = RootButton("mcBugWindow");
        RunFirst(bugWindow, {{"mcBugCloseButton", [&] { bugWindow->setVisible(false); }},
                             {"mcCopyGameData", [&] { e.AppShell().CopyGameData(); }},
                             {"mcProcessClipboard", [&] { e.AppShell().ProcessClipboardReport(); }}});
        return true;
    }

    bool TakenBySetupButton() {
        DisplayPtr setup = RootButton("mcSetupGame");
        if (!Acts(setup) || setup->alpha() != 1) return false;
        if (e.TestVersion) e.LastCheckFrame = e.NewVersion;
        e.Play().PressSetupButton();
        return true;
    }

    // Test builds: the log window's scrolling, and on the bottom strip the log and frame rates
    // (a task-log build shows the log button, so it answers there too).
    bool TakenByTestLogKeys() {
        if (!e.IsTestBuild()) return false;
        if (Acts(RootButton("mcScrollUpLog"))) {
            e.AppShell().ScrollLog(-1);
            return true;
        }
        if (Acts(RootButton("mcScrollDownLog"))) {
            e.AppShell().ScrollLog(1);
            return true;
        }
        // A key answers only where it is shown.
        if (!(PointerPosition(e).y > 444)) return false;
        if (Acts(RootButton("btnShowLog"))) {
            e.AppShell().ToggleLogWindow();
            return true;
        }
        for (int rate : {1, 5, 10, 25, 50, 150})
            if (Acts(RootButton("btn" + std::to_string(rate) + "FPS"))) {
                e.AppShell().SetTestFrameRate(rate);
                return true;
            }
        return false;
    }

    // The windows of play; a visible one takes every release.
    bool TakenByPlayWindow() {
        if (!OnPlayScreen()) return false;
        for (const char* name : {"mcTestAd", "mcNoInternet", "mcViewHint", "mcIntroHint"}) {
            DisplayPtr window = RootButton(name);
            if (!window || !window->visible()) continue;
            RunFirst(window, PlayWindowRows(name));
            return true;
        }
        return false;
    }

    // The options and pause window takes every release while it is shown.
    bool TakenByOptionsWindow() {
        DisplayPtr options = RootButton("mcExit");
        if (!options || !options->visible()) return false;
        RunFirst(options, OptionsRows(options));
        return true;
    }

    // The title screen: the presentation's own frame decides; it takes every release.
    bool TakenByTitleScreen() {
        ClipPtr title = ChildClip(root, "mcPresentation");
        if (frame != 5 || !title || !title->visible()) return false;
        Shell& shell = e.AppShell();
        switch (title->currentFrame()) {
            case 1: RunFirst(title, TitleMenuRows(title, shell)); break;
            case 2:
                RunFirst(title, {{"mcConfirmacionSI", [&] { shell.ConfirmNewGame(); }},
                                 {"mcConfirmacionNO", [&] { shell.CancelNewGame(); }}});
                break;
            case 3:
                RunFirst(title, {{"btnVolverIntro", [&] { shell.LeaveInstructions(); }},
                                 {"btnVolverMenu", [&] { shell.ReturnToTitle(); }}});
                break;
            case 4: RunFirst(title, LanguageRows(shell)); break;
            case 6:
                RunFirst(title, {{"btnIncompatibleMainContinuar", [&] { shell.ContinueAfterIncompatible(); }}});
                break;
            default: break;
        }
        return true;
    }

    // The play screen: a tap that skipped a line, the hint button, then while playing the menus,
    // the dialogue's answers and the screens over the room.
    bool TakenByPlayScreen() {
        if (!OnPlayScreen()) return false;
        if (e.LineSkipped) {
            e.LineSkipped = false;
            return true;
        }
        if (DisplayPtr hint = RootButton("mcHintButton"); Acts(hint) && hint->alpha() == 1) {
            if (e.TestVersion) e.LastCheckFrame = e.NewVersion;
            e.Play().PressHintButton();
            return true;
        }
        if (!playing) return false;
        return TakenBySceneMenu() || TakenByInventoryMenu() || TakenByDialogueAnswer() || TakenByScreenOverRoom();
    }

    // The end screen takes every release; the win card's own buttons come before the root's of the
    // same names (its exit is not the options window).
    void ToEndScreen() {
        Shell& shell = e.AppShell();
        RunFirst(RootButton("mcFinal"), {{"mcExit", [&] { shell.ExitApplication(0); }},
                                         {"mcRate", [&] { shell.OpenStorePage(); }},
                                         {"mcFacebook", [&] { shell.OpenSocialPage(); }},
                                         {"mcInstagram", [&] { shell.OpenPhotoPage(); }},
                                         {"mcAshpine", [&] { shell.OpenBrandSite(); }},
                                         {"mcMoreGames", [&] { shell.OpenMakerPage(); }},
                                         {"btnAudio", [&] { e.Play().ToggleAllSound(); }}});
    }

private:
    DisplayPtr RootButton(const std::string& name) const { return ChildNamed(root, name); }
    bool Acts(const DisplayPtr& button, bool shape = false) const { return ButtonTakesRelease(e, button, shape); }
    // Runs the first row whose button takes the release; true when one acted.
    bool RunFirst(const DisplayPtr& window, const std::vector<Row>& rows) const {
        for (const Row& row : rows)
            if (Acts(FindButton(window, root, row.name), row.shape)) {
                row.act();
                return true;
            }
        return false;
    }

    // A window of play's buttons, made only for the window shown (a tap is asked of them all).
    std::vector<Row> PlayWindowRows(std::string_view window) {
        if (window == "mcTestAd")
            return {{"mcCompleted", [this] { e.Play().EndTestAdvert(); }}, {"mcClose", [this] { e.Play().CloseTestAdvert(); }}};
        if (window == "mcNoInternet") return {{"mcVolver", [this] { ui.CloseNoInternetWindow(); }}};
        if (window == "mcViewHint") return {{"mcAux", [this] { ui.CloseHintView(); }}};
        return {{"mcVolver", [this] { ui.CloseHintOffer(); }}, {"mcHint", [this] { ui.AskForHint(); }}};
    }

    std::vector<Row> OptionsRows(const DisplayPtr& options) {
        auto link = [this](const char* service) {
            return [this, service] { e.AppShell().PressOptionsLink(service, frame < 7); };
        };
        auto reading = [this, options](int time) {
            return [this, options, time] {
                const std::array<const char*, 3> checks = {"mcShortTimeCheck", "mcNormalTimeCheck", "mcLongTimeCheck"};
                for (int n = 0; n < 3; ++n) ShowFrame(FindButton(options, root, checks[n]), n == time ? 2 : 1);
                e.ReadingTime = time;
                ui.WriteSettings();
            };
        };
        return {{"mcQuitWithoutSaving", [this] { e.AppShell().QuitWithoutSaving(); }},
                {"mcBugButton", [this] { e.AppShell().PressBugButton(); }},
                {"mcTikTok", link("video")},
                {"mcFacebook", link("social")},
                {"mcInstagram", link("photo")},
                {"mcPrivacyButton", [this] { e.AppShell().OpenPrivacyPolicy(); }},
                {"mcPrivacyOptionsButton",
                 [this] {
                     if (DisplayPtr setup = RootButton("mcSetupGame")) setup->setMouseEnabled(false);
                     e.AppShell().OpenPrivacyOptions();
                 }},
                {"mcExit",
                 [this] {
                     e.AppShell().SetFrameRate(50);
                     if (e.GameState == STATE_INTRO)
                         e.AppShell().ExitApplication(0);
                     else
                         e.AppShell().SaveAndExit();
                 }},
                {"mcEfectoSonido",
                 [this, options] {
                     e.EffectsOn = ToggleCheck(FindButton(options, root, "mcEfectoSonido"));
                     DisplayPtr start = RootButton("mcComenzar");
                     if (e.GameState != STATE_INTRO && !(start && start->visible()))
                         e.Scenery().SetRootVolume(e.EffectsOn ? 1 : 0);
                     ui.WriteSettings();
                 }},
                {"mcSonidoAmbiental",
                 [this, options] {
                     e.MusicOn = ToggleCheck(FindButton(options, root, "mcSonidoAmbiental"));
                     ui.WriteSettings();
                 }},
                {"mcShortTimeCheck", reading(0)},
                {"mcNormalTimeCheck", reading(1)},
                {"mcLongTimeCheck", reading(2)},
                {"mcAutoSave",
                 [this, options] {
                     e.AutoSaveOn = ToggleCheck(FindButton(options, root, "mcAutoSave"));
                     ui.WriteSettings();
                 }},
                {"mcContinue",
                 [this] {
                     e.AppShell().SetFrameRate(50);
                     e.Play().RequestMenuToggle();
                 }},
                {"mcSave", [this] { e.AppShell().SaveWithScreen(); }}};
    }

    // The title's first frame: its links, the store's buttons in the installed application, and
    // the menu's choices.
    std::vector<Row> TitleMenuRows(const ClipPtr& title, Shell& shell) {
        return {{"mcBotonFacebook", [&shell] { shell.OpenSocialPage(); }},
                {"mcTikTok",
                 [this, &shell] {
                     e.OrientationResetPending = true;
                     shell.OpenShortVideoPage();
                 }},
                {"mcFacebookIntro", [&shell] { shell.OpenSocialPage(); }},
                {"mcBotonInstagram", [&shell] { shell.OpenPhotoPage(); }},
                {"mcInstagramIntro", [&shell] { shell.OpenPhotoPage(); }},
                {ui.IsMobileApp ? "mcRateIntro" : "", [&shell] { shell.OpenStorePage(); }},
                {ui.IsMobileApp ? "mcMoreGames" : "", [&shell] { shell.OpenMakerPage(); }},
                {"btnMainComoJugar", [&shell] { shell.ChooseTitleAction("COMO_JUGAR"); }},
                {"mcIdiomas", [title] { title->gotoAndStop("Language"); }},
                {"btnMainJugar", [&shell] { shell.ChooseTitleAction("JUGAR"); }},
                {"btnMainNuevoJuego", [&shell] { shell.ChooseTitleAction("NEW_GAME"); }},
                {"btnMainContinuar", [&shell] { shell.ChooseTitleAction("JUGAR"); }},
                {"mcSiteButton", [&shell] { shell.OpenBrandSite(); }}};
    }

    // The title's language frame: Spanish and English, then the main class's extra languages.
    std::vector<Row> LanguageRows(Shell& shell) const {
        std::vector<Row> rows;
        std::vector<std::string> languages = {"Spanish", "English"};
        for (const std::string& extra : SplitText(ui.ExtraLanguages, ";"))
            if (!extra.empty()) languages.push_back(extra);
        for (const std::string& language : languages)
            rows.push_back({"btn" + language, [&shell, language] { shell.ChooseLanguageButton(language); }});
        return rows;
    }

    // The scene menu's verbs, on their drawn shapes.
    bool TakenBySceneMenu() {
        DisplayPtr menu = RootButton("mcMenuScene");
        if (!menu || !menu->visible()) return false;
        for (const char* verb : {"mcTouchHand", "mcTouchMouth", "mcTouchEye"})
            if (DisplayPtr button = FindButton(menu, root, verb); Acts(button, true)) {
                ui.UseSceneVerb(AsClip(button));
                return true;
            }
        return false;
    }

    bool TakenByInventoryMenu() {
        DisplayPtr menu = RootButton("mcMenuInv");
        if (!menu || !menu->visible()) return false;
        for (int n = 1; n <= 4; ++n)
            if (DisplayPtr option = FindButton(menu, root, "mcOpcion" + std::to_string(n)); Acts(option)) {
                UseInventoryVerb(e, option);
                return true;
            }
        return false;
    }

    bool TakenByDialogueAnswer() {
        DisplayPtr dialog = RootButton("mcDialogWindow");
        if (!dialog || !dialog->visible()) return false;
        for (int n = 1; n <= 3; ++n)
            if (DisplayPtr answer = FindButton(dialog, root, "mcOption" + std::to_string(n) + "Button"); Acts(answer)) {
                ui.ChooseDialogAnswer(AsClip(answer));
                return true;
            }
        return false;
    }

    // The lost screen, a task's screen and the code pad: a visible one takes every release.
    bool TakenByScreenOverRoom() {
        if (DisplayPtr lost = RootButton("mcPerdiste"); lost && lost->visible()) {
            RunFirst(lost, {{"mcCerrar", [this] { ui.CloseLostScreen(); }}});
            return true;
        }
        if (DisplayPtr screen = RootButton("mcScreen"); screen && screen->visible()) {
            RunFirst(screen, {{"mcCloseScreen", [this] { ui.CloseScreenClip(); }}});
            return true;
        }
        if (DisplayPtr pad = RootButton("mcIngresoCodigo"); pad && pad->visible()) {
            std::vector<Row> rows = {{"btnAceptarTablero", [this] { ui.AcceptCodePad(); }},
                                     {"btnLimpiarTablero", [this] { ui.ClearCodePad(); }},
                                     {"mcCloseScreen", [this] { ui.CloseCodePad(); }}};
            for (int digit = 0; digit <= 9; ++digit)
                rows.push_back({"btnNum" + std::to_string(digit), [this, digit] { ui.TypeCodeDigit(digit); }});
            RunFirst(pad, rows);
            return true;
        }
        return false;
    }

    UiService& ui;
    Engine& e;
    const DisplayPtr root;
    const int frame;
    const bool playing;
    bool endScreen = false;
};

}  // namespace

void UiService::OnMouseUp() {
    Engine& e = *engine_;
    if (e.SkipNextRelease) {
        e.SkipNextRelease = false;
        return;
    }
    if (!e.Root) return;
    if (const platform::Stage* stage = e.Root->stage(); stage && stage->frameRate() <= 10) e.AppShell().RedrawNow();

    ReleaseDispatch release(*this, e);
    // Modal windows first, then the keys over every screen, then the windows above the screen of
    // play, the options window, and the title or the play screen beneath them.
    if (release.OnScreensOfPlay() &&
        (release.TakenBySavedGameNotice() || release.TakenByBugWindow() || release.TakenBySetupButton() ||
         release.TakenByTestLogKeys() || release.TakenByPlayWindow() || release.TakenByOptionsWindow() ||
         release.TakenByTitleScreen() || release.TakenByPlayScreen()))
        return;
    if (release.OnEndScreen()) {
        release.ToEndScreen();
        return;
    }
    if (e.IsTestBuild() && release.OnPlayScreen() && TestToolRelease()) return;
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
