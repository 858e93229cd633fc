/*
 * Passes the UI service's dialogue, answer and keyboard calls on to the dialogue manager and key
 * handler it holds. CreateDialogAdmin has to come before blocks are added or a dialogue begins;
 * without a manager those two calls report themselves as unserved and return null or false. The
 * stepping, cancelling and tap calls then quietly do nothing.
 */
#include <memory>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Task.h"
#include "engine/ui/DialogAnswers.h"
#include "engine/ui/DialogManager.h"
#include "engine/ui/Keys.h"
#include "engine/ui/UiService.h"
#include "platform/display/Stage.h"

namespace engine {

void UiService::CreateDialogAdmin(const ClipPtr& window, const Value& optionsDefault) {
    if (!engine_) return;
    dialogAdmin_ = std::make_shared<BlockAdmin>(*engine_, window);
    // An unset default is not passed on, so the manager goes on reading the root's own setting.
    if (optionsDefault.IsSet()) dialogAdmin_->SetAdjustPanelPosition(optionsDefault.ToBool());
    dialogAdmin_->OptionFrame1 = 3;
    dialogAdmin_->OptionFrame2 = 4;
    // The engine gets a plain pointer while the service keeps ownership, so this must be set again
    // whenever the manager is replaced.
    engine_->DialogAdmin = dialogAdmin_.get();
}

Block* UiService::AddDialogBlock(const std::string& name, const std::string& speaker, const std::string& nextBlock,
                                 const std::string& blockType, const std::string& mainExpresion) {
    if (!dialogAdmin_) {
        Unserved("DialogAdmin.AddBlock");
        return nullptr;
    }
    // One expression serves as both the start and the end pose; the main positions stay unset.
    return dialogAdmin_->AddBlock(name, speaker, nextBlock, blockType, mainExpresion, mainExpresion);
}

bool UiService::BeginDialog(const ClipPtr& mainMovie, const std::string& blockName) {
    if (!dialogAdmin_) {
        Unserved("DialogAdmin.Begin");
        return false;
    }
    dialogAdmin_->Begin(mainMovie, blockName);
    return true;
}

void UiService::DialogStep() {
    if (dialogAdmin_) dialogAdmin_->Step();
}

void UiService::StartPendingDialog() {
    if (dialogAdmin_) dialogAdmin_->Perform();
}

void UiService::CancelDialog() {
    // Without a running DIALOG task there is nothing to cancel, so the manager is left alone.
    if (dialogAdmin_ && engine_ && engine_->DialogTask) dialogAdmin_->Cancel();
}

bool UiService::EndDialogLineForTap(bool force) { return dialogAdmin_ && dialogAdmin_->EndLineForTap(force); }

void UiService::ChooseDialogAnswer(const ClipPtr& clip) {
    if (engine_) PressAnswerButton(*engine_, clip);
}

DialogNodeView* UiService::ShownDialogNode() {
    // A node left behind by an ended dialogue takes no more answers.
    return dialogAdmin_ && dialogAdmin_->curBlock && !dialogAdmin_->BlockName.empty() ? dialogAdmin_.get() : nullptr;
}

Key& UiService::Keyboard() {
    // The key handler is made on first use and needs engine_ set, which InstallKeys checks
    // beforehand.
    if (!keys_) keys_ = std::make_shared<Key>(*engine_);
    return *keys_;
}

void UiService::InstallKeys() {
    if (!engine_) return;
    // Keys are heard through the stage, so the root must already be placed on one when this runs.
    platform::Stage* stage = engine_->Root ? engine_->Root->stage() : nullptr;
    if (!stage) {
        engine_->TraceLog("KEYS: the root is on no stage, so no key is heard");
        return;
    }
    Keyboard().InstallKeys(*stage);
}

void UiService::ApplyTestMode(bool on) {
    if (engine_) SetTestMode(*engine_, on);
}

}  // namespace engine
