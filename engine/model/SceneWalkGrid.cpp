// The scene's walk grid and walk blockers: the cells characters may stand on, and the clips that
// close a way while they are shown.
#include <cmath>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

constexpr int kMaxNumberedBlockers = 50;

// Visits mcBlockWalk, then mcBlockWalk1 up to the first missing number, until `visit` says stop.
template <class Visit>
void ForEachBlocker(const ClipPtr& sceneClip, Visit visit) {
    // A missing mcBlockWalk does not end the visit, but a gap in the numbers does: with
    // mcBlockWalk1, 2 and 4 present, 4 is never reached.
    if (DisplayPtr blocker = ChildNamed(sceneClip, "mcBlockWalk"))
        if (!visit(*blocker)) return;
    for (int n = 1; n <= kMaxNumberedBlockers; ++n) {
        DisplayPtr blocker = ChildNamed(sceneClip, "mcBlockWalk" + std::to_string(n));
        if (!blocker) return;
        if (!visit(*blocker)) return;
    }
}

}  // namespace

// Both grids are replaced by empty ones of the same size, so terrain must be decoded by
// ApplyTerrainMapRuns after this call, or it is lost.
void Scene::BuildWalkGrid() {
    if (!WalkRange) return;
    if (CellWidth <= 0 || CellHeight <= 0) {
        engine_->TraceLog("scene " + Name + ": the walk grid is not built, its cell size is not set");
        return;
    }
    // The 1 counts the edge pixel: a range from 0 to 399 with cells 20 wide gives 400 / 20 = 20
    // columns.
    nCols = RoundHalfUp((WalkRange->right() - WalkRange->left() + 1) / CellWidth);
    nRows = RoundHalfUp((WalkRange->bottom() - WalkRange->top() + 1) / CellHeight);
    WalkGrid = EmptyGrid(nRows, nCols);
    TerrainGrid = EmptyGrid(nRows, nCols);
    Mapped = true;
}

void Scene::ApplyTerrainMapRuns() { DecodeRuns(TerrainMapRuns, TerrainGrid); }

// Takes coordinates in the same space as WalkRange and gives -1, -1 when there is no usable grid.
// Large results are not clamped, so callers check them with IsCellInGrid.
void Scene::PixelToCell(double x, double y, int& row, int& col) const {
    row = col = -1;
    if (!WalkRange || CellWidth <= 0 || CellHeight <= 0) return;
    // Floor keeps points before the edge outside: 5 pixels left of the range with cells of 20
    // gives -0.25 and so column -1, where a plain cast would give column 0.
    col = static_cast<int>(std::floor((x - WalkRange->left()) / CellWidth));
    row = static_cast<int>(std::floor((y - WalkRange->top()) / CellHeight));
}

// The row is tested first because the column test reads WalkGrid[row].
bool Scene::IsCellInGrid(int row, int col) const {
    return row >= 0 && col >= 0 && row < static_cast<int>(WalkGrid.size()) &&
           col < static_cast<int>(WalkGrid[row].size());
}

bool Scene::IsCellWalkable(int row, int col) const {
    // Without a precomputed grid (or in fast testing) every cell counts as walkable.
    if (engine_->FastTesting || engine_->SkipWalkPrecompute) return true;
    return IsCellInGrid(row, col) && WalkGrid[row][col] == 1;
}

bool Scene::IsCellBlockedAt(double x, double y) const {
    int row, col;
    PixelToCell(x, y, row, col);
    return !IsCellWalkable(row, col);
}

// Tests blocker clips, then item bases, then the grid cell. An unset checkBlockers refuses every
// point; false skips only the mcBlockWalk clips.
bool Scene::CanWalkTo(double stageX, double stageY, std::optional<bool> checkBlockers, bool /*fourth*/) const {
    if (!checkBlockers) return false;
    if (engine_->FastTesting) return true;
    if (*checkBlockers && Clip) {
        bool blocked = false;
        ForEachBlocker(Clip, [&](const platform::DisplayObject& blocker) {
            // A hidden blocker leaves the way open, and the first hit ends the visit.
            blocked = blocker.visible() && blocker.hitTestPoint(stageX, stageY, true);
            return !blocked;
        });
        if (blocked) return false;
    }
    for (int n = 1; n <= nItems; ++n) {
        const Item* item = Items[n];
        // The walking character must not be stopped by its own base, so it is skipped both by
        // pointer and by name.
        if (!item->mc || item == CurCharacterItem || CurCharacter.IsText(item->Name)) continue;
        if (!item->BaseBlocked || !item->mc->visible() || item->AlwaysWalkable || !item->BlockWalkOnBase) continue;
        DisplayPtr base = ChildNamed(item->mc, "mcBase");
        if (base && base->hitTestPoint(stageX, stageY, true)) return false;
    }
    // Hit tests take stage coordinates, but the grid is laid out in those of the scene clip.
    platform::Point local = Clip ? Clip->globalToLocal({stageX, stageY}) : platform::Point{stageX, stageY};
    return !IsCellBlockedAt(local.x, local.y);
}

