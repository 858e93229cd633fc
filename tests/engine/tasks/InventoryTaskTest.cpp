/*
 * Starts inventory tasks in a small world built anew for each test and checks what they leave
 * behind: the state of the items, the log of calls made to the inventory bar, the footprint stamps
 * and the sounds. A task gets its optional fields before Start, because the effect and the
 * completion both happen inside that one call and no stepper pass follows. Three tables cover
 * stack arithmetic, bar operations and the add sound, while single tests cover the item selectors,
 * ownership, families and the cases that complete without effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterWorld.h"
#include "engine/model/SmallRecords.h"

using chartest::CharacterWorld;

namespace {

// Holds three props that differ in what the add and drop paths look at: one that stacks, a plain
// one, and one that cannot be drawn in a box. The second name given to AddProp is the one tasks
// look items up by; the first belongs to the clip.
struct InventoryWorld : CharacterWorld {
    engine::Item* Rope = nullptr;  // stacks
    engine::Item* Key = nullptr;
    engine::Item* Rock = nullptr;  // has no "Inventory" frame

    InventoryWorld() {
        Rope = AddProp("mcCuerda", "CUERDA");
        Rope->InvMultiple = true;
        Key = AddProp("mcLlave", "LLAVE");
        Rock = AddProp("mcRoca", "ROCA", false);
    }

    // Leaves ItemName as Add made it when no item is given, so a row or test for a selector or a
    // bar operation can pass an empty string. The task is not started here, which leaves the
    // caller room to set further fields.
    engine::Task* Inventory(const std::string& subtype, const engine::Value& value, const std::string& item = "") {
        engine::Task* task = Add("INVENTORY", subtype, value);
        if (!item.empty()) task->ItemName = item;
        return task;
    }

    // Writes the held state straight into the item instead of running an ADD task, so the bar's
    // call log and the scenery stamps stay empty and later checks see the tested task's effects
    // alone. Plain items are held with a count of 0.
    static void Hold(engine::Item& item, int count) {
        item.InInventory = true;
        item.Used = false;
        item.InvMultipleCount = count;
    }
};

// An unset count reads as 0, so a stack that has never been taken in compares like an empty one.
int Count(const engine::Item& item) { return item.InvMultipleCount.IsUnset() ? 0 : static_cast<int>(item.InvMultipleCount.ToNumber()); }

// ---- Stack arithmetic

struct StackCase {
    const char* name;
    int count;
    // Whether the stack starts in the inventory; a row that is not held still gets its starting
    // count.
    bool held;
    const char* operation;
    engine::Value units;  // the task's InvMultipleCount
    // Goes into ResetStackCount, which makes a drop ignore the units and empty the stack.
    bool wholeStack;
    int expectedCount;
    bool expectedHeld;
};

class StackCounts : public ::testing::TestWithParam<StackCase> {};

TEST_P(StackCounts, FollowTheUnitsOfTheTask) {
    const StackCase& c = GetParam();
    InventoryWorld w;
    w.Rope->InvMultipleCount = c.count;
    if (c.held) InventoryWorld::Hold(*w.Rope, c.count);
    engine::Task* task = w.Inventory("ITEM", c.operation, "CUERDA");
    task->EditOther().InvMultipleCount = c.units;
    task->ResetStackCount = c.wholeStack;
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_EQ(Count(*w.Rope), c.expectedCount);
    EXPECT_EQ(w.Rope->InInventory, c.expectedHeld);
    // Used marks a stack that has left the inventory, so it is expected just for held rows that
    // end up not held. Dropping 2 of 2 sets it; dropping 1 of 3 does not, and neither does an add.
    EXPECT_EQ(w.Rope->Used, c.held && !c.expectedHeld);
}

// Unset units count as one: 3 held and a plain DROP leave 2. Adding stops at 99, so 98 + 5 gives
// 99 and not 103. Dropping stops at 0, so 2 - 5 gives an empty stack that leaves the inventory and
// not a count of -3.
const StackCase kStacks[] = {
    {"AddToANewStackGivesOneUnit", 0, false, "ADD", engine::Value::Unset(), false, 1, true},
    {"AddTwoToANewStack", 0, false, "ADD", 2, false, 2, true},
    {"AddTwoToAHeldStack", 3, true, "ADD", 2, false, 5, true},
    {"AddAsTextIsResolvedToANumber", 3, true, "ADD", "2", false, 5, true},
    {"AddPastTheCapStaysAtTheCap", 98, true, "ADD", 5, false, 99, true},
    {"AddAtTheCapStaysAtTheCap", 99, true, "ADD", engine::Value::Unset(), false, 99, true},
    {"DropOneOfThree", 3, true, "DROP", engine::Value::Unset(), false, 2, true},
    {"DropTwoOfThreeLeavesOneInItsBox", 3, true, "DROP", 2, false, 1, true},
    {"DropTwoOfTwoEmptiesTheStack", 2, true, "DROP", 2, false, 0, false},
    {"DropMoreThanHeldTakesTheLastUnit", 2, true, "DROP", 5, false, 0, false},
    {"DropWholeStackWhateverItsCount", 7, true, "DROP", engine::Value::Unset(), true, 0, false},
};

// GoogleTest builds the test names from the rows' name field, so a new row needs a unique name
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Inventory, StackCounts, ::testing::ValuesIn(kStacks),
                         [](const auto& info) { return std::string(info.param.name); });

// One task makes one AddItem call however many units it brings: 1 held plus 2 gives 3 with a
// single entry in the log.
TEST(InventoryTask, AddOfAHeldStackTakesNoSecondEntry) {
    InventoryWorld w;
    InventoryWorld::Hold(*w.Rope, 1);
    engine::Task* task = w.Inventory("ITEM", "ADD", "CUERDA");
    task->EditOther().InvMultipleCount = 2;
    task->Start();
    EXPECT_EQ(Count(*w.Rope), 3);
    EXPECT_EQ(w.Ui->Count("AddItem:CUERDA"), 1);
}

// ---- Taking in and giving back

TEST(InventoryTask, AddTakesThePlainItemInAndFreesItsRoomClip) {
    InventoryWorld w;
    engine::Task* task = w.Inventory("ITEM", "ADD", "LLAVE");
    task->Start();
    EXPECT_TRUE(w.Key->InInventory);
    EXPECT_FALSE(w.Key->mc->visible());
    EXPECT_EQ(w.Key->Owner.ToText(), "mcVukoFennic");  // the playable character's clip
    // Calling back() on an empty vector is undefined, so this has to be an ASSERT that leaves the
    // test. In a stamp's pair, false means the footprint was freed and true that it was stamped.
    ASSERT_FALSE(w.Scenery->Stamps.empty());
    EXPECT_EQ(w.Scenery->Stamps.back(), std::make_pair(std::string("LLAVE"), false));
}

// An owner set on the task wins over the playable character, who is the owner otherwise.
TEST(InventoryTask, AddGivesTheTasksOwner) {
    InventoryWorld w;
    engine::Task* task = w.Inventory("ITEM", "ADD", "LLAVE");
    task->EditOther().Owner = "mcVukoRobot";
    task->Start();
    EXPECT_EQ(w.Key->Owner.ToText(), "mcVukoRobot");
}

// The add is given up before the count changes, so 3 stays 3 instead of becoming 5. The task still
// ends as Done, which lets its sequence go on, and the trace is the sign of what happened.
TEST(InventoryTask, AddWithoutInventoryFrameLeavesTheStackCount) {
    InventoryWorld w;
    w.Rock->InvMultiple = true;
    InventoryWorld::Hold(*w.Rock, 3);
    engine::Task* task = w.Inventory("ITEM", "ADD", "ROCA");
    task->EditOther().InvMultipleCount = 2;
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_EQ(Count(*w.Rock), 3);
    EXPECT_EQ(w.Ui->Count("AddItem:ROCA"), 0);
    EXPECT_TRUE(w.E.MemoryTraceSink()->Contains("has no \"Inventory\" frame"));
}

TEST(InventoryTask, AddWhileTheBarIsHiddenHidesItAgain) {
    InventoryWorld w;
    w.Ui->Visible = false;
    w.Inventory("ITEM", "ADD", "LLAVE")->Start();
    // The order matters: the bar is shown before the item goes in and hidden again afterwards,
    // restoring the state it was found in.
    EXPECT_EQ(w.Ui->Calls, (std::vector<std::string>{"SetVisible:1", "AddItem:LLAVE", "SetVisible:0"}));
    EXPECT_FALSE(w.Ui->Visible);
    EXPECT_TRUE(w.Key->InInventory);
}

TEST(InventoryTask, AddCountsTheItemAsTakenInItsFamily) {
    InventoryWorld w;
    w.Key->RegisterInFamily("LLAVES");
    w.Key->EditExtras().FamilyName = "LLAVES";
    w.Inventory("ITEM", "ADD", "LLAVE")->Start();
    engine::ItemFamily* family = engine::FindItemFamily(w.E, "LLAVES");
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family->nItemsTaken, 1);
}

// Playing is recorded twice, in the clip and in the engine's links for it. Both are switched on by
// hand here and both must be off after the add.
TEST(InventoryTask, AddStopsTheDrawingAtTheTasksFrameFirst) {
    InventoryWorld w;
    engine::ClipPtr drawing = engine::ChildClip(w.Key->mc, "mcGraph");
    drawing->play();
    w.E.Links(drawing).IsPlaying = true;
    engine::Task* task = w.Inventory("ITEM", "ADD", "LLAVE");
    task->FrameLabel = "Mojada";
    task->Start();
    EXPECT_EQ(drawing->currentFrame(), 2);
    EXPECT_FALSE(drawing->isPlaying());
    EXPECT_FALSE(w.E.Links(drawing).IsPlaying);
}

TEST(InventoryTask, DropGivesThePlainItemBack) {
    InventoryWorld w;
    InventoryWorld::Hold(*w.Key, 0);
    w.Inventory("ITEM", "DROP", "LLAVE")->Start();
    EXPECT_FALSE(w.Key->InInventory);
    EXPECT_TRUE(w.Key->Used);
}

// A stack loses one unit per DROP_ALL, so 3 becomes 2 and it stays held, while the plain key
// leaves. The boxes are redrawn once for the whole task, not once per item.
TEST(InventoryTask, DropAllGivesEveryPlainItemBackAndOneUnitOfAStack) {
    InventoryWorld w;
    InventoryWorld::Hold(*w.Key, 0);
    InventoryWorld::Hold(*w.Rope, 3);
    engine::Task* task = w.Inventory("DROP_ALL", "");
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_FALSE(w.Key->InInventory);
    EXPECT_TRUE(w.Key->Used);
    EXPECT_TRUE(w.Rope->InInventory);
    EXPECT_EQ(Count(*w.Rope), 2);
    EXPECT_EQ(w.Ui->Count("FillBoxes"), 1);
}

// ---- Selectors

TEST(InventoryTask, ItemSelectorWithAnUnknownNameCompletesWithoutEffect) {
    InventoryWorld w;
    engine::Task* task = w.Inventory("ITEM", "ADD", "NADA");
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_TRUE(w.Ui->Calls.empty());
}

TEST(InventoryTask, SelectorWithoutItemCompletesWithoutEffectAndTracesIt) {
    InventoryWorld w;
    engine::Task* task = w.Inventory("TARGET", "ADD");
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_TRUE(w.Ui->Calls.empty());
    EXPECT_TRUE(w.E.MemoryTraceSink()->Contains("the selector gives no item"));
}

// TARGET and DRAG read their item from the sequence, REAL_TARGET from the bar. The key is named by
// both the first and the last task, so the drop acts on an item already taken in.
TEST(InventoryTask, SelectorsFindTheirItems) {
    InventoryWorld w;
    w.Sequence->TargetItem = w.Key;
    w.Sequence->DragItem = w.Rope;
    w.Ui->RealTarget = w.Key;
    w.Inventory("TARGET", "ADD")->Start();
    w.Inventory("DRAG", "ADD")->Start();
    w.Inventory("REAL_TARGET", "DROP")->Start();
    EXPECT_EQ(w.Ui->Calls, (std::vector<std::string>{"AddItem:LLAVE", "AddItem:CUERDA", "DropItem:LLAVE"}));
}

// INSERT halts the engine with a single reason that names the operation, unlike an unknown item,
// which completes quietly.
TEST(InventoryTask, InsertStopsTheEngine) {
    InventoryWorld w;
    engine::Task* task = w.Inventory("ITEM", "INSERT", "LLAVE");
    task->Start();
    EXPECT_TRUE(w.E.GameOver);
    ASSERT_EQ(w.E.HaltReasons().size(), 1u);
    EXPECT_NE(w.E.HaltReasons()[0].find("INSERT"), std::string::npos);
}

TEST(InventoryTask, AnInvDeclarationIsAnInventoryTask) {
    InventoryWorld w;
    engine::Task* task = w.Add("INV", "ITEM", "ADD");
    task->ItemName = "LLAVE";
    // The type is already rewritten before Start, when the task is declared.
    EXPECT_EQ(task->Type.Text(), "INVENTORY");
    task->Start();
    EXPECT_TRUE(w.Key->InInventory);
}

// ---- Bar operations and selection

struct BarCase {
    const char* name;
    const char* subtype;
    engine::Value value;
    const char* item;
    // The complete log in order; an extra, missing or swapped call fails the row.
    std::vector<std::string> calls;
};

class BarOperations : public ::testing::TestWithParam<BarCase> {};

TEST_P(BarOperations, CallTheInventory) {
    const BarCase& c = GetParam();
    InventoryWorld w;
    engine::Task* task = w.Inventory(c.subtype, c.value, c.item);
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_EQ(w.Ui->Calls, c.calls);
}

// VISIBLE accepts the text "true" as well as a boolean. Switching REFRESH on is followed by a
// redraw of the boxes, switching it off is not.
const BarCase kBars[] = {
    {"VisibleFalseHidesTheBar", "VISIBLE", false, "", {"SetVisible:0"}},
    {"VisibleTextTrueShowsTheBar", "VISIBLE", "true", "", {"SetVisible:1"}},
    {"OneRowSlidesDown", "ONE_ROW", "", "", {"SlideDown"}},
    {"TwoRowsSlidesUp", "TWO_ROWS", "", "", {"SlideUp"}},
    {"DisplayOwnerRedrawsTheBoxes", "DISPLAY_OWNER", true, "", {"DisplayOwner:1", "FillBoxes"}},
    {"RefreshOnRedrawsTheBoxes", "REFRESH", true, "", {"Refresh:1", "FillBoxes"}},
    {"RefreshOffOnlySwitches", "REFRESH", false, "", {"Refresh:0"}},
    {"SelectSelectsTheNamedItem", "SELECT", "", "LLAVE", {"Select:LLAVE"}},
    {"UnselectClearsTheSelection", "UNSELECT", "", "", {"UnselectAll"}},
    {"SelectLastDragged", "SELECT_LAST_DRAGGED", "", "", {"SelectLastDragged"}},
    {"MoveFirstRedrawsTheBoxes", "ITEM", "MOVE_FIRST", "LLAVE", {"MoveFirst:LLAVE", "FillBoxes"}},
};

INSTANTIATE_TEST_SUITE_P(Inventory, BarOperations, ::testing::ValuesIn(kBars),
                         [](const auto& info) { return std::string(info.param.name); });

// With the Ashpine flag set, MOVE_FIRST goes on to select the moved item and then the dragged one,
// so the dragged item is selected last. Without the flag the same task ends at FillBoxes, as the
// table above shows.
TEST(InventoryTask, SkinModeSelectsTheDraggedItemAgain) {
    InventoryWorld w;
    w.E.Ashpine = true;
    w.Ui->Dragged = w.Rope;
    w.Inventory("ITEM", "MOVE_FIRST", "LLAVE")->Start();
    EXPECT_EQ(w.Ui->Calls,
              (std::vector<std::string>{"MoveFirst:LLAVE", "FillBoxes", "Select:LLAVE", "Select:CUERDA"}));
}

// ---- The add sound

struct SoundCase {
    const char* name;
    bool fromRelease;
    bool skin;
    bool inSkin;
    bool always;
    const char* server;
    std::vector<std::string> sounds;
};

class AddSounds : public ::testing::TestWithParam<SoundCase> {};

TEST_P(AddSounds, PlayOnADropInTheSkinModeOrWhenForced) {
    const SoundCase& c = GetParam();
    InventoryWorld w;
    w.Ui->FromRelease = c.fromRelease;
    w.E.Ashpine = c.skin;
    w.E.GameServer = c.server;
    engine::Task* task = w.Inventory("ITEM", "ADD", "LLAVE");
    task->AddSoundInSkin = c.inSkin;
    task->AddSoundAlways = c.always;
    task->Start();
    EXPECT_EQ(w.Shell->Sounds, c.sounds);
    // Passes without a check for the rows that expect no sound.
    for (bool forcedEffect : w.Shell->PlayedAsForcedEffect) EXPECT_TRUE(forcedEffect);
}

const SoundCase kSounds[] = {
    {"DropInTheSkinMode", true, true, true, false, "kelvory", {"gana_item_add_item_inventory_ashpine"}},
    {"DropInTheSkinModeOnTheOtherServer", true, true, true, false, "brightfen", {"add_item_inventario_brightfen"}},
    {"DropWithoutTheSkinMode", true, false, true, false, "kelvory", {}},
    {"SkinSoundSwitchedOff", true, true, false, false, "kelvory", {}},
    {"NoDrop", false, true, true, false, "kelvory", {}},
    {"Forced", false, false, false, true, "kelvory", {"gana_item_add_item_inventory_ashpine"}},
};

INSTANTIATE_TEST_SUITE_P(Inventory, AddSounds, ::testing::ValuesIn(kSounds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
