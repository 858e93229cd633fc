/*
 * Adds tasks to a sequence through AddAction and checks what is stored and which lists the new
 * task joins. The type and subtype are normalised first, and the stored pair then decides such
 * things as the sound list, the event checks of the current scene and the terrain marks. The last
 * argument links tasks together: it is empty, a start marker or the name of a predecessor.
 * Declaration mistakes do not throw here; they set an error flag on the engine and leave a trace.
 * The closing tests look at setters that record a builder's choice and at side records that are
 * made on writing, not on reading.
 */
#include <gtest/gtest.h>

#include "ModelWorld.h"

namespace {

using enginetest::ModelWorld;

// One row of the alias table: the pair a builder writes, followed by the pair the task must hold
// afterwards.
struct AliasCase {
    const char* type;
    const char* subtype;
    const char* storedType;
    const char* storedSubtype;
};

class AddActionAlias : public ::testing::TestWithParam<AliasCase> {};

TEST_P(AddActionAlias, StoresTheNormalisedTypeAndSubtype) {
    const AliasCase& c = GetParam();
    ModelWorld world;
    // The value is empty and the task is a start entry, so the rows differ in nothing but type and
    // subtype.
    engine::Task* task = world.Sequence->AddAction("T", c.type, c.subtype, "", "START");
    EXPECT_EQ(task->Type.Text(), c.storedType) << c.type << "/" << c.subtype;
    EXPECT_EQ(task->SubType, c.storedSubtype) << c.type << "/" << c.subtype;
}

// Several aliases depend on the subtype. TALK becomes DIALOG with an empty subtype when it says
// DIALOG, but TALK with OTHER is kept. CHAR_DIRECTION turns into POSITION when the subtype is
// empty and stays itself with LEFT. CHANGE_SCENE_SOUND drops its ANY and gets CHANGE_MUSIC.
// Matching is case sensitive, so "inv" passes through unchanged.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, AddActionAlias,
    ::testing::Values(AliasCase{"INV", "SLOTS_VISIBLE", "INVENTORY", "VISIBLE"},
                      AliasCase{"INV", "ITEM", "INVENTORY", "ITEM"},
                      AliasCase{"INV", "", "INVENTORY", ""},
                      AliasCase{"MENUINV", "SHOW", "MENU_INVENTORY", "SHOW"},
                      AliasCase{"MOVIE_ITEM", "GOTOANDPLAY", "ITEM", "GOTOANDPLAY"},
                      AliasCase{"CHANGE_SCENE_SOUND", "ANY", "SCENE", "CHANGE_MUSIC"},
                      AliasCase{"SCENE", "", "SCENE", "CHANGE"},
                      AliasCase{"SCENE", "CHANGE_PREVIOUS", "SCENE", "CHANGE_PREVIOUS"},
                      AliasCase{"TALK", "DIALOG", "DIALOG", ""},
                      AliasCase{"TALK", "OTHER", "TALK", "OTHER"},
                      AliasCase{"RESUME_SCENE_SOUND", "", "SCENE", "RESUME_MUSIC"},
                      AliasCase{"RESUME_SCENE_SOUND", "X", "RESUME_SCENE_SOUND", "X"},
                      AliasCase{"CHAR_DIRECTION", "", "POSITION", ""},
                      AliasCase{"CHAR_DIRECTION", "LEFT", "CHAR_DIRECTION", "LEFT"},
                      AliasCase{"ITEM_PROPERTY", "ALPHA", "ITEM", "ALPHA"},
                      AliasCase{"CHANGE_SCENE", "", "FINISH_GAME", ""},
                      AliasCase{"CHANGE_SCENE", "X", "FINISH_GAME", "X"},
                      AliasCase{"DUMMY", "", "DUMMY", ""},
                      AliasCase{"inv", "", "inv", ""}));

