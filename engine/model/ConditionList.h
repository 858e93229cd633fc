#pragma once

#include <string>

#include "engine/model/List1.h"
#include "engine/model/Records.h"

namespace engine {

// One parsed term of a condition: "HAVE", "DONTHAVE", "ORIENTATION", "DYNVAR" or any other kind
// (which holds). A variable term also carries the operator "=" and the expected value.
struct ConditionTerm {
    std::string Kind;
    std::string Argument;  // upper case; the variable's name for a variable term
    std::string Operator = "";
    std::string Expected = "";  // upper case
};

// One conditional part of an item or a character: a child clip (path with "/" between names) shown
// only while its condition holds. The condition is parsed once, when the part is declared.
class ConditionList {
public:
    ConditionList(Engine& engine, std::string path, std::string conditionText);
    ConditionList(const ConditionList&) = delete;
    ConditionList& operator=(const ConditionList&) = delete;

    std::string Path;           // the part's path (PartPath), "/" between instance names
    std::string ConditionText;  // ";"-joined terms, as declared
    int nConditions = 0;
    List1<ConditionTerm> Conditions;

    // True when every term holds, tested in order up to the first that fails. `clip` is the clip
    // whose facing an orientation term tests; without one such a term fails.
    bool CheckFlagConditions(const ClipPtr& clip) const;

private:
    bool Holds(const ConditionTerm& term, const ClipPtr& clip) const;

    Engine* engine_;
};

}  // namespace engine