// Opens the blocked cell's whole row and column wherever the terrain allows it. True means the
// cell was in the grid and blocked, even if nothing could be opened.
bool Scene::OpenCrossIfBlocked(double x, double y) {
    if (engine_->FastTesting) return false;
    int row, col;
    PixelToCell(x, y, row, col);
    if (!IsCellInGrid(row, col) || IsCellWalkable(row, col)) return false;
    // Forgets the earlier cross without closing it, so CloseCrossOpenings has to run before
    // another cross is opened.
    CrossOpenedRows.clear();
    CrossOpenedCols.clear();
    auto open = [&](int r, int c) {
        if (r >= static_cast<int>(TerrainGrid.size()) || c >= static_cast<int>(TerrainGrid[r].size())) return;
        // Cells already walkable are not recorded, otherwise CloseCrossOpenings would close them
        // too. A cell without terrain 1 is passed over and does not end its arm.
        if (TerrainGrid[r][c] != 1 || WalkGrid[r][c] == 1) return;
        WalkGrid[r][c] = 1;
        // Newest first.
        CrossOpenedRows.insert(CrossOpenedRows.begin(), r);
        CrossOpenedCols.insert(CrossOpenedCols.begin(), c);
    };
    open(row, col);
    const int rows = static_cast<int>(WalkGrid.size());
    const int cols = static_cast<int>(WalkGrid[row].size());
    for (int r = row + 1; r < rows; ++r) open(r, col);
    for (int r = row - 1; r >= 0; --r) open(r, col);
    for (int c = col + 1; c < cols; ++c) open(row, c);
    for (int c = col - 1; c >= 0; --c) open(row, c);
    return true;
}

void Scene::CloseCrossOpenings() {
    if (CrossOpenedRows.empty()) return;
    // The bounds are checked again because the grid may have been rebuilt at another size since
    // the cells were opened.
    for (std::size_t n = 0; n < CrossOpenedRows.size() && n < CrossOpenedCols.size(); ++n)
        if (IsCellInGrid(CrossOpenedRows[n], CrossOpenedCols[n])) WalkGrid[CrossOpenedRows[n]][CrossOpenedCols[n]] = 0;
    CrossOpenedRows.clear();
    CrossOpenedCols.clear();
}

void Scene::HideWalkBlockers() {
    if (engine_->DebugView.TestMode || !Clip) return;
    ForEachBlocker(Clip, [](platform::DisplayObject& blocker) {
        // Alpha is used and not visibility, because CanWalkTo ignores blockers that are not
        // visible.
        blocker.setAlpha(0);
        SetPointerInput(blocker, false);
        return true;
    });
}

// Moves mcWalkRange to the index of the first item clip, so it lies behind the items. With items
// at 1 and 2 and the range at 3, the range goes to 1 and the items move up to 2 and 3. A range met
// before any item clip stays put.
void Scene::LowerWalkRange() {
    if (!Clip) return;
    int firstItemClip = -1;
    for (int n = 0; n < Clip->numChildren(); ++n) {
        DisplayPtr child = Clip->getChildAt(n);
        if (child->name() == "mcWalkRange") {
            if (firstItemClip >= 0) Clip->setChildIndex(child.get(), firstItemClip);
            return;
        }
        if (firstItemClip < 0 && child->asClip()) {
            const ClipLinks* links = engine_->FindLinks(std::static_pointer_cast<platform::Clip>(child));
            if (links && links->ParentItem) firstItemClip = n;
        }
    }
}

}  // namespace engine
