#pragma once

#include <string>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/Services.h"
#include "engine/model/RunList.h"
#include "engine/scene/WalkGridFiles.h"
#include "engine/scene/WalkTables.h"
#include "platform/display/Geometry.h"

namespace engine {

// A walk-grid cell: 0-based row and column; either may lie outside the grid.
struct Cell {
    int Row = 0;
    int Col = 0;
    bool operator==(const Cell&) const = default;
};

// Cell maths of the current scene's grid (points in the current scene clip's space).
// No range check: a point left of or above the walk range gives negative numbers.
Cell PixelToCell(const Engine& engine, double x, double y);
// The centre of a cell.
platform::Point CellToPixel(const Engine& engine, int row, int col);
// Every cell is walkable while the grids are skipped or in fast testing; otherwise a cell inside
// the grid that holds a value.
bool IsCellWalkable(const Engine& engine, const CellGrid& grid, int row, int col);

// The scene presentation service: walk-grid tables, footprint stamping, perspective scaling and
// depth sorting. The operations of later steps (paths, walking, sequence stops, clip state) stay
// on the defaults.
class ScenePresenter : public ScenePresentation {
public:
    explicit ScenePresenter(WalkTableSet tables = {}) : tables_(std::move(tables)) {}

    // Installs a presenter serving these tables on the engine and returns it.
    static ScenePresenter& Install(Engine& engine, WalkTableSet tables = {});

    const WalkTableSet& Tables() const { return tables_; }
    void SetTables(WalkTableSet tables) { tables_ = std::move(tables); }

    // ---- Walk-grid tables (loader stages 11 and 12)
    void DeclareWalkGrids() override;
    void DeclareFootprints() override;

    // ---- Footprints
    void StampItemOnWalkGrid(Scene* scene, Item* item, bool block, bool refresh, bool skipRestamp = false) override;
    int ComputeItemCellBounds(Scene* scene, Item* item) override;
    int RasterizeItemRows(Scene* scene, Item* item, bool block) override;
    // The point (walk range left + x, top + y) of the scene clip lies on the clip's drawn shape.
    bool CellPointInClip(const Scene& scene, double x, double y, const DisplayPtr& clip) const;
    void LiftOverlappingBases(Item& item);
    void RestampLiftedBases(Item& item);
    // The current scene when none is given.
    void ReapplyPendingFootprints(Scene* scene = nullptr);
    // ---- Footprints of clips a load put into another scene (FootprintMoves.cpp)
    struct FootprintMove { Item* Moved; Scene* From; Scene* To; };
    std::vector<FootprintMove> FootprintMoves;
    void AddFootprintMove(Item* item, Scene* from, Scene* to) override;
    bool HasFootprintMove(const Item& item) const;
    void ApplyFootprintMoves() override;

    // ---- Start of play and the root's sound volume (StartOfPlay.cpp)
    void EnterPlay() override;
    void SetRootVolume(double volume) override;

    // ---- Perspective scaling
    void ProcessProximity(const ClipPtr& clip, bool clamp) override;
    std::optional<std::string> FacingTowards(const ClipPtr& character, const DisplayPtr& target) override;

    // ---- Depth sorting
    void ProcessDepthSort() override;
    void SortAroundCharacter();
    // "FRONT", "BACK" or "NONE"; also records HitGraph.
    std::string SortTypeOf(Item& item, const ClipPtr& block, const platform::Rect& rect, bool forced);
    void SortByRules();

    // ---- Stopping running sequences
    // Stops `sequence` (null: every running sequence) and everything that waits for it; `force`
    // changes nothing, every stop is complete.
    void StopRunningTasks(bool force, Friend* sequence, bool recurringWalk) override;
    // Takes the sequence (null: the foreground one) out of the running state.
    void EndSequence(Friend* sequence, bool stopWalks) override;
    void StopAllSequences();
    bool AnyCharacterWalking() const;

    // ---- Pause snapshot of clips (PauseSnapshot.h)
    void FreezeClipTree(const ClipPtr& container, int step) override;
    void StopWalkingClips(bool stop) override;
    void StoreTimerDisplay() override;
    // ---- Variable-bound clips
    void RefreshVariableClips(const std::string& name) override;
    bool IsVariableBound(const std::string& name) override;
    VariableClips& BoundClips() { return boundClips_; }

    // Margin of the footprint search around the footprint's bounds, in cells.
    static constexpr int BaseScanMargin = 4;

private:
    WalkTableSet tables_;
    VariableClips boundClips_;
};

}  // namespace engine
