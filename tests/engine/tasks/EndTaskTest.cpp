/*
 * Runs FINISH_GAME, INV_DRAG and ALIGN tasks one at a time in an EventWorld and checks what they
 * leave on the engine, the root timeline and the clips. Add appends a task to the Own sequence,
 * and Run refreshes the item index and starts the task directly, without the stepper. The shell
 * and the UI service record the calls that reach them, while the installed engine core really
 * moves the root to the end frame.
 */
#include <gtest/gtest.h>

#include "EventWorld.h"
#include "engine/core/EngineCore.h"
#include "engine/tasks/EndTasks.h"
#include "platform/services/Services.h"
#include "tests/InstallService.h"

using namespace eventtest;

namespace {

class CountingShell : public engine::Shell {
public:
    void StopAllSounds() override { ++SoundStops; }
    int SoundStops = 0;
};

class SelectingUi : public engine::Interaction {
public:
    void SelectInventoryItem(engine::Item* item, bool showAgain) override {
        Selected = item;
        ShownAgain = showAgain;
    }
    engine::Item* Selected = nullptr;
    bool ShownAgain = false;
};

// The event world with the engine core as play control, a root timeline of two scenes with the
// end frame "Ganaste" at frame 9 (frame 3 of "Scene 2"), and the end-task handlers.
class EndTasks : public ::testing::Test {
protected:
    // Made first, so it outlives the engine core the world's engine holds.
    std::unique_ptr<platform::Services> Platform = platform::makeTestServices();
    // W has to come before E, Own and the rest: members are initialised in the order of their
    // declaration, and E and Own are taken from W.
    EventWorld W;
    engine::Engine& E = W.E;
    CountingShell* Shell = nullptr;
    SelectingUi* Ui = nullptr;
    engine::Friend* Own = W.Guard->AddSequence("FINAL", "", "");

    void SetUp() override {
        E.Root->setTotalFrames(10);
        // "Scene 2" starts at frame 7 and has 4 frames, so the scenes fill all 10 frames and frame
        // 9 lies in the second one.
        E.Root->setScenes({{"Scene 1", 1, 6}, {"Scene 2", 7, 4}});
        E.Root->addLabel("Ganaste", 9);
        E.Root->gotoAndStop(1);
        Shell = testsupport::Install<CountingShell>(E, &engine::Engine::UseShell);
        Ui = testsupport::Install<SelectingUi>(E, &engine::Engine::UseUi);
        engine::EngineCore::Install(E, *Platform);
        engine::RegisterEndTasks(E);
    }

