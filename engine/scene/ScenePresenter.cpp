/*
 * Hands the presenter's walk tables to the engine and converts between scene points and grid
 * cells. Install gives the engine ownership of the presenter. The two Declare methods then add the
 * terrain maps and footprint spans it holds, and add nothing without an engine. The cell functions
 * use the current scene's walk range as their origin.
 */
#include "engine/scene/ScenePresenter.h"

#include <cmath>
#include <memory>

#include "engine/model/Engine.h"
#include "engine/model/Scene.h"

namespace engine {

ScenePresenter& ScenePresenter::Install(Engine& engine, WalkTableSet tables) {
    auto presenter = std::make_unique<ScenePresenter>(std::move(tables));
    // Taken before the move, which leaves the local pointer empty; the reference lasts only as
    // long as the engine keeps the presenter.
    ScenePresenter& installed = *presenter;
    engine.UseScenery(std::move(presenter));
    return installed;
}

void ScenePresenter::DeclareWalkGrids() {
    if (!engine_) return;
    for (const TerrainMapEntry& entry : tables_.TerrainMaps)
        AddTerrainMap(*engine_, entry.SceneId, entry.Walk, entry.Terrain);
}

void ScenePresenter::DeclareFootprints() {
    // In rasterising mode every footprint is searched by hit tests at start-up instead.
    if (!engine_ || !engine_->PrecomputeAllowed) return;
    for (const ItemBaseCacheEntry& entry : tables_.ItemBaseCaches) AddItemBaseCache(*engine_, entry.ItemId, entry.Spans);
}

// ---- Cell maths

Cell PixelToCell(const Engine& engine, double x, double y) {
    const Scene* scene = engine.curScene;
    if (!scene || !scene->WalkRange || scene->CellWidth <= 0 || scene->CellHeight <= 0) return {-1, -1};
    // Floor, not a bare cast: with left 10 and cell width 20, x = 5 gives column -1, where
    // truncation would give 0.
    return {static_cast<int>(std::floor((y - scene->WalkRange->top()) / scene->CellHeight)),
            static_cast<int>(std::floor((x - scene->WalkRange->left()) / scene->CellWidth))};
}

platform::Point CellToPixel(const Engine& engine, int row, int col) {
    const Scene* scene = engine.curScene;
    if (!scene || !scene->WalkRange) return {};
    return {col * scene->CellWidth + scene->WalkRange->left() + scene->CellWidth / 2,
            row * scene->CellHeight + scene->WalkRange->top() + scene->CellHeight / 2};
}

bool IsCellWalkable(const Engine& engine, const CellGrid& grid, int row, int col) {
    if (engine.SkipWalkPrecompute || engine.FastTesting) return true;
    // Also rejects the {-1, -1} that PixelToCell returns without a usable grid.
    if (row < 0 || row > static_cast<int>(grid.size()) - 1) return false;
    if (col < 0 || col > static_cast<int>(grid[row].size()) - 1) return false;
    return grid[row][col] != 0;
}

}  // namespace engine
