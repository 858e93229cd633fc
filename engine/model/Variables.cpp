// Variables: named text values that tasks set and conditions read.
#include "engine/model/Engine.h"

#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"

namespace engine {

namespace {

// A name with a reference in it is expanded; a plain name is the variable's own name.
bool NeedsExpansion(const std::string& name) {
    return name.find('<') != std::string::npos || name.rfind("*", 0) == 0 || name.rfind("Main.Root.", 0) == 0;
}

}  // namespace

void Engine::SetVariable(const std::string& name, const Value& value) {
    std::string key = NeedsExpansion(name) ? Storage().ResolveValue(Value(name), nullptr, false).ToText() : name;
    std::string text = value.ToText();
    if (std::optional<int> place = FindVariableIndex(key)) {
        DynamicVarsValue.Put(*place, text);
    } else {
        ++nDynamicVars;
        DynamicVars.Put(nDynamicVars, key);
        DynamicVarsValue.Put(nDynamicVars, text);
    }
    if (curScene) {
        curScene->ReevaluateTriggers("SCENE");
        ReevaluateSceneCharacters();
    }
    Scenery().RefreshVariableClips(key);
}

void Engine::RemoveVariable(const std::string& name) {
    std::optional<int> place = FindVariableIndex(name);
    // A variable that a clip shows stays, so the clip keeps its frame.
    if (!place || Scenery().IsVariableBound(name)) return;
    DynamicVars.RemoveAt(*place);
    DynamicVarsValue.RemoveAt(*place);
    --nDynamicVars;
}

std::optional<std::string> Engine::GetVariable(const std::string& name, Task* task) {
    Friend* sequence = task ? task->OwnerFriend : nullptr;
    if (name == "DRAGGED_ITEM") {
        if (sequence && sequence->DragItem) return sequence->DragItem->Name;
        if (Item* dragged = Ui().LastItemDragged()) return dragged->Name;
        return std::string();
    }
    if (name == "TARGET" || name == "TARGET_ITEM")
        return sequence && sequence->TargetItem ? sequence->TargetItem->Name : std::string();
    if (std::optional<int> place = FindVariableIndex(name)) return DynamicVarsValue.Get(*place);
    return std::nullopt;
}

std::optional<int> Engine::FindVariableIndex(const std::string& name) const {
    for (int n = 1; n <= nDynamicVars; ++n)
        if (DynamicVars.Get(n) == name) return n;
    return std::nullopt;
}

}  // namespace engine
