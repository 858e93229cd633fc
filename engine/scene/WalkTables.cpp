#include "engine/scene/WalkTables.h"

#include "engine/model/Engine.h"
#include "engine/model/Scene.h"

namespace engine {

bool AddTerrainMap(Engine& engine, const std::string& sceneId, const RunList& walkRuns, const RunList& terrainRuns) {
    Scene* scene = engine.FindScene(sceneId);
    if (!scene) {
        engine.TraceLog("walk-grid table: no scene " + sceneId + "; its run lists are ignored");
        return false;
    }
    scene->WalkMapRuns = walkRuns;
    scene->TerrainMapRuns = terrainRuns;
    return true;
}

void DecodeSceneGrids(Scene& scene) {
    if (!scene.Mapped) scene.BuildWalkGrid();
    if (!scene.Mapped) return;
    DecodeRuns(scene.WalkMapRuns, scene.WalkGrid);
    scene.ApplyTerrainMapRuns();
}

}  // namespace engine