TEST(AddAction, StoredTypeCountsForHasActionOfType) {
    ModelWorld world;
    world.Sequence->AddAction("T", "INV", "ITEM", "LLAVE_INV", "START");
    // The lookup goes by the stored type, so a task declared as INV is found as Inventory. Asking
    // without a subtype accepts the ITEM task; asking for DROP does not.
    EXPECT_TRUE(world.Sequence->HasActionOfType(engine::TaskType::Inventory));
    EXPECT_TRUE(world.Sequence->HasActionOfType(engine::TaskType::Inventory, "ITEM"));
    EXPECT_FALSE(world.Sequence->HasActionOfType(engine::TaskType::Inventory, "DROP"));
    EXPECT_FALSE(world.Sequence->HasActionOfType(engine::TaskTypeName("INV").Kind()));
}

TEST(AddAction, FirstTaskIsPlaceZeroOfTheSequenceAndItsEnginePlaceIsItsId) {
    ModelWorld world;
    engine::Task* first = world.Sequence->AddAction("A", "DUMMY", "", "", "START");
    engine::Task* second = world.Sequence->AddAction("B", "DUMMY", "", "", "A");

    ASSERT_EQ(world.Sequence->nTasks, 2);
    // The two lists are indexed differently: the sequence counts from 0, the engine from 1 so that
    // a task's Id is its place there. The first task is therefore Tasks[0] in the sequence and
    // Tasks[1] in the engine, with Id 1.
    EXPECT_EQ(world.Sequence->Tasks[0], first);
    EXPECT_EQ(world.Sequence->Tasks[1], second);
    EXPECT_EQ(world.Engine.nTasks, 2);
    EXPECT_EQ(world.Engine.Tasks[1], first);
    EXPECT_EQ(world.Engine.Tasks[2], second);
    EXPECT_EQ(first->Id, 1);
    EXPECT_EQ(second->Id, 2);
    EXPECT_EQ(first->OwnerFriend, world.Sequence);
}

TEST(AddAction, EveryTaskGetsItsOwnTaskIdLine) {
    ModelWorld world;
    engine::Item* other = world.AddItem("ROCA");
    engine::Friend* otherSequence = world.Builder.AddSequence(*other, "MOUSE_ROCA");
    world.Sequence->AddAction("MIRAR", "DUMMY", "", "", "START");
    // The task name repeats on purpose. The item and sequence Ids in front of it keep the two
    // entries apart, so equal names in different sequences do not collide.
    otherSequence->AddAction("MIRAR", "DUMMY", "", "", "START");

    // item Id # sequence Id # task name |
    EXPECT_EQ(world.Engine.TaskIdList, "1#1#MIRAR|2#2#MIRAR|");
    EXPECT_EQ(world.Engine.nTasks, 2);
}

TEST(AddAction, SoundTasksJoinTheSoundList) {
    ModelWorld world;
    world.Sequence->AddAction("A", "DUMMY", "", "", "START");
    engine::Task* sound = world.Sequence->AddAction("B", "SOUND", "ASINCRONO", "", "A");

    EXPECT_EQ(world.Engine.nSoundTasks, 1);
    // Sound tasks have their own numbering from 1: B is the second task of the engine but the
    // first sound.
    EXPECT_EQ(world.Engine.SoundTasks[1], sound);
}

TEST(AddAction, EventChecksJoinTheCurrentSceneUnarmed) {
    ModelWorld world;
    engine::Task* check = world.Sequence->AddAction("VIGILA", "CHECK_EVENT", "TIMER", "", "");
    check->Waiting = true;  // builders may not arm a check; registering does not depend on it
    engine::Task* second = world.Sequence->AddAction("VIGILA2", "CHECK_EVENT", "HIT_CHAR", "", "");

    EXPECT_EQ(world.Laguna->nSceneTasks, 2);
    EXPECT_EQ(world.Laguna->SceneTasks[1], check);
    // Checks are kept from 1 in the order they were added, whatever their subtype.
    EXPECT_EQ(world.Laguna->SceneTasks[2], second);
    EXPECT_EQ(check->OwnerScene, world.Laguna);
    EXPECT_EQ(check->Check().TimerState, "S");
    EXPECT_FALSE(second->Waiting);
    // The sequence has room for one event task, and the later check takes the place of the earlier
    // one, although the scene keeps both.
    EXPECT_EQ(world.Sequence->EventTask, second);
}

