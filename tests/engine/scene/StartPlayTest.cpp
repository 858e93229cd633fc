/*
 * Runs engine::StartPlay against a play service that records its calls, then checks the calls,
 * their order and the engine state left behind. StartWorld prepares an engine about to start: a
 * current scene, a loader clip and the advert-intro flag set. One table drives new, skinned and
 * restored games through the same expectations, and the last test covers a start that stops before
 * the play service is reached.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneWorld.h"
#include "engine/scene/StartOfPlay.h"
#include "tests/InstallService.h"

namespace {

class RecordingPlay : public engine::PlayControl {
public:
    void StartNewGame() override { Calls.push_back("StartNewGame"); }
    void RestartGame() override { Calls.push_back("RestartGame"); }
    // The cast to int keeps the recorded text short: 0.0 gives "SetMasterVolume 0", where
    // std::to_string of the double would give "0.000000".
    void SetMasterVolume(double v) override { Calls.push_back("SetMasterVolume " + std::to_string(static_cast<int>(v))); }
    void AttachMouseDown() override { Calls.push_back("AttachMouseDown"); }
    void DetachSecondClip() override { Calls.push_back("DetachSecondClip"); }
    std::vector<std::string> Calls;
};

struct StartWorld : scenetest::SceneWorld {
    RecordingPlay* Play = nullptr;
    engine::ClipPtr Loader;
    StartWorld() {
        Play = testsupport::Install<RecordingPlay>(Engine, &engine::Engine::UsePlay);
        Loader = scenetest::AddClip(Root, "mcGameLoader");
        Engine.curScene = Room;
        // Starts as true so that a false afterwards can only come from StartPlay clearing it, and
        // a true shows it was left alone.
        Engine.InAdIntroTimer = true;
    }
};

struct StartCase {
    bool restored;
    bool skin;
    std::vector<std::string> calls;
    bool adIntroAfter;
};

TEST(StartPlay, NewAndRestoredGamesReachPlayThroughTheirOwnSteps) {
    const StartCase cases[] = {
        {false, false, {"StartNewGame", "DetachSecondClip"}, false},
        {false, true, {"StartNewGame", "DetachSecondClip"}, true},  // the skin mode keeps the advert flags
        {true, false, {"SetMasterVolume 0", "RestartGame", "AttachMouseDown", "DetachSecondClip"}, true},
    };
    for (const StartCase& c : cases) {
        // StartPlay changes the engine's flags and state, so each case needs a fresh world.
        StartWorld w;
        w.Engine.ResumingLoadedGame = c.restored;
        w.Engine.Ashpine = c.skin;
        EXPECT_EQ(engine::StartPlay(w.Engine), 0);
        EXPECT_EQ(w.Play->Calls, c.calls);
        EXPECT_EQ(w.Engine.InAdIntroTimer, c.adIntroAfter);
        EXPECT_EQ(w.Engine.GameState, engine::GameStatePlaying);
        EXPECT_FALSE(w.Engine.ResumingLoadedGame);
        EXPECT_FALSE(w.Loader->visible());
        EXPECT_EQ(w.Root->soundVolume(), 1);
        EXPECT_EQ(w.Engine.NewVersion, c.restored ? 0 : 1);
    }
}

TEST(StartPlay, AnItemWithoutADrawingHaltsAndLeavesTheStateAsItWas) {
    StartWorld w;
    engine::Item* table = w.AddProp("Mesa", 0, 0, 10, 10);
    w.Room->CollectGraphItems();
    table->mc->removeChildAt(0);  // the drawing is gone by the start of play
    EXPECT_EQ(engine::StartPlay(w.Engine), -2);
    EXPECT_TRUE(w.Engine.GameOver);
    EXPECT_EQ(w.Engine.GameState, engine::STATE_INTRO);
    EXPECT_TRUE(w.Play->Calls.empty());
}

}  // namespace
