/*
 * Builds dialogue nodes, collects their texts and answers, and draws a menu node into the engine's
 * dialogue window. A node is filled first, and option panel texts go to the option added last, so
 * the order of those calls matters. Showing the menu writes each choosable option's place onto its
 * window line, which ties the line to the option in the node's list. Showing and closing also keep
 * the window, the manager's DialogWindowVisible and the node's OptionsShowed in step.
 */
#include "engine/ui/DialogNode.h"

#include <string>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/SmallRecords.h"
#include "engine/ui/DialogAnswers.h"
#include "engine/ui/DialogManager.h"
#include "engine/ui/Panels.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace engine {

namespace {

DisplayPtr WindowChild(const Engine& e, const std::string& name) {
    return e.DialogWindow ? ChildNamed(e.DialogWindow, name) : nullptr;
}

// Show conditions use the same flag terms as jumps; an empty one holds.
bool ShowConditionHolds(const Engine& e, const std::string& condition) {
    // The target "shown" is just a non-empty marker: the condition holds when the jump returns it
    // instead of "".
    return condition.empty() || !ChooseNextByCondition(e, condition, "shown").empty();
}

}  // namespace

Block::Block(Engine& engine, std::string name, std::string speaker, const std::string& nextBlock,
             std::string blockType, std::optional<std::string> mainExpresionStart,
             std::optional<std::string> mainExpresionEnd, std::optional<std::string> mainPositionStart,
             std::optional<std::string> mainPositionEnd)
    : Name(std::move(name)),
      BlockType(std::move(blockType)),
      Speaker(std::move(speaker)),
      MainExpresionStart(std::move(mainExpresionStart)),
      MainExpresionEnd(std::move(mainExpresionEnd)),
      MainPositionStart(std::move(mainPositionStart)),
      MainPositionEnd(std::move(mainPositionEnd)),
      engine_(&engine) {
    // An empty next block is still stored as a set value, so an unset NextBlock stands for
    // LAST_OPTION alone.
    if (nextBlock != LastOptionName) NextBlock = nextBlock;
}

void Block::AddMessages(const std::string& text) {
    // The count starts at 1 and rises before the comparison, so the first call supplies language
    // 2. With LanguageIndex 3, the first text is passed over and the second becomes Message.
    ++nMessages;
    if (nMessages == engine_->LanguageIndex) Message = text;
}

DialogOption* Block::AddDialogOption(const std::string& text, const std::string& nextBlock, bool once) {
    // ownedOptions_ owns the option, while DialogOptions holds a plain pointer to it under a
    // 1-based place. The pointer stays valid when the vector grows, because only the unique_ptr
    // moves.
    ownedOptions_.push_back(std::make_unique<DialogOption>(*engine_, text, nextBlock, once));
    DialogOption* option = ownedOptions_.back().get();
    option->Parent = this;
    ++nDialogOptions;
    DialogOptions.Put(nDialogOptions, option);
    return option;
}

void Block::AddOptionText(const std::string& text) {
    if (nDialogOptions == 0) {
        engine_->TraceLog("BLOCK " + Name + ": panel text \"" + text + "\" given before any option; dropped");
        return;
    }
    DialogOptions[nDialogOptions]->AddPanelText(text);
}

void Block::ComputeTalkDelay() {
    if (Message.empty()) return;
    // When no duration comes back, TalkDelay keeps its earlier value.
    if (std::optional<int> frames = ReadingDuration(*engine_, Value(Message))) TalkDelay = *frames;
}

std::string Block::ConditionalJump(const std::string& condition, const std::string& target) const {
    return ChooseNextByCondition(*engine_, condition, target);
}

void Block::ShowOptions() {
    Engine& e = *engine_;
    if (e.DialogWindow) e.DialogWindow->setVisible(true);
    if (e.DialogAdmin) {
        e.DialogAdmin->DialogWindowVisible = true;
        // Remembered so that a block without a next block can lead back to this menu.
        e.DialogAdmin->LastOptionBlock = this;
    }
    int shown = 0;
    for (int place = 1; place <= nDialogOptions && shown < 3; ++place) {
        DialogOption* option = DialogOptions[place];
        if (!option || !ShowConditionHolds(e, option->Condition2)) continue;
        ++shown;
        const std::string line = "mcOption" + std::to_string(shown);
        DisplayPtr clip = WindowChild(e, line);
        if (DisplayPtr button = WindowChild(e, line + "Button")) button->setVisible(true);
        if (!clip) {
            e.TraceLog("BLOCK " + Name + ": the dialogue window has no " + line);
            continue;
        }
        clip->setVisible(true);
        if (auto* text = dynamic_cast<platform::TextField*>(ChildNamed(clip, "txtOpcion").get()))
            text->setText(std::to_string(shown) + ". " + option->Text);
        if (option->Once && option->Used) {
            // A used once-only answer stays listed but cannot be chosen again: its line keeps no place.
            if (auto* frames = dynamic_cast<platform::Clip*>(clip.get())) frames->gotoAndStop(5);
            // The three line clips serve every menu, so a place left by an earlier one must be
            // removed here.
            clip->props().erase(AnswerIndexProperty);
        } else {
            // Stores the option's place rather than the line number, since skipped options make
            // the two differ.
            clip->props().set(AnswerIndexProperty, static_cast<double>(place));
        }
    }
    OptionsShowed = true;
}

void Block::CloseWindow() {
    Engine& e = *engine_;
    if (e.DialogWindow) e.DialogWindow->setVisible(false);
    if (e.DialogAdmin) e.DialogAdmin->DialogWindowVisible = false;
    // Hides all three lines whatever was shown, because ShowOptions turns lines on but hides none;
    // a two-answer menu would otherwise keep an old third line.
    for (int n = 1; n <= 3; ++n) {
        const std::string line = "mcOption" + std::to_string(n);
        if (DisplayPtr clip = WindowChild(e, line)) clip->setVisible(false);
        if (DisplayPtr button = WindowChild(e, line + "Button")) button->setVisible(false);
    }
    OptionsShowed = false;
}

}  // namespace engine
