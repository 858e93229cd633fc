#pragma once

#include <string>

#include "engine/model/Records.h"

namespace engine {

// The dialogue node on screen as the answer choice sees it. The dialogue manager gives one through
// Interaction::ShownDialogNode; until it exists there is none and a choice does nothing.
class DialogNodeView {
public:
    virtual ~DialogNodeView() = default;
    // The answer at that 1-based place of the node's list, or null.
    virtual DialogOption* Answer(int index) = 0;
    // The node itself ends the dialogue, whatever answer is chosen.
    virtual bool EndsDialog() const = 0;
    virtual void SetMessageSelected(const std::string& text) = 0;
    // Hides the dialogue clip, its answer clips and buttons (the node's CloseWindow).
    virtual void CloseWindow() = 0;
    // The manager plays no node any more (BlockName "") and the node's three counters are 0.
    virtual void LeaveDialog() = 0;
    // The manager moves on to the named node (GoToBlock).
    virtual void GoToBlock(const std::string& name) = 0;
};

// The property of an answer clip (mcOption1 to mcOption3) that holds the 1-based place of the
// answer it shows in the node's list; the answer display sets it, a tap reads it.
inline constexpr const char* AnswerIndexProperty = "OptionIndex";

// The next node of a jump rule: with a target, the target when every ";"-term of the condition
// holds ("HAVE@" flag set, "DONTHAVE@" flag clear, a bare flag as "HAVE@", other keys hold); with
// no target, a condition "FLAG@NODE" gives NODE when FLAG is set. "" otherwise and for an empty
// condition.
std::string ChooseNextByCondition(const Engine& engine, const std::string& condition, const std::string& target);

// Applies the answer at that place of the node shown: the chosen text, once-only use, its flag, then
// the end of the dialogue, the next node, or the answer's next panel text.
void ChooseDialogOption(Engine& engine, int index);

// A tap on an answer clip or its button ("mcOption1Button" stands for "mcOption1").
void PressAnswerButton(Engine& engine, const ClipPtr& clip);

// DialogsLocked = locked; the dialogue clip's help clip mcDialogHelp shows only while unlocked.
void SetDialogHelp(Engine& engine, bool locked);

// While no foreground sequence runs and an inventory item is dragged by a pointer (not touch), the
// inventory looks for the target under it.
void StepDragTarget(Engine& engine);

// Keeps the heads of the characters of the current scene (left to the dialogue manager during a
// dialogue) and of a scene still fading out on their expression.
void SyncHeads(Engine& engine);

}  // namespace engine