TEST(AddAction, EventCheckWithoutCurrentSceneIsADeclarationError) {
    ModelWorld world;
    // An event check is registered with the current scene, so without one there is nowhere to put
    // it. The call must survive this and report the task by name.
    world.Engine.curScene = nullptr;
    world.Sequence->AddAction("VIGILA", "CHECK_EVENT", "TIMER", "", "");
    EXPECT_TRUE(world.Engine.DeclarationError);
    EXPECT_TRUE(world.Traced("VIGILA"));
}

TEST(AddAction, EmptyPreviousGivesLunchModeAndNoPredecessor) {
    ModelWorld world;
    engine::Task* task = world.Sequence->AddAction("T", "DUMMY", "", "", "");
    // An empty last argument is not the same as START: the task has no predecessor in both cases,
    // but it is not a start step and its release mode is LUNCH, not NORMAL.
    EXPECT_EQ(task->ReleaseMode, "LUNCH");
    EXPECT_FALSE(task->IsStartStep);
    EXPECT_EQ(task->nAndPrevious, 0);
}

TEST(AddAction, LaterPredecessorsBringNormalModeBack) {
    ModelWorld world;
    engine::Task* all = world.Sequence->AddAction("T", "DUMMY", "", "", "");
    // Both kinds of predecessor must switch the mode back, so one task gets an "and" predecessor
    // and the other an "or" predecessor. The names land in separate lists, the second one inside
    // the branch record.
    all->AddPrevious("A");
    engine::Task* any = world.Sequence->AddAction("U", "DUMMY", "", "", "");
    any->AddOrPrevious("B");

    EXPECT_EQ(all->ReleaseMode, "NORMAL");
    EXPECT_EQ(all->AndPreviousIds, std::vector<std::string>{"A"});
    EXPECT_EQ(any->ReleaseMode, "NORMAL");
    EXPECT_EQ(any->nOrPrevious, 1);
    EXPECT_EQ(any->Branch().OrPreviousIds, std::vector<std::string>{"B"});
}

TEST(AddAction, StartEntriesHaveNoPredecessorAndBecomeEntryTasks) {
    ModelWorld world;
    // START and START_INV are markers, not task names: they fill one of the sequence's two entry
    // slots and add nothing to the predecessor list. One entry of each kind is allowed together,
    // so no declaration error is raised.
    engine::Task* start = world.Sequence->AddAction("A", "DUMMY", "", "", "START");
    engine::Task* inv = world.Sequence->AddAction("B", "DUMMY", "", "", "START_INV");
    engine::Task* next = world.Sequence->AddAction("C", "DUMMY", "", "", "A");

    EXPECT_TRUE(start->IsStartStep);
    EXPECT_EQ(start->nAndPrevious, 0);
    EXPECT_EQ(start->ReleaseMode, "NORMAL");
    EXPECT_TRUE(inv->IsStartStep);
    EXPECT_EQ(world.Sequence->StartAction, start);
    EXPECT_EQ(world.Sequence->StartInventoryAction, inv);
    EXPECT_FALSE(next->IsStartStep);
    EXPECT_EQ(next->AndPreviousIds, std::vector<std::string>{"A"});
    EXPECT_FALSE(world.Engine.DeclarationError);
}

// The parameter is the start marker, so the same test covers both entry slots.
class SecondEntry : public ::testing::TestWithParam<const char*> {};

TEST_P(SecondEntry, KeepsTheFirstAndRaisesTheDeclarationErrorWithItsReason) {
    ModelWorld world;
    engine::Task* first = world.Sequence->AddAction("PRIMERA", "DUMMY", "", "", GetParam());
    world.Sequence->AddAction("SEGUNDA", "DUMMY", "", "", GetParam());

    engine::Task* entry = std::string(GetParam()) == "START" ? world.Sequence->StartAction
                                                             : world.Sequence->StartInventoryAction;
    EXPECT_EQ(entry, first);
    EXPECT_TRUE(world.Engine.DeclarationError);
    // The size is asserted, not just expected, because the next line reads element 0.
    ASSERT_EQ(world.Engine.DeclarationErrors().size(), 1u);
    const std::string& reason = world.Engine.DeclarationErrors()[0];
    // The reason has to let a builder find the mistake, so it must name the sequence, the item,
    // the rejected task and the task that already holds the entry.
    for (const char* part : {"MOUSE_PATO", "PATO", "SEGUNDA", "PRIMERA"})
        EXPECT_NE(reason.find(part), std::string::npos) << reason;
    EXPECT_TRUE(world.Traced(reason));
}

