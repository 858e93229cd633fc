/*
 * Shows and operates the one clip that serves as both the title's options window and the pause
 * menu, and also lays out the final screen. SetupOptionsMenu comes first, since it records the
 * clip and the continue button's position that later layout restores. Toggles change an engine
 * field, move the switch to match and write the settings. Where a press needs a save, nothing is
 * saved here: a notice goes up and flags such as SaveRequested are left in the engine.
 */
#include "shell/OptionsScreen.h"

#include "engine/ui/ClickDispatcher.h"

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace shell {

namespace {

// Shown and hidden together by ShowOptionControls. The auto-save switch and its label are left out
// because they also depend on usable storage.
const std::vector<std::string> OptionLabels = {"mcAmbMusicLabel",        "mcSoundEffectsLabel",
                                               "mcReadingTimeLabel",     "mcShortReadingTimeLabel",
                                               "mcNormalReadingTimeLabel", "mcLongReadingTimeLabel",
                                               "mcEfectoSonido",         "mcSonidoAmbiental",
                                               "mcShortTimeCheck",       "mcNormalTimeCheck",
                                               "mcLongTimeCheck"};
const std::vector<std::string> OptionDecorations = {"mcBordeSetupOptions", "mcSetupTitle", "mcCollectablesText",
                                                    "mcBotonSiguenos", "txtVersion"};
// The index is the reading time itself: 0 lights the short check, 1 the normal and 2 the long.
const char* const ReadingChecks[3] = {"mcShortTimeCheck", "mcNormalTimeCheck", "mcLongTimeCheck"};

// A two-frame switch: frame 1 off, frame 2 on.
void SetSwitch(const ClipPtr& clip, bool on) {
    if (clip) clip->gotoAndStop(on ? 2 : 1);
}

}  // namespace

const std::vector<std::string>& OptionsScreen::LanguageCaptions() {
    // A dot steps into a child: mcExit.mcTexto is the caption inside the exit button, not a child
    // of the screen with that name.
    static const std::vector<std::string> names = {
        "mcSaving",           "mcSoundEffectsLabel",      "mcAmbMusicLabel",        "mcAutoSaveLabel",
        "mcReadingTimeLabel", "mcShortReadingTimeLabel",  "mcNormalReadingTimeLabel", "mcLongReadingTimeLabel",
        "mcContinue.mcTexto", "mcSave.mcTexto",           "mcExit.mcTexto",         "mcSetupTitle",
        "mcCollectablesText", "mcPrivacyButton.mcPrivacidadTexto", "mcPrivacyOptionsButton.mcPrivacidadTexto",
        "mcSavingExit",
        // The failed-save notice names the exit button, so it must speak the button's language.
        "mcSaveFailed.mcTexto", "mcSaveFailed.mcQuitWithoutSaving.mcTexto"};
    return names;
}

ClipPtr OptionsScreen::Screen() const {
    if (st_.Screen) return st_.Screen;
    return engine::ChildClip(e_.Root, "mcExit");
}

ClipPtr OptionsScreen::Child(const std::string& name) const { return engine::ChildClip(Screen(), name); }

void OptionsScreen::Show(const std::string& name, bool visible) const {
    // Unlike Child, this also reaches objects that are not clips, such as the version text field;
    // a missing one is passed over.
    if (engine::DisplayPtr child = engine::ChildNamed(Screen(), name)) child->setVisible(visible);
}

bool OptionsScreen::StartClipShown() const {
    engine::DisplayPtr start = engine::ChildNamed(e_.Root, "mcComenzar");
    return start && start->visible();
}

void OptionsScreen::SetupOptionsMenu() {
    st_.Screen = engine::ChildClip(e_.Root, "mcExit");
    if (auto version = std::dynamic_pointer_cast<platform::TextField>(engine::ChildNamed(Screen(), "txtVersion")))
        version->setText(sw_.ReleaseVersion);
    Show("mcBugButton", false);
    if (ClipPtr cont = Child("mcContinue")) {
        // Recorded before ArrangeButtons or the title layout moves the button; a later run would
        // take the moved place for its own.
        st_.ContinueX = cont->x();
        st_.ContinueY = cont->y();
    }
    for (const char* name : {"mcPrivacyButton", "mcTikTok", "mcFacebook", "mcInstagram"}) Show(name, true);
    for (const char* name : {"mcPrivacyOptionsButton", "mcSaveExitScreen", "mcSavingExit"}) Show(name, false);
    if (sw_.ConsentFormLoaded) Show("mcPrivacyOptionsButton", true);
    SyncOptionSwitches();
}

void OptionsScreen::SyncOptionSwitches() {
    Show("mcSaving", false);
    SetSwitch(Child("mcSonidoAmbiental"), e_.MusicOn);
    for (int n = 0; n < 3; ++n) SetSwitch(Child(ReadingChecks[n]), n == e_.ReadingTime);
    SetSwitch(Child("mcEfectoSonido"), e_.EffectsOn);
    SetSwitch(Child("mcAutoSave"), e_.AutoSaveOn);
}

void OptionsScreen::ShowOptionControls(bool show) {
    for (const std::string& name : OptionLabels) Show(name, show);
    for (const std::string& name : OptionDecorations) Show(name, show);
    const bool autoSave = show && StorageUsable();
    Show("mcAutoSave", autoSave);
    Show("mcAutoSaveLabel", autoSave);
}

void OptionsScreen::ShowPauseControls(bool show) {
    // Over the title, exit and continue stay visible even when show is false; only the option
    // controls follow it. Save and the bug button are not offered there.
    if (e_.GameState == engine::STATE_INTRO || StartClipShown()) {
        Show("mcExit", true);
        Show("mcContinue", true);
        Show("mcSave", false);
        Show("mcBugButton", false);
        if (e_.Ashpine)
            if (ClipPtr cont = Child("mcContinue"), save = Child("mcSave"); cont && save) cont->setY(save->y());
        ShowOptionControls(show);
        ArrangeButtons(true);
        return;
    }
    Show("mcContinue", show);
    // Undoes the height that the title layout may have given the button.
    if (ClipPtr cont = Child("mcContinue")) cont->setY(st_.ContinueY);
    Show("mcSave", show && StorageUsable());
    Show("mcBugButton", show && StorageUsable() && sw_.BugReportEnabled);
    for (const char* name : {"mcPrivacyButton", "mcTikTok", "mcFacebook", "mcInstagram", "mcExit", "mcDrawingsSetup"})
        Show(name, show);
    Show("mcPrivacyOptionsButton", show && sw_.ConsentFormLoaded);
    ShowOptionControls(show);
    ArrangeButtons(false);
}

// Call this after the buttons have been shown or hidden, because the save button's visibility
// decides where continue goes.
void OptionsScreen::ArrangeButtons(bool overTitle) {
    ClipPtr cont = Child("mcContinue");
    ClipPtr save = Child("mcSave");
    ClipPtr exit = Child("mcExit");
    // Without the save button beside it, continue stands alone: centred, over exit.
    if (cont && exit) cont->setX(save && save->visible() ? st_.ContinueX : exit->x());
    // Over the title only continue and exit show: the panel ends a margin under exit. In play it
    // keeps its whole height, where the failed-save notice appears.
    if (!Screen()) return;
    engine::DisplayPtr panel = engine::ChildNamed(Screen(), "mcPanel");
    if (!panel) return;
    // Full height first: play needs it back after the title shortened it, and the fraction below
    // is only right when measured against the unscaled panel.
    panel->setScaleY(1);
    if (!overTitle || !exit) return;
    const platform::Rect whole = panel->getBounds(Screen().get());
    const double bottom = exit->getBounds(Screen().get()).bottom() + 24;
    // With the panel from 40 to 440 and exit's bottom at 316, the new bottom is 340 and the scale
    // (340 - 40) / 400 = 0.75. An empty panel is left alone, and so is one that would have to
    // grow.
    if (whole.height > 0 && bottom > whole.y && bottom < whole.bottom())
        panel->setScaleY((bottom - whole.y) / whole.height);
}

void OptionsScreen::OpenOptionsInIntro() {
    if (ClipPtr screen = Screen()) {
        screen->setVisible(true);
        screen->setAlpha(1);
    }
    // In play this first call hides the exit button along with the option controls, so both are
    // brought back afterwards. It also runs ArrangeButtons.
    ShowPauseControls(false);
    ShowOptionControls(true);
    Show("mcExit", true);
}

void OptionsScreen::WriteSettings() { e_.Ui().WriteSettings(); }

void OptionsScreen::ToggleMusic() {
    ClipPtr sw = Child("mcSonidoAmbiental");
    // The switch's frame, not the engine field, tells the current state: frame 1 is off, so the
    // press turns music on. This relies on SyncOptionSwitches having matched the two. With no
    // switch clip the press turns music on.
    e_.MusicOn = !sw || sw->currentFrame() == 1;
    SetSwitch(sw, e_.MusicOn);
    WriteSettings();
}

void OptionsScreen::ToggleSoundEffects() {
    ClipPtr sw = Child("mcEfectoSonido");
    e_.EffectsOn = !sw || sw->currentFrame() == 1;
    SetSwitch(sw, e_.EffectsOn);
    // Over the title the choice is only stored; in play the root's volume changes at once.
    if (e_.GameState != engine::STATE_INTRO && !StartClipShown()) e_.Scenery().SetRootVolume(e_.EffectsOn ? 1 : 0);
    WriteSettings();
}

void OptionsScreen::ToggleAutoSave() {
    ClipPtr sw = Child("mcAutoSave");
    e_.AutoSaveOn = !sw || sw->currentFrame() == 1;
    SetSwitch(sw, e_.AutoSaveOn);
    WriteSettings();
}

void OptionsScreen::SetReadingTime(int value) {
    // The value picks one of three checks, so a bad one is turned away before any check, field or
    // setting changes.
    if (value < 0 || value > 2) {
        e_.TraceLog("OPTIONS: reading time " + std::to_string(value) + " is not 0, 1 or 2; kept " +
                    std::to_string(e_.ReadingTime));
        return;
    }
    for (int n = 0; n < 3; ++n) SetSwitch(Child(ReadingChecks[n]), n == value);
    e_.ReadingTime = value;
    WriteSettings();
}

void OptionsScreen::ContinueFromOptions() {
    e_.AppShell().SetFrameRate(50);
    e_.Play().RequestMenuToggle();
}

void OptionsScreen::SavingNotice(bool exiting) {
    // This branch ignores exiting and uses the exit-style notice either way. In the other, exiting
    // leaves mcSavingExit and mcSaveExitScreen as they are, while a plain save hides them.
    if (e_.Ashpine) {
        Show("mcSavingExit", true);
        Show("mcSaveExitScreen", true);
        Show("mcSaving", false);
    } else {
        if (!exiting) Show("mcSavingExit", false);
        Show("mcSaving", true);
        if (!exiting) Show("mcSaveExitScreen", false);
    }
    Show("mcSaveFailed", false);
    // A new attempt withdraws the old failure; otherwise RequestClose would take the next close as
    // leave without saving.
    st_.SaveFailedShown = false;
}

void OptionsScreen::RequestSave() {
    // A request already pending is left alone, so repeated presses do not set SaveWaitFrames back
    // to 0.
    if (e_.SaveRequested) return;
    e_.AppShell().SetFrameRate(e_.PublishedFrameRate);
    ShowPauseControls(false);
    SavingNotice(false);
    e_.SaveWaitFrames = 0;
    e_.SaveRequested = true;
}

void OptionsScreen::ExitFromOptions() {
    e_.AppShell().SetFrameRate(50);
    if (e_.GameState == engine::STATE_INTRO) {
        e_.AppShell().ExitApplication(0);
        return;
    }
    RequestSaveAndExit();
}

void OptionsScreen::RequestSaveAndExit() {
    if (e_.SaveRequested) return;
    // Without writable storage there is nothing to save: leaving must not wait for it.
    if (!sw_.FileAccess) {
        e_.TraceLog("SAVE AND EXIT: files cannot be written; the application quits without saving");
        e_.AppShell().ExitApplication(0);
        return;
    }
    ShowPauseControls(false);
    SavingNotice(true);
    e_.SaveWaitFrames = 0;
    e_.SaveRequested = true;
    // This flag sets the request apart from a plain save, and RequestClose ignores further closes
    // while it stands.
    e_.ExitAfterSave = true;
}

void OptionsScreen::OpenLinkFromOptions(const std::string& kind, bool beforeGameFrame) {
    if (kind == "video") e_.OrientationResetPending = true;
    if ((e_.IsTestBuild() && sw_.IsWindows) || beforeGameFrame) {
        e_.AppShell().OpenBrandPage(kind);
        return;
    }
    // Points at the flag for the wanted page, so one path serves all three: photo marks
    // PendingPhotoPageLink. The flag and MenuAfterSave are set before RequestSave, and an unknown
    // kind returns before either is touched.
    bool* pending = kind == "video"    ? &e_.PendingVideoPageLink
                    : kind == "social" ? &e_.PendingSocialPageLink
                    : kind == "photo"  ? &e_.PendingPhotoPageLink
                                       : nullptr;
    if (!pending) {
        e_.TraceLog("OPTIONS: no page of kind \"" + kind + "\"; nothing opened");
        return;
    }
    e_.MenuAfterSave = true;
    *pending = true;
    RequestSave();
}

void OptionsScreen::ShowSaveFailedNotice() {
    st_.SaveFailedShown = true;
    Show("mcSaving", false);
    Show("mcSavingExit", false);
    Show("mcSaveExitScreen", false);
    Show("mcSaveFailed", true);
    e_.TraceLog("SAVE FAILED: the game was not saved; exit tries again, quit leaves without saving");
}

void OptionsScreen::RelabelOptionsTexts(const std::function<void(const ClipPtr&)>& gotoLanguage) {
    for (const std::string& path : LanguageCaptions()) {
        // The steps on the way may be plain groups (the notice's button); only the caption is a clip.
        engine::DisplayPtr object = Screen();
        // The path mcSaveFailed.mcQuitWithoutSaving.mcTexto takes three steps down from the
        // screen. A path that does not end at a clip is passed over.
        for (const std::string& part : engine::SplitText(path, ".")) object = engine::ChildNamed(object, part);
        if (ClipPtr clip = std::dynamic_pointer_cast<platform::Clip>(object)) gotoLanguage(clip);
    }
}

void OptionsScreen::SetUpFinalScreen() {
    const ClipPtr& root = e_.Root;
    // The win card's own buttons first, as the taps find them: its exit is not the options window.
    const engine::DisplayPtr card = engine::ChildNamed(root, "mcFinal");
    auto show = [&root, &card](const char* name, bool visible) {
        if (engine::DisplayPtr child = engine::FindButton(card, root, name)) child->setVisible(visible);
    };
    show("mcExit", false);
    show("mcRate", false);
    for (const char* name : {"mcFacebook", "mcInstagram", "mcAshpine"}) show(name, true);
    ClipPtr frame = engine::ChildClip(root, "mcAshpineFinalScreen");
    if (sw_.IsMobileApp) {
        show("mcExit", true);
        show("mcRate", true);
        if (ClipPtr marco = engine::ChildClip(frame, "mcMarcoVisualContent")) marco->gotoAndStop(1);
    } else {
        for (const char* name : {"mcCalificanosVisualContent", "mcSalirVisualContent"})
            if (engine::DisplayPtr child = engine::ChildNamed(frame, name)) child->setVisible(false);
        if (ClipPtr marco = engine::ChildClip(frame, "mcMarcoVisualContent")) marco->gotoAndStop(2);
    }
    show("mcMoreGames", true);
    engine::Shell& shell = e_.AppShell();
    // Earlier sounds must stop before the win sound starts, or it would be cut off with them.
    shell.StopAllSounds();
    if (e_.Puntaje == 0) e_.Play().SetMasterVolume(0);
    if (sw_.PlayWinSoundAtEnd) shell.PlaySound(sw_.WinSoundName, 99999, nullptr, engine::Value(), true, nullptr);
}

}  // namespace shell
