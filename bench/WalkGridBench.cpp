// Walk-grid work: stamping and freeing one footprint on a 110 x 120 grid (from its cache and by hit
// tests), and rasterising a whole room at start-up.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/scene/ScenePresenter.h"
#include "engine/scene/WalkTables.h"
#include "platform/display/Clip.h"

namespace {

engine::ClipPtr Box(const std::string& name, double x, double y, double w, double h, bool ellipse = false) {
    auto clip = std::make_shared<platform::Clip>();
    clip->setName(name);
    clip->graphics().beginFill(0x808080);
    if (ellipse)
        clip->graphics().drawEllipse(x, y, w, h);
    else
        clip->graphics().drawRect(x, y, w, h);
    clip->graphics().endFill();
    return clip;
}

// A room whose walk range is 770 x 600 px: 110 columns, 120 rows of 7 x 5 cells, floor everywhere,
// with `props` elliptic footprints of 120 x 50 px (about 17 x 10 cells) spread over it.
struct BenchRoom {
    engine::Engine Engine;
    engine::ClipPtr Root = std::make_shared<platform::Clip>();
    engine::ClipPtr RoomClip = std::make_shared<platform::Clip>();
    engine::Scene* Room = nullptr;
    engine::ScenePresenter* Presenter = nullptr;
    std::vector<engine::Item*> Props;

    explicit BenchRoom(int props) {
        Engine.Root = Root;
        Root->addChild(RoomClip);
        RoomClip->setName("mcCuartoBanco");
        RoomClip->addChild(Box("mcWalkRange", 0, 0, 769, 599));
        Room = Engine.CreateScene("CUARTO_BANCO", RoomClip);
        Room->CellWidth = 7;
        Room->CellHeight = 5;
        Presenter = &engine::ScenePresenter::Install(Engine);
        Engine.AddItem(engine::ChildClip(RoomClip, "mcWalkRange"), "TERRENO", "T");
        for (int n = 0; n < props; ++n) {
            auto clip = std::make_shared<platform::Clip>();
            clip->setName("mcProp" + std::to_string(n));
            clip->setX(40 + (n % 5) * 140);
            clip->setY(40 + (n / 5) * 110);
            clip->addChild(Box("mcGraph", 0, -60, 120, 100));
            clip->addChild(Box("mcBase", 0, 0, 120, 50, true));
            RoomClip->addChild(clip);
            Props.push_back(Engine.AddItem(clip, "PROP_" + std::to_string(n), "W"));
        }
    }
};

void BM_StampAndFreeCachedFootprint(benchmark::State& state) {
    BenchRoom room(1);
    engine::RasterizeSceneGrids(room.Engine, *room.Room);
    engine::Item* prop = room.Props[0];
    for (auto _ : state) {
        room.Presenter->StampItemOnWalkGrid(room.Room, prop, false, true);
        room.Presenter->StampItemOnWalkGrid(room.Room, prop, true, true);
    }
    benchmark::DoNotOptimize(room.Room->WalkGrid[10][10]);
    state.counters["cells"] = static_cast<double>(prop->BaseCacheRows.size());
}
BENCHMARK(BM_StampAndFreeCachedFootprint);

void BM_StampAndFreeByHitTests(benchmark::State& state) {
    BenchRoom room(1);
    engine::RasterizeSceneGrids(room.Engine, *room.Room);
    engine::Item* prop = room.Props[0];
    prop->PerformBaseCache = false;
    for (auto _ : state) {
        room.Presenter->StampItemOnWalkGrid(room.Room, prop, false, true);
        prop->ReScanBase = true;
        room.Presenter->StampItemOnWalkGrid(room.Room, prop, true, true);
    }
    benchmark::DoNotOptimize(room.Room->WalkGrid[10][10]);
}
BENCHMARK(BM_StampAndFreeByHitTests)->Unit(benchmark::kMicrosecond);

// The start-up pass of one room with the tables off: the floor and ten footprints.
void BM_RasterizeWholeRoom(benchmark::State& state) {
    BenchRoom room(10);
    for (auto _ : state) {
        room.Room->Mapped = false;
        for (engine::Item* prop : room.Props) prop->BaseCacheRows.clear(), prop->BaseCacheCols.clear();
        engine::RasterizeSceneGrids(room.Engine, *room.Room);
    }
    benchmark::DoNotOptimize(room.Room->WalkGrid[10][10]);
}
BENCHMARK(BM_RasterizeWholeRoom)->Unit(benchmark::kMillisecond);

// The same room from its tables: what a new game does at start-up.
void BM_DecodeWholeRoomFromTables(benchmark::State& state) {
    BenchRoom room(10);
    engine::RasterizeSceneGrids(room.Engine, *room.Room);
    room.Room->WalkMapRuns = engine::EncodeRuns(room.Room->WalkGrid);
    room.Room->TerrainMapRuns = engine::EncodeRuns(room.Room->TerrainGrid);
    for (auto _ : state) {
        room.Room->Mapped = false;
        engine::PrepareSceneFromTables(*room.Room);
    }
    benchmark::DoNotOptimize(room.Room->WalkGrid[10][10]);
}
BENCHMARK(BM_DecodeWholeRoomFromTables)->Unit(benchmark::kMicrosecond);

}  // namespace
