/*
 * Runs CHARACTER tasks in a small world of rooms and checks what they leave behind in the scenes,
 * the characters and the recording services. Nearly all effects are there as soon as Start
 * returns; the stepper is needed only to bring a task to completion. The ACTIVATE tests turn on
 * three things: the current room, the room the character is in, and who played there before. A
 * task that cannot find its target either completes without effect or stops the engine, and the
 * tests pin down which.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterWorld.h"
#include "engine/tasks/SceneTasks.h"

using chartest::CharacterWorld;

namespace {

// Gives the clip name, not the item, because a character has a separate item in each room but the
// same clip name in all of them.
std::string Playable(const engine::Scene* scene) { return scene->Personaje ? scene->Personaje->name() : "none"; }

// The lake and the house, and a forest where only the fox has a clip and plays.
struct ThreeRooms : CharacterWorld {
    engine::Scene* Forest = nullptr;
    engine::Item* ForestFox = nullptr;

    // The order matters: AddRoom makes the new room current, and AddCharacter puts its clip and
    // item into the current room. The lake has to be made current again at the end, since the
    // tasks start from there.
    ThreeRooms() {
        Forest = AddRoom("BOSQUE", "mcBosque");
        ForestFox = AddCharacter("mcVukoFennic", "FENNIC_BOSQUE");
        Forest->SelectCharacter("FENNIC_BOSQUE", true, false);
        E.curScene = Lake;
    }

    engine::Task* Character(const std::string& subtype, const engine::Value& value) {
        return Add("CHARACTER", subtype, value);
    }
};

// ---- ACTIVATE

TEST(CharacterTask, ActivateMakesTheCharacterPlayableInEveryRoomOfItsItems) {
    ThreeRooms w;
    w.E.MoveCharacterToScene("mcVukoRobot", w.Lake, false);  // the robot has come to the lake
    engine::Task* task = w.Character("ACTIVATE", "mcVukoRobot");
    task->Start();
    EXPECT_EQ(w.E.ActivatedScene, w.Lake);
    EXPECT_EQ(Playable(w.Lake), "mcVukoRobot");
    EXPECT_EQ(Playable(w.House), "mcVukoRobot");
    EXPECT_EQ(Playable(w.Forest), "none");  // played by the previous character, which has no item of the robot
    EXPECT_TRUE(w.LakeRobot->ActiveCharacter);
    EXPECT_FALSE(w.LakeFox->ActiveCharacter);
    EXPECT_EQ(w.Ui->Count("FillBoxes"), 1);
}

// Here the robot stays in the house, so the house is activated although the lake is current. The
// lake still changes its player, because the robot has an item there.
TEST(CharacterTask, ActivateTakesTheRoomTheCharacterIsIn) {
    ThreeRooms w;
    engine::Task* task = w.Character("ACTIVATE", "mcVukoRobot");
    task->Start();
    EXPECT_EQ(w.E.ActivatedScene, w.House);
    EXPECT_EQ(Playable(w.Lake), "mcVukoRobot");
    EXPECT_EQ(Playable(w.House), "mcVukoRobot");
    EXPECT_EQ(Playable(w.Forest), "mcVukoFennic");  // the house played the robot already: no change
}

// The forest shows the difference: releasing the fox first would leave nobody playing there. The
// inventory boxes are refilled all the same.
TEST(CharacterTask, ActivateOfThePlayableCharacterReleasesNothing) {
    ThreeRooms w;
    engine::Task* task = w.Character("ACTIVATE", "mcVukoFennic");
    task->Start();
    EXPECT_EQ(Playable(w.Lake), "mcVukoFennic");
    EXPECT_EQ(Playable(w.House), "mcVukoFennic");
    EXPECT_EQ(Playable(w.Forest), "mcVukoFennic");
    EXPECT_EQ(w.Ui->Count("FillBoxes"), 1);
}

TEST(CharacterTask, ActivateWithoutAClipInTheCurrentRoomCompletesWithoutEffect) {
    ThreeRooms w;
    w.E.curScene = w.Forest;
    engine::Task* task = w.Character("ACTIVATE", "mcVukoRobot");
    task->Start();
    // Start does not reach the done state by itself, so the test only asks that the task is no
    // longer waiting.
    EXPECT_NE(task->State, engine::TaskState::Waiting);
    EXPECT_FALSE(w.E.GameOver);
    EXPECT_EQ(w.E.ActivatedScene, w.Lake);
    EXPECT_EQ(Playable(w.Lake), "mcVukoFennic");
    EXPECT_EQ(w.Ui->Count("FillBoxes"), 0);
}

// The new character has an item in the lake but no CurrentScene yet; the task fills that in from
// the current room. The house keeps the robot, as she has no item there.
TEST(CharacterTask, ActivateOfACharacterInNoRoomPutsItInTheCurrentRoom) {
    CharacterWorld w;
    w.AddCharacter("mcGanadora", "GANADORA");
    engine::Task* task = w.Add("CHARACTER", "ACTIVATE", "mcGanadora");
    task->Start();
    EXPECT_EQ(w.E.FindMovieCharacter("mcGanadora")->CurrentScene, w.Lake);
    EXPECT_EQ(Playable(w.Lake), "mcGanadora");
    EXPECT_EQ(Playable(w.House), "mcVukoRobot");
}

TEST(CharacterTask, CountsAsDoneTwoStepperPassesLater) {
    CharacterWorld w;
    engine::Task* task = w.Add("CHARACTER", "ACTIVATE", "mcVukoFennic");
    // The path lists the state after Start and after each stepper pass: 1 at the start, 2 after
    // the first pass, 3 (done) after the second.
    EXPECT_EQ(w.StatePath(task), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(w.E.CheckVisibilityEnterFrame);
}

TEST(CharacterTask, WithoutAnyCharacterStopsTheEngine) {
    CharacterWorld w;
    // The value of CHANGE_SCENE names the room, so the character must come from another field;
    // with none set, the engine halts.
    engine::Task* task = w.Add("CHARACTER", "CHANGE_SCENE", "CASA_ABUELA");
    task->Start();
    EXPECT_TRUE(w.E.GameOver);
    ASSERT_EQ(w.E.HaltReasons().size(), 1u);
    EXPECT_NE(w.E.HaltReasons()[0].find("names no character"), std::string::npos);
}

// Compare the robot in the forest above: it has no clip there either, but it is in some room, and
// its task just completes.
TEST(CharacterTask, OnlyTheCurrentItemOfACharacterInNoRoomStopsTheEngine) {
    CharacterWorld w;
    // Must come before the change of room, because the item is added to the current one.
    w.AddCharacter("mcGanadora", "GANADORA");
    w.E.curScene = w.House;  // no clip of hers here, and she is in no room
    engine::Task* task = w.Add("CHARACTER", "ACTIVATE", "mcGanadora");
    task->AllCharacterItems = false;
    task->Start();
    EXPECT_TRUE(w.E.GameOver);
}

// ---- ACTIVATE on arrival

// A change from the lake into a wood where nobody plays yet, facing right at the wood's arrow, and
// the robot brought in and activated there before or after the change completes.
struct ArrivalCase {
    const char* Name;
    bool WoodHoldsTheFox;    // the fox is carried along and turned by the change itself
    bool ChangeCompleted;    // the stepper completed the change before the activation
    const char* RobotLabel;  // the robot's frame after the activation
    // Mirrored means a negative scaleX: the art is drawn facing left and the change asks for
    // RIGHT.
    bool RobotMirrored;
    bool RobotAtTheArrow;
};

class ActivateOnArrival : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(ActivateOnArrival, TheCharacterNobodyTurnedTakesTheChangesArrival) {
    const ArrivalCase& c = GetParam();
    CharacterWorld w;
    // The base world registers only the position, inventory and character tasks; SCENE CHANGE
    // needs this call.
    engine::RegisterSceneTasks(w.E);
    engine::Scene* wood = w.AddRoom("BOSQUE", "mcBosque");
    wood->Clip->setVisible(false);
    auto arrow = tasktest::Box("mcFlechaIzquierda", 100, 200, 30, 30);
    arrow->addChild(tasktest::Box("mcTarget", 4, 2, 10, 6));
    wood->Clip->addChild(arrow);
    // This gives the wood an item of the robot, but the character itself stays in the house until
    // it is moved below.
    engine::Item* robot = w.AddCharacter("mcVukoRobot", "ROBOT_BOSQUE");
    engine::Item* fox = c.WoodHoldsTheFox ? w.AddCharacter("mcVukoFennic", "FENNIC_BOSQUE") : nullptr;
    // AddRoom left the wood current, and the change has to start from the lake.
    w.E.curScene = w.Lake;

    engine::Task* change = w.Add("SCENE", "CHANGE", "BOSQUE");
    change->Position = "RIGHT";
    change->MovieName = "mcFlechaIzquierda.mcTarget";
    change->Start();
    // Start alone switches the room, while the change itself is still running; the activation
    // falls into that gap in two of the cases.
    ASSERT_EQ(w.E.curScene, wood);
    if (fox) {
        EXPECT_EQ(fox->mc->currentFrameLabel(), "Stand_Lateral");
        EXPECT_LT(fox->mc->scaleX(), 0);
    }
    // Without ChangeCompleted the loop makes no pass at all and the change stays running. The
    // limit of three passes keeps a change that never completes from hanging the test.
    for (int pass = 0; c.ChangeCompleted && pass < 3 && change->State != engine::TaskState::Done; ++pass) engine::StepSequences(w.E);
    EXPECT_EQ(change->State, c.ChangeCompleted ? engine::TaskState::Done : engine::TaskState::Running);

    // Moved by hand, after the change has placed its own characters, so the change never turned
    // the robot.
    w.E.MoveCharacterToScene("mcVukoRobot", wood, false);
    w.Add("CHARACTER", "ACTIVATE", "mcVukoRobot")->Start();
    EXPECT_EQ(Playable(wood), "mcVukoRobot");
    EXPECT_EQ(robot->mc->currentFrameLabel(), c.RobotLabel);
    EXPECT_EQ(robot->mc->scaleX() < 0, c.RobotMirrored);
    // The target's centre in the wood: 100 + 4 + 5, 200 + 2 + 3.
    EXPECT_EQ(robot->mc->x() == 109 && robot->mc->y() == 205, c.RobotAtTheArrow);
}

// The robot takes over facing and place only while the change is running and nobody else was
// turned by it. In the other two cases it keeps its front pose and does not stand at the arrow.
INSTANTIATE_TEST_SUITE_P(
    CharacterTask, ActivateOnArrival,
    ::testing::Values(ArrivalCase{"NobodyCameAlong", false, false, "Stand_Lateral", true, true},
                      ArrivalCase{"TheFoxCameAlong", true, false, "Stand_Front", false, false},
                      ArrivalCase{"TheChangeHadCompleted", false, true, "Stand_Front", false, false}),
    [](const ::testing::TestParamInfo<ArrivalCase>& info) { return std::string(info.param.Name); });

// ---- The other subtypes

TEST(CharacterTask, WalkAliasProbesTheLabelsOfTheNewCostume) {
    CharacterWorld w;
    engine::Task* task = w.Add("CHARACTER", "WALK_ALIAS", "Gato");
    // The value already holds the costume, so the character is named here, by its item id.
    task->CharacterName = "FENNIC";
    task->Start();
    EXPECT_EQ(w.Fox()->WalkAlias, "Gato");
    EXPECT_FALSE(w.Fox()->SingleLateral);  // the costume has both lateral walks
    engine::Task* back = w.Add("CHARACTER", "WALK_ALIAS", "");
    back->CharacterName = "FENNIC";
    back->Start();
    EXPECT_EQ(w.Fox()->WalkAlias, "");
    // The clip has the label Walk_Lateral_D@Gato but no plain Walk_Lateral_D, so taking the
    // costume off brings back the single lateral walk.
    EXPECT_TRUE(w.Fox()->SingleLateral);
}

TEST(CharacterTask, ProximitySwitchesTheCharactersScaling) {
    CharacterWorld w;
    // Switching off comes first, so that the second check shows a real change back to true.
    w.Add("CHARACTER", "PROXIMITY_DISABLED", "mcVukoRobot")->Start();
    EXPECT_FALSE(w.Robot()->ProcessProximity);
    w.Add("CHARACTER", "PROXIMITY_ENABLED", "mcVukoRobot")->Start();
    EXPECT_TRUE(w.Robot()->ProcessProximity);
}

// The value is START or STOP and names nobody; the effect lands on the fox, who plays in the
// current room. On the item the later direction replaces the earlier one, but the two engine flags
// are independent, and starting backward leaves the forward flag set.
TEST(CharacterTask, AlwaysForwardThenAlwaysBackwardLeavesTheItemBehind) {
    CharacterWorld w;
    w.Add("CHARACTER", "ALWAYS_FORWARD", "START")->Start();
    w.Add("CHARACTER", "ALWAYS_BACKWARD", "START")->Start();
    EXPECT_TRUE(w.LakeFox->AlwaysBackward);
    EXPECT_FALSE(w.LakeFox->AlwaysForward);
    EXPECT_TRUE(w.E.CharacterAlwaysForward);
    EXPECT_TRUE(w.E.CharacterAlwaysBackward);
    w.Add("CHARACTER", "ALWAYS_BACKWARD", "STOP")->Start();
    EXPECT_FALSE(w.LakeFox->AlwaysBackward);
    EXPECT_FALSE(w.E.CharacterAlwaysBackward);
}

TEST(CharacterTask, StopWalkStopsTheWalkAndShowsTheNormalFace) {
    CharacterWorld w;
    engine::ClipPtr head = engine::ChildClip(w.LakeFox->mc, "mcCabeza");
    // The head is put on another expression first, so that frame 1 at the end is the task's doing.
    head->gotoAndStop("Asustado");
    // Any task will do as the walk; the recording shell clears the pointer when it is asked to
    // stop the character.
    w.Fox()->WalkTask = w.Add("DUMMY", "");
    w.Add("CHARACTER", "STOP_WALK", "mcVukoFennic")->Start();
    EXPECT_EQ(w.Shell->Stopped, (std::vector<std::string>{"mcVukoFennic"}));
    EXPECT_EQ(w.Fox()->WalkTask, nullptr);
    EXPECT_EQ(head->currentFrame(), 1);
}

// A name that matches nobody is only traced, unlike a missing name, which halts the engine.
TEST(CharacterTask, ANameOfNoWalkingCharacterCompletesWithoutEffect) {
    CharacterWorld w;
    engine::Task* task = w.Add("CHARACTER", "STOP_WALK", "mcNadie");
    task->Start();
    EXPECT_NE(task->State, engine::TaskState::Waiting);
    EXPECT_FALSE(w.E.GameOver);
    EXPECT_TRUE(w.Shell->Stopped.empty());
    EXPECT_TRUE(w.E.MemoryTraceSink()->Contains("is no walking character"));
}

TEST(CharacterTask, ChangeSceneBringsTheCharacterToTheResolvedRoom) {
    CharacterWorld w;
    engine::Task* task = w.Add("CHARACTER", "CHANGE_SCENE", "CASA_ABUELA");
    task->CharacterMovieName = "mcVukoFennic";
    task->Start();
    // The shell only notes the request and moves nobody. The words refresh and hide show that both
    // flags were passed as true.
    EXPECT_EQ(w.Shell->Brought, (std::vector<std::string>{"mcVukoFennic>CASA_ABUELA refresh hide"}));
    EXPECT_FALSE(w.E.GameOver);
}

}  // namespace
