// Footprint stamping: writing an item's mcBase into its room's walk grid and taking it out again,
// keeping overlapping footprints consistent and caching the cells found by hit tests.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/scene/ScenePresenter.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

bool HasWalkRangeClip(const Scene& scene) { return scene.Clip && ChildNamed(scene.Clip, "mcWalkRange"); }

// The neighbours an item lifted, kept as their ids joined by "|" so the saved field says it too.
std::vector<std::string> LiftedIds(const Item& item) {
    std::vector<std::string> ids;
    if (!item.WalkItemBases.IsText()) return ids;
    const std::string& text = item.WalkItemBases.Text();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t bar = text.find('|', start);
        // The last id may lack its bar: both "A|B|" and "A|B" give A and B, and empty pieces are
        // skipped.
        if (bar == std::string::npos) bar = text.size();
        if (bar > start) ids.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    return ids;
}

// The owner's scene is searched first, so an item there wins over one of the same name elsewhere.
// Item lists are indexed from 1 to nItems.
Item* FindLifted(Engine& engine, const Item& owner, const std::string& id) {
    if (owner.Scene)
        if (Item* here = owner.Scene->FindItem(id)) return here;
    for (int n = 1; n <= engine.nItems; ++n)
        if (engine.Items[n]->Name == id) return engine.Items[n];
    return nullptr;
}

// True from the moment an item starts lifting its neighbours until ReapplyPendingFootprints clears
// the mark.
bool IsChecking(const Item& item) { return item.CheckingWalkItemBases.ToBool(); }

// Saves the scene's view before the grid work and restores it after, or the other way round for a
// parked scene whose view was already kept this frame.
class ViewStateBracket {
public:
    ViewStateBracket(Engine& engine, Scene& scene) : scene_(scene) {
        if (scene.NewVersionSube == engine.NewVersion) {
            if (scene.Clip && scene.Clip->y() == engine.ParkedSceneY) {
                scene.RestoreViewState();
                close_ = Close::Save;
            }
        } else {
            scene.SaveViewState();
            close_ = Close::Restore;
        }
    }
    // There is no destructor to do this, so a path that leaves after the bracket is opened must
    // call it. A second call does nothing, because close_ is reset.
    void CloseNow() {
        if (close_ == Close::Save) scene_.SaveViewState();
        if (close_ == Close::Restore) scene_.RestoreViewState();
        close_ = Close::None;
    }

private:
    enum class Close { None, Save, Restore };
    Scene& scene_;
    Close close_ = Close::None;
};

// The first cached row that the grid does not have.
std::optional<int> FirstRowOutside(const Scene& scene, const Item& item) {
    const int rows = static_cast<int>(scene.WalkGrid.size());
    // Columns are not tested here, because ApplyCache skips those that fall outside their row.
    for (int row : item.BaseCacheRows)
        if (row < 0 || row >= rows) return row;
    return std::nullopt;
}

// The caller must have checked the rows with FirstRowOutside, since WalkGrid is indexed by them
// directly.
void ApplyCache(Scene& scene, const Item& item, bool block) {
    const std::size_t n = std::min(item.BaseCacheRows.size(), item.BaseCacheCols.size());
    for (std::size_t k = 0; k < n; ++k) {
        const int r = item.BaseCacheRows[k];
        const int c = item.BaseCacheCols[k];
        CellRow& walk = scene.WalkGrid[r];
        if (c < 0 || c >= static_cast<int>(walk.size())) continue;
        if (block) {
            walk[c] = 0;
        } else if (walk[c] != 1) {
            // Freeing opens floor only.
            const bool floor = r < static_cast<int>(scene.TerrainGrid.size()) &&
                               c < static_cast<int>(scene.TerrainGrid[r].size()) && scene.TerrainGrid[r][c] == 1;
            if (floor) walk[c] = 1;
        }
    }
}

