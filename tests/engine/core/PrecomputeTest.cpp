/*
 * Checks how the engine prepares the walk grids of its scenes between loading and play. The
 * fixture registers two scenes with their items, hands over the loader clip and starts the engine;
 * a test then sets its flags or clock cost and runs frames with W.Tick(). Results are read from
 * the scenes, from the call log, where EnterPlay marks the start of play, and from
 * E.PrecomputeScene, a cursor that stands one past the last scene when the work is over.
 */
#include <gtest/gtest.h>

#include "CoreWorld.h"

using namespace coretest;

namespace {

// Two scenes of 4 by 2 cells, the first current, each with a blocking prop, a walkable one and
// (in the first) the current character.
class Precompute : public ::testing::Test {
protected:
    CoreWorld W;
    engine::Engine& E = W.Engine;
    engine::Scene* First = nullptr;
    engine::Scene* Second = nullptr;
    engine::ClipPtr Loader = std::make_shared<platform::Clip>();

    void SetUp() override {
        First = AddScene("CUARTO_LAGUNA");
        Second = AddScene("CUARTO_TRAMPA");
        E.curScene = First;
        First->CurCharacter = engine::Value(std::string("ZARODOD"));
        AddItem(First, "ZARODOD");
        E.SetStageLoaderClip(Loader);
        W.StartEngine();
    }

    engine::Scene* AddScene(const std::string& id) {
        auto clip = std::make_shared<platform::Clip>();
        W.Root->addChild(clip);
        engine::Scene* scene = E.RegisterScene(std::make_unique<engine::Scene>(E, id, clip));
        // Both ends of the range count: 0 to 3 and 0 to 1 with cells of size 1 give 4 by 2, so 8
        // cells.
        scene->WalkRange = platform::Rect{0, 0, 3, 1, false};
        scene->CellWidth = scene->CellHeight = 1;
        // Cell numbers count from 1 and the value flips at each of them: 0 up to cell 2, 1 from
        // cell 3 to 5, 0 again from 6, and -1 closes the list.
        scene->WalkMapRuns = {3, 6, -1};
        AddItem(scene, id + "_ROCA");
        AddItem(scene, id + "_HIERBA")->AlwaysWalkable = true;
        return scene;
    }

    // The order of calls fixes the numbers that Item() reads, counting from 1: prop 1, walkable
    // item 2 and, in the first scene, the character 3.
    engine::Item* AddItem(engine::Scene* scene, const std::string& id) {
        auto clip = std::make_shared<platform::Clip>();
        scene->Clip->addChild(clip);
        auto item = std::make_unique<engine::Item>(E, clip, id, "W");
        item->Scene = scene;
        return E.RegisterItem(std::move(item));
    }

    engine::Item* Item(engine::Scene* scene, int n) { return scene->Items[n]; }
};

TEST_F(Precompute, StoredGridsAreDecodedAndPlayBegins) {
    W.Tick();
    for (engine::Scene* scene : {First, Second}) {
        ASSERT_TRUE(scene->Mapped) << scene->Name;
        std::vector<int> cells;
        for (const auto& row : scene->WalkGrid)
            for (auto cell : row) cells.push_back(cell);
        EXPECT_EQ(cells, (std::vector<int>{0, 0, 1, 1, 1, 0, 0, 0})) << scene->Name;
        EXPECT_TRUE(scene->CheckingItems) << scene->Name;
        EXPECT_TRUE(Item(scene, 1)->BaseBlocked) << scene->Name;   // the prop
        EXPECT_FALSE(Item(scene, 2)->BaseBlocked) << scene->Name;  // always walkable
    }
    EXPECT_FALSE(Item(First, 3)->BaseBlocked);  // the current character
    EXPECT_EQ(E.PrecomputeScene, 3);
    EXPECT_EQ(W.Log.Count("EnterPlay"), 1);
    EXPECT_FALSE(Loader->visible());
    EXPECT_EQ(Second->Clip->y(), E.ParkedSceneY);
    EXPECT_EQ(First->Clip->y(), 0);
    EXPECT_EQ(E.GameState, engine::GameStatePlaying);
}

TEST_F(Precompute, StoredGridsGiveTheFrameBackWhenTheBudgetIsSpent) {
    E.LoaderBudgetMs = 100;  // as engine start leaves it
    W.Platform->virtualClock()->setMsPerRead(101);  // every read spends the budget
    W.Tick();
    // One scene is finished even though a single clock read overspends the budget, 101 against 100
    // ms, so the frame still makes progress and the cursor moves to 2.
    EXPECT_TRUE(First->Mapped);
    EXPECT_FALSE(Second->Mapped);
    EXPECT_EQ(E.PrecomputeScene, 2);
    EXPECT_FALSE(W.Log.Has("EnterPlay"));
    W.Tick();
    EXPECT_TRUE(Second->Mapped);
    EXPECT_EQ(W.Log.Count("EnterPlay"), 1);
}

TEST_F(Precompute, FastTestingBuildsNoGrid) {
    E.FastTesting = true;
    W.Tick();
    EXPECT_FALSE(First->Mapped);
    EXPECT_FALSE(Second->Mapped);
    // The cursor runs to its end and the second scene is parked although no grid was decoded.
    EXPECT_EQ(E.PrecomputeScene, 3);
    EXPECT_EQ(Second->Clip->y(), E.ParkedSceneY);
    EXPECT_FALSE(Loader->visible());
    EXPECT_EQ(W.Log.Count("EnterPlay"), 1);
}

TEST_F(Precompute, SkippedPrecomputeMakesEveryItemWalkable) {
    E.SkipWalkPrecompute = true;
    W.Tick();
    for (engine::Scene* scene : {First, Second}) {
        EXPECT_TRUE(scene->CheckingItems) << scene->Name;
        EXPECT_EQ(scene->nItemsToCheck, scene->nItems) << scene->Name;
        for (int n = 1; n <= scene->nItems; ++n) EXPECT_TRUE(Item(scene, n)->AlwaysWalkable) << scene->Name;
    }
    EXPECT_EQ(E.PrecomputedItems, E.nItems);
    EXPECT_EQ(E.TerrainUploadMode, 2);
    EXPECT_EQ(E.BaseUploadMode, 2);
    EXPECT_EQ(W.Log.Count("EnterPlay"), 1);
    // Play begins in the first pass after loading, and the next pass plays.
    W.Tick();
    EXPECT_TRUE(W.Log.Has("StepWalkingCharacters"));
}

TEST_F(Precompute, AResumedGameSkipsThePrecompute) {
    E.ResumingLoadedGame = true;
    // One past the last scene is the value that means nothing is left to prepare.
    E.PrecomputeScene = E.nScenes + 1;
    W.Tick();
    EXPECT_FALSE(First->Mapped);
    EXPECT_EQ(W.Log.Count("EnterPlay"), 1);
}

}  // namespace
