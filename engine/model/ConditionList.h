#pragma once

#include <string>

#include "engine/model/Records.h"

namespace engine {

// One conditional part of an item or a character: a child clip (path with "/" between names) shown
// only while its condition holds. The term parser and the facing terms come with the progress
// flags; until then the condition text is handed whole to the scene service's flag test.
class ConditionList {
public:
    ConditionList(Engine& engine, std::string path, std::string conditionText);

    std::string Path;           // "/" between instance names
    std::string ConditionText;  // ";"-joined terms

    // `clip` is the clip whose facing an orientation term tests; may be null.
    bool CheckFlagConditions(const ClipPtr& clip) const;

private:
    Engine* engine_;
};

}  // namespace engine
