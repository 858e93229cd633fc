/*
 * Checks how an item's footprint is blocked and freed on a room's walk grid. Stamp finds the
 * covered cells once by testing the drawn base, keeps them as rows in the item's cache and works
 * from that cache afterwards. Freeing one item can lift others that overlap it, which are stamped
 * again at once with a refresh or later by ReapplyPendingFootprints. The last tests drive the two
 * steps below Stamp directly, ComputeItemCellBounds and then RasterizeItemRows, and feed in
 * damaged caches.
 */
#include <gtest/gtest.h>

#include "StampWorld.h"
#include "engine/model/ClipPath.h"

namespace {

using scenetest::StampWorld;

// CAJA covers rows 3-5, columns 2-4.
constexpr const char* kOpen = "##########";
// A dot is a blocked cell and "#" an open one. Cells are 7 wide and 5 high, so a box from x 14 to
// 34 takes columns 2 to 4.
constexpr const char* kCaja = "##...#####";

TEST(FootprintStamp, StampBlocksTheFootprintAndFillsTheCache) {
    StampWorld w;
    engine::Item* caja = w.AddFootprint("CAJA", 14, 15, 20, 14);
    w.Stamp(caja, true);
    EXPECT_EQ(w.WalkRows(2, 6), std::string(kOpen) + "/" + kCaja + "/" + kCaja + "/" + kCaja + "/" + kOpen);
    EXPECT_TRUE(caja->BaseBlocked);
    EXPECT_TRUE(caja->BaseCached);
    // Each cache entry is row;first column;number of cells, so 3;2;3 blocks columns 2, 3 and 4 of
    // row 3.
    EXPECT_EQ(caja->ZipBaseCache(), "3;2;3|4;2;3|5;2;3");
}

// BaseBlocked guards both directions: a second stamp adds no cache rows, and a second free leaves
// the grid alone.
TEST(FootprintStamp, StampAndFreeAreIdempotent) {
    StampWorld w;
    engine::Item* caja = w.AddFootprint("CAJA", 14, 15, 20, 14);
    w.Stamp(caja, true);
    const std::string stamped = w.WalkRows(0, 9);
    const std::size_t cached = caja->BaseCacheRows.size();
    w.Stamp(caja, true);  // already stamped: nothing
    EXPECT_EQ(w.WalkRows(0, 9), stamped);
    EXPECT_EQ(caja->BaseCacheRows.size(), cached);
    w.Stamp(caja, false);
    const std::string freed = w.WalkRows(0, 9);
    EXPECT_FALSE(caja->BaseBlocked);
    w.Room->WalkGrid[0][0] = 0;  // a free of an unstamped item touches nothing
    w.Stamp(caja, false);
    EXPECT_EQ(w.Room->WalkGrid[0][0], 0);
    // Opened again by hand so that the whole grid can be compared with its state after the first
    // free.
    w.Room->WalkGrid[0][0] = 1;
    EXPECT_EQ(w.WalkRows(0, 9), freed);
    EXPECT_EQ(freed.find('.'), std::string::npos);
}

// The terrain grid decides what a free may open. Cell (4, 3) has no floor, so it stays blocked
// while the other eight cells open; otherwise characters could walk where there is no ground.
TEST(FootprintStamp, FreeingOpensOnlyFloorCells) {
    StampWorld w;
    w.Room->TerrainGrid[4][3] = 0;  // no floor under the middle of the box
    engine::Item* caja = w.AddFootprint("CAJA", 14, 15, 20, 14);
    w.Stamp(caja, true);
    w.Stamp(caja, false);
    EXPECT_EQ(w.WalkRows(3, 5), std::string(kOpen) + "/###.######/" + kOpen);
}

// The free comes before the move, while the cache still names the cells that were blocked.
// ReScanBase then forces a new search; without it the old columns 2 to 4 would be stamped again
// instead of 5 to 7.
TEST(FootprintStamp, ReScanRenewsTheCacheAndClearsTheFlag) {
    StampWorld w;
    engine::Item* caja = w.AddFootprint("CAJA", 14, 15, 20, 14);
    w.Stamp(caja, true);
    w.Stamp(caja, false);
    caja->mc->setX(35);  // moved three columns right
    caja->ReScanBase = true;
    w.Stamp(caja, true);
    EXPECT_FALSE(caja->ReScanBase);
    EXPECT_EQ(caja->ZipBaseCache(), "3;5;3|4;5;3|5;5;3");
    EXPECT_EQ(w.WalkRows(4, 4), "#####...##");
}

// The cache names two cells of row 0 while the base is drawn over rows 3 to 5. Only row 0 changes,
// so the cache was used and the drawing was not tested.
TEST(FootprintStamp, CachedStampMakesNoHitTest) {
    StampWorld w;
    engine::Item* caja = w.AddFootprint("CAJA", 14, 15, 20, 14);
    ASSERT_TRUE(caja->UnzipBaseCache("0;0;2"));  // a cache that disagrees with the drawn base
    caja->BaseCached = true;
    w.Stamp(caja, true);
    EXPECT_EQ(w.WalkRows(0, 0), "..########");
    EXPECT_EQ(w.WalkRows(4, 4), kOpen);
}

// BaseBlocked has to stay false as well as the grid open, or a later free would act on a stamp
// that was never made.
TEST(FootprintStamp, SwitchesThatLeaveTheGridAlone) {
    struct Case {
        const char* name;
        void (*set)(StampWorld&, engine::Item&);
    };
    const Case cases[] = {
        {"FastTesting", [](StampWorld& w, engine::Item&) { w.Engine.FastTesting = true; }},
        {"AlwaysWalkable", [](StampWorld&, engine::Item& i) { i.AlwaysWalkable = true; }},
        {"NoWalkRangeClip", [](StampWorld& w, engine::Item&) { w.RoomClip->removeChild(engine::ChildNamed(w.RoomClip, "mcWalkRange").get()); }},
        {"NoBaseClip", [](StampWorld&, engine::Item& i) { i.mc->removeChild(engine::ChildNamed(i.mc, "mcBase").get()); }},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps one switch from hiding the effect of the next.
        StampWorld w;
        engine::Item* caja = w.AddFootprint("CAJA", 14, 15, 20, 14);
        c.set(w, *caja);
        w.Stamp(caja, true);
        EXPECT_EQ(w.WalkRows(0, 9).find('.'), std::string::npos) << c.name;
        EXPECT_FALSE(caja->BaseBlocked) << c.name;
    }
}

// A (columns 2-4) and B (columns 4-6) share column 4 on rows 3-5.
struct OverlapWorld : StampWorld {
    // These initialisers run after the StampWorld base is built and before the constructor body,
    // so both items exist when they are stamped.
    engine::Item* A = AddFootprint("A", 14, 15, 20, 14);
    engine::Item* B = AddFootprint("B", 28, 15, 20, 14);
    OverlapWorld() {
        Stamp(A, true);
        Stamp(B, true);
    }
};

// Only columns 2 and 3 open. Column 4 belongs to B too and must stay blocked, and the checking
// marks of both items have to be cleared for the next pass.
TEST(FootprintOverlap, FreeingWithRefreshKeepsTheNeighbourBlocked) {
    OverlapWorld w;
    EXPECT_EQ(w.WalkRows(4, 4), "##.....###");
    w.Stamp(w.A, false, true);
    EXPECT_EQ(w.WalkRows(3, 5), "####...###/####...###/####...###");
    EXPECT_TRUE(w.B->BaseBlocked);
    EXPECT_FALSE(w.A->BaseBlocked);
    EXPECT_FALSE(w.A->CheckingWalkItemBases.ToBool());
    EXPECT_FALSE(w.B->CheckingWalkItemBases.ToBool());
}

// B is lifted whole, so its columns 5 and 6 open as well, and its id waits in A's WalkItemBases.
// Until the reapply call B blocks nothing; that call stamps it and empties the list, so it is not
// applied twice.
TEST(FootprintOverlap, FreeingWithoutRefreshLiftsTheNeighbourUntilReapplied) {
    OverlapWorld w;
    w.Stamp(w.A, false, false);
    EXPECT_EQ(w.WalkRows(4, 4), kOpen);
    EXPECT_FALSE(w.B->BaseBlocked);
    EXPECT_EQ(w.A->WalkItemBases.ToText(), "B|");
    w.Presenter->ReapplyPendingFootprints(w.Room);
    EXPECT_EQ(w.WalkRows(4, 4), "####...###");
    EXPECT_TRUE(w.B->BaseBlocked);
    EXPECT_EQ(w.A->WalkItemBases.ToText(), "");
}

// The character's position (20, 42) lies on the rug, which spans y 40 to 49, while its mcBase box
// lies at y 2 to 7. The overlap therefore has to be found from the feet and not from the base box.
TEST(FootprintOverlap, ACharacterLiftsTheFootprintUnderItsFeet) {
    StampWorld w;
    engine::Item* alfombra = w.AddFootprint("ALFOMBRA", 0, 40, 70, 9);  // row 8, far from the character's box
    auto clip = std::make_shared<platform::Clip>();
    clip->setName("mcNino");
    clip->setX(20);
    clip->setY(42);  // feet on the rug
    scenetest::AddBox(clip, "mcBlock", -5, -10, 10, 10);
    scenetest::AddBox(clip, "mcBase", -40, -40, 5, 5);  // its own base boxes nowhere near the rug
    w.RoomClip->addChild(clip);
    engine::Item* nino = w.Engine.AddItem(clip, "NINO", "W");
    ASSERT_TRUE(nino->IsCharacter);
    w.Stamp(alfombra, true);
    nino->BaseBlocked = true;
    w.Presenter->LiftOverlappingBases(*nino);
    EXPECT_EQ(nino->WalkItemBases.ToText(), "ALFOMBRA|");
    EXPECT_FALSE(alfombra->BaseBlocked);
}

// Result 0 means that rows remain and 2 that the scan is done. From row 10 the steps start at 10,
// 16, 22 and 28; the last has only rows 28 to 31 left and ends at 32, one past the inclusive
// maximum.
TEST(FootprintRows, ARowStepCoversSixRows) {
    StampWorld w;
    w.Room->WalkRange = platform::Rect::fromEdges(0, 0, 69, 199);  // 40 rows
    w.Room->BuildWalkGrid();
    engine::Item* caja = w.AddFootprint("CAJA", 14, 15, 20, 14);
    ASSERT_EQ(w.Presenter->ComputeItemCellBounds(w.Room, caja), 0);
    // Set after the bounds call, which fills in these same fields and would overwrite them.
    caja->BaseScanRow = 10;
    caja->BaseScanRowMax = 31;
    const struct {
        int result;
        int nextRow;
    } steps[] = {{0, 16}, {0, 22}, {0, 28}, {2, 32}};
    for (const auto& step : steps) {
        EXPECT_EQ(w.Presenter->RasterizeItemRows(w.Room, caja, true), step.result);
        EXPECT_EQ(caja->BaseScanRow, step.nextRow);
    }
}

// Four cells are added on each side and the low ends stop at 0: columns 2 - 4 and 5 + 4 give 0 and
// 9, rows 3 - 4 and 6 + 4 give 0 and 10. The result is 0 when the bounds are ready, 1 for an item
// without a clip and 2 for one without a base.
TEST(FootprintRows, BoundsAreTheFootprintPlusFourCells) {
    StampWorld w;
    engine::Item* caja = w.AddFootprint("CAJA", 14, 15, 20, 14);
    ASSERT_EQ(w.Presenter->ComputeItemCellBounds(w.Room, caja), 0);
    // left 14 -> round(15/7) = 2, right 34 -> round(35/7) = 5; top 15 -> 3, bottom 29 -> 6.
    EXPECT_EQ(caja->BaseScanColMin, 0);
    EXPECT_EQ(caja->BaseScanColMax, 9);
    EXPECT_EQ(caja->BaseScanRowMin, 0);
    EXPECT_EQ(caja->BaseScanRowMax, 10);
    EXPECT_EQ(caja->BaseScanClip, engine::ChildNamed(caja->mc, "mcBase"));
    engine::Item* ghost = w.Engine.AddItem(engine::ClipPtr(), "FANTASMA", "W");
    EXPECT_EQ(w.Presenter->ComputeItemCellBounds(w.Room, ghost), 1);
    engine::Item* plain = w.AddProp("PLANTA", 0, 0, 5, 5);
    EXPECT_EQ(w.Presenter->ComputeItemCellBounds(w.Room, plain), 2);
}

// For the terrain item the block argument has no effect: both grids end the same for true and
// false. It also leaves no cache rows, unlike a footprint.
TEST(FootprintRows, TheTerrainOpensBothGridsWhateverBlockSays) {
    for (bool block : {true, false}) {
        scenetest::SceneWorld w;
        engine::ScenePresenter& presenter = engine::ScenePresenter::Install(w.Engine);
        w.Room->BuildWalkGrid();
        engine::Item* terrain = w.Engine.AddItem(engine::ChildClip(w.RoomClip, "mcWalkRange"), "TERRENO", "T");
        ASSERT_EQ(presenter.ComputeItemCellBounds(w.Room, terrain), 0);
        // The loop body is empty because each call does its own share of the rows and moves on;
        // any result but 0 ends it.
        while (presenter.RasterizeItemRows(w.Room, terrain, block) == 0) {
        }
        EXPECT_EQ(engine::EncodeRuns(w.Room->WalkGrid), (engine::RunList{1, -1})) << block;
        EXPECT_EQ(engine::EncodeRuns(w.Room->TerrainGrid), (engine::RunList{1, -1})) << block;
        EXPECT_TRUE(terrain->BaseCacheRows.empty());
    }
}

// A cache whose row lies outside the grid (an older save's) must never half-change the grid.
TEST(FootprintBadCache, IsDroppedAndTheFootprintSearchedAgain) {
    StampWorld w;
    engine::Item* caja = w.AddFootprint("CAJA", 14, 15, 20, 14);
    ASSERT_TRUE(caja->UnzipBaseCache("0;0;2|12;0;1"));
    caja->BaseCached = true;
    w.Stamp(caja, true);
    EXPECT_FALSE(w.Engine.GameOver);
    EXPECT_TRUE(w.Traced("footprint cache of item CAJA in scene CUARTO_LAGUNA: row 12 is outside the grid of 10 rows"));
    EXPECT_EQ(w.WalkRows(0, 0), kOpen);
    EXPECT_EQ(w.WalkRows(4, 4), kCaja);
    EXPECT_TRUE(caja->BaseCached);
    EXPECT_FALSE(caja->ReScanBase);
    EXPECT_EQ(caja->ZipBaseCache(), "3;2;3|4;2;3|5;2;3");
}

// With TestVersion set, the same cache stops the game with a reason that names the item, and no
// new search stamps the footprint. The early end must still give the room clip its mouse input
// back and restore the scene's view value of 7.
TEST(FootprintBadCache, HaltsATestBuildWithTheGridUntouchedAndTheViewBack) {
    StampWorld w;
    w.Engine.TestVersion = true;
    w.Engine.NewVersion = 7;  // the view was not kept this frame: the bracket saves and restores it
    engine::Item* caja = w.AddFootprint("CAJA", 14, 15, 20, 14);
    ASSERT_TRUE(caja->UnzipBaseCache("0;0;2|12;0;1"));
    caja->BaseCached = true;
    w.Stamp(caja, true);
    EXPECT_TRUE(w.Engine.GameOver);
    ASSERT_FALSE(w.Engine.HaltReasons().empty());
    EXPECT_NE(w.Engine.HaltReasons().back().find("item CAJA"), std::string::npos);
    EXPECT_EQ(w.WalkRows(0, 9).find('.'), std::string::npos);
    EXPECT_FALSE(caja->BaseBlocked);
    EXPECT_TRUE(w.RoomClip->mouseEnabled());
    EXPECT_EQ(w.Room->NewVersionSube, 7);
}

}  // namespace