INSTANTIATE_TEST_SUITE_P(BothEntryKinds, SecondEntry, ::testing::Values("START", "START_INV"));

// The same value argument goes to different fields depending on the type, and for some types the
// subtype carries data as well. The tasks are chained, each naming the one before it, so that just
// the first is a start entry.
TEST(TaskConstruction, ValueLandsInTheFieldsOfItsType) {
    ModelWorld world;
    auto* f = world.Sequence;
    engine::Task* delay = f->AddAction("D", "DELAY", "", "2", "START");
    // The delay is stored in ticks, fifteen for a unit of the value: "2" becomes 30.
    EXPECT_EQ(delay->DelayTicks, engine::Value(30));
    EXPECT_TRUE(delay->FriendToLunch.IsUnset());

    engine::Task* panel = f->AddAction("P", "PANEL", "0", "Hola", "D");
    EXPECT_EQ(panel->Panel().PanelText, engine::Value("Hola"));
    // A panel takes its duration from the subtype and its text from the value. The text is also
    // entered as message 1, since messages count from 1.
    EXPECT_EQ(panel->Panel().PanelDuration, engine::Value("0"));
    EXPECT_EQ(panel->nMessages, 1);
    EXPECT_EQ(panel->Messages[1], "Hola");
    EXPECT_TRUE(panel->UnblockMouseOnStart);

    engine::Task* pos = f->AddAction("O", "POSITION", "", "LEFT", "P");
    EXPECT_EQ(pos->Position, engine::Value("LEFT"));

    engine::Task* xfiles = f->AddAction("X", "XFILESTEXT", "", "Texto", "O");
    EXPECT_EQ(xfiles->Panel().XFilesText, engine::Value("Texto"));
    EXPECT_EQ(xfiles->Panel().XFilesHoldFrames, engine::Value(40));
    EXPECT_EQ(xfiles->Work().DeltaAlpha, engine::Value(10));

    engine::Task* info = f->AddAction("I", "ITEM", "INFO", "Una llave", "X");
    EXPECT_EQ(info->Messages[1], "Una llave");
    // An item task reads its subtype and value where the builder put them: no side record.
    EXPECT_EQ(info->SideRecordsMade(), 0);

    engine::Task* polar = f->AddAction("Q", "ITEM", "ORIENTATION", "NEGATIVE", "I");
    EXPECT_EQ(polar->Motion().Polarity, engine::Value("NEGATIVE"));

    engine::Task* walkAlias = f->AddAction("C", "CHARACTER", "ACTIVATE", "mcZarodod", "Q");
    EXPECT_EQ(walkAlias->CharacterMovieName, engine::Value("mcZarodod"));

    engine::Task* finish = f->AddAction("F", "CHANGE_SCENE", "", "Ganaste", "C");
    EXPECT_EQ(finish->Other().EndFrame, engine::Value("Ganaste"));

    for (engine::Task* t : {delay, panel, pos, xfiles, info, polar, walkAlias, finish}) {
        // Whatever field the type filled, the raw value must also be found in both of these,
        // untouched by the conversion. For the delay that is still "2", not 30.
        EXPECT_EQ(t->SceneName, t->val) << t->ID;
    }
}

// The two flags are independent: refresh says the task changes the grid, waitTerrain that the
// refresh mark comes with waiting until the task finishes.
struct TerrainCase {
    const char* type;
    const char* subtype;
    bool refresh;
    bool waitTerrain;
};

class TerrainMarks : public ::testing::TestWithParam<TerrainCase> {};

