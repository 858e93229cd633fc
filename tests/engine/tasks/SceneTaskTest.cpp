/*
 * Runs SCENE tasks in a world of two rooms, with the lake current and the house as the usual
 * destination. A test adds a task to the world's sequence, sets its fields and calls Start;
 * PassesUntilDone then drives the stepper where completion takes longer. Without a fade the rooms
 * swap inside Start and one more pass completes the task, while a fade spreads the change over
 * many passes. The remaining tests cover groups, music, walking characters and requests that lead
 * to no room.
 */
#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "engine/model/SceneGroup.h"

using scenetest::SceneWorld;

namespace {

// Builds the change without starting it, so that callers can still set fade or migration fields.
// MovieName is a path inside the destination room: the arrow is a child of the house clip and
// mcTarget a child of the arrow.
engine::Task* ChangeTo(SceneWorld& world, const std::string& scene) {
    engine::Task* task = world.Add("SCENE", "CHANGE", engine::Value(scene));
    task->MovieName = "mcFlechaIzquierda.mcTarget";
    task->Position = "RIGHT";
    return task;
}

}  // namespace

// No swap takes place, so the task is done within Start and never stays registered as
// SceneChangeTask. The facing is still applied.
TEST(SceneChange, ToTheCurrentRoomCompletesAtOnceAndLeavesTheRoomsAlone) {
    SceneWorld world;
    engine::Task* task = world.Add("SCENE", "CHANGE", engine::Value("CUARTO_LAGUNA"));
    task->Position = "BACK";
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_EQ(world.E.curScene, world.Lake);
    EXPECT_EQ(world.E.SceneChangeTask, nullptr);
    EXPECT_TRUE(world.Lake->Clip->visible());
    EXPECT_FALSE(world.House->Clip->visible());
    EXPECT_EQ(world.Player->mc->currentFrameLabel(), "Stand_Back");
}

// The swap is finished when Start returns, yet the task stays Running and registered as
// SceneChangeTask until the next pass clears it.
TEST(SceneChange, WithoutFadeShowsTheNewRoomAtOnceAndCompletesOnTheNextPass) {
    SceneWorld world;
    engine::Task* task = ChangeTo(world, "CASA_ABUELA");
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Running);
    EXPECT_EQ(world.E.SceneChangeTask, task);
    EXPECT_EQ(world.E.curScene, world.House);
    EXPECT_EQ(world.E.PrevScene, world.Lake);
    EXPECT_TRUE(world.House->Clip->visible());
    EXPECT_DOUBLE_EQ(world.House->Clip->alpha(), 1);
    EXPECT_FALSE(world.Lake->Clip->visible());
    EXPECT_EQ(world.House->CurCharacterItem, world.HousePlayer);
    EXPECT_EQ(world.PassesUntilDone(task), 1);
    EXPECT_EQ(world.E.SceneChangeTask, nullptr);
}

// The arrow at 100.25, 200 plus the target at 3, 4 gives the corner 103.25, 204. Half of 15 x 9 is
// 7.5 and 4.5, rounded to 8 and 5, so the character lands at 111.25, 209. Only the halves are
// rounded, and the quarter pixel of the corner stays.
TEST(SceneChange, PlacesTheCharacterAtTheArrivalPointInWholePixels) {
    SceneWorld world;
    ChangeTo(world, "CASA_ABUELA")->Start();
    // The target's box in the room clip: left 103.25, top 204, 15 x 9; the halves round to 8 and 5.
    EXPECT_DOUBLE_EQ(world.HousePlayer->mc->x(), 111.25);
    EXPECT_DOUBLE_EQ(world.HousePlayer->mc->y(), 209);
    EXPECT_TRUE(world.HousePlayer->ReScanBase);
    // The lateral art looks left, so facing right mirrors it.
    EXPECT_EQ(world.HousePlayer->mc->currentFrameLabel(), "Stand_Lateral");
    EXPECT_LT(world.HousePlayer->mc->scaleX(), 0);
}

// Both calls name AREA_A, so the pointer from the first also sees the second room. The task names
// no group; it is found through the destination room.
TEST(SceneChange, TheGroupOfTheNewRoomFollowsTheChange) {
    SceneWorld world;
    engine::SceneGroup* group = engine::AddSceneToGroup(world.E, "AREA_A", "CUARTO_LAGUNA", "mcZarodod");
    engine::AddSceneToGroup(world.E, "AREA_A", "CASA_ABUELA", "mcZarodod");
    ChangeTo(world, "CASA_ABUELA")->Start();
    EXPECT_EQ(group->CurrentScene.ToText(), "CASA_ABUELA");
    EXPECT_EQ(world.E.LastSceneGroupUsed, "AREA_A");
}