    engine::Task* Add(const std::string& type, const std::string& subtype, const engine::Value& value = engine::Value("")) {
        // The counter gives each task its own ID (T1, T2 and so on), as tests with several cases
        // add all their tasks to the same sequence.
        return Own->AddAction("T" + std::to_string(++count_), type, subtype, value, "");
    }
    void Run(engine::Task* task) {
        E.Storage().BuildItemIndexText();
        task->Start();
    }
    int count_ = 0;
};

TEST_F(EndTasks, FinishGameReachesTheEndFrameWithTheScore) {
    engine::Friend* walk = W.Handler("CAMINA");
    E.Storage().BuildItemIndexText();
    engine::StartFriend(E, walk);
    // The score is worked out from this counter; 22500 must give 133333.
    E.NewVersion2 = 22500;
    engine::Task* finish = Add("FINISH_GAME", "", engine::Value("Ganaste"));
    Run(finish);
    EXPECT_EQ(finish->State, engine::TaskState::Done);
    EXPECT_EQ(W.Scenery->Stops, 1);
    EXPECT_EQ(walk->State, 0);
    EXPECT_EQ(E.Puntaje, 133333);
    EXPECT_TRUE(E.GameOver);
    EXPECT_EQ(E.EndFrame, "Ganaste");
    EXPECT_EQ(E.EndScene, "Scene 2");
    EXPECT_EQ(E.Root->currentFrame(), 9);
    EXPECT_EQ(Shell->SoundStops, 1);
}

TEST_F(EndTasks, EmptyEndFieldsMeanTheDefaults) {
    struct Case {
        const char* value;
        const char* scene;
        int frame;  // of the root afterwards
    };
    // An empty value means "Ganaste", and an empty scene means "Scene 2". In the last case the
    // frame is looked for in "Scene 1", which ends at frame 6, so the root stays on frame 1.
    const Case cases[] = {{"", "Scene 2", 9}, {"", "", 9}, {"Ganaste", "", 9}, {"Ganaste", "Scene 1", 1}};
    for (const Case& c : cases) {
        // The previous case ended the game and moved the root, so both are put back; otherwise
        // frame 9 could be a leftover.
        E.GameOver = false;
        E.Root->gotoAndStop(1);
        engine::Task* finish = Add("FINISH_GAME", "", engine::Value(c.value));
        finish->EditOther().EndScene = c.scene;
        Run(finish);
        EXPECT_EQ(E.EndFrame, "Ganaste") << c.value << "/" << c.scene;
        EXPECT_EQ(E.Root->currentFrame(), c.frame) << c.value << "/" << c.scene;
    }
}

TEST_F(EndTasks, FinishGameCanKeepTheSoundsAndSetTheFinalMusic) {
    engine::Task* finish = Add("FINISH_GAME", "", engine::Value("Ganaste"));
    // Sounds are stopped unless this is switched off, as the first test shows with its count of 1.
    finish->EditOther().StopAllSounds = false;
    finish->EditOther().ShowEndOnFinish = false;
    Run(finish);
    EXPECT_EQ(Shell->SoundStops, 0);
    EXPECT_FALSE(E.PlayFinalMusic);
}

TEST_F(EndTasks, InventoryDragSelectsTheTargetOnlyFromABox) {
    struct Case {
        const char* subtype;
        bool fromBox;
        bool selects;
    };
    // An empty subtype and TARGET need a drag that came from a box. ITEM selects the item the task
    // names even without one, and an unknown subtype selects nothing.
    const Case cases[] = {{"", true, true}, {"TARGET", true, true}, {"", false, false}, {"ITEM", false, true},
                          {"OTRO", true, false}};
    for (const Case& c : cases) {
        Ui->Selected = nullptr;
        Own->TargetItem = W.Guard;
        Own->DragMovie = c.fromBox ? Box("mcDrag", 0, 0, 5, 5) : nullptr;
        // Blocked beforehand, to show that the task frees the mouse even when it selects nothing.
        E.MouseBlocked = true;
        engine::Task* drag = Add("INV_DRAG", c.subtype);
        drag->ItemName = "GUARDIA";
        Run(drag);
        EXPECT_EQ(drag->State, engine::TaskState::Done) << c.subtype;
        EXPECT_FALSE(E.MouseBlocked) << c.subtype;
        EXPECT_EQ(Ui->Selected, c.selects ? W.Guard : nullptr) << c.subtype << " from box " << c.fromBox;
        if (c.selects) {
            EXPECT_TRUE(Ui->ShownAgain);
        }
    }
}

TEST_F(EndTasks, AlignCopiesTheAxesItNames) {
    struct Case {
        const char* subtype;
        double x, y;
    };
    // The guard stands at (300, 100) and the shadow at (5, 7), so X gives (300, 7) and Y gives (5,
    // 100). MovieName is the clip that is copied from, and GuideClipName is the one that moves.
    const Case cases[] = {{"X", 300, 7}, {"Y", 5, 100}, {"XY", 300, 100}};
    for (const Case& c : cases) {
        auto moved = Box("mcSombra", 5, 7, 10, 10);
        W.RoomClip->addChild(moved);
        E.CheckVisibilityEnterFrame = false;
        engine::Task* align = Add("ALIGN", c.subtype);
        align->MovieName = "mcGuardia";
        align->EditMotion().GuideClipName = "mcSombra";
        Run(align);
        EXPECT_EQ(align->State, engine::TaskState::Done) << c.subtype;
        EXPECT_EQ(moved->x(), c.x) << c.subtype;
        EXPECT_EQ(moved->y(), c.y) << c.subtype;
        EXPECT_TRUE(E.CheckVisibilityEnterFrame) << c.subtype;
        // The next case adds another clip of the same name, so the old one must go or the lookup
        // could find it instead.
        W.RoomClip->removeChild(moved.get());
    }
}

TEST_F(EndTasks, AlignScalesOnlyWhatACharacterOwnsUnlessTold) {
    auto marker = Box("mcMarca", 40, 60, 5, 5);
    W.RoomClip->addChild(marker);
    engine::Task* align = Add("ALIGN", "XY");
    align->MovieName = "mcMarca";
    align->EditMotion().GuideClipName = "mcGuardia";
    Run(align);
    EXPECT_EQ(W.Guard->mc->x(), 40);
    // The field starts unset, and the task stores its decision there. An explicit true, as in the
    // second half, is kept and makes the guard's clip scale.
    ASSERT_TRUE(align->Motion().ProcessProximity.IsSet());  // decided once, from the owner
    EXPECT_FALSE(align->Motion().ProcessProximity.ToBool());
    EXPECT_EQ(W.Scenery->Scaled, nullptr);

    engine::Task* scaled = Add("ALIGN", "XY");
    scaled->MovieName = "mcMarca";
    scaled->EditMotion().GuideClipName = "mcGuardia";
    scaled->EditMotion().ProcessProximity = true;
    Run(scaled);
    EXPECT_EQ(W.Scenery->Scaled, W.Guard->mc);
}

TEST_F(EndTasks, AlignOnAMissingClipCompletesWithoutEffect) {
    engine::Task* align = Add("ALIGN", "XY");
    align->MovieName = "mcNada";
    align->EditMotion().GuideClipName = "mcGuardia";
    Run(align);
    EXPECT_EQ(align->State, engine::TaskState::Done);
    EXPECT_FALSE(E.GameOver);
    // The guard keeps its place, and the missing clip is only traced; the game does not end.
    EXPECT_EQ(W.Guard->mc->x(), 300);
    EXPECT_TRUE(W.Traced("no clip \"mcNada\""));
}

TEST_F(EndTasks, AlignOfItemsThatAreNoCharactersStopsTheEngine) {
    // This subtype works on two items instead of two clips. Unlike a missing clip, an item that is
    // no character sets GameOver, though the task still completes.
    engine::Task* align = Add("ALIGN", "POSITION_ITEM");
    align->ItemName = "GUARDIA";
    align->EditMotion().SecondItemName = "GUARDIA";
    Run(align);
    EXPECT_EQ(align->State, engine::TaskState::Done);
    EXPECT_TRUE(E.GameOver);
}

}  // namespace
