/*
 * Connects the engine's interaction interface to the free functions that do the work for
 * comparison, settings, popups, panels and captions. Most methods check that an engine is
 * installed and pass it on, so a call made before installation does nothing or gives a neutral
 * answer. The service adds what those functions cannot know: its input lock, its popup painter and
 * its settings folder and language overrides.
 */
#include "engine/ui/UiService.h"

#include "engine/model/Engine.h"
#include "engine/save/SlotFileNames.h"
#include "engine/ui/OptionMenus.h"
#include "platform/display/Clip.h"
#include "engine/ui/Settings.h"
#include "engine/ui/ValueCompare.h"

namespace engine {

bool UiService::CompareValues(const Value& left, const std::string& op, const Value& right, bool byLength) {
    // The free function gives nothing for an unknown operator; here that becomes false, so a
    // misspelt operator fails the condition.
    return engine::CompareValues(left, op, right, byLength).value_or(false);
}

void UiService::LockInput() {
    if (engine_) lock_.Lock(*engine_);
}

void UiService::UnlockInput() {
    if (engine_) lock_.Unlock(*engine_);
}

void UiService::WriteSettings() {
    if (!engine_) return;
    // The LanguageName callback takes precedence over the language table when it is set.
    std::string language = LanguageName ? LanguageName() : CurrentLanguageName(*engine_);
    // Unset here, the folder is the one storage start-up made.
    const std::string& folder = GameDirectory.empty() ? engine_->GameDirectory : GameDirectory;
    engine_->Storage().WriteTextFile(folder, SettingsFileName, CurrentSettingsLine(*engine_, language));
}

void UiService::ShowInCurrentLanguage(const ClipPtr& top) {
    if (engine_) engine::ShowInCurrentLanguage(*engine_, top);
}

int UiService::ClaimPopup(const std::string& source, bool freeFlow) {
    return engine_ ? engine::ClaimPopup(*engine_, source, freeFlow) : 0;
}

void UiService::StopAllPopups() {
    if (!engine_) return;
    // The free-flow flag selects the channel, so "STOP" has to be claimed once for each.
    engine::ClaimPopup(*engine_, "STOP", false);
    engine::ClaimPopup(*engine_, "STOP", true);
    // Popup 3 is hidden by hand unless a panel was the last source. The engine's visible flag is
    // changed together with the clip so that the two agree.
    if (engine_->LastPopUpSource != "PANEL")
        if (ClipPtr third = PopupClip(*engine_, 3)) {
            third->setVisible(false);
            engine_->mcPopUp3_visible = false;
        }
}

void UiService::ShowCaption(const std::string& text, const ClipPtr& anchor, const std::string& source) {
    if (!engine_) return;
    CaptionRequest request;
    request.Text = text;
    request.Anchor = anchor;
    request.Source = source;
    engine::ShowCaption(*engine_, request, DrawPopup);
}

void UiService::StepPanelTimers() {
    if (!engine_) return;
    // The countdown gets the refresh as a callback, unforced and without skipping.
    RunPanelCountdown(*engine_, [this] { RefreshHoverCaption(false, false); });
}

void UiService::RefreshHoverCaption(bool skip, bool force) {
    if (engine_) engine::RefreshHoverCaption(*engine_, skip, force);
}

void UiService::KeepUiClear() {
    if (engine_) UpdatePopupOverlaps(*engine_);
}

void UiService::FinishInventoryMenuTask() {
    if (engine_) engine::FinishInventoryMenuTask(*engine_);
}

void UiService::PreparePopUpClip(const ClipPtr& popup) {
    // The wrapping width is the field's width as drawn, read before the set-up.
    if (engine_ && popup)
        if (DisplayPtr field = ChildNamed(popup, "txtPopUp")) {
            // The reference picks which engine field receives the width: popups 2 and 3 have their
            // own, and any other clip name writes PopUpTextWidth.
            const std::string& name = popup->name();
            double& width = name == "mcPopUp2" ? engine_->PopUpTextWidth2
                            : name == "mcPopUp3" ? engine_->PopUpTextWidth3
                                                 : engine_->PopUpTextWidth;
            width = field->width();
        }
    SetUpPopupText(popup);
}

void UiService::PrepareDialogWindow() {
    if (engine_) SetUpAnswerClips(*engine_);
}

void UiService::SetMenuOptionClip(const ClipPtr& option, int, int, int number) {
    // Only the number is used; both frame arguments are ignored.
    if (option) SetOptionNumber(*option, number);
}

void UiService::AddBox(const ClipPtr& box, const std::string& row) { Inv().AddBox(box, row); }

}  // namespace engine
