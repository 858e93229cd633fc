/*
 * Checks the tasks that turn a character and those that set the mouse restrictions, with a new
 * CharacterWorld in each test. A test adds a task, fills in its remaining fields and then runs it,
 * because the run reads those fields. Results are read from the character's clip, from the
 * engine's flags and lists, and from the calls that the world's parts record. Tables drive three
 * parameterised suites, and single tests cover cases such as a walking character.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CharacterWorld.h"

using chartest::CharacterWorld;

namespace {

// ---- POSITION

struct FacingCase {
    const char* name;
    const char* position;
    const char* alias;
    const char* label;
    // LEFT and RIGHT share the label Stand_Lateral, so the sign of the horizontal scale tells them
    // apart.
    bool mirrored;
};

class PositionFacings : public ::testing::TestWithParam<FacingCase> {};

TEST_P(PositionFacings, StandTheCharacterAtItsPose) {
    const FacingCase& c = GetParam();
    CharacterWorld w;
    // The alias must be on the character before Start, since it becomes part of the frame label:
    // LEFT with Gato gives Stand_Lateral@Gato.
    w.Fox()->WalkAlias = c.alias;
    engine::Task* task = w.Add("POSITION", "", c.position);
    task->ItemName = "FENNIC";
    task->Start();
    EXPECT_EQ(CharacterWorld::Label(w.LakeFox->mc), c.label);
    EXPECT_EQ(w.LakeFox->mc->scaleX() < 0, c.mirrored);
}

// LEFT, RIGHT, FRONT and BACK pick a Stand_ pose, while other text is the frame label itself. The
// lateral art is drawn facing left, so only the RIGHT row expects mirroring.
const FacingCase kFacings[] = {
    {"LeftOnArtDrawnLeftIsNotMirrored", "LEFT", "", "Stand_Lateral", false},
    {"RightMirrorsTheLateralArt", "RIGHT", "", "Stand_Lateral", true},
    {"FrontShowsTheFrontPose", "FRONT", "", "Stand_Front", false},
    {"BackShowsTheBackPose", "BACK", "", "Stand_Back", false},
    {"OtherTextIsAFrameLabel", "Sentado", "", "Sentado", false},
    {"OtherTextCarriesTheWalkAlias", "Sentado", "Gato", "Sentado@Gato", false},
    {"FacingCarriesTheWalkAlias", "LEFT", "Gato", "Stand_Lateral@Gato", false},
};

// The row's name becomes part of the test name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Position, PositionFacings, ::testing::ValuesIn(kFacings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PositionTask, WithoutCharacterNameTurnsThePlayableCharacter) {
    CharacterWorld w;
    engine::Task* task = w.Add("POSITION", "", "BACK");
    task->Start();
    EXPECT_EQ(CharacterWorld::Label(w.LakeFox->mc), "Stand_Back");
}

// There is no Start call here: StatePath runs the task and returns the states it went through, and
// the later checks read what that run left behind.
TEST(PositionTask, CountsAsDoneTwoStepperPassesLaterAfterAFootprintRefresh) {
    CharacterWorld w;
    w.LakeRobot->mc->setVisible(true);
    engine::Task* task = w.Add("POSITION", "", "RIGHT");
    task->ItemName = "ROBOT";
    EXPECT_EQ(w.StatePath(task), (std::vector<int>{1, 2, 3}));
    // Calling front() on an empty vector is undefined, so the test stops here if nothing was
    // stamped.
    ASSERT_FALSE(w.Scenery->Stamps.empty());
    EXPECT_EQ(w.Scenery->Stamps.front(), std::make_pair(std::string("ROBOT"), false));  // freed at the start
    EXPECT_TRUE(w.LakeRobot->ReScanBase);
    EXPECT_TRUE(w.E.CheckVisibilityEnterFrame);
}

TEST(PositionTask, ACharDirectionDeclarationIsAPositionTask) {
    CharacterWorld w;
    engine::Task* task = w.Add("CHAR_DIRECTION", "", "FRONT");
    // The type already reads POSITION before Start, so the renaming happens when the task is
    // added.
    EXPECT_EQ(task->Type.Text(), "POSITION");
    task->ItemName = "FENNIC";
    task->Start();
    EXPECT_EQ(CharacterWorld::Label(w.LakeFox->mc), "Stand_Front");
}

// With the room's character released and no ItemName set, there is nobody to turn. The task still
// has to leave Waiting, and it reports the case in the trace.
TEST(PositionTask, WithoutAnyCharacterCompletesWithoutEffect) {
    CharacterWorld w;
    w.Lake->ReleaseCharacter();
    engine::Task* task = w.Add("POSITION", "", "LEFT");
    task->Start();
    EXPECT_NE(task->State, engine::TaskState::Waiting);
    EXPECT_TRUE(w.Scenery->Stamps.empty());
    EXPECT_TRUE(w.E.MemoryTraceSink()->Contains("no character"));
}

struct DynamicCase {
    const char* name;
    const char* referenceFacing;
    const char* expected;
};

class PositionDynamic : public ::testing::TestWithParam<DynamicCase> {};

// CharacterName is the one that turns and ItemName is the reference, unlike in the tests above,
// where ItemName names the character being turned. Start rewrites the task's own Position from the
// reference's LastOrientation: RIGHT on the robot changes the declared FRONT to LEFT. A reference
// facing FRONT has no lateral opposite, so FRONT stays.
TEST_P(PositionDynamic, LateralOppositeFacesAwayFromTheReference) {
    const DynamicCase& c = GetParam();
    CharacterWorld w;
    w.LakeRobot->mc->props().set("LastOrientation", std::string(c.referenceFacing));
    engine::Task* task = w.Add("POSITION", "DYNAMIC", "FRONT");
    task->CharacterName = "FENNIC";
    task->ItemName = "ROBOT";
    task->EditWalk().PositionType = "LATERAL_OPPOSITE";
    task->Start();
    EXPECT_EQ(task->Position.ToText(), c.expected);
}

const DynamicCase kDynamic[] = {
    {"AgainstRightTurnsLeft", "RIGHT", "LEFT"},
    {"AgainstLeftTurnsRight", "LEFT", "RIGHT"},
    {"AgainstFrontKeepsItsOwnPosition", "FRONT", "FRONT"},
};

INSTANTIATE_TEST_SUITE_P(Position, PositionDynamic, ::testing::ValuesIn(kDynamic),
                         [](const auto& info) { return std::string(info.param.name); });

// The dummy task only fills WalkTask and is not started. The walk is stopped once, for this
// character's clip, and the turn still takes effect.
TEST(PositionTask, OnAWalkingCharacterStopsTheWalkAndTurnsInPlay) {
    CharacterWorld w;
    engine::Task* walk = w.Add("DUMMY", "");
    w.Fox()->WalkTask = walk;
    w.Fox()->swWalking = true;
    engine::Task* task = w.Add("POSITION", "", "BACK");
    task->ItemName = "FENNIC";
    task->Start();
    EXPECT_FALSE(w.E.GameOver);
    EXPECT_EQ(w.Shell->Stopped, (std::vector<std::string>{"mcVukoFennic"}));
    EXPECT_EQ(CharacterWorld::Label(w.LakeFox->mc), "Stand_Back");
}

// WalkTask alone counts as walking here, since the test does not set swWalking. With TestVersion
// on, the engine halts with a reason and the shell is not asked to stop the walk.
TEST(PositionTask, OnAWalkingCharacterStopsATestBuild) {
    CharacterWorld w;
    w.E.TestVersion = true;
    engine::Task* walk = w.Add("DUMMY", "");
    w.Fox()->WalkTask = walk;
    engine::Task* task = w.Add("POSITION", "", "BACK");
    task->ItemName = "FENNIC";
    task->Start();
    EXPECT_TRUE(w.E.GameOver);
    ASSERT_EQ(w.E.HaltReasons().size(), 1u);
    EXPECT_NE(w.E.HaltReasons()[0].find("while it walks"), std::string::npos);
    EXPECT_TRUE(w.Shell->Stopped.empty());
}

// ---- MOUSE_STATE

// The restriction flags as "WMISDXC": walk, scene menu, inventory, scene drag, inventory drag,
// pointer off, character mode; then "|" DraggableItems "|" EnabledMenuItems.
std::string Restrictions(const engine::Engine& e) {
    std::string s;
    // This order fixes the columns of the expected strings: 1001000|CUERDA|LLAVE means walk and
    // scene drag blocked, with CUERDA draggable and LLAVE enabled in the menu.
    for (bool b : {e.WalkBlocked, e.MenuSceneBlocked, e.InventoryBlocked, e.SceneDragBlocked, e.InventoryDragBlocked,
                   e.MouseDisabled, e.MouseStateCharacterMode})
        s += b ? '1' : '0';
    return s + "|" + e.DraggableItems + "|" + e.EnabledMenuItems;
}

// Every restriction on, every list "OLD", so each row shows what its subtype changes.
void Preset(engine::Engine& e) {
    e.WalkBlocked = e.MenuSceneBlocked = e.InventoryBlocked = e.SceneDragBlocked = e.InventoryDragBlocked = true;
    e.MouseDisabled = e.MouseStateCharacterMode = true;
    e.DraggableItems = e.EnabledMenuItems = "OLD";
}

// Task fields of a "DISABLED" declaration: walk and scene drag blocked, the rest free.
void DisabledFields(engine::Task& t) {
    t.WalkBlocked = true;
    t.SceneDragBlocked = true;
    t.EditCheck().EnabledMenuItems = "LLAVE";
    // This list ends up in the engine's DraggableItems, so rows that apply these fields expect
    // CUERDA in the second part of the string.
    t.EditCheck().EnabledInventoryItems = "CUERDA";
}

struct MouseCase {
    const char* name;
    const char* subtype;
    const char* value;
    const char* character;  // CharacterMovieName
    std::function<void(engine::Task&)> prepare;
    const char* expected;
    int closings;  // inventory closings (menu finished and selection checked)
};

class MouseStateSubtypes : public ::testing::TestWithParam<MouseCase> {};

TEST_P(MouseStateSubtypes, SetTheirRestrictions) {
    const MouseCase& c = GetParam();
    CharacterWorld w;
    Preset(w.E);
    engine::Task* task = w.Add("MOUSE_STATE", c.subtype, c.value);
    task->CharacterMovieName = c.character;
    // Calling an empty std::function throws std::bad_function_call, so rows with nullptr must skip
    // this step.
    if (c.prepare) c.prepare(*task);
    task->Start();
    // The restrictions take effect inside Start, so no stepper pass is needed.
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_EQ(Restrictions(w.E), c.expected);
    EXPECT_EQ(w.Ui->Count("FinishInventoryMenuTask"), c.closings);
    EXPECT_EQ(w.Ui->Count("CheckDraggedItem"), c.closings);
}

// Rows start from 1111111|OLD|OLD. WALK ENABLED clears walk, pointer off and character mode,
// giving 0111100; with MAYBE walk stays blocked, giving 1111100. Enabling the scene menu or the
// inventory also empties its list. DISABLED and ENABLED replace the walk, menu, inventory and drag
// flags and both lists. Character subtypes do so only for the current character: for the robot
// just the pointer changes, and for mcNadie character mode goes off as well.
const MouseCase kMouseCases[] = {
    {"WalkEnabled", "WALK", "ENABLED", "", nullptr, "0111100|OLD|OLD", 0},
    {"WalkDisabled", "WALK", "DISABLED", "", nullptr, "1111100|OLD|OLD", 0},
    {"WalkOtherValueOnlyTurnsThePointerOn", "WALK", "MAYBE", "", nullptr, "1111100|OLD|OLD", 0},
    {"MenuSceneEnabled", "MENUSCENE", "ENABLED", "", nullptr, "1011100|OLD|", 0},
    {"MenuSceneDisabledTakesTheTaskList", "MENUSCENE", "DISABLED", "",
     [](engine::Task& t) { t.EditCheck().EnabledMenuItems = "LLAVE"; }, "1111100|OLD|LLAVE", 0},
    {"InventoryEnabled", "INVENTORY", "ENABLED", "", nullptr, "1101100||OLD", 0},
    {"InventoryDisabledClosesTheInventory", "INVENTORY", "DISABLED", "",
     [](engine::Task& t) { t.EditCheck().DraggableItems = "CUERDA"; }, "1111100|CUERDA|OLD", 1},
    {"TotalEnabled", "TOTAL", "ENABLED", "", nullptr, "0001100||OLD", 0},
    {"TotalDisabled", "TOTAL", "DISABLED", "", nullptr, "1111110||OLD", 1},
    {"TotalOtherValueOnlyEmptiesTheDraggableList", "TOTAL", "MAYBE", "", nullptr, "1111110||OLD", 0},
    {"DisabledCopiesTheTaskFields", "DISABLED", "", "", DisabledFields, "1001000|CUERDA|LLAVE", 0},
    {"DisabledWithInventoryBlockedClosesTheInventory", "DISABLED", "", "",
     [](engine::Task& t) { t.InventoryBlocked = true; }, "0010000||", 1},
    {"DisabledTotal", "DISABLED_TOTAL", "", "", nullptr, "1111110||", 1},
    {"Enabled", "ENABLED", "", "", nullptr, "0000000||", 0},
    {"CharacterDisabledOfTheCurrentCharacter", "CHARACTER_DISABLED", "", "mcVukoFennic", DisabledFields,
     "1001001|CUERDA|LLAVE", 0},
    {"CharacterDisabledOfAnotherCharacterOnlyTurnsThePointerOn", "CHARACTER_DISABLED", "", "mcVukoRobot",
     DisabledFields, "1111101|OLD|OLD", 0},
    {"CharacterDisabledTotalOfTheCurrentCharacter", "CHARACTER_DISABLED_TOTAL", "", "CURRENT_CHARACTER", nullptr,
     "1111111||", 1},
    {"CharacterEnabledOfTheCurrentCharacter", "CHARACTER_ENABLED", "", "mcVukoFennic", nullptr, "0000001||", 0},
    {"CharacterEnabledOfAnotherCharacter", "CHARACTER_ENABLED", "", "mcVukoRobot", nullptr, "1111101|OLD|OLD", 0},
    {"CharacterSubtypeWithoutCharacterLeavesTheModeOff", "CHARACTER_ENABLED", "", "mcNadie", nullptr,
     "1111100|OLD|OLD", 0},
};

INSTANTIATE_TEST_SUITE_P(MouseState, MouseStateSubtypes, ::testing::ValuesIn(kMouseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The table shows that another character's restrictions do not reach the engine; here they are
// still kept on that character. InventoryBlocked is false because DisabledFields leaves it unset.
TEST(MouseStateTask, CharacterDisabledStoresTheRestrictionsOnTheCharacter) {
    CharacterWorld w;
    engine::Task* task = w.Add("MOUSE_STATE", "CHARACTER_DISABLED");
    task->CharacterMovieName = "mcVukoRobot";
    DisabledFields(*task);
    task->Start();
    const engine::MovieCharacter& robot = *w.Robot();
    EXPECT_TRUE(robot.WalkBlocked);
    EXPECT_TRUE(robot.SceneDragBlocked);
    EXPECT_FALSE(robot.InventoryBlocked);
    EXPECT_EQ(robot.EnabledMenuItems, "LLAVE");
    EXPECT_EQ(robot.EnabledInventoryItems, "CUERDA");
}

// ENABLED clears the engine's restrictions but not the copy held by the character, so these are
// two separate states. The disabling task must run first, or there would be no stored restrictions
// to keep.
TEST(MouseStateTask, EnabledAfterCharacterDisabledKeepsTheCharactersOwnRestrictions) {
    CharacterWorld w;
    engine::Task* disable = w.Add("MOUSE_STATE", "CHARACTER_DISABLED");
    disable->CharacterMovieName = "mcVukoFennic";
    DisabledFields(*disable);
    disable->Start();
    engine::Task* enable = w.Add("MOUSE_STATE", "ENABLED");
    enable->Start();
    EXPECT_EQ(Restrictions(w.E), "0000000||");
    EXPECT_TRUE(w.Fox()->WalkBlocked);
    EXPECT_EQ(w.Fox()->EnabledInventoryItems, "CUERDA");
}

}  // namespace
