/*
 * Turns a text of conditions into terms and tells whether they hold right now. The constructor
 * cuts the text at ";" and stores the terms from number 1 up. CheckFlagConditions then puts them
 * in turn to Holds, which asks the engine for flags and variables or looks at the clip's
 * horizontal scale. No answer is kept, so a new check sees the present state.
 */
#include "engine/model/ConditionList.h"

#include "engine/model/Engine.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"

namespace engine {

ConditionList::ConditionList(Engine& engine, std::string path, std::string conditionText)
    : Path(Engine::DotsToSlashes(path)), ConditionText(std::move(conditionText)), engine_(&engine) {
    for (const std::string& piece : SplitText(ConditionText, ";")) {
        ConditionTerm term;
        std::string::size_type at = piece.find('@');
        if (at == std::string::npos) {
            term.Kind = "HAVE";
            term.Argument = piece;
        } else {
            // The kind keeps its case, so "have@KEY" is an unknown kind and holds.
            term.Kind = piece.substr(0, at);
            std::string rest = piece.substr(at + 1);
            term.Argument = rest.substr(0, rest.find('@'));
        }
        // The search starts at the second character, so a leading "=" stays in the name.
        // "DYNVAR@door=open" ends up as argument DOOR with expected value OPEN.
        std::string::size_type equals = term.Argument.find('=', 1);
        if (term.Argument.size() > 1 && equals != std::string::npos) {
            std::string after = term.Argument.substr(equals + 1);
            term.Expected = UpperCase(after.substr(0, after.find('=')));
            term.Operator = "=";
            term.Argument = term.Argument.substr(0, equals);
        }
        term.Argument = UpperCase(term.Argument);
        Conditions.Put(++nConditions, std::move(term));
    }
}

bool ConditionList::Holds(const ConditionTerm& term, const ClipPtr& clip) const {
    if (term.Kind == "HAVE") return engine_->HasFlag(term.Argument);
    if (term.Kind == "DONTHAVE") return !engine_->HasFlag(term.Argument);
    if (term.Kind == "ORIENTATION") {
        if (!clip) return false;
        // A scale of exactly 0 passes both facing tests.
        if (term.Argument == "POSITIVE") return clip->scaleX() >= 0;
        if (term.Argument == "NEGATIVE") return clip->scaleX() <= 0;
        return true;
    }
    if (term.Kind == "DYNVAR") {
        std::optional<std::string> value = engine_->GetVariable(term.Argument);
        // An unset variable fails the term, even when the expected value is empty.
        if (!value) return false;
        return engine_->Ui().CompareValues(Value(*value), "=", Value(term.Expected), false);
    }
    return true;
}

bool ConditionList::CheckFlagConditions(const ClipPtr& clip) const {
    // A list without terms holds.
    for (int n = 1; n <= nConditions; ++n)
        if (!Holds(Conditions[n], clip)) return false;
    return true;
}

}  // namespace engine
