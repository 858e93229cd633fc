/*
 * Checks how a game ends and how a new one starts: score, halt, end frame, volume switch and start
 * scene. Tests set engine fields directly, call the core and read the engine, the log and the
 * clips. Those that would halt or start play once per case build a fresh world each time, so
 * nothing carries over. EndGame halts the engine just as a fault does, and several tests check
 * that its halt counts as a failure unless the win screen was reached.
 */
#include <gtest/gtest.h>

#include "CoreWorld.h"
#include "platform/display/TextField.h"

using namespace coretest;

namespace {

class GameEnd : public ::testing::Test {
protected:
    CoreWorld W;
    // Declared after W because it binds to W's engine.
    engine::Engine& E = W.Engine;
};

// The expected scores fit 120000 + 300000000 / counter as a whole number: 22500 gives 13333 +
// 120000 = 133333. The second result is the sum of the score's digits, here 1 + 3 + 3 + 3 + 3 + 3
// = 16.
TEST_F(GameEnd, TheScoreFallsWithTheCountedTime) {
    struct Case {
        int counter;
        int frames;  // NewVersion
        double score;
        int digitSum;
    };
    const Case cases[] = {
        {1000, 5, 420000, 6},     {22500, 5, 133333, 16},  {90000, 5, 123333, 15},
        {1, 1000, 420000, 6},     // a counter of 1 takes the frame counter
        {0, 5, 300120000, 6},     // no counted time counts as one frame
        {1, 0, 300120000, 6},     // and so does a frame counter of 0 in its place
        {-4, 5, 300120000, 6},
    };
    for (const Case& c : cases) {
        E.NewVersion2 = c.counter;
        E.NewVersion = c.frames;
        W.Core->ComputeScore();
        EXPECT_EQ(E.Puntaje, c.score) << "counter " << c.counter;
        EXPECT_EQ(E.pais, c.digitSum) << "counter " << c.counter;
    }
}

TEST_F(GameEnd, EndGameDuringTheIntroOnlyHidesTheRoot) {
    W.StartEngine();
    W.SkipIntro->setVisible(true);
    // This counter would score 420000, so a Puntaje of 0 afterwards proves that no score was
    // computed.
    E.NewVersion2 = 1000;
    W.Core->EndGame();
    EXPECT_EQ(W.Root->alpha(), 0);
    EXPECT_FALSE(E.GameOver);
    EXPECT_EQ(E.Puntaje, 0);
    EXPECT_TRUE(W.Core->MainLoopAttached());
}

TEST_F(GameEnd, EndGameScoresHaltsAndShowsTheEndFrame) {
    // Only the stopping of the sounds depends on the argument; all other results are expected in
    // both runs.
    for (bool stopSounds : {true, false}) {
        CoreWorld w;
        w.StartPlaying();
        w.Engine.EndFrame = "Ganaste";
        w.Engine.NewVersion2 = 22500;
        w.Platform->sound->setMasterVolume(0.5);
        w.Core->EndGame(stopSounds);
        EXPECT_EQ(w.Engine.Puntaje, 133333);
        EXPECT_TRUE(w.Engine.GameOver);
        EXPECT_FALSE(w.Core->MainLoopAttached());
        EXPECT_TRUE(w.Log.Has("ClearPackedSave"));
        EXPECT_TRUE(w.Log.Has("SetInventoryVisible:false"));
        EXPECT_EQ(w.Log.Has("StopAllSounds"), stopSounds);
        // Frame 9 carries the label "Ganaste" that EndFrame names.
        EXPECT_EQ(w.Root->currentFrame(), 9);
        EXPECT_EQ(w.Audio->currentFrame(), 2);  // not at full volume
        // Won on its win screen: the halt made for it is no failure.
        EXPECT_TRUE(w.Engine.Won());
        EXPECT_EQ(w.Engine.HaltReasons().size(), 1u);
        EXPECT_TRUE(w.Engine.FailedHalts().empty());
    }
}

// The card and its score lie over everything; the sound button lies on the card.
TEST_F(GameEnd, TheWinScreenShowsTheScoreInFrontOfEverything) {
    W.StartPlaying();
    auto score = std::make_shared<platform::TextField>();
    score->setName("Puntaje");
    // Score and card both start at the very bottom, so their places near the top can only come
    // from EndGame.
    W.Root->addChildAt(score, 0);
    engine::ClipPtr card = std::make_shared<platform::Clip>(1);
    card->setName("mcFinal");
    W.Root->addChildAt(card, 0);
    E.EndFrame = "Ganaste";
    E.NewVersion2 = 22500;
    W.Core->EndGame();
    EXPECT_EQ(score->text(), "133333");
    const int last = W.Root->numChildren() - 1;
    EXPECT_EQ(W.Root->getChildIndex(W.Audio.get()), last);
    EXPECT_EQ(W.Root->getChildIndex(score.get()), last - 1);
    EXPECT_EQ(W.Root->getChildIndex(card.get()), last - 2);
}

// Three halts are recorded: one before the end, EndGame's own and one after. Winning excuses only
// EndGame's own, so the other two stay in the list of failures in the order they came.
TEST_F(GameEnd, HaltsBeforeOrAfterTheWinStillFail) {
    W.StartPlaying();
    E.HaltEngine("a broken declaration");
    E.EndFrame = "Ganaste";
    W.Core->EndGame();
    E.HaltEngine("a later fault");
    EXPECT_TRUE(E.Won());
    EXPECT_EQ(E.HaltReasons().size(), 3u);
    EXPECT_EQ(E.FailedHalts(), (std::vector<std::string>{"a broken declaration", "a later fault"}));
}

// The engine halts even though the label does not exist. GameOver therefore does not mean a win,
// and the one halt, harmless after a win, is listed as a failure here.
TEST_F(GameEnd, AMissingEndFrameIsTracedAfterTheHalt) {
    W.StartPlaying();
    E.EndFrame = "NoSuchLabel";
    W.Core->EndGame();
    EXPECT_TRUE(E.GameOver);
    EXPECT_TRUE(W.Traced("no end frame \"NoSuchLabel\""));
    // The game never reached its win screen: its halt is a failure.
    EXPECT_FALSE(E.Won());
    EXPECT_EQ(E.FailedHalts().size(), 1u);
}

TEST_F(GameEnd, AfterAHaltTapsAreDeadButTheMenuOpens) {
    struct Case {
        const char* when;
        bool playing;
    };
    for (Case c : {Case{"before play", false}, Case{"during play", true}}) {
        CoreWorld w;
        if (c.playing)
            w.StartPlaying();
        else
            w.StartEngine();
        // A tap before the halt proves that presses arrive at all; the later counts then show what
        // the halt changed.
        w.Tap(750, 50);
        ASSERT_EQ(w.Log.Count("OnMouseDown"), 1) << c.when;
        const int releases = w.Log.Count("OnMouseUp");
        w.Engine.HaltEngine("a broken declaration");
        w.Tap(750, 50);
        EXPECT_EQ(w.Log.Count("OnMouseDown"), 1) << c.when;
        // The release still reaches the screens' buttons: the setup button, the end screen.
        EXPECT_EQ(w.Log.Count("OnMouseUp"), releases + 1) << c.when;
        int newVersion = w.Engine.NewVersion;
        w.Tick(2);
        EXPECT_EQ(w.Engine.NewVersion, newVersion) << c.when;  // the loop no longer runs

        // The setup button only reacts with the pointer on it. From here on the menu has to open
        // and close with the main loop already stopped.
        w.PointAt(750, 50);
        w.Core->SetupButtonPressed();
        w.Tick(2);
        EXPECT_TRUE(w.Exit->visible()) << c.when;
        w.Core->RequestMenuToggle();
        w.Tick(2);
        EXPECT_FALSE(w.Exit->visible()) << c.when;
    }
}

TEST_F(GameEnd, ToggleAudioSwitchesTheVolume) {
    struct Case {
        double before;
        double after;
        int buttonFrame;
    };
    // Only full volume is switched off. Silence and the value between, 0.5, both go to 1, and the
    // button shows frame 1 at full volume and frame 2 otherwise.
    for (Case c : {Case{1, 0, 2}, Case{0, 1, 1}, Case{0.5, 1, 1}}) {
        CoreWorld w;
        w.StartPlaying();
        w.Platform->sound->setMasterVolume(c.before);
        w.Core->ToggleAudio();
        EXPECT_EQ(w.Platform->sound->masterVolume(), c.after);
        EXPECT_EQ(w.Audio->currentFrame(), c.buttonFrame);
        EXPECT_TRUE(w.Log.Has("WriteSettings"));
    }
}

// Goes through the engine's play control service instead of the core, which shows that installing
// the core connects the two.
TEST_F(GameEnd, TheAudioButtonOfThePlayControlServiceTogglesTheVolume) {
    W.StartPlaying();
    W.Platform->sound->setMasterVolume(1);
    E.Play().ToggleAllSound();
    EXPECT_EQ(W.Platform->sound->masterVolume(), 0);
    EXPECT_EQ(W.Audio->currentFrame(), 2);
}

// After a halt the volume still changes; only the writing of the settings is left out.
TEST_F(GameEnd, AHaltedGameSwitchesTheVolumeWithoutWritingSettings) {
    W.StartPlaying();
    E.HaltEngine("halted");
    W.Core->ToggleAudio();
    EXPECT_EQ(W.Platform->sound->masterVolume(), 0);
    EXPECT_FALSE(W.Log.Has("WriteSettings"));
}

TEST_F(GameEnd, StartNewGameEntersTheStartScene) {
    auto clip = std::make_shared<platform::Clip>();
    auto prop = std::make_shared<platform::Clip>();
    prop->setName("mcPato");
    clip->addChild(prop);
    auto walkRange = std::make_shared<platform::Clip>();
    walkRange->setName("mcWalkRange");
    // Added after the prop and so above it at index 1; StartNewGame has to move it down to 0.
    clip->addChild(walkRange);
    engine::Scene* start = E.RegisterScene(std::make_unique<engine::Scene>(E, "CUARTO_LAGUNA", clip));
    // The scene is current only while the item is added. It is cleared again below, so the
    // curScene checked at the end can only have been set by StartNewGame.
    E.curScene = start;
    ASSERT_TRUE(E.AddItem("mcPato", "PATO", "W"));
    E.curScene = nullptr;
    E.StartSceneName = "CUARTO_LAGUNA";
    E.MouseBlocked = true;
    W.Core->StartNewGame();
    EXPECT_EQ(E.curScene, start);
    EXPECT_FALSE(E.MouseBlocked);  // no start sequence: taps at once
    EXPECT_TRUE(W.Log.Has("StopAllPopups"));
    EXPECT_EQ(clip->getChildIndex(walkRange.get()), 0) << "the walk range goes beneath the item clips";
    EXPECT_TRUE(W.Log.Has("SetFrameRate:25"));
    EXPECT_FALSE(E.GameOver);
}

// An unknown name ends in a halt whose trace names the scene, not in a game without a room.
TEST_F(GameEnd, AMissingStartSceneHalts) {
    E.StartSceneName = "NOWHERE";
    W.Core->StartNewGame();
    EXPECT_TRUE(E.GameOver);
    EXPECT_TRUE(W.Traced("no start scene \"NOWHERE\""));
}

// The blocks are flags beside the drag list: DraggableItems keeps its text while dragging is
// blocked, and the mouse itself stays enabled.
TEST_F(GameEnd, BlockAllInputLeavesMouseAndListsAlone) {
    E.DraggableItems = "PATO";
    E.BlockAllInput();
    EXPECT_TRUE(E.WalkBlocked && E.MenuSceneBlocked && E.InventoryBlocked && E.SceneDragBlocked && E.InventoryDragBlocked);
    EXPECT_FALSE(E.MouseDisabled);
    EXPECT_EQ(E.DraggableItems, "PATO");
}

}  // namespace
