/*
 * Runs the staged loader and the engine start on a world of fake rooms and checks what they leave
 * behind. StartWorld holds two rooms, their builders and two characters; a test changes clips,
 * builders or settings first, then calls StartEngine and LoadAll, which returns the number of
 * frames used. LoaderStage tells the outcome: 20 is a finished load, and after a halt it names the
 * stage that stopped, with the reason kept in HaltReasons. Some tests skip the loader and call the
 * room table, the class-name rule or the label probes directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameDeclarations.h"
#include "engine/core/RoomTable.h"
#include "engine/model/SceneGroup.h"
#include "engine/model/Task.h"
#include "engine/model/WalkLabels.h"
#include "game/GameTables.h"
#include "platform/display/Graphics.h"
#include "StartWorld.h"

using namespace engine;
using starttest::StartWorld;

// The name is SF_ plus the converted id plus Tasks. CUARTO_JUEGO_NINOS is cut at its underscores
// and each piece capitalised to CuartoJuegoNinos, while TEST_ROOM_A keeps its underscores and is
// lower-cased after the first character to Test_room_a.
TEST(BuilderClassName, FollowsTheRoomIdRules) {
    struct Case {
        const char* id;
        const char* expected;
    };
    const Case cases[] = {
        {"CUARTO_BANO_ABUELA", "SF_CuartoBanoAbuelaTasks"},
        {"CUARTO_JUEGO_NINOS", "SF_CuartoJuegoNinosTasks"},
        {"CUARTO_PREVIO_JEFT", "SF_CuartoPrevioJeftTasks"},
        {"TEST_ROOM_A", "SF_Test_room_aTasks"},     // "_ROOM" after the first character, not "CUARTO_"
        {"CUARTO_X_ROOM", "SF_CuartoXRoomTasks"},  // begins with "CUARTO_": pieces capitalised
        {"_ROOM_B", "SF__room_bTasks"},            // "_ROOM" at the first character: lower-cased after it
        {"INTRO", "SF_IntroTasks"},
    };
    for (const Case& c : cases) EXPECT_EQ(BuilderClassName(c.id), c.expected) << c.id;
}

TEST(RoomTable, DeclareRoomsRegistersEveryDrawnRoomInTableOrder) {
    Engine e;
    e.UseTables(game::Tables());
    e.Root = std::make_shared<platform::Clip>();
    const auto& rooms = game::Tables().Rooms;
    for (auto it = rooms.rbegin(); it != rooms.rend(); ++it)  // drawn in reverse: order comes from the table
        starttest::AddClip(e.Root, Engine::SceneClipName(it->Id));
    DeclareRooms(e);
    ASSERT_EQ(e.nScenes, 52);
    // Scenes count from 1 and the table rows from 0, hence n - 1: scene 1 is row 0, CUARTO_LAGUNA.
    for (int n = 1; n <= 52; ++n) EXPECT_EQ(e.Scenes[n]->Name, rooms[n - 1].Id);
    EXPECT_EQ(e.FindScene("CUARTO_LAGUNA"), e.Scenes[1]);
    EXPECT_EQ(e.FindScene("CUARTO_PREVIO_JEFT")->Clip->name(), "mcCuartoPrevioJeft");
    EXPECT_EQ(e.Scenes[2]->AmbientalSound, "");
}

// The engine knows no room of its own: without the game's tables it declares nothing.
TEST(RoomTable, AnEngineWithoutTheGamesTablesDeclaresNothing) {
    Engine e;
    e.Root = std::make_shared<platform::Clip>();
    starttest::AddClip(e.Root, "mcCuartoLaguna");
    DeclareRooms(e);
    DeclareSceneGroups(e);
    DeclareHints(e);
    EXPECT_EQ(e.nScenes, 0);
    EXPECT_EQ(e.nSceneGroups, 0);
    EXPECT_EQ(e.nHints, 0);
}

// ---- The whole loader on fake rooms

TEST(StagedLoader, RunsAllStagesOnTheVirtualClockWithoutRepeatingAUnit) {
    StartWorld w;
    w.PaddingItems = 30;
    w.Game->Loader.RecordUnits = true;
    // Every clock read costs 7 ms: the 100 ms budget cuts the sliced stages into several frames.
    w.Platform->virtualClock()->setMsPerRead(7);
    w.StartEngine();
    int frames = w.LoadAll();
    ASSERT_FALSE(w.Engine.GameOver) << (w.Engine.HaltReasons().empty() ? "" : w.Engine.HaltReasons().back());
    EXPECT_EQ(w.Engine.LoaderStage, 20);
    EXPECT_GT(frames, 3);

    // A unit is a pair of stage and number. insert() reports false for a pair already present, so
    // a stage that starts again from an earlier unit after a budget cut fails here.
    std::set<std::pair<int, int>> seen;
    for (const auto& unit : w.Game->Loader.Units) EXPECT_TRUE(seen.insert(unit).second) << unit.first << "/" << unit.second;
    // Every scene of stages 2, 5 and 10 and every item of stage 17 ran exactly once.
    for (int stage : {2, 5, 10})
        for (int n = 1; n <= w.Engine.nScenes; ++n) EXPECT_TRUE(seen.count({stage, n})) << stage << "/" << n;
    for (int n = 1; n <= w.Engine.nItems; ++n) EXPECT_TRUE(seen.count({17, n})) << n;
    EXPECT_EQ(w.BuilderRuns, (std::vector<std::string>{"CUARTO_LAGUNA", "CUARTO_TRAMPA"}));
}

TEST(StagedLoader, StagesThatFitTheBudgetRunInOneFrame) {
    StartWorld w;
    w.StartEngine();
    EXPECT_EQ(w.LoadAll(), 1);
    EXPECT_EQ(w.Engine.LoaderStage, 20);
    EXPECT_TRUE(w.Engine.MouseBlocked);
    EXPECT_EQ(w.Engine.curScene->Name, "CUARTO_LAGUNA");
}

TEST(StagedLoader, AMissingBuilderHaltsAtStageTwoNamingTheClass) {
    StartWorld w;
    // A clip with a known room's name is enough to have the room declared, and no builder is
    // registered for it. The halt leaves LoaderStage at 2 and takes the main loop off.
    starttest::AddClip(w.Root, "mcCuartoCesped");
    w.StartEngine();
    w.LoadAll();
    EXPECT_TRUE(w.Engine.GameOver);
    EXPECT_EQ(w.Engine.LoaderStage, 2);
    EXPECT_TRUE(w.HaltedWith("SF_CuartoCespedTasks")) << w.Engine.HaltReasons().back();
    EXPECT_FALSE(w.Core->MainLoopAttached());
}

TEST(StagedLoader, ARootOperationStandsInForAMissingBuilderClass) {
    StartWorld w;
    starttest::AddClip(w.Root, "mcCuartoCesped");
    bool ran = false;
    // The operation is looked up by the same class name that the halt in the test above reports,
    // and it lets loading run through to 20.
    w.Game->Loader.RootOperations["SF_CuartoCespedTasks"] = [&] { ran = true; };
    w.StartEngine();
    w.LoadAll();
    EXPECT_TRUE(ran);
    EXPECT_EQ(w.Engine.LoaderStage, 20);
}

TEST(StagedLoader, ADeclarationErrorHaltsAfterThatRoomsBuilder) {
    StartWorld w;
    // This builder takes the place of the fixture's own for the room. The error it raises is
    // noticed once it returns, so the reason can name the class.
    starttest::AddRoom(w.Game->Builders, "CUARTO_TRAMPA", [](Builder& b) {
        b.UseScene("CUARTO_TRAMPA");
        b.Target().RaiseDeclarationError("a second START task");
    });
    w.StartEngine();
    w.LoadAll();
    EXPECT_EQ(w.Engine.LoaderStage, 2);
    EXPECT_TRUE(w.HaltedWith("SF_CuartoTrampaTasks"));
}

// Two loose shapes of one size in a room clip are taken for a drawing pasted twice: a test build
// stops at stage 18 naming the room; a release build plays on.
TEST(StagedLoader, DuplicatedLooseShapesStopATestBuildOnly) {
    for (bool test : {true, false}) {
        engine::MainConfig config;
        config.TestVersion = test;
        StartWorld w(config);
        for (int n = 0; n < 2; ++n) {
            auto shape = std::make_shared<platform::Shape>();
            shape->graphics().beginFill(0x336699, 1);
            shape->graphics().drawRect(0, 0, 40, 30);
            w.Laguna->addChild(shape);
        }
        w.StartEngine();
        w.LoadAll();
        EXPECT_EQ(w.Engine.GameOver, test);
        EXPECT_EQ(w.HaltedWith("loader stage 18: duplicated loose shapes in CUARTO_LAGUNA"), test);
        if (!test) {
            EXPECT_EQ(w.Engine.LoaderStage, 20);
        }
    }
}

TEST(StagedLoader, SceneGroupNamesAreAssignedAfterTheRoomsAreRegistered) {
    StartWorld w;
    starttest::AddClip(w.Root, "mcCuartoMonje");
    starttest::AddRoom(w.Game->Builders, "CUARTO_MONJE", [](Builder& b) { b.UseScene("CUARTO_MONJE"); });
    // The groups are declared before any room is registered, so the loader has to carry their
    // names over to the scenes later. CUARTO_LAGUNA is in no group and its GroupName stays unset.
    DeclareSceneGroups(w.Engine);
    w.StartEngine();
    w.LoadAll();
    EXPECT_TRUE(w.Engine.FindScene("CUARTO_MONJE")->GroupName.IsText("MONJE"));
    EXPECT_FALSE(w.Engine.FindScene("CUARTO_LAGUNA")->GroupName.IsSet());
}

// ---- Engine start

TEST(EngineStart, TheDummyRecordsAreNumberOne) {
    StartWorld w;
    w.StartEngine();
    ASSERT_NE(w.Engine.DummyItem, nullptr);
    EXPECT_EQ(w.Engine.Items[1], w.Engine.DummyItem);
    EXPECT_EQ(w.Engine.Friends[1], w.Engine.DummySequence);
    EXPECT_EQ(w.Engine.Tasks[1], w.Engine.DummyTask);
    EXPECT_EQ(w.Engine.DummyTask->Type.Text(), "DUMMY_TASK");
    // rfind with position 0 looks at the very start, so a result of 0 means that the list begins
    // with this text. The numbers before the # signs are 1 because each dummy is the first record
    // of its kind.
    EXPECT_EQ(w.Engine.ItemNameList.rfind("DUMMY_VIRTUAL_ITEM|", 0), 0u);
    EXPECT_EQ(w.Engine.FriendIdList.rfind("1#DUMMY_VIRTUAL_FRIEND|", 0), 0u);
    EXPECT_EQ(w.Engine.TaskIdList.rfind("1#1#DUMMY_TASK|", 0), 0u);
    w.LoadAll();
    EXPECT_EQ(w.Engine.Items[1], w.Engine.DummyItem);  // the rooms' records come after
    EXPECT_EQ(w.Engine.Items[2]->Name, "ANY");
}

TEST(EngineStart, CutsTheBudgetToOneHundredMillisecondsAtMost) {
    for (double before : {1000.0, 100.0, 50.0}) {
        StartWorld w;
        w.Engine.LoaderBudgetMs = before;
        w.StartEngine();
        // min keeps a smaller budget: 1000 is cut to 100, 100 stays, and 50 stays 50.
        EXPECT_EQ(w.Engine.LoaderBudgetMs, std::min(before, 100.0)) << before;
    }
}

TEST(EngineStart, AttachesTheMainLoopAndASecondStartStopsTheEngine) {
    StartWorld w;
    w.StartEngine();
    EXPECT_TRUE(w.Engine.Started);
    EXPECT_TRUE(w.Core->MainLoopAttached());
    EXPECT_TRUE(w.Core->MouseDownAttached());
    EXPECT_EQ(w.Engine.curDelayTexto, w.Engine.curDelay + 1);
    w.StartEngine();
    EXPECT_TRUE(w.Engine.GameOver);
    EXPECT_EQ(w.Engine.nItems, 1);  // no second set of dummy records
}

TEST(EngineStart, AttachesTheReleaseDispatcherAlsoWhenASaveIsResumed) {
    for (bool resuming : {false, true}) {
        StartWorld w;
        w.Engine.ResumingLoadedGame = resuming;
        w.StartEngine();
        // A resumed start leaves the press handler unattached, yet the release handler is attached
        // in both cases.
        EXPECT_EQ(w.Core->MouseDownAttached(), !resuming) << resuming;
        EXPECT_TRUE(w.Core->MouseUpAttached()) << resuming;
    }
}

// The auto-save relies on this in every build, not only in one with the timers shown.
TEST(EngineStart, StorageIsReadyWhenItCanBeWrittenAndSavingIsSupported) {
    struct Case {
        // ready is the expected result: true when the first three flags are true, whatever
        // autoSaveOn says. The second case turns autoSaveOn off and is still ready; the last three
        // each clear one needed flag.
        bool fileAccess, foldersReady, savingSupported, autoSaveOn, ready;
    };
    for (const Case& c : {Case{true, true, true, true, true}, Case{true, true, true, false, true},
                          Case{false, true, true, true, false}, Case{true, false, true, true, false},
                          Case{true, true, false, true, false}}) {
        StartWorld w;
        w.Engine.FileAccess = c.fileAccess;
        w.Engine.StorageFoldersReady = c.foldersReady;
        w.Engine.SavingSupported = c.savingSupported;
        w.Engine.AutoSaveOn = c.autoSaveOn;
        ASSERT_FALSE(w.Game->Config.ShowTimersAlways);
        w.StartEngine();
        EXPECT_EQ(w.Engine.StorageReady, c.ready)
            << c.fileAccess << c.foldersReady << c.savingSupported << c.autoSaveOn;
    }
}

namespace {
struct KeyInstallRecorder : engine::Interaction {
    int installs = 0;
    void InstallKeys() override { ++installs; }
};
}  // namespace

TEST(EngineStart, InstallsTheKeyTable) {
    StartWorld w;
    auto ui = std::make_unique<KeyInstallRecorder>();
    KeyInstallRecorder* recorder = ui.get();
    w.Engine.UseUi(std::move(ui));
    w.StartEngine();
    EXPECT_EQ(recorder->installs, 1);
}

TEST(EngineStart, TheMainLoopRunsTheLoaderInItsFirstPasses) {
    StartWorld w;
    w.StartEngine();
    // At most three ticks, ending early once the stage passes 19, so a loader that stalls fails
    // the checks below and does not hang the test.
    for (int n = 0; n < 3 && w.Engine.LoaderStage <= 19; ++n) {
        w.Platform->virtualClock()->advance(40);
        w.Stage.tick();
    }
    EXPECT_EQ(w.Engine.LoaderStage, 20);
    EXPECT_EQ(w.Engine.nScenes, 2);
}

TEST(GameFrame, ReenteringItDeclaresGroupsHintsAndFieldNamesOnce) {
    StartWorld w;
    w.Game->RunFrameScript(7);
    int groups = w.Engine.nSceneGroups, hints = w.Engine.nHints;
    EXPECT_EQ(hints, 135);
    EXPECT_GT(groups, 0);
    // The second run enters the same frame again; the counts saved from the first must not grow,
    // and the field names are declared once over both runs.
    w.Game->RunFrameScript(7);
    EXPECT_EQ(w.Engine.nSceneGroups, groups);
    EXPECT_EQ(w.Engine.nHints, hints);
    EXPECT_EQ(w.Game->StateFieldNameDeclarations, 1);
    EXPECT_TRUE(w.Engine.GameOver);  // the second engine start stops the game, as designed
}

// ---- Start placement

TEST(StartPlacement, TheStartCharacterChoosesTheStartSceneAndIsCountedOnce) {
    StartWorld w;
    w.StartEngine();
    w.LoadAll();
    Scene* laguna = w.Engine.FindScene("CUARTO_LAGUNA");
    Scene* trampa = w.Engine.FindScene("CUARTO_TRAMPA");
    EXPECT_EQ(w.Engine.StartSceneName, "CUARTO_LAGUNA");
    EXPECT_EQ(w.Engine.StartCharacterClip, "mcZarodod");
    EXPECT_EQ(laguna->nVisibleChars, 2);  // Zarodod and Vuko, each once
    EXPECT_EQ(trampa->nVisibleChars, 0);
    EXPECT_EQ(laguna->CurCharacterItem->Name, "ZARODOD");
    MovieCharacter* vuko = w.Engine.FindMovieCharacter("mcVuko");
    EXPECT_EQ(vuko->CurrentScene, laguna);
    EXPECT_EQ(w.Engine.CharacterIdList, "mcZarodod|mcVuko|");
}

TEST(StartPlacement, AStartSceneThatIsNoRoomFallsBackToTheStartCharactersScene) {
    StartWorld w;
    w.Game->Loader.Settings.UseStartSceneOverride = true;  // "CUARTO_PREMIUM_INTRO", which is no room
    w.StartEngine();
    int frames = w.LoadAll();
    EXPECT_LT(frames, 5);
    EXPECT_EQ(w.Engine.LoaderStage, 20);
    EXPECT_EQ(w.Engine.curScene->Name, "CUARTO_LAGUNA");
    EXPECT_TRUE(w.Traced("\"CUARTO_PREMIUM_INTRO\" is no room"));
}

TEST(StartPlacement, WithoutAnyStartSceneTheEngineHaltsWithTheReason) {
    StartWorld w;
    w.Game->Loader.Settings.UseStartSceneOverride = true;
    // Both sources of a start scene are gone: the override names no room, and this Laguna builder
    // declares no character to start from. Stage 8 then has nothing to choose and halts.
    starttest::AddRoom(w.Game->Builders, "CUARTO_LAGUNA", [](Builder& b) { b.UseScene("CUARTO_LAGUNA"); });
    w.StartEngine();
    w.LoadAll();
    EXPECT_EQ(w.Engine.LoaderStage, 8);
    EXPECT_TRUE(w.HaltedWith("no start scene"));
}

TEST(StartPlacement, AMoveToASceneWithoutTheClipKeepsTheCount) {
    StartWorld w;
    w.StartEngine();
    w.LoadAll();
    Scene* laguna = w.Engine.FindScene("CUARTO_LAGUNA");
    // Zarodod has no clip in CUARTO_TRAMPA, so the move is refused as a whole and both the count
    // and CurrentScene stay.
    w.Engine.MoveCharacterToScene("mcZarodod", w.Engine.FindScene("CUARTO_TRAMPA"));
    EXPECT_EQ(laguna->nVisibleChars, 2);
    EXPECT_EQ(w.Engine.FindMovieCharacter("mcZarodod")->CurrentScene, laguna);
    // Vuko does have one there: the counts go from 2 and 0 to 1 and 1, and CurItem changes to the
    // item of the new room.
    w.Engine.MoveCharacterToScene("mcVuko", w.Engine.FindScene("CUARTO_TRAMPA"));
    EXPECT_EQ(laguna->nVisibleChars, 1);
    EXPECT_EQ(w.Engine.FindScene("CUARTO_TRAMPA")->nVisibleChars, 1);
    EXPECT_EQ(w.Engine.FindMovieCharacter("mcVuko")->CurItem->Name, "VUKO_TRAMPA");
}

TEST(StartPlacement, TheWalkLabelProbesReadTheClipsLabels) {
    StartWorld w;
    w.StartEngine();
    w.LoadAll();
    MovieCharacter* zarodod = w.Engine.FindMovieCharacter("mcZarodod");
    MovieCharacter* vuko = w.Engine.FindMovieCharacter("mcVuko");
    EXPECT_FALSE(zarodod->SingleLateral);  // has Walk_Lateral_D
    EXPECT_TRUE(vuko->SingleLateral);
    EXPECT_FALSE(vuko->KeepFlip);  // Walk_Lateral and Walk_Back stand on different frames
    EXPECT_EQ(w.Zarodod->currentFrame(), 1);  // the probes put the clip back

    // A character made on the spot is enough for the probes. Both labels stand on frame 3, so
    // KeepFlip becomes true; for Vuko they stand apart and it stays false.
    MovieCharacter flip(w.Engine, "mcFlip");
    auto clip = std::make_shared<platform::Clip>(6);
    clip->addLabel("Walk_Lateral", 3);
    clip->addLabel("Walk_Back", 3);
    ProbeMirrorLabel(flip, clip);
    EXPECT_TRUE(flip.KeepFlip);
    MovieCharacter aliased(w.Engine, "mcAlias");
    // With an alias the probe looks for the label with @Gato added, so Walk_Lateral_D@Gato counts
    // as a lateral of its own and SingleLateral is false.
    aliased.WalkAlias = "Gato";
    auto catClip = std::make_shared<platform::Clip>(6);
    catClip->addLabel("Walk_Lateral_D@Gato", 2);
    ProbeWalkLabels(aliased, catClip);
    EXPECT_FALSE(aliased.SingleLateral);
}

TEST(StartOption, PlayBeginsInTheNamedRoomWithTheNamedCharacter) {
    StartWorld w;
    // The option overrides the start that the builders declare: the room's current character
    // becomes Vuko's item there, and Zarodod does not keep the StartCharacter mark, so the two do
    // not compete for the start.
    w.Game->Loader.Settings.Start = StartOverride{"CUARTO_TRAMPA", "mcVuko"};
    w.StartEngine();
    w.LoadAll();
    ASSERT_EQ(w.Engine.LoaderStage, 20);
    EXPECT_EQ(w.Engine.curScene->Name, "CUARTO_TRAMPA");
    EXPECT_EQ(w.Engine.StartCharacterClip, "mcVuko");
    Scene* trampa = w.Engine.FindScene("CUARTO_TRAMPA");
    ASSERT_NE(trampa->CurCharacterItem, nullptr);
    EXPECT_EQ(trampa->CurCharacterItem->Name, "VUKO_TRAMPA");
    EXPECT_FALSE(w.Engine.FindMovieCharacter("mcZarodod")->StartCharacter);
}

TEST(StartOption, WithoutACharacterTheRoomsGroupCharacterPlays) {
    StartWorld w;
    engine::ClipPtr monje = starttest::AddClip(w.Root, "mcCuartoMonje");
    // The group's character is put in the room both as a clip and, by the builder below, as an
    // item, so that it can be placed there at the start.
    starttest::AddCharacter(monje, "mcVukoRobot");
    starttest::AddRoom(w.Game->Builders, "CUARTO_MONJE", [](Builder& b) {
        b.UseScene("CUARTO_MONJE");
        b.AddItem("mcVukoRobot", "VUKO_ROBOT", "C");
    });
    // The groups have to be known before the loader runs, since this test names a room without a
    // character and takes the character from the room's group.
    DeclareSceneGroups(w.Engine);
    w.Game->Loader.Settings.Start = StartOverride{"CUARTO_MONJE", ""};
    w.StartEngine();
    w.LoadAll();
    EXPECT_EQ(w.Engine.curScene->Name, "CUARTO_MONJE");
    EXPECT_EQ(w.Engine.StartCharacterClip, "mcVukoRobot");
}