// The resolver replaces the bracketed name with the variable's value, AREA_B, and that group's
// only room becomes the destination. The task's SceneName is filled in with it.
TEST(SceneChange, ChangeFamilyGoesToTheGroupsCurrentRoomThroughAVariable) {
    SceneWorld world;
    engine::AddSceneToGroup(world.E, "AREA_B", "CASA_ABUELA", "mcZarodod");
    world.E.SetVariable("FAMILIA_ESCENA", engine::Value("AREA_B"));
    engine::Task* task = world.Add("SCENE", "CHANGE_FAMILY", engine::Value(""));
    task->EditOther().GroupName = "<FAMILIA_ESCENA>";
    task->Start();
    EXPECT_EQ(world.E.curScene, world.House);
    EXPECT_EQ(task->SceneName.ToText(), "CASA_ABUELA");
}

TEST(SceneChange, ChangePreviousBeforeAnyChangeStaysInTheRoom) {
    SceneWorld world;
    engine::Task* task = world.Add("SCENE", "CHANGE_PREVIOUS");
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_EQ(world.E.curScene, world.Lake);
}

TEST(SceneChange, AMissingRoomStopsTheRunningSequencesAndChangesNothing) {
    SceneWorld world;
    engine::Task* task = world.Add("SCENE", "CHANGE", engine::Value("NO_EXISTE"));
    task->Start();
    EXPECT_EQ(world.Scenery->Stops, 1);
    EXPECT_EQ(world.E.curScene, world.Lake);
    EXPECT_TRUE(world.E.HaltReasons().empty());
}

// The halt comes before the swap, so the lake is still current afterwards.
TEST(SceneChange, WhileACharacterWalksATestBuildHalts) {
    SceneWorld world;
    world.E.TestVersion = true;
    world.E.AddWalkingMovieCharacter(world.Player->MovieCharacter);
    ChangeTo(world, "CASA_ABUELA")->Start();
    ASSERT_EQ(world.E.HaltReasons().size(), 1u);
    EXPECT_NE(world.E.HaltReasons()[0].find("walk"), std::string::npos);
    EXPECT_EQ(world.E.curScene, world.Lake);
}

// The same walk without TestVersion is ended instead of halting, and the change goes on. swWalking
// is set by hand so that the test can see it cleared.
TEST(SceneChange, WhileACharacterWalksAReleaseBuildStopsTheWalkFirst) {
    SceneWorld world;
    world.E.AddWalkingMovieCharacter(world.Player->MovieCharacter);
    world.Player->MovieCharacter->swWalking = true;
    ChangeTo(world, "CASA_ABUELA")->Start();
    EXPECT_TRUE(world.E.HaltReasons().empty());
    EXPECT_EQ(world.E.nWalkingCharacters, 0);
    EXPECT_FALSE(world.Player->MovieCharacter->swWalking);
    EXPECT_EQ(world.E.curScene, world.House);
}

// Passes of a black fade: one to show the black clip, then rising by the speed's step; the pass that
// finds it opaque swaps the rooms and starts lowering it; the pass that finds it clear completes.
// At speed 25 that is the tenth pass.
struct BlackFadeCase {
    const char* Speed;
    int Passes;
};

class BlackFade : public testing::TestWithParam<BlackFadeCase> {};

// TransitionFade selects the black fade; the cross fade test sets UseSceneFade alone. If the clip
// needs n steps to become opaque, the count is 2n + 2: one pass to show it, n up, n down and one
// to complete. Four steps give 10 passes, ten give 22 and twenty give 42.
TEST_P(BlackFade, CompletesOnThePassTheSpeedGives) {
    SceneWorld world;
    engine::Task* task = ChangeTo(world, "CASA_ABUELA");
    task->UseSceneFade = true;
    task->TransitionFade = true;
    task->EditMotion().TransitionSpeed = GetParam().Speed;
    task->Start();
    EXPECT_EQ(task->Motion().FadeState, "ON");
    // The default limit of 40 passes is too low for SLOW, which needs 42.
    EXPECT_EQ(world.PassesUntilDone(task, 60), GetParam().Passes);
    EXPECT_FALSE(world.Black->visible());
    EXPECT_TRUE(world.House->Clip->visible());
    EXPECT_FALSE(world.Lake->Clip->visible());
}

