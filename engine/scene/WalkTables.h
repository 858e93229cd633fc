#pragma once

#include <string>

#include "engine/model/Records.h"
#include "engine/scene/RunList.h"

namespace engine {

// One entry of the per-room walk-grid table: stores the scene's two run lists, replacing what was
// there. Nothing is decoded here. A scene id no room declares is ignored (traced); returns whether
// the lists were stored.
bool AddTerrainMap(Engine& engine, const std::string& sceneId, const RunList& walkRuns, const RunList& terrainRuns);

// Prepares a scene's grids from its stored run lists: allocates them when not yet mapped, decodes
// the walk list into WalkGrid and the terrain list into TerrainGrid. A scene without a walk range
// is left alone.
void DecodeSceneGrids(Scene& scene);

}  // namespace engine
