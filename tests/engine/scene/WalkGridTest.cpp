/*
 * Checks a scene's walk and terrain grids and the queries and edits made on them. Grids are sized
 * from the walk range and filled from run lists; CanWalkTo then combines the walk grid with
 * blocker clips and item bases. OpenCrossIfBlocked temporarily opens floor cells around a blocked
 * point and records them so that CloseCrossOpenings can undo exactly those. OpenRoom and
 * ClosedRoom give the two starting states, everything walkable and nothing walkable. The last
 * tests cover hiding the blocker clips and the stacking order of the walk range clip.
 */
#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "engine/model/ClipPath.h"
#include "engine/scene/WalkTables.h"

namespace {

using scenetest::AddBox;
using scenetest::SceneWorld;

struct SizeCase {
    double width;  // walk range width in px, left edge 0
    int cols;
};

class WalkGridSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(WalkGridSize, ColumnsRoundHalvesUp) {
    SceneWorld w;
    // The right edge is inclusive, hence the - 1: a width of 700 is passed as edge 699. The height
    // stays at 50 px, so there are 10 rows in each case.
    w.Room->WalkRange = platform::Rect::fromEdges(0, 0, GetParam().width - 1, 49);
    w.Room->BuildWalkGrid();
    EXPECT_TRUE(w.Room->Mapped);
    EXPECT_EQ(w.Room->nCols, GetParam().cols);
    EXPECT_EQ(w.Room->nRows, 10);
    ASSERT_EQ(w.Room->WalkGrid.size(), 10u);
    ASSERT_EQ(w.Room->TerrainGrid.size(), 10u);
    EXPECT_EQ(w.Room->WalkGrid[9].size(), static_cast<std::size_t>(GetParam().cols));
    EXPECT_EQ(w.Room->TerrainGrid[0].size(), static_cast<std::size_t>(GetParam().cols));
}

// 700 px give 100 columns, 701 px 100.14 (100), 704 px 100.57 (101), 7 x 100.5 = 703.5 px 101.
INSTANTIATE_TEST_SUITE_P(Widths, WalkGridSize,
                         ::testing::Values(SizeCase{700, 100}, SizeCase{701, 100}, SizeCase{704, 101},
                                           SizeCase{703.5, 101}, SizeCase{7, 1}));

TEST(WalkGrid, SceneWithoutWalkRangeHasNoGrid) {
    SceneWorld w;
    // Without a range there is nothing to size the grids from. Both stay empty, and applying runs
    // afterwards must cope with a grid that has no rows.
    w.Room->WalkRange.reset();
    w.Room->BuildWalkGrid();
    EXPECT_FALSE(w.Room->Mapped);
    EXPECT_TRUE(w.Room->WalkGrid.empty());
    w.Room->TerrainMapRuns = {1, -1};
    w.Room->ApplyTerrainMapRuns();  // nothing to fill
    EXPECT_TRUE(w.Room->TerrainGrid.empty());
}

TEST(WalkGrid, WalkRangeComesFromTheSceneClip) {
    SceneWorld w;
    ASSERT_TRUE(w.Room->WalkRange.has_value());
    w.Room->BuildWalkGrid();
    EXPECT_EQ(w.Room->nCols, 10);
    EXPECT_EQ(w.Room->nRows, 10);
}

TEST(WalkGrid, TerrainRunsFillTheTerrainGridOnly) {
    SceneWorld w;
    w.Room->BuildWalkGrid();
    // Runs number the cells from 1, row by row, and each entry switches between closed and open
    // until -1 ends the list. With 10 columns, 11 opens the first cell of row 1 and 21 closes
    // again at row 2.
    w.Room->TerrainMapRuns = {11, 21, -1};  // row 1 is floor
    w.Room->ApplyTerrainMapRuns();
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(w.Room->TerrainGrid[1][c], 1);
        EXPECT_EQ(w.Room->TerrainGrid[0][c], 0);
        EXPECT_EQ(w.Room->WalkGrid[1][c], 0);
    }
}

