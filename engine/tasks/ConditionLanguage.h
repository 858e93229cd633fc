#pragma once

#include <optional>
#include <string>

#include "engine/model/Records.h"

namespace engine {

struct ClipPair;

// The condition language of CONDITIONAL rows: terms joined by ";", each a key or key "@" argument,
// all of which must hold.

// What testing a row's condition found. A halt carries its reason; the caller halts the engine,
// after completing the task when `CompleteFirst` is set.
struct ConditionOutcome {
    enum class Kind { Holds, Fails, Halt };
    Kind Result = Kind::Fails;
    std::string Reason = "";
    bool CompleteFirst = true;

    bool Holds() const { return Result == Kind::Holds; }
    bool Halts() const { return Result == Kind::Halt; }
};

// Tests the row's terms in order for `task`, stopping at the first that does not hold. The only
// change it makes is copying the row's ItemName into an empty CharacterName for the hit keys.
ConditionOutcome EvaluateCondition(Task& task, ClipPair& row);

// A comparison argument split at its operator: the first of "!=", ">=", "<=", ">", "<", "==", "="
// that occurs; nothing when none does.
struct Comparison {
    std::string Left;
    std::string Operator;
    std::string Right;
};
std::optional<Comparison> SplitComparison(const std::string& argument);

// The short flag form of dialogue options: "" holds; a bare term means HAVE; HAVE and DONTHAVE
// test the upper-cased flag and any other key holds.
bool CheckFlagConditions(const Engine& engine, const std::string& text);

}  // namespace engine