INSTANTIATE_TEST_SUITE_P(Speeds, BlackFade,
                         testing::Values(BlackFadeCase{"SUPER_FAST", 10}, BlackFadeCase{"FAST", 16},
                                         BlackFadeCase{"NORMAL", 22}, BlackFadeCase{"SLOW", 42}));

// The new room itself fades in from alpha 0. Five passes fit four steps of 25 percent and one more
// that completes the task.
TEST(SceneChange, ACrossFadeAtSuperFastCompletesOnTheFifthPass) {
    SceneWorld world;
    engine::Task* task = ChangeTo(world, "CASA_ABUELA");
    task->UseSceneFade = true;
    task->EditMotion().TransitionSpeed = "SUPER_FAST";
    task->Start();
    EXPECT_DOUBLE_EQ(world.House->Clip->alpha(), 0);
    EXPECT_EQ(world.PassesUntilDone(task), 5);
    EXPECT_DOUBLE_EQ(world.House->Clip->alpha(), 1);
    EXPECT_FALSE(world.Lake->Clip->visible());
}

TEST(SceneMusic, ChangeMusicForAnotherRoomOnlySetsThatRoomsLoop) {
    SceneWorld world;
    engine::Task* task = world.Add("SCENE", "CHANGE_MUSIC", engine::Value("CASA_ABUELA"));
    task->EditOther().SoundName = "MusicaCasa";
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_EQ(world.House->AmbientalSound, "MusicaCasa");
    EXPECT_FALSE(task->ChangeMusicFlag);
}

// The last argument of AddSceneToGroup delays the group's intro. Start already clears that flag,
// but the task completes only on the following pass.
TEST(SceneGroups, CancelIntroClearsTheFlagAndWaitsForTheStepper) {
    SceneWorld world;
    engine::SceneGroup* group = engine::AddSceneToGroup(world.E, "SLENDERMAN", "CASA_ABUELA", "mcZarodod", true);
    engine::Task* task = world.Add("SCENE", "CANCEL_FAMILY_CURRENT_SCENE_CALL_INTRO", engine::Value("CASA_ABUELA"));
    task->EditOther().FamilyVarName = "SLENDERMAN";
    task->Start();
    EXPECT_FALSE(group->IsIntroDelayed());
    EXPECT_EQ(task->State, engine::TaskState::Running);
    EXPECT_EQ(world.PassesUntilDone(task), 1);
}

// The house is current only while its character is selected; the lake is restored so that the
// change starts there. With migration off, the player keeps its x of 50 and its character still
// belongs to the lake.
TEST(SceneChange, WithoutMigrationTheNewRoomsCharacterElsewhereIsHidden) {
    SceneWorld world;
    world.E.curScene = world.House;
    world.House->SelectCharacter("ZARODOD_CASA", true, false);
    world.E.curScene = world.Lake;
    world.HousePlayer->mc->setVisible(true);
    engine::Task* task = ChangeTo(world, "CASA_ABUELA");
    task->MigrateCurChar = false;
    task->ShowCurrentCharacter = false;
    task->Start();
    EXPECT_FALSE(world.HousePlayer->mc->visible());
    EXPECT_DOUBLE_EQ(world.Player->mc->x(), 50);
    EXPECT_EQ(world.Player->MovieCharacter->CurrentScene, world.Lake);
}

// The filter is a list separated by semicolons. When it contains the room being left, the new
// room's character keeps its own width; otherwise it takes the doubled width of the old one.
TEST(SceneChange, SincroSizeCarriesTheSizeUnlessTheRoomLeftIsFiltered) {
    for (const char* filter : {"", "OTRA;CUARTO_LAGUNA"}) {
        SceneWorld world;
        world.HousePlayer->SincroSize = true;
        world.HousePlayer->SincroSizeFilter = filter;
        // Read before the change, which may overwrite this width.
        const double ownWidth = world.HousePlayer->mc->width();
        world.Player->mc->setWidth(2 * ownWidth);
        ChangeTo(world, "CASA_ABUELA")->Start();
        const double expected = std::string(filter).empty() ? 2 * ownWidth : ownWidth;
        EXPECT_NEAR(world.HousePlayer->mc->width(), expected, 1e-9) << filter;
    }
}

// No room was activated, so the task ends like a change to a missing room: one stop of the
// sequences and no swap.
TEST(SceneChange, ChangeActivatedWithoutAnActivatedRoomStopsTheSequences) {
    SceneWorld world;
    world.Add("SCENE", "CHANGE_ACTIVATED")->Start();
    EXPECT_EQ(world.Scenery->Stops, 1);
    EXPECT_EQ(world.E.curScene, world.Lake);
}