TEST(WalkGrid, TableEntryStoresListsAndDecodeFillsBothGrids) {
    SceneWorld w;
    // The first list is for the walk grid, the second for the terrain grid. {3, 5, -1} opens cells
    // 3 and 4, which are columns 2 and 3 of row 0; {1, 11, -1} opens the whole of row 0.
    EXPECT_TRUE(engine::AddTerrainMap(w.Engine, "CUARTO_LAGUNA", {3, 5, -1}, {1, 11, -1}));
    EXPECT_FALSE(w.Room->Mapped);  // nothing is decoded when the lists are stored
    // Decoding also builds the grids, as BuildWalkGrid has not been called here.
    engine::DecodeSceneGrids(*w.Room);
    EXPECT_TRUE(w.Room->Mapped);
    EXPECT_EQ(w.Room->WalkGrid[0][2], 1);
    EXPECT_EQ(w.Room->WalkGrid[0][4], 0);
    EXPECT_EQ(w.Room->TerrainGrid[0][9], 1);
    EXPECT_EQ(w.Room->TerrainGrid[1][0], 0);
}

TEST(WalkGrid, TableEntryForAnUnknownSceneIsIgnoredAndTraced) {
    SceneWorld w;
    EXPECT_FALSE(engine::AddTerrainMap(w.Engine, "CUARTO_NADA", {1, -1}, {1, -1}));
    EXPECT_TRUE(w.Traced("no scene CUARTO_NADA"));
}

TEST(WalkGrid, CellOfAPointCountsFromTheWalkRange) {
    SceneWorld w;
    w.Room->BuildWalkGrid();
    int row, col;
    // 13.9 / 7 = 1.99 rounds down to column 1. 10 / 5 = 2 exactly, so a point on a cell's edge
    // belongs to the cell after it.
    w.Room->PixelToCell(13.9, 10, row, col);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 2);
    w.Room->PixelToCell(-1, -1, row, col);
    EXPECT_FALSE(w.Room->IsCellInGrid(row, col));
    EXPECT_TRUE(w.Room->IsCellBlockedAt(-1, -1));  // outside the grid
}

// A room whose whole grid is walkable, with stage x = room x + 100.
struct OpenRoom : SceneWorld {
    // The grids are built before the runs are set, and DecodeSceneGrids then fills both from {1,
    // -1}, a run that opens at cell 1 and never closes.
    OpenRoom() {
        Room->BuildWalkGrid();
        Room->WalkMapRuns = {1, -1};
        Room->TerrainMapRuns = {1, -1};
        engine::DecodeSceneGrids(*Room);
    }
};

TEST(CanWalkTo, UnsetCheckRefusesAndFastTestingAllows) {
    OpenRoom w;
    // The cell is open, yet leaving out the third argument refuses the walk, so callers must state
    // whether blockers are checked.
    EXPECT_FALSE(w.Room->CanWalkTo(110, 10));
    w.Engine.FastTesting = true;
    // Fast testing is decided before any grid lookup: this point is far outside the grid.
    EXPECT_TRUE(w.Room->CanWalkTo(500, 500, false));
}

TEST(CanWalkTo, ConvertsTheStagePointToTheRoomsCell) {
    OpenRoom w;
    w.Room->WalkGrid[2][1] = 0;
    EXPECT_FALSE(w.Room->CanWalkTo(110, 12, true));  // room (10, 12): cell (2, 1)
    // Room y 17 is row 3, just below the blocked cell (2, 1).
    EXPECT_TRUE(w.Room->CanWalkTo(110, 17, true));
    EXPECT_FALSE(w.Room->CanWalkTo(50, 10, true));   // left of the walk range
}

