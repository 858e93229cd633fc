#include <gtest/gtest.h>

#include <filesystem>
#include <vector>
#include <fstream>
#include <sstream>

#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/scene/RoomScan.h"
#include "engine/scene/ScenePresenter.h"
#include "engine/scene/WalkTables.h"
#include "platform/display/Clip.h"
#include "platform/library/ClipLibrary.h"

namespace {

const std::filesystem::path kFixtureRooms = std::filesystem::path(ADV_TEST_FIXTURES) / "scene" / "rooms";

// The rooms of a clip folder declared on a fresh engine, as the regenerate command does.
struct RoomsWorld {
    engine::Engine Engine;
    engine::ClipPtr Root = std::make_shared<platform::Clip>();
    platform::ClipLibrary Library;
    engine::ScenePresenter* Presenter = nullptr;

    // The folders load in order: rooms after the shared clips they place.
    RoomsWorld(const std::vector<std::filesystem::path>& folders, bool useTables, engine::WalkTableSet tables = {}) {
        Presenter = &engine::ScenePresenter::Install(Engine, std::move(tables));
        Engine.PrecomputeAllowed = useTables;
        Engine.Root = Root;
        for (const std::filesystem::path& folder : folders)
            if (std::filesystem::is_directory(folder)) Library.loadFolder(folder);
        engine::DeclareRoomsFromLibrary(Engine, Library, Root);
    }

    // The rasterising start-up pass over every scene, then the export.
    std::string Measure() {
        for (int s = 1; s <= Engine.nScenes; ++s) engine::RasterizeSceneGrids(Engine, *Engine.Scenes[s]);
        return engine::ExportWalkTables(Engine);
    }

    // Loader stages 11 and 12, then the table start-up pass.
    void RebuildFromTables() {
        Presenter->DeclareWalkGrids();
        Presenter->DeclareFootprints();
        for (int s = 1; s <= Engine.nScenes; ++s) engine::PrepareSceneFromTables(*Engine.Scenes[s]);
    }
};

TEST(WalkTableFile, StoredTablesRebuildTheGridsOfAFreshRasterisation) {
    RoomsWorld measured({kFixtureRooms}, false);
    const std::string text = measured.Measure();
    ASSERT_EQ(measured.Engine.nScenes, 1);
    const engine::Scene& fresh = *measured.Engine.Scenes[1];
    ASSERT_EQ(fresh.nCols, 110);
    ASSERT_EQ(fresh.nRows, 60);

    RoomsWorld rebuilt({kFixtureRooms}, true, engine::ParseWalkTables(text, "export"));
    rebuilt.RebuildFromTables();
    EXPECT_FALSE(rebuilt.Engine.DeclarationError);
    const engine::Scene& stored = *rebuilt.Engine.Scenes[1];
    EXPECT_EQ(stored.WalkGrid, fresh.WalkGrid);
    EXPECT_EQ(stored.TerrainGrid, fresh.TerrainGrid);
    ASSERT_EQ(stored.nItems, fresh.nItems);
    for (int n = 1; n <= fresh.nItems; ++n) {
        const engine::Item& a = *fresh.Items[n];
        const engine::Item& b = *stored.Items[n];
        EXPECT_EQ(b.Name, a.Name);
        EXPECT_EQ(b.BaseBlocked, a.BaseBlocked) << a.Name;
        EXPECT_EQ(b.BaseCached, a.BaseCached) << a.Name;
        if (a.Tipo != "T") {
            EXPECT_EQ(b.BaseCacheRows, a.BaseCacheRows) << a.Name;
            EXPECT_EQ(b.BaseCacheCols, a.BaseCacheCols) << a.Name;
        }
    }
}

TEST(WalkTableFile, MeasuredRoomStampsWhatStandsAndSkipsTheHiddenCrate) {
    RoomsWorld measured({kFixtureRooms}, false);
    measured.Measure();
    const engine::Scene& room = *measured.Engine.Scenes[1];
    const engine::Item* tent = room.FindItem("CARPA");
    const engine::Item* lake = room.FindItem("LAGUNA");
    const engine::Item* crate = room.FindItem("CAJA");
    ASSERT_TRUE(tent && lake && crate);
    EXPECT_TRUE(tent->BaseBlocked && tent->BaseCached);
    EXPECT_TRUE(lake->BaseBlocked && lake->BaseCached);
    EXPECT_FALSE(crate->BaseBlocked);
    // Row 7 (y 237.5) at column 17 (x 122.5): floor, under the tent's base.
    EXPECT_EQ(room.TerrainGrid[7][17], 1);
    EXPECT_EQ(room.WalkGrid[7][17], 0);
    EXPECT_EQ(room.WalkGrid[7][40], 1);
    // The floor slopes: the top row's first columns are no floor.
    EXPECT_EQ(room.TerrainGrid[0][0], 0);
    EXPECT_EQ(room.TerrainGrid[59][0], 1);
    // Every walkable cell is floor.
    for (std::size_t r = 0; r < room.WalkGrid.size(); ++r)
        for (std::size_t c = 0; c < room.WalkGrid[r].size(); ++c)
            if (room.WalkGrid[r][c]) {
                EXPECT_EQ(room.TerrainGrid[r][c], 1) << r << "," << c;
            }
}

// A changed room must not ship stale tables: the shipped file is what the room clips give now.
TEST(WalkTableFile, ShippedTablesMatchTheRoomClips) {
    RoomsWorld measured({platform::ClipLibrary::dataDir() / "characters", platform::ClipLibrary::dataDir() / "rooms"}, false);
    const std::string text = measured.Measure();
    std::ifstream in(engine::ShippedWalkTablesPath(), std::ios::binary);
    ASSERT_TRUE(in) << engine::ShippedWalkTablesPath() << " is missing; run adventure-walktables";
    std::stringstream shipped;
    shipped << in.rdbuf();
    EXPECT_EQ(shipped.str(), text) << "the walk-grid tables are stale; run adventure-walktables";
    engine::WalkTableSet tables = engine::ParseWalkTables(shipped.str(), "walk_tables.txt");
    EXPECT_EQ(static_cast<int>(tables.TerrainMaps.size()), measured.Engine.nScenes);
}

}  // namespace