// The flag and both lists go together: RasterizeItemRows appends to the lists, so old cells left
// in them would mix with the new ones.
void DropCache(Item& item) {
    item.BaseCached = false;
    item.BaseCacheRows.clear();
    item.BaseCacheCols.clear();
}

}  // namespace

// Blocks or frees the cells under an item's mcBase. Freeing first lifts the overlapping
// neighbours, because cells shared with them would otherwise open although they still stand there;
// ReapplyPendingFootprints then stamps them back. The cells come from the item's cache when it is
// usable, else from hit tests.
void ScenePresenter::StampItemOnWalkGrid(Scene* scene, Item* item, bool block, bool refresh, bool skipRestamp) {
    if (!engine_ || !scene || !item) return;
    Engine& e = *engine_;
    if (item->AlwaysWalkable) return;
    if (!HasWalkRangeClip(*scene)) return;
    if (e.FastTesting) return;
    // BaseBlocked makes repeated calls harmless: a second block is ignored unless a rescan is
    // asked for, and so is freeing what is not blocked.
    if (block && item->BaseBlocked && !item->ReScanBase) return;
    if (!block && !item->BaseBlocked) return;
    if (!item->mc || !ChildNamed(item->mc, "mcBase")) return;
    if (!block && !IsChecking(*item)) {
        // The mark must be set before lifting, which calls back into this method for the
        // neighbours. If A and B overlap, freeing A lifts B, and B's own search then skips A
        // because it is marked; without that the two would recurse into each other.
        item->CheckingWalkItemBases = true;
        LiftOverlappingBases(*item);
    }

    ViewStateBracket bracket(e, *scene);
    if (ComputeItemCellBounds(scene, item) == 0) {
        bool cacheUsed = false;
        if (item->PerformBaseCache) {
            // A rescan starts from empty lists. When freeing, the old cache is kept, since it
            // names the cells that were blocked.
            if (item->ReScanBase && block) DropCache(*item);
            if (item->BaseCached) {
                // The whole cache is checked before any cell changes: a cache from an older save may
                // not fit this grid, and a half-applied one would leave the grid inconsistent.
                if (std::optional<int> row = FirstRowOutside(*scene, *item)) {
                    std::string reason = "footprint cache of item " + item->Name + " in scene " + scene->Name +
                                         ": row " + std::to_string(*row) + " is outside the grid of " +
                                         std::to_string(scene->WalkGrid.size()) + " rows";
                    if (e.IsTestBuild()) {
                        // This return bypasses the CloseNow at the end, so the scene's view is put
                        // back here.
                        bracket.CloseNow();
                        e.HaltEngine(reason);
                        return;
                    }
                    e.TraceLog(reason + "; the cache is dropped and the footprint searched again");
                    DropCache(*item);
                    // If this call is freeing, the flag outlives it and makes the next block
                    // search afresh.
                    item->ReScanBase = true;
                } else {
                    ApplyCache(*scene, *item, block);
                    cacheUsed = true;
                }
            }
        }
        if (!cacheUsed) {
            // The row steps are run to the end here: 0 means rows remain, 2 that the scan is over
            // or had nothing to scan.
            while (RasterizeItemRows(scene, item, block) == 0) {
            }
            // Cells are recorded while blocking, so a freeing pass must not mark the cache as
            // filled.
            if (item->PerformBaseCache && block) {
                item->ReScanBase = false;
                item->BaseCached = true;
            }
        }
        item->BaseBlocked = block;
    }
    // Nested lifts pass skipRestamp, leaving the restamp to the outermost call. Without refresh
    // the neighbours stay lifted and marked until ReapplyPendingFootprints runs.
    if (!skipRestamp && !block && refresh) ReapplyPendingFootprints(item->Scene ? item->Scene : scene);
    bracket.CloseNow();
}

