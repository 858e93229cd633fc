/*
 * Checks that walk and terrain grids survive being written as text and read back, and that clips
 * bound to variables show the frame their variable asks for. A grid line holds a scene number, a T
 * and a run list closed by -1. Loading takes two steps: the texts are handed to the load calls,
 * then RebuildWalkGrids makes the grids, falling back to the floor table and the blocking items
 * for a scene without a valid line. The clip tests bind through the presenter and then change
 * variables on the engine.
 */
#include <gtest/gtest.h>

#include "../scene/StampWorld.h"
#include "engine/save/SaveCodec.h"
#include "engine/scene/WalkGridFiles.h"

namespace {

// The 10 x 10 room of the stamp world with a crate of 14 x 10 px at (14, 10) blocking the walk grid.
struct GridWorld : scenetest::StampWorld {
    // Must stay declared before Files, whose initializer takes it; members are built in the order
    // of their declaration.
    engine::EngineReferences Refs{Engine};
    engine::WalkGridFiles Files{Engine, Refs};
    engine::Item* Crate = nullptr;

    GridWorld() {
        Crate = AddFootprint("CAJA", 14, 10, 14, 10);
        Stamp(Crate, true);
    }
};

// Cells start at 0 and each number is the cell, counted from 1, where the value flips. An open
// walk grid is all 1, so it flips at cell 1; an empty terrain grid never flips and has only the
// -1.
TEST(WalkGridFilesTest, OpenGridWritesOneFlipAndTheClose) {
    scenetest::StampWorld w;
    EXPECT_EQ(engine::WalkGridFiles::SaveWalkGridFile(w.Engine), "1|||T|||1,-1\r\n");
    w.Room->TerrainGrid = engine::EmptyGrid(10, 10);
    EXPECT_EQ(engine::WalkGridFiles::SaveTerrainGridFile(w.Engine), "1|||T|||-1\r\n");
}

TEST(WalkGridFilesTest, StampedGridComesBackAfterALoad) {
    GridWorld saved;
    const std::string rows = saved.WalkRows(0, 9);
    // Without a blocked cell in the saved grid, the comparison after the load would prove nothing.
    ASSERT_NE(rows.find('.'), std::string::npos);
    const std::string walk = engine::WalkGridFiles::SaveWalkGridFile(saved.Engine);
    const std::string terrain = engine::WalkGridFiles::SaveTerrainGridFile(saved.Engine);

    // A new game whose build-time table is open everywhere.
    scenetest::StampWorld loaded;
    engine::EngineReferences refs{loaded.Engine};
    engine::WalkGridFiles files{loaded.Engine, refs};
    // With the table open everywhere, the blocked cells in the loaded world can only come from the
    // saved text.
    loaded.Room->WalkMapRuns = {1, -1};
    files.LoadWalkGridFile(walk);
    files.LoadTerrainGridFile(terrain);
    files.RebuildWalkGrids();
    EXPECT_EQ(loaded.WalkRows(0, 9), rows);
    EXPECT_EQ(engine::WalkGridFiles::SaveWalkGridFile(loaded.Engine), walk);
    EXPECT_EQ(files.ScenesWithSavedWalkGrid().count(loaded.Room), 1u);
}

struct FallbackCase {
    const char* name;
    const char* walkFile;
    const char* traced;  // "" when nothing is traced
};

// Without a valid line the grid is the floor with the items that were blocking stamped again.
TEST(WalkGridFilesTest, SceneWithoutAValidLineStampsItsBlockingItems) {
    // Only a broken line is traced; an empty text or a line for another scene is passed over
    // silently. The walk text is reported under the name terrain.txt, with lines counted from 1.
    const FallbackCase cases[] = {
        {"missing file", "", ""},
        {"unmapped scene", "9|||T|||1,-1\r\n", ""},
        {"bad number", "1|||T|||5,x,-1\r\n", "terrain.txt line 1 (scene CUARTO_LAGUNA)"},
        {"unclosed list", "1|||T|||5,9\r\n", "not closed by -1"},
        {"falling list", "1|||T|||9,5,-1\r\n", "does not rise"},
        {"no separator", "1,-1\r\n", "no scene number and run list"},
    };
    // A new world for each case keeps the trace and the grid of one from answering for the next.
    for (const FallbackCase& c : cases) {
        GridWorld w;
        const std::string stamped = w.WalkRows(0, 9);
        ASSERT_TRUE(w.Crate->BaseBlocked);
        // Set after the stamped rows were taken, so they can match again only if the rebuild
        // stamps the crate over the open floor.
        w.Room->WalkMapRuns = {1, -1};  // the new-game table: no footprints
        w.Files.LoadWalkGridFile(c.walkFile);
        w.Files.LoadTerrainGridFile("");
        w.Files.RebuildWalkGrids();
        EXPECT_EQ(w.WalkRows(0, 9), stamped) << c.name;
        EXPECT_TRUE(w.Crate->BaseBlocked) << c.name;
        EXPECT_TRUE(w.Files.ScenesWithSavedWalkGrid().empty()) << c.name;
        if (*c.traced) {
            EXPECT_TRUE(w.Traced(c.traced)) << c.name;
        }
    }
}

// The item's BaseBlocked flag decides whether the rebuild stamps it, not its mere presence in the
// room.
TEST(WalkGridFilesTest, ItemThatWasNotBlockingStaysOffTheGrid) {
    GridWorld w;
    w.Stamp(w.Crate, false);
    ASSERT_FALSE(w.Crate->BaseBlocked);
    w.Files.LoadWalkGridFile("");
    w.Files.RebuildWalkGrids();
    EXPECT_EQ(w.WalkRows(0, 9).find('.'), std::string::npos);
}

// On a grid 10 cells wide, cell 11 is the first of the second row: row 0 stays 0 (blocked in the
// walk grid) and row 1 becomes 1 (open). The terrain is loaded first here, the other way round
// from the tests above.
TEST(WalkGridFilesTest, TerrainLineReplacesTheTerrainTable) {
    GridWorld w;
    w.Files.LoadTerrainGridFile("1|||T|||11,-1\r\n");
    w.Files.LoadWalkGridFile("1|||T|||11,-1\r\n");
    w.Files.RebuildWalkGrids();
    EXPECT_EQ(w.WalkRows(0, 1), "........../##########");
    EXPECT_EQ(w.Room->TerrainGrid[0][0], 0);
    EXPECT_EQ(w.Room->TerrainGrid[1][0], 1);
}

// ---- Variable-bound clips

struct BoundWorld : scenetest::StampWorld {
    engine::ClipPtr Door = std::make_shared<platform::Clip>(20);
    BoundWorld() {
        Door->setName("mcPuerta");
        // Lets a variable name its frame by label as well as by number.
        Door->addLabel("Abierta", 15);
        RoomClip->addChild(Door);
    }
    engine::VariableClips& Bound() { return Presenter->BoundClips(); }
};

TEST(VariableClipsTest, FrameFollowsTheVariable) {
    struct Case {
        const char* value;
        int frame;
    };
    for (const Case& c : {Case{"12", 12}, Case{"Abierta", 15}}) {
        BoundWorld w;
        w.Engine.SetVariable("PUERTA", c.value);
        // The value was set before, so binding itself must move the clip; no later change of the
        // variable does it.
        w.Bound().BindClipToVariable(w.Engine, w.Door, "PUERTA");
        EXPECT_EQ(w.Door->currentFrame(), c.frame) << c.value;
        EXPECT_FALSE(w.Door->isPlaying());
    }
}

TEST(VariableClipsTest, SamePairIsBoundOnceAndEachVariableRefreshes) {
    BoundWorld w;
    w.Bound().BindClipToVariable(w.Engine, w.Door, "A");
    w.Bound().BindClipToVariable(w.Engine, w.Door, "A");
    w.Bound().BindClipToVariable(w.Engine, w.Door, "B");
    // Bindings count as pairs of clip and variable: the door with A, asked for twice, is one and
    // the door with B the second. Both then move the same door, and the latest change wins.
    EXPECT_EQ(w.Bound().Count(), 2);
    w.Engine.SetVariable("A", "3");  // the setter refreshes the clips of its variable
    EXPECT_EQ(w.Door->currentFrame(), 3);
    w.Engine.SetVariable("B", "7");
    EXPECT_EQ(w.Door->currentFrame(), 7);
    EXPECT_TRUE(w.Engine.Scenery().IsVariableBound("B"));
    EXPECT_FALSE(w.Engine.Scenery().IsVariableBound("C"));
}

TEST(VariableClipsTest, BoundVariableSurvivesRemoval) {
    BoundWorld w;
    w.Engine.SetVariable("PUERTA", "4");
    w.Bound().BindClipToVariable(w.Engine, w.Door, "PUERTA");
    w.Engine.RemoveVariable("PUERTA");
    EXPECT_EQ(w.Engine.GetVariable("PUERTA"), "4");
}

// A name like instance7 counts as no name, so nothing is bound and one halt reason is recorded.
TEST(VariableClipsTest, TestBuildRefusesAnUnnamedClip) {
    BoundWorld w;
    w.Engine.TestVersion = true;
    w.Door->setName("instance7");
    w.Bound().BindClipToVariable(w.Engine, w.Door, "PUERTA");
    EXPECT_EQ(w.Bound().Count(), 0);
    ASSERT_EQ(w.Engine.HaltReasons().size(), 1u);
}

TEST(VariableClipsTest, VariableWithoutValueShowsFrameOneInTestBuildsWhilePlaying) {
    BoundWorld w;
    w.Door->gotoAndStop(9);
    w.Bound().BindClipToVariable(w.Engine, w.Door, "NADA");
    EXPECT_EQ(w.Door->currentFrame(), 9);  // not playing yet
    w.Engine.GameState = engine::GameStatePlaying;
    w.Engine.TestVersion = true;
    // The result is false although the door does move, from frame 9 to 1: false means that no
    // value was applied.
    EXPECT_FALSE(w.Bound().ApplyVariableFrame(w.Engine, w.Door, "NADA"));
    EXPECT_EQ(w.Door->currentFrame(), 1);
}

}  // namespace
