/*
 * Opens, fills and closes the windows that lie over the play screen, finding each by name under
 * the root. The lost screen, picture window and code pad end by completing the task linked to
 * their clip, which lets the waiting SCREEN task go on. The hint windows carry no such task here:
 * they switch one another's visibility and, on closing, ask the play screen to toggle its menu. A
 * missing window is mostly passed over, so a root without some of them still works.
 */
#include "engine/ui/HintWindows.h"

#include <cmath>

#include "engine/model/Engine.h"
#include "engine/model/Task.h"
#include "engine/ui/UiService.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/services/SoundSystem.h"

namespace engine {

namespace {

ClipPtr Window(const Engine& e, const char* name) { return e.Root ? ChildClip(e.Root, name) : nullptr; }

void Show(const Engine& e, const char* name, bool visible) {
    if (DisplayPtr clip = e.Root ? ChildNamed(e.Root, name) : nullptr) clip->setVisible(visible);
}

platform::TextField* PadField(const Engine& e) {
    DisplayPtr field = ChildNamed(Window(e, "mcIngresoCodigo"), "txtCodigo");
    return field ? field->asText() : nullptr;
}

// The SCREEN task a window carries completes; a window without one is only traced.
void CompleteWindowTask(Engine& e, const ClipPtr& window, const char* what) {
    // Both the link record and its task may be absent, for example when a window is closed with no
    // SCREEN task open on it.
    const ClipLinks* links = window ? e.FindLinks(window) : nullptr;
    if (!links || !links->Task) {
        e.TraceLog(std::string(what) + ": no task waits on the window");
        return;
    }
    links->Task->Complete();
}

void BackToPublishedRate(Engine& e) { e.AppShell().SetFrameRate(e.PublishedFrameRate); }

}  // namespace

bool GoToWindowFrame(const ClipPtr& window, const Value& frame) {
    if (!window || frame.IsUnset()) return false;
    if (frame.IsNumber()) {
        const int n = static_cast<int>(frame.Number());
        // The cast drops any fraction, so 2.9 means frame 2. The range check comes first, so 0 or
        // a number past the last frame leaves the window where it was.
        return n >= 1 && n <= window->totalFrames() && window->gotoAndStop(n);
    }
    const std::string label = frame.ToText();
    if (label.empty()) return false;
    // A label wins over a number: the text "12" goes to the frame labelled "12" if there is one,
    // and otherwise to frame 12.
    if (window->frameOfLabel(label) > 0) return window->gotoAndStop(label);
    const double number = Value(label).ToNumber();
    // Text that is no number gives NaN and is refused, as is "2.5", although a numeric 2.5 is cut
    // to 2 above.
    if (std::isnan(number) || number != std::floor(number)) return false;
    // The value passed on is a number, so this call takes the numeric branch and goes no deeper.
    return GoToWindowFrame(window, Value(number));
}

void HideScreenWindows(Engine& e) {
    if (ClipPtr pad = Window(e, "mcIngresoCodigo")) {
        pad->setVisible(false);
        pad->stop();
        if (platform::TextField* field = PadField(e)) field->setText("");
    }
    for (const char* name : {"mcPerdiste", "mcScreen"}) {
        if (ClipPtr window = Window(e, name)) {
            window->setVisible(false);
            window->stop();
        }
    }
}

void HideTimerClips(Engine& e) {
    Show(e, "mcTimer", false);
    Show(e, "mcTimer2", false);
}

void ShowVersionText(Engine& e, const std::string& text) {
    DisplayPtr field = e.Root ? ChildNamed(e.Root, "txtVersion") : nullptr;
    if (field && field->asText()) field->asText()->setText(text);
}

void ShowGameOver(Engine& e, const Value& frame) {
    ClipPtr lost = Window(e, "mcPerdiste");
    if (!lost) return;
    // The frame changes in any game state; the sound part below is for GameStatePlaying alone.
    GoToWindowFrame(lost, frame);
    if (e.GameState != GameStatePlaying) return;
    e.AppShell().StopAllSounds();
    // Started after StopAllSounds, which would otherwise silence it too. The channel is kept so
    // that CloseGameOver can stop it.
    e.LostScreenChannel = e.AppShell().PlaySound("Pierde", 1, nullptr, Value(), false, nullptr);
}

void CloseGameOver(Engine& e) {
    CompleteWindowTask(e, Window(e, "mcPerdiste"), "CloseGameOver");
    // The sound is stopped even when no task waited on the window. Clearing the channel makes a
    // second close leave it alone.
    if (e.LostScreenChannel) {
        e.LostScreenChannel->stop();
        e.LostScreenChannel = nullptr;
    }
}

void ShowScreenFrame(Engine& e, const Value& frame) { GoToWindowFrame(Window(e, "mcScreen"), frame); }

void CloseScreen(Engine& e) { CompleteWindowTask(e, Window(e, "mcScreen"), "CloseScreen"); }

void OpenCodePad(Engine& e) {
    if (!Window(e, "mcIngresoCodigo")) return;
    if (platform::TextField* field = PadField(e)) field->setText("");
    e.SetVariable(CodeVariable, Value(CodeUndefined));
}

void TypeDigit(Engine& e, const DisplayPtr& button) {
    if (!button) return;
    const std::string& name = button->name();
    // Six letters of prefix plus one digit make 7: "btnNum7" passes and "btnNum12" does not. The
    // length test comes first, so reading name[6] is within the text.
    if (name.size() != 7 || name.compare(0, 6, "btnNum") != 0 || name[6] < '0' || name[6] > '9') {
        e.TraceLog("TypeDigit: " + name + " is not a digit button");
        return;
    }
    TypeDigit(e, name[6] - '0');
}

void TypeDigit(Engine& e, int digit) {
    platform::TextField* field = PadField(e);
    if (!field || digit < 0 || digit > 9) return;
    // The length is tested before appending: "123" accepts one more digit, "1234" ignores it.
    if (static_cast<int>(field->text().size()) < CodePadMaxLength) field->appendText(std::string(1, char('0' + digit)));
}

void ClearCodePad(Engine& e) {
    if (platform::TextField* field = PadField(e)) field->setText("");
}

void AcceptCodePad(Engine& e) {
    const std::string code = CodePadText(e);
    e.CodigoIngresado = code;
    // Both copies of the code are stored before the task completes, so whatever follows the task
    // reads the new entry. An empty pad stores "" here, which differs from "UNDEFINED".
    e.SetVariable(CodeVariable, Value(code));
    CompleteWindowTask(e, Window(e, "mcIngresoCodigo"), "AcceptCodePad");
}

void CloseCodePad(Engine& e) { CompleteWindowTask(e, Window(e, "mcIngresoCodigo"), "CloseCodePad"); }

std::string CodePadText(const Engine& e) {
    const platform::TextField* field = PadField(e);
    return field ? field->text() : "";
}

void OpenHintView(Engine& e) {
    Show(e, "mcViewHint", true);
    Show(e, "mcIntroHint", false);
    Show(e, "mcLoadingReward", false);
    e.ShowCurrentHint();
}

void CloseHintOffer(Engine& e) {
    BackToPublishedRate(e);
    Show(e, "mcIntroHint", false);
    if (ClipPtr exitMenu = Window(e, "mcExit")) exitMenu->setAlpha(0);
    e.Play().RequestMenuToggle();
}

void AskForHint(Engine& e) {
    // Set ahead of the checks, so the request stays recorded even when adverts are off or the app
    // is inactive.
    e.RewardedAdRequested = true;
    if (!e.AdsEnabled) return;
    try {
        // A build that shows no adverts answers the advert at once, online or not.
        if (e.NetworkAvailable || !e.AppShell().ShowsAdverts()) {
            if (!e.AppActive) return;
            e.AppShell().StopAllSounds();
            e.AppShell().ShowRewardedAd();
        } else {
            // Reached with no network on a build that shows adverts: the notice takes the offer's
            // place.
            Show(e, "mcIntroHint", false);
            Show(e, "mcNoInternet", true);
        }
    } catch (const std::exception& ex) {
        // The failure may come after the sounds were stopped, so the game is resumed here instead
        // of waiting for an advert.
        e.TraceLog(std::string("AskForHint failed: ") + ex.what());
        e.AppShell().ResumeAfterAd();
    }
}

void CloseHintView(Engine& e) {
    BackToPublishedRate(e);
    e.Play().RequestMenuToggle();
}

void CloseNoInternet(Engine& e) {
    // Hides the offer and the loading sign as well as the notice, so it does not matter which of
    // them was up.
    Show(e, "mcIntroHint", false);
    Show(e, "mcNoInternet", false);
    Show(e, "mcLoadingReward", false);
    e.Play().RequestMenuToggle();
}

// ---- The interaction service's share

void UiService::OpenHintView() { engine::OpenHintView(*engine_); }

void UiService::StopRewardTimer() { engine_->Play().StopRewardTimer(); }

}  // namespace engine
