/*
 * Turns a tap on a dialogue answer into its effects on the node shown, and does the upkeep of
 * character heads, drag targets and the hover caption. A tapped clip is resolved to a 1-based
 * answer index, and ChooseDialogOption takes that index to the end of the dialogue, the next node
 * or a next panel text. The node is reached through DialogNodeView, so the manager's blocks are
 * not touched directly here. Flags, the dialogue task, its window and the scenes are shared
 * through Engine.
 */
#include "engine/ui/DialogAnswers.h"

#include <string>
#include <variant>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/SmallRecords.h"
#include "engine/model/Task.h"
#include "engine/ui/UiService.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"
#include "platform/display/Stage.h"

namespace engine {

namespace {

// The short flag form of jump rules; the condition language of the task handlers sits above this
// layer, so the few lines are kept here.
bool FlagTermsHold(const Engine& e, const std::string& condition) {
    for (const std::string& term : SplitText(condition, ";")) {
        std::string::size_type at = term.find('@');
        // A term without "@" counts as HAVE. "HAVE@key;DONTHAVE@door" needs KEY set and DOOR
        // clear: the flag part is upper-cased, the key is compared as written.
        std::string key = at == std::string::npos ? "HAVE" : term.substr(0, at);
        std::string flag = UpperCase(at == std::string::npos ? term : term.substr(at + 1));
        if (key == "HAVE" && !e.HasFlag(flag)) return false;
        if (key == "DONTHAVE" && e.HasFlag(flag)) return false;
    }
    return true;
}

int AnswerIndexOf(const DisplayPtr& clip) {
    if (!clip) return 0;
    const platform::PropValue& held = clip->props().get(AnswerIndexProperty);
    if (const double* n = std::get_if<double>(&held)) return static_cast<int>(*n);
    if (const std::string* s = std::get_if<std::string>(&held)) {
        double n = Value(*s).ToNumber();
        // NaN is the one value unequal to itself, so text that is no number becomes 0, which
        // PressAnswerButton takes as no answer.
        return n == n ? static_cast<int>(n) : 0;
    }
    return 0;
}

DisplayPtr Sibling(const DisplayPtr& clip, const std::string& name) {
    platform::Container* parent = clip ? clip->parent() : nullptr;
    if (!parent) return nullptr;
    for (const DisplayPtr& child : parent->children())
        if (child && child->name() == name) return child;
    return nullptr;
}

// The head of a character clip goes to the item's locked expression, else to the clip's own.
void SyncHead(Engine& e, MovieCharacter& character, const ClipPtr& clip) {
    static const std::string Expression = "Expresion";  // every character, every frame
    ClipPtr head = character.Head.FindClip(clip);
    if (!head) return;
    const ClipLinks* links = e.FindLinks(clip);
    const Item* item = links ? (links->Parent ? links->Parent : links->ParentItem) : nullptr;
    const std::string* expression = item ? &item->LockedExpresion : nullptr;
    // With no item, or an item that locks nothing, the clip's own property decides. get_if gives
    // null when it holds no text, and the head then stays as it is.
    if (!expression || expression->empty()) expression = std::get_if<std::string>(&clip->props().get(Expression));
    // A goto to a label the head lacks leaves it where it is.
    if (expression && !expression->empty()) head->gotoAndStop(*expression);
}

void SyncSceneHeads(Engine& e, Scene& scene, bool onlyItsOwnCharacters) {
    if (!scene.Clip) return;
    for (int n = 1; n <= e.CharacterCount; ++n) {
        MovieCharacter* character = e.MovieCharacters[n];
        if (!character) continue;
        if (onlyItsOwnCharacters && character->CurrentScene != &scene) continue;
        if (ClipPtr clip = character->InRoom.FindClip(scene.Clip)) SyncHead(e, *character, clip);
    }
}

}  // namespace

std::string ChooseNextByCondition(const Engine& engine, const std::string& condition, const std::string& target) {
    if (condition.empty()) return "";
    if (!target.empty()) return FlagTermsHold(engine, condition) ? target : "";
    std::string::size_type at = condition.find('@');
    if (at == std::string::npos) return "";
    // "MET@Garden" gives "Garden" once MET is set.
    return engine.HasFlag(condition.substr(0, at)) ? condition.substr(at + 1) : "";
}

void ChooseDialogOption(Engine& engine, int index) {
    DialogNodeView* node = engine.Ui().ShownDialogNode();
    DialogOption* answer = node ? node->Answer(index) : nullptr;
    if (!answer) {
        engine.TraceLog("dialogue answer " + std::to_string(index) + ": no such answer on the node shown");
        return;
    }
    // Stored before the node is left, because BlockAdmin::GoToNextBlock copies it into a next
    // block that has no message of its own.
    node->SetMessageSelected(answer->Text);
    if (answer->Once) answer->Used = true;
    // Set before the jump rule is read, so the answer's own flag can already satisfy its
    // JumpCondition.
    if (!answer->SetsFlag.empty()) engine.SetFlag(answer->SetsFlag);
    if (answer->EndsDialog || node->EndsDialog()) {
        node->CloseWindow();
        node->LeaveDialog();
        if (engine.DialogWindow) engine.DialogWindow->setVisible(false);
        if (engine.DialogTask) engine.DialogTask->Complete();
        return;
    }
    std::string next = ChooseNextByCondition(engine, answer->JumpCondition, answer->JumpTarget);
    // The plain next node is the fallback when the rule is absent or does not hold.
    if (next.empty()) next = answer->NextBlock;
    if (!next.empty()) {
        node->CloseWindow();
        node->GoToBlock(next);
        return;
    }
    DisplayPtr panel = engine.Root ? ChildNamed(engine.Root, "mcPanel") : nullptr;
    if (!panel || !panel->visible()) answer->ShowNextPanelText();
}

void PressAnswerButton(Engine& engine, const ClipPtr& clip) {
    if (!clip) return;
    DisplayPtr answer = clip;
    // A clip with a txtOpcion child is the answer itself. Otherwise the first nine characters of
    // "mcOption1Button" name its sibling "mcOption1"; a missing sibling yields index 0 and ends in
    // the trace below.
    if (!ChildNamed(clip, "txtOpcion")) answer = Sibling(clip, clip->name().substr(0, 9));
    int index = AnswerIndexOf(answer);
    if (index <= 0) {
        engine.TraceLog("dialogue answer tap on " + clip->name() + ": the answer clip carries no answer");
        return;
    }
    ChooseDialogOption(engine, index);
}

void SetDialogHelp(Engine& engine, bool locked) {
    engine.DialogsLocked = locked;
    if (DisplayPtr help = engine.DialogWindow ? ChildNamed(engine.DialogWindow, "mcDialogHelp") : nullptr)
        help->setVisible(!locked);
}

void StepDragTarget(Engine& engine) {
    if (engine.curFlowFriend || engine.TouchMode) return;
    if (!engine.Ui().InventoryItemDragged()) return;
    engine.Ui().FindDropTarget();
}

void SyncHeads(Engine& engine) {
    if (!engine.DialogTask && engine.curScene) SyncSceneHeads(engine, *engine.curScene, true);
    // The character filter is off for the scene being left, so a character whose CurrentScene has
    // already changed still keeps its face there.
    Scene* left = engine.PrevScene;
    if (left && left != engine.curScene && left->Clip && left->Clip->visible() && left->Clip->alpha() > 0)
        SyncSceneHeads(engine, *left, false);
}

void UiService::StepInventoryDrag() {
    StepDragTarget(*engine_);
    FollowPointer();
}

void UiService::FollowPointer() {
    Engine& e = *engine_;
    if (e.Ashpine || !e.Root || !e.Root->stage()) return;
    const platform::Stage& stage = *e.Root->stage();
    // A pointer at rest causes no caption refresh; the stored position is the one last handled.
    if (stage.mouseX() == hoverX_ && stage.mouseY() == hoverY_) return;
    hoverX_ = stage.mouseX();
    hoverY_ = stage.mouseY();
    RefreshHoverCaption(false, false);
}

void UiService::SyncHeadExpressions() { SyncHeads(*engine_); }

}  // namespace engine
