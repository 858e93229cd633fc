// The scene's depth order and walk blockers. The walk grid and sort rules are built in their own
// step; until then these keep the builders' calls harmless and say so in the trace.
#include "engine/model/Engine.h"
#include "engine/model/Scene.h"

namespace engine {

SortRule* Scene::FindSortRule(const std::string&) const { return nullptr; }

SortRule* Scene::AddSortRule(const std::string& name) {
    engine_->TraceLog("STUB: sort rule " + name + " of scene " + Name + " is not created (depth order not built yet)");
    return nullptr;
}

void Scene::ProcessSortRule(const std::string& name) {
    engine_->TraceOnce("STUB: sort rules are not processed yet (rule " + name + " of scene " + Name + ")");
}

void Scene::LowerWalkRange() { engine_->TraceOnce("STUB: Scene::LowerWalkRange arrives with the walk grid"); }

void Scene::HideWalkBlockers() { engine_->TraceOnce("STUB: Scene::HideWalkBlockers arrives with the walk grid"); }

}  // namespace engine
