#include "engine/model/ConditionList.h"

#include "engine/model/Engine.h"

namespace engine {

ConditionList::ConditionList(Engine& engine, std::string path, std::string conditionText)
    : Path(Engine::DotsToSlashes(path)), ConditionText(std::move(conditionText)), engine_(&engine) {}

bool ConditionList::CheckFlagConditions(const ClipPtr&) const {
    return engine_->Scenery().CheckFlagConditions(ConditionText);
}

}  // namespace engine