TEST(CanWalkTo, VisibleBlockerClosesTheWayOnlyWhenCheckingBlockers) {
    OpenRoom w;
    // The box covers room (0, 0) to (20, 20), and stage (110, 10) is room (10, 10), inside it. The
    // grid itself stays open, so only the clip can refuse the walk.
    engine::ClipPtr blocker = AddBox(w.RoomClip, "mcBlockWalk", 0, 0, 20, 20);
    EXPECT_FALSE(w.Room->CanWalkTo(110, 10, true));
    EXPECT_TRUE(w.Room->CanWalkTo(110, 10, false));
    blocker->setVisible(false);
    EXPECT_TRUE(w.Room->CanWalkTo(110, 10, true));
}

TEST(CanWalkTo, NumberedBlockersStopAtTheFirstMissingNumber) {
    OpenRoom w;
    AddBox(w.RoomClip, "mcBlockWalk1", 0, 0, 10, 10);
    AddBox(w.RoomClip, "mcBlockWalk2", 20, 0, 10, 10);
    AddBox(w.RoomClip, "mcBlockWalk4", 40, 0, 10, 10);  // 3 is missing
    EXPECT_FALSE(w.Room->CanWalkTo(105, 5, true));
    EXPECT_FALSE(w.Room->CanWalkTo(125, 5, true));
    // Stage x 145 is room x 45, inside blocker 4, but the search ended at the missing 3 and never
    // reaches it.
    EXPECT_TRUE(w.Room->CanWalkTo(145, 5, true));
}

// An item closes its base only while several conditions hold together: BaseBlocked and
// BlockWalkOnBase are set, AlwaysWalkable is not, and its clip is visible. The test breaks one
// condition at a time and restores it before the next, so each result has a single cause.
TEST(CanWalkTo, BlockedItemBaseClosesTheWayEvenWithoutBlockerCheck) {
    OpenRoom w;
    engine::Item* tent = w.AddProp("CARPA", 30, 20, 20, 20);
    AddBox(tent->mc, "mcBase", 0, 10, 20, 10);  // room x 30..50, y 30..40
    EXPECT_TRUE(w.Room->CanWalkTo(140, 35, false));  // not stamped yet
    tent->BaseBlocked = true;
    EXPECT_FALSE(w.Room->CanWalkTo(140, 35, false));
    EXPECT_FALSE(w.Room->CanWalkTo(140, 35, true));
    EXPECT_TRUE(w.Room->CanWalkTo(140, 25, false));  // on the drawing, off the base

    tent->AlwaysWalkable = true;
    EXPECT_TRUE(w.Room->CanWalkTo(140, 35, false));
    tent->AlwaysWalkable = false;
    tent->BlockWalkOnBase = false;
    EXPECT_TRUE(w.Room->CanWalkTo(140, 35, false));
    tent->BlockWalkOnBase = true;
    tent->mc->setVisible(false);
    EXPECT_TRUE(w.Room->CanWalkTo(140, 35, false));
}

TEST(CanWalkTo, CurrentCharactersOwnBaseNeverBlocks) {
    OpenRoom w;
    engine::Item* hero = w.AddProp("ZARODOD", 30, 20, 20, 20);
    AddBox(hero->mc, "mcBase", 0, 10, 20, 10);
    hero->BaseBlocked = true;
    // The item is matched to the current character by name. Without this line the stamped base
    // would refuse the walk as in the previous test, and a character could not leave its own
    // position.
    w.Room->CurCharacter = "ZARODOD";
    EXPECT_TRUE(w.Room->CanWalkTo(140, 35, false));
}

// A 10 x 10 room: floor everywhere except column 9 and row 0 col 3; nothing walkable.
struct ClosedRoom : SceneWorld {
    // BuildWalkGrid leaves the walk grid all zero, so only the terrain needs filling. The two gaps
    // in the floor show that an opening skips cells without floor.
    ClosedRoom() {
        Room->BuildWalkGrid();
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 9; ++c) Room->TerrainGrid[r][c] = 1;
        Room->TerrainGrid[0][3] = 0;
    }
    // Cells hold 0 or 1, so their sum is the number of walkable cells.
    int Walkable() const {
        int n = 0;
        for (const auto& row : Room->WalkGrid)
            for (unsigned char cell : row) n += cell;
        return n;
    }
};

