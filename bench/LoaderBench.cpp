/*
 * Times the staged loader on a generated world with one room for each row of the game's room
 * table. The world first gets a clip tree, then an engine core and a main object, then a builder
 * for each room, and only then is the engine started. The benchmark drives the loader until it
 * passes its last stage or the engine reports game over, and averages the time of each stage. The
 * clip names given to the tree and those the room builders ask for must agree.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/EngineCore.h"
#include "engine/core/MainClass.h"
#include "game/GameTables.h"
#include "engine/core/StagedLoader.h"
#include "engine/core/TraceLog.h"
#include "engine/model/Builder.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "platform/display/Clip.h"
#include "platform/services/Services.h"

namespace {

using namespace engine;

constexpr int kItemsPerRoom = 20;
constexpr int kSequencesPerItem = 3;
constexpr int kTasksPerSequence = 5;  // 300 tasks a room

// Returns the new child rather than the parent, so calls can be nested to build a branch from the
// outside in.
ClipPtr AddClip(const ClipPtr& parent, const std::string& name, int frames = 1) {
    auto clip = std::make_shared<platform::Clip>(frames);
    clip->setName(name);
    parent->addChild(clip);
    return clip;
}

// A generated room: items on drawn clips, each with sequences of chained tasks; the first room
// also holds the start character.
class GeneratedRoom : public RoomBuilder {
public:
    explicit GeneratedRoom(std::string id) : id_(std::move(id)) {}
    void StartFriend(Builder& b) override {
        b.UseScene(id_);
        if (id_ == "CUARTO_LAGUNA") b.AddItem("mcZarodod", "ZARODOD", "C");
        for (int i = 1; i <= kItemsPerRoom; ++i) {
            // Clip names repeat from room to room, but the item's id carries the room's, as in
            // CUARTO_LAGUNA_COSA_1, which keeps ids apart between rooms.
            Item* item = b.AddItem("mcCosa" + std::to_string(i), id_ + "_COSA_" + std::to_string(i), "O");
            for (int s = 1; s <= kSequencesPerItem; ++s) {
                Friend* f = b.AddSequence(*item, "USAR_" + std::to_string(s));
                std::string previous = "START";
                for (int t = 1; t <= kTasksPerSequence; ++t) {
                    std::string name = "T" + std::to_string(t);
                    // T1 follows START, T2 follows T1 and so on to T5, so each sequence is one
                    // straight chain.
                    f->AddAction(name, "DUMMY", "", Value(""), previous);
                    previous = name;
                }
            }
        }
    }

private:
    std::string id_;
};

// Members are destroyed in reverse order, so Game goes before the Engine and Platform it was
// constructed with; keep them declared in this order.
struct LoaderWorld {
    std::unique_ptr<platform::Services> Platform = platform::makeTestServices();
    ClipPtr Root = std::make_shared<platform::Clip>(40);
    engine::Engine Engine;
    std::unique_ptr<Main> Game;

    LoaderWorld() {
        for (const RoomRow& row : game::Tables().Rooms) {
            ClipPtr room = AddClip(Root, engine::Engine::SceneClipName(row.Id));
            if (std::string(row.Id) == "CUARTO_LAGUNA") AddClip(AddClip(room, "mcZarodod", 4), "mcBlock");
            for (int i = 1; i <= kItemsPerRoom; ++i) AddClip(AddClip(room, "mcCosa" + std::to_string(i), 3), "mcGraph");
        }
        AddClip(Root, "mcMain");
        AddClip(Root, "mcExit");
        EngineCore& core = EngineCore::Install(Engine, *Platform);
        Game = std::make_unique<Main>(Engine, core, *Platform);
        Game->initStage(Root);
        Game->Trace().EngineReady = true;
        for (const RoomRow& row : game::Tables().Rooms) {
            std::string id = row.Id;
            // The id is captured by value because the factory outlives this pass of the loop.
            Game->Builders.add(BuilderClassName(id), [id] { return std::make_unique<GeneratedRoom>(id); });
        }
        StartEngine(*Game);
    }
};

// The 19 stages over 52 generated rooms of 300 tasks each, in one frame (the virtual clock does not
// move while the loader works, so no frame budget cuts it). Counters: ms per stage.
void BM_StagedLoader52Rooms(benchmark::State& state) {
    // Indexed by stage number from 1, so entry 0 stays unused; the sums run over all iterations.
    std::array<double, 21> stageMs{};
    int tasks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<LoaderWorld>();
        state.ResumeTiming();
        // GameOver also ends the loop, since a halted loader would otherwise never pass the last
        // stage.
        while (world->Engine.LoaderStage <= world->Engine.LastLoaderStage && !world->Engine.GameOver)
            world->Game->Loader.RunLoaderStages();
        state.PauseTiming();
        if (world->Engine.GameOver) state.SkipWithError("the loader halted");
        for (int s = 1; s <= 19; ++s) stageMs[s] += world->Game->Loader.StageMs[s];
        tasks = world->Engine.nTasks;
        // The world is torn down while timing is paused, so neither its construction nor its
        // destruction counts.
        world.reset();
        state.ResumeTiming();
    }
    double runs = static_cast<double>(state.iterations());
    // Divides each sum by the iteration count: 30 ms summed over 10 iterations is reported as 3.
    for (int s = 1; s <= 19; ++s) state.counters["stage" + std::to_string(s) + "_ms"] = stageMs[s] / runs;
    state.counters["tasks"] = tasks;
}
BENCHMARK(BM_StagedLoader52Rooms)->Unit(benchmark::kMillisecond);

}  // namespace