// Returns 0 when the scan may go on, 1 without a scene, item or clip, and 2 when there is no shape
// to search.
int ScenePresenter::ComputeItemCellBounds(Scene* scene, Item* item) {
    if (!scene || !item) return 1;
    if (!item->mc) return 1;
    DisplayPtr searched = item->Tipo == "T" ? DisplayPtr(item->mc) : ChildNamed(item->mc, "mcBase");
    if (!searched) return 2;
    // Cleared before the next test, so a scene without a walk range or cell size leaves
    // RasterizeItemRows nothing to scan.
    item->BaseScanClip = nullptr;
    if (!scene->WalkRange || scene->CellWidth <= 0 || scene->CellHeight <= 0) return 0;
    const platform::Rect bounds = searched->getBounds(scene->Clip ? scene->Clip.get() : nullptr);
    const platform::Rect& range = *scene->WalkRange;
    // Turns the shape's edges into cell indexes widened by the margin: with range left 0, cell
    // width 10 and shape left 43, 44 / 10 = 4.4 rounds to column 4 before the margin is taken off.
    // The upper limits may pass the grid's end; RasterizeItemRows clamps them.
    item->BaseScanColMin = std::max(0, RoundHalfUp((bounds.left() - range.left() + 1) / scene->CellWidth) - BaseScanMargin);
    item->BaseScanColMax = RoundHalfUp((bounds.right() - range.left() + 1) / scene->CellWidth) + BaseScanMargin;
    item->BaseScanRowMin = std::max(0, RoundHalfUp((bounds.top() - range.top() + 1) / scene->CellHeight) - BaseScanMargin);
    item->BaseScanRowMax = RoundHalfUp((bounds.bottom() - range.top() + 1) / scene->CellHeight) + BaseScanMargin;
    item->BaseScanRow = item->BaseScanRowMin;
    item->BaseScanClip = searched;
    return 0;
}

int ScenePresenter::RasterizeItemRows(Scene* scene, Item* item, bool block) {
    if (!engine_ || !scene || !item || !item->BaseScanClip) return 2;
    // A row step covers StampRowsPerCall + 1 rows.
    int first = item->BaseScanRow;
    // With rows 2 to 9 and StampRowsPerCall 3, the first call covers rows 2 to 5 and returns 0,
    // the second covers 6 to 9 and returns 2.
    int last = item->BaseScanRow + engine_->StampRowsPerCall;
    int result = 0;
    if (last >= item->BaseScanRowMax) {
        last = item->BaseScanRowMax;
        result = 2;
    }
    // Taken before clamping to the grid. Were the next start derived from the clamped row, a scan
    // reaching below a short grid could repeat the same step forever.
    const int stepEnd = last;

    CellGrid& walk = scene->WalkGrid;
    CellGrid& terrain = scene->TerrainGrid;
    const int rows = static_cast<int>(walk.size());
    const int cols = rows > 0 ? static_cast<int>(walk[0].size()) : 0;
    first = std::max(first, 0);
    last = std::min(last, rows - 1);
    const int colFirst = std::max(item->BaseScanColMin, 0);
    const int colLast = std::min(item->BaseScanColMax, cols - 1);
    const bool isTerrain = item->Tipo == "T";
    for (int r = first; r <= last; ++r) {
        CellRow& walkRow = walk[r];
        for (int c = colFirst; c <= colLast; ++c) {
            if (c >= static_cast<int>(walkRow.size())) break;
            // A cell belongs to the footprint when its centre hits the shape: column 4 at width 10
            // is tested at x = 45.
            if (!CellPointInClip(*scene, scene->CellWidth * (c + 0.5), scene->CellHeight * (r + 0.5), item->BaseScanClip))
                continue;
            const bool hasTerrainCell = r < static_cast<int>(terrain.size()) && c < static_cast<int>(terrain[r].size());
            if (isTerrain) {
                // Terrain opens cells whatever block says, and also records them in TerrainGrid,
                // which later decides what freeing may reopen.
                if (walkRow[c] != 1) {
                    walkRow[c] = 1;
                    if (hasTerrainCell) terrain[r][c] = 1;
                }
            } else if (block) {
                walkRow[c] = 0;
                // Cells that were already blocked are recorded too, so the cache describes the
                // whole footprint and not just what this call changed.
                if (item->PerformBaseCache) {
                    item->BaseCacheRows.push_back(r);
                    item->BaseCacheCols.push_back(c);
                }
            } else if (walkRow[c] != 1 && hasTerrainCell && terrain[r][c] == 1) {
                walkRow[c] = 1;
            }
        }
    }
    item->BaseScanRow = stepEnd + 1;
    return result;
}

