/*
 * Checks how the engine lists its mini-games and drives them through ready, running and paused.
 * The free functions walk the engine's controllers, while a Minigame finds an operation either in
 * its Operations record or as a function property of its clip. The fixture uses one mini-game of
 * each kind, and both write to a shared log, so the tests can compare which operations ran and in
 * what order. An operation that a mini-game does not offer is passed over without an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelWorld.h"
#include "RoomWorld.h"
#include "engine/model/Minigame.h"

namespace {

using enginetest::MakeClip;

// Two mini-games whose clips log the operations they are asked for: one offers everything through
// the record, the other offers Process and Pause as function properties of its clip only.
struct MinigameWorld : enginetest::ModelWorld {
    std::vector<std::string> Log;
    engine::Minigame* Puzzle = engine::AddController(Engine, "PUZZLE", MakeClip("mcPuzzle"));
    engine::Minigame* Billar = engine::AddController(Engine, "BILLAR", MakeClip("mcBillar"));
    std::string Loaded;

    MinigameWorld() {
        // Returns a function that appends the given text to Log. It captures the address of this
        // world, so a world must not be copied or moved once it is built.
        auto log = [this](std::string what) { return [this, what] { Log.push_back(what); }; };
        Puzzle->Operations.Pause = log("PUZZLE Pause");
        Puzzle->Operations.Process = log("PUZZLE Process");
        Puzzle->Operations.Restart = log("PUZZLE Restart");
        Puzzle->Operations.Reset = log("PUZZLE Reset");
        Puzzle->Operations.Save = [] { return std::string("piezas=3"); };
        Puzzle->Operations.Load = [this](const std::string& text) { Loaded = text; };
        Billar->Clip->props().set("Process", platform::PropFunction(log("BILLAR Process")));
        Billar->Clip->props().set("Pause", platform::PropFunction(log("BILLAR Pause")));
    }
};

// Ids count from 1 in the order of registration, and the id list ends each name with a bar. State
// is the only field in the saved record; a mini-game's own progress travels as separate text.
TEST(Minigame, ControllersAreListedWithTheirIdsAndNames) {
    MinigameWorld world;
    EXPECT_EQ(world.Engine.nControllers, 2);
    EXPECT_EQ(world.Puzzle->Id, 1);
    EXPECT_EQ(world.Billar->Id, 2);
    EXPECT_EQ(world.Engine.ControllerIdList, "PUZZLE|BILLAR|");
    EXPECT_EQ(world.Puzzle->State, engine::Minigame::MinigameReady);
    EXPECT_EQ(engine::FindController(world.Engine, "BILLAR"), world.Billar);
    EXPECT_EQ(engine::FindController(world.Engine, "DADOS"), nullptr);
    EXPECT_EQ(engine::Minigame::SavedFields().Names(), (std::vector<std::string>{"State"}));
}

// Both start as ready, so the first ProcessControllers calls nothing. Once they run, Process is
// called in registration order, and PauseControllers calls Pause and also moves the state to
// paused.
TEST(Minigame, OnlyRunningControllersAreSteppedAndPaused) {
    MinigameWorld world;
    engine::ProcessControllers(world.Engine);
    EXPECT_TRUE(world.Log.empty());
    world.Puzzle->State = engine::Minigame::MinigameRunning;
    world.Billar->State = engine::Minigame::MinigameRunning;
    engine::ProcessControllers(world.Engine);
    engine::PauseControllers(world.Engine);
    EXPECT_EQ(world.Log, (std::vector<std::string>{"PUZZLE Process", "BILLAR Process", "PUZZLE Pause", "BILLAR Pause"}));
    EXPECT_EQ(world.Puzzle->State, engine::Minigame::MinigamePaused);
    EXPECT_EQ(world.Billar->State, engine::Minigame::MinigamePaused);
}

// RestartControllers calls the Restart operation but does not change the state. The following
// ProcessControllers therefore still skips the mini-game, and the log keeps its single entry.
TEST(Minigame, APausedMinigameStaysPausedWhenTheGameResumes) {
    MinigameWorld world;
    world.Puzzle->State = engine::Minigame::MinigamePaused;
    world.Billar->State = engine::Minigame::MinigamePaused;  // its clip offers no Restart
    engine::RestartControllers(world.Engine);
    EXPECT_EQ(world.Log, (std::vector<std::string>{"PUZZLE Restart"}));
    EXPECT_EQ(world.Puzzle->State, engine::Minigame::MinigamePaused);
    engine::ProcessControllers(world.Engine);
    EXPECT_EQ(world.Log.size(), 1u);
}

// The state goes back to ready for both, whether they were paused or running, even for Billar,
// which has no Reset operation to call.
TEST(Minigame, LoadingASaveResetsEveryController) {
    MinigameWorld world;
    world.Puzzle->State = engine::Minigame::MinigamePaused;
    world.Billar->State = engine::Minigame::MinigameRunning;
    engine::ResetControllers(world.Engine);
    EXPECT_EQ(world.Log, (std::vector<std::string>{"PUZZLE Reset"}));
    EXPECT_EQ(world.Puzzle->State, engine::Minigame::MinigameReady);
    EXPECT_EQ(world.Billar->State, engine::Minigame::MinigameReady);
}

// The file name is the controller's name followed by "_mg.txt". A mini-game without Save returns
// nullopt, which callers can tell apart from an empty text. Offers looks at both sources, so
// Billar offers Process through its clip although its record is empty.
TEST(Minigame, SavedTextGoesToItsOwnFileAndComesBackWhenNotEmpty) {
    MinigameWorld world;
    EXPECT_EQ(world.Puzzle->SaveFileName(), "PUZZLE_mg.txt");
    EXPECT_EQ(world.Puzzle->SaveText(), std::optional<std::string>("piezas=3"));
    EXPECT_EQ(world.Billar->SaveText(), std::nullopt);
    EXPECT_TRUE(world.Puzzle->Offers("Save"));
    EXPECT_FALSE(world.Billar->Offers("Load"));
    EXPECT_TRUE(world.Billar->Offers("Process"));
    EXPECT_FALSE(world.Billar->Offers("Reset"));
    world.Puzzle->LoadText("");
    EXPECT_EQ(world.Loaded, "");
    world.Puzzle->LoadText("piezas=5");
    EXPECT_EQ(world.Loaded, "piezas=5");
}

}  // namespace