TEST_P(TerrainMarks, TasksThatReshapeTheGridRefreshIt) {
    const TerrainCase& c = GetParam();
    ModelWorld world;
    engine::Task* task = world.Sequence->AddAction("T", c.type, c.subtype, "", "START");
    EXPECT_EQ(task->pRefreshTerrain, c.refresh) << c.type << "/" << c.subtype;
    EXPECT_EQ(task->WaitTerrainUntilFinish, c.waitTerrain) << c.type << "/" << c.subtype;
    // The state is 1 in the rows without a refresh too. It does not tell whether the mark is set,
    // but that no builder has chosen it yet; assigning moves it to 2.
    EXPECT_EQ(task->RefreshTerrainState, 1);
}

// Among item tasks the subtype decides: GOTOANDPLAY, VISIBLE and SINCRO refresh, INFO does not.
// WALK with MOVIE is the one row that also waits.
INSTANTIATE_TEST_SUITE_P(
    Types, TerrainMarks,
    ::testing::Values(TerrainCase{"ITEM", "GOTOANDPLAY", true, false}, TerrainCase{"ITEM", "VISIBLE", true, false},
                      TerrainCase{"ITEM", "SINCRO", true, false}, TerrainCase{"ITEM", "INFO", false, false},
                      TerrainCase{"MOVE", "", true, false}, TerrainCase{"WALK", "MOVIE", true, true},
                      TerrainCase{"CHARACTER", "ACTIVATE", true, false}, TerrainCase{"CHAR_DIRECTION", "", true, false},
                      TerrainCase{"ACTION", "ADD", false, false}));

TEST(TaskAccessors, AssigningRecordsThatABuilderChose) {
    ModelWorld world;
    engine::Task* task = world.Sequence->AddAction("T", "WALK", "MOVIE", "", "START");
    // State 1 means the default still stands. Calling the accessor with an argument writes the
    // flag and moves the state to 2, which also happens when the value written is false, as with
    // the terrain flag below.
    EXPECT_EQ(task->CanStopState, 1);
    task->CanStop(true);
    EXPECT_TRUE(task->CanStop());
    EXPECT_EQ(task->CanStopState, 2);
    task->RefreshTerrain(false);
    EXPECT_FALSE(task->RefreshTerrain());
    EXPECT_EQ(task->RefreshTerrainState, 2);
}

}  // namespace

namespace {

// A task reads the defaults of its side records without making them; a type that writes none
// makes none, and what a builder writes stays.
TEST(TaskSideRecords, MadeOnlyByTheTypesThatWriteThem) {
    // The last field is the number of side records the task should have made by the time AddAction
    // returns.
    struct Case {
        const char* type;
        const char* subtype;
        int made;
    };
    const Case cases[] = {{"DUMMY", "", 0},      {"CHECK_EVENT", "AFTER_PERFORM", 0}, {"WALK", "", 0},
                          {"PANEL", "3", 1},     {"DELAY", "", 0},                    {"ITEM", "GOTOANDPLAY", 0},
                          {"MOUSE_STATE", "BLOCKED", 1}};
    ModelWorld world;
    std::string previous = "START";
    int n = 0;
    for (const Case& c : cases) {
        const std::string id = "T" + std::to_string(++n);
        engine::Task* task = world.Sequence->AddAction(id, c.type, c.subtype, "2", previous);
        // The tasks share one sequence, so after the first each names its predecessor: T1 starts,
        // T2 follows T1, and so on. A second START would raise a declaration error.
        previous = id;
        EXPECT_EQ(task->SideRecordsMade(), c.made) << c.type;
        EXPECT_EQ(task->Panel().PanelSide, "none") << c.type;
        EXPECT_EQ(task->Motion().MoveMode, "DIRECT") << c.type;
        EXPECT_EQ(task->Other().EndScene, "Scene 2") << c.type;
        // The count is taken again after the three reads above. Reading a record that was never
        // made must give its defaults without creating it, or the number would have grown.
        EXPECT_EQ(task->SideRecordsMade(), c.made) << c.type;
    }
    // This is the MOUSE_STATE task, the last row, which already has one record. Asking for a
    // record through its Edit accessor creates it, so the count goes from 1 to 2.
    engine::Task* mouse = world.Sequence->Tasks.back();
    mouse->EditMotion().MoveMode = "TWEEN";
    EXPECT_EQ(mouse->Motion().MoveMode, "TWEEN");
    EXPECT_EQ(mouse->SideRecordsMade(), 2);
}

}  // namespace