// The point falls in cell (4, 3), as 22 / 5 = 4.4 and 24 / 7 = 3.4 round down. Column 3 has floor
// in rows 1 to 9 and row 4 in columns 0 to 8, so each adds 8 cells besides the shared one.
TEST(OpenCross, BlockedCellOpensTheFloorOfItsRowAndColumn) {
    ClosedRoom w;
    // Cell (4, 3): room point (24, 22).
    EXPECT_TRUE(w.Room->OpenCrossIfBlocked(24, 22));
    EXPECT_EQ(w.Room->WalkGrid[4][3], 1);
    EXPECT_EQ(w.Room->WalkGrid[0][3], 0);  // no floor: skipped, the scan goes on
    EXPECT_EQ(w.Room->WalkGrid[1][3], 1);
    EXPECT_EQ(w.Room->WalkGrid[4][9], 0);  // no floor
    EXPECT_EQ(w.Room->WalkGrid[4][8], 1);
    EXPECT_EQ(w.Room->WalkGrid[5][4], 0);  // off the cross
    // The cell itself, 8 more of its column, 8 more of its row.
    EXPECT_EQ(w.Walkable(), 1 + 8 + 8);
    // The two lists run in parallel: entry i of both names one opened cell, so they must keep the
    // same length.
    ASSERT_EQ(w.Room->CrossOpenedRows.size(), 17u);
    EXPECT_EQ(w.Room->CrossOpenedCols.size(), 17u);
    // Newest first: the last cell scanned is the row's leftmost.
    EXPECT_EQ(w.Room->CrossOpenedRows.front(), 4);
    EXPECT_EQ(w.Room->CrossOpenedCols.front(), 0);
    EXPECT_EQ(w.Room->CrossOpenedRows.back(), 4);
    EXPECT_EQ(w.Room->CrossOpenedCols.back(), 3);
}

TEST(OpenCross, CloseEmptiesEveryOpenedCellAndTheLists) {
    ClosedRoom w;
    // Closing must clear only the recorded cells; a reset of the whole grid would lose this one.
    w.Room->WalkGrid[6][6] = 1;  // walkable before, off the cross
    ASSERT_TRUE(w.Room->OpenCrossIfBlocked(24, 22));
    w.Room->CloseCrossOpenings();
    EXPECT_EQ(w.Walkable(), 1);
    EXPECT_EQ(w.Room->WalkGrid[6][6], 1);
    EXPECT_TRUE(w.Room->CrossOpenedRows.empty());
    EXPECT_TRUE(w.Room->CrossOpenedCols.empty());
}

TEST(OpenCross, AlreadyOpenCellsOfTheCrossAreNotRecorded) {
    ClosedRoom w;
    // This cell lies on the cross, in column 3. Had it been recorded as opened, closing would have
    // blocked it for good.
    w.Room->WalkGrid[7][3] = 1;
    ASSERT_TRUE(w.Room->OpenCrossIfBlocked(24, 22));
    w.Room->CloseCrossOpenings();
    EXPECT_EQ(w.Room->WalkGrid[7][3], 1);  // it was walkable before the opening
}

TEST(OpenCross, WalkableCellLeavesThePreviousOpeningToClose) {
    ClosedRoom w;
    ASSERT_TRUE(w.Room->OpenCrossIfBlocked(24, 22));
    // The early return must leave the lists alone. If they were emptied here, the 17 cells of the
    // first opening could no longer be closed.
    EXPECT_FALSE(w.Room->OpenCrossIfBlocked(24, 22));  // now walkable
    EXPECT_EQ(w.Room->CrossOpenedRows.size(), 17u);
    w.Room->CloseCrossOpenings();
    EXPECT_EQ(w.Walkable(), 0);
}

TEST(OpenCross, OutsideTheGridOrInFastTestingOpensNothing) {
    ClosedRoom w;
    EXPECT_FALSE(w.Room->OpenCrossIfBlocked(-5, 22));
    // Room y 60 would be row 12, past the last row 9.
    EXPECT_FALSE(w.Room->OpenCrossIfBlocked(24, 60));
    w.Engine.FastTesting = true;
    EXPECT_FALSE(w.Room->OpenCrossIfBlocked(24, 22));
    EXPECT_EQ(w.Walkable(), 0);
}

