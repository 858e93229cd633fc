#pragma once

#include <optional>
#include <string>

#include "engine/model/Records.h"
#include "engine/model/Value.h"

namespace engine {

// Four small task types that change engine state and complete at once: VAR (a named variable),
// VISIBILITY (depth sorting on, off or once now), PROXIMITY (perspective scaling for all characters
// or one) and CHARACTER_POSITION (a character clip in front of or behind another clip of its room).

// Registers the "VAR", "VISIBILITY", "PROXIMITY" and "CHARACTER_POSITION" handlers.
void RegisterVariableTasks(Engine& engine);

// The variable's new text for an arithmetic or text operation on its current text, or nothing when
// the operation leaves it unchanged ("INC", "DEC", "ADD", "ABS_DIFF" on a text that does not begin
// with a number). `operand` is the resolved VarValue. Only the operations that compute from the
// current value are answered here.
std::optional<std::string> ApplyVariableOperation(const std::string& operation, const std::string& current,
                                                  const Value& operand);

// Whether the text begins with a number (blanks, a sign, then a digit or a point and a digit).
bool BeginsWithNumber(const std::string& text);

void StartVarTask(Task& task);
void StartVisibilityTask(Task& task);
void StartProximityTask(Task& task);
void StartCharacterPositionTask(Task& task);

}  // namespace engine