// x and y are offsets from the walk range's top left corner, carried through the scene clip to
// stage coordinates for the hit test.
bool ScenePresenter::CellPointInClip(const Scene& scene, double x, double y, const DisplayPtr& clip) const {
    if (!clip || !scene.WalkRange) return false;
    platform::Point local{scene.WalkRange->left() + x, scene.WalkRange->top() + y};
    platform::Point stage = scene.Clip ? scene.Clip->localToGlobal(local) : local;
    return clip->hitTestPoint(stage.x, stage.y, true);
}

void ScenePresenter::LiftOverlappingBases(Item& item) {
    // The old record goes first, so an early return leaves no stale neighbours to restamp.
    item.WalkItemBases = Value();
    if (!engine_ || !item.mc) return;
    DisplayPtr base = ChildNamed(item.mc, "mcBase");
    Scene* scene = item.Scene;
    if (!base || !scene) return;
    // The item's position is taken to stage coordinates, as hitTestPoint expects.
    platform::Point registration{item.mc->x(), item.mc->y()};
    if (scene->Clip) registration = scene->Clip->localToGlobal(registration);
    std::vector<std::string> lifted;
    for (int n = 1; n <= scene->nItems; ++n) {
        Item* other = scene->Items[n];
        if (other == &item || !other->mc) continue;
        DisplayPtr otherBase = ChildNamed(other->mc, "mcBase");
        if (!otherBase || IsChecking(*other) || other->Name == item.Name || !other->BaseBlocked) continue;
        if (!other->mc->visible() || other->AlwaysWalkable || !other->BlockWalkOnBase) continue;
        // A character stands on a neighbour whose footprint holds its feet, boxes or not.
        const bool overlap = (item.IsCharacter && otherBase->hitTestPoint(registration.x, registration.y, true)) ||
                             base->hitTestObject(*otherBase);
        if (!overlap || !other->BaseBlocked) continue;
        StampItemOnWalkGrid(other->Scene, other, false, false, true);
        // Stamping can return before it updates the flag, for instance when the neighbour's scene
        // has no mcWalkRange.
        other->BaseBlocked = false;
        // Inserted at the front, so the last one lifted is stamped back first: lifting B and then
        // C saves "C|B|".
        lifted.insert(lifted.begin(), other->Name);
    }
    if (lifted.empty()) return;
    std::string text;
    for (const std::string& id : lifted) text += id + "|";
    item.WalkItemBases = text;
}

void ScenePresenter::RestampLiftedBases(Item& item) {
    if (!engine_) return;
    for (const std::string& id : LiftedIds(item)) {
        Item* entry = FindLifted(*engine_, item, id);
        if (!entry) continue;
        // Cleared so that the already-blocked test in StampItemOnWalkGrid does not skip the
        // restamp.
        entry->BaseBlocked = false;
        StampItemOnWalkGrid(entry->Scene, entry, true, true);
    }
    item.WalkItemBases = Value();
}

// Stamps back what the marked items of one scene lifted; a null scene means the current one. The
// marks are then cleared, since a marked item would skip lifting its neighbours the next time it
// is freed.
void ScenePresenter::ReapplyPendingFootprints(Scene* scene) {
    if (!engine_) return;
    Scene* s = scene ? scene : engine_->curScene;
    if (!s) return;
    for (int n = 1; n <= s->nItems; ++n)
        if (IsChecking(*s->Items[n])) RestampLiftedBases(*s->Items[n]);
    for (int n = 1; n <= s->nItems; ++n) s->Items[n]->CheckingWalkItemBases = false;
}

}  // namespace engine