// The result is true although the clicked cell itself stays blocked, so it means that a cross was
// opened, not that the point can now be walked on.
TEST(OpenCross, CellWithoutFloorOpensOnlyItsCross) {
    ClosedRoom w;
    // Cell (0, 3) has no floor: it stays closed, its row and column open.
    EXPECT_TRUE(w.Room->OpenCrossIfBlocked(24, 2));
    EXPECT_EQ(w.Room->WalkGrid[0][3], 0);
    EXPECT_EQ(w.Room->WalkGrid[0][2], 1);
    EXPECT_EQ(w.Room->WalkGrid[9][3], 1);
}

// Blockers are made transparent and deaf to the mouse instead of invisible, because CanWalkTo
// ignores a blocker that is not visible.
TEST(WalkBlockers, HiddenFromEyeAndMouseUpToTheFirstMissingNumber) {
    SceneWorld w;
    engine::ClipPtr plain = AddBox(w.RoomClip, "mcBlockWalk", 0, 0, 5, 5);
    engine::ClipPtr one = AddBox(w.RoomClip, "mcBlockWalk1", 0, 0, 5, 5);
    engine::ClipPtr three = AddBox(w.RoomClip, "mcBlockWalk3", 0, 0, 5, 5);
    w.Room->HideWalkBlockers();
    EXPECT_EQ(plain->alpha(), 0);
    EXPECT_FALSE(plain->mouseEnabled());
    EXPECT_FALSE(plain->mouseChildren());
    EXPECT_EQ(one->alpha(), 0);
    EXPECT_EQ(three->alpha(), 1);  // 2 is missing
    EXPECT_TRUE(plain->visible());  // still counts for walking while visible
}

TEST(WalkBlockers, DebugViewKeepsThemSeen) {
    SceneWorld w;
    engine::ClipPtr plain = AddBox(w.RoomClip, "mcBlockWalk", 0, 0, 5, 5);
    w.Engine.DebugView.TestMode = true;
    w.Room->HideWalkBlockers();
    EXPECT_EQ(plain->alpha(), 1);
}

// The order from the bottom starts as decor 0, tent 1, with the range on top. The range takes the
// index of the lowest item clip, 1, and pushes the tent to 2. The decor belongs to no item, so it
// stays below the range.
TEST(LowerWalkRange, MovesBelowTheFirstItemClip) {
    SceneWorld w;
    engine::ClipPtr decor = AddBox(w.RoomClip, "mcDecor", 0, 0, 5, 5);
    w.RoomClip->setChildIndex(decor.get(), 0);
    engine::Item* tent = w.AddProp("CARPA", 0, 0, 5, 5);
    w.RoomClip->setChildIndex(tent->mc.get(), 1);
    engine::ClipPtr range = engine::ChildClip(w.RoomClip, "mcWalkRange");
    w.RoomClip->bringToTop(range.get());
    w.Room->LowerWalkRange();
    EXPECT_EQ(w.RoomClip->getChildIndex(range.get()), 1);
    EXPECT_EQ(w.RoomClip->getChildIndex(tent->mc.get()), 2);
    EXPECT_EQ(w.RoomClip->getChildIndex(decor.get()), 0);
}

// Moving the range to the first item's index here would raise it, so a range that is already lower
// must not be touched.
TEST(LowerWalkRange, RangeAlreadyBelowEveryItemStays) {
    SceneWorld w;
    engine::ClipPtr range = engine::ChildClip(w.RoomClip, "mcWalkRange");
    w.RoomClip->setChildIndex(range.get(), 0);
    w.AddProp("CARPA", 0, 0, 5, 5);
    w.Room->LowerWalkRange();
    EXPECT_EQ(w.RoomClip->getChildIndex(range.get()), 0);
}

}  // namespace
