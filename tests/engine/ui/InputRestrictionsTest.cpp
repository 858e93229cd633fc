/*
 * Checks three views of the engine's input restrictions: the text report of them, the yes-or-no
 * question whether one is in force, and the lock that blocks input for a while. The report tests
 * compare whole strings, so label spelling and separators are part of the contract. The lock tests
 * pair LockInput with UnlockInput on an installed UiService. Unlocking has to bring back the flags
 * found at locking, yet keep the mouse blocked when a foreground sequence is running by then.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/ui/InputRestrictions.h"
#include "engine/ui/UiService.h"
#include "tests/InstallService.h"

namespace {

// The report ends its lines with carriage return and line feed; a bare line feed would fail the
// exact comparisons.
const std::string L = "\r\n";

TEST(MouseStateReport, StandardWithNothingRestricted) {
    engine::Engine e;
    EXPECT_EQ(engine::MouseStateReport(e), "---MOUSE" + L + "-" + L + "STANDARD" + L + "-" + L + "---MOUSE" + L);
    EXPECT_FALSE(engine::HasInputRestrictions(e));
}

TEST(MouseStateReport, EngineFieldsWithTheirLabelsAsSpelled) {
    engine::Engine e;
    e.WalkBlocked = true;
    e.EnabledMenuItems = "PATO";
    e.InventoryBlocked = true;
    e.DraggableItems = "LLAVE";
    e.DisabledInventoryDragItems = "CAJA";
    // The separators are uneven: a "-" line follows the other entries, but MENU_INVENTORY_BLOCKED
    // runs straight into DRAGGABLE_ITEMS. The spelling DISABELD and the space in WALK BLOCKED are
    // expected as they stand.
    EXPECT_EQ(engine::MouseStateReport(e),
              "---MOUSE" + L + "-" + L + "STANDARD" + L + "-" + L + "WALK BLOCKED" + L + "-" + L +
                  "ENABLED_MENU_ITEMS;PATO" + L + "-" + L + "MENU_INVENTORY_BLOCKED" + L + "DRAGGABLE_ITEMS;LLAVE" +
                  L + "-" + L + "DISABELD_INVENTORY_DRAG_ITEMS;CAJA" + L + "-" + L + "---MOUSE" + L);
}

TEST(MouseStateReport, ByCharacterListsOnlyRestrictedCharacters) {
    engine::Engine e;
    e.MouseStateCharacterMode = true;
    engine::MovieCharacter zarodod(e, "mcZarodod");
    engine::MovieCharacter libre(e, "mcLibre");
    zarodod.MenuSceneBlocked = true;
    zarodod.DisabledSceneDragItems = "PUERTA";
    e.MovieCharacters.Put(1, &zarodod);
    e.MovieCharacters.Put(2, &libre);
    // Characters are stored under keys from 1, and the count is set by hand to cover both. The
    // second has no restriction, so its name must be absent from the report.
    e.CharacterCount = 2;
    EXPECT_EQ(engine::MouseStateReport(e), "---MOUSE" + L + "---" + L + "MOUSE_BY_CHARACTER" + L + "---" + L +
                                               "mcZarodod" + L + "-MENU_SCENE_BLOCKED" + L + "-" + L +
                                               "DISABELD_SCENE_DRAG_ITEMS;PUERTA" + L + "-" + L + "-" + L +
                                               "---MOUSE" + L);
}

struct RestrictionCase {
    const char* name;
    // A plain function pointer, so the lambdas passed in must not capture anything.
    void (*set)(engine::Engine&);
    bool restricted;
};

class Restrictions : public ::testing::TestWithParam<RestrictionCase> {};

// Lists that enable something do not count as restrictions, and neither do MouseBlocked and
// MouseDisabled, although LockInput sets those two.
TEST_P(Restrictions, OnlyBlockingFlagsAndDisabledListsCount) {
    engine::Engine e;
    GetParam().set(e);
    EXPECT_EQ(engine::HasInputRestrictions(e), GetParam().restricted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Restrictions,
    ::testing::Values(RestrictionCase{"Walk", [](engine::Engine& e) { e.WalkBlocked = true; }, true},
                      RestrictionCase{"SceneDrag", [](engine::Engine& e) { e.SceneDragBlocked = true; }, true},
                      RestrictionCase{"DisabledMenu", [](engine::Engine& e) { e.DisabledMenuItems = "A"; }, true},
                      RestrictionCase{"NotDraggable", [](engine::Engine& e) { e.NotDraggableItems = "A"; }, true},
                      RestrictionCase{"EnabledMenuOnly", [](engine::Engine& e) { e.EnabledMenuItems = "A"; }, false},
                      RestrictionCase{"DraggableOnly", [](engine::Engine& e) { e.DraggableItems = "A"; }, false},
                      RestrictionCase{"MouseBlocked", [](engine::Engine& e) { e.MouseBlocked = true; }, false},
                      RestrictionCase{"MouseDisabled", [](engine::Engine& e) { e.MouseDisabled = true; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListContains, MatchesWholeEntriesOnly) {
    EXPECT_TRUE(engine::Engine::ListContains("B;A;C", "A"));
    // Splitting at the semicolon gives "A_1" and " A". Neither equals "A": a prefix does not
    // match, and the leading space is not trimmed.
    EXPECT_FALSE(engine::Engine::ListContains("A_1; A", "A"));
}

struct LockWorld {
    engine::Engine E;
    engine::UiService* Ui = nullptr;
    LockWorld() {
        Ui = testsupport::Install<engine::UiService>(E, &engine::Engine::UseUi);
    }
};

TEST(InputLock, UnlockRestoresWhatTheLockFoundAndKeepsTheLists) {
    LockWorld w;
    w.E.DisabledMenuItems = "PATO";
    w.E.Ui().LockInput();
    EXPECT_TRUE(w.E.MouseBlocked && w.E.MouseDisabled && w.E.MenuSceneBlocked && w.E.InventoryBlocked && w.E.WalkBlocked);
    w.E.Ui().UnlockInput();
    EXPECT_FALSE(w.E.MouseBlocked || w.E.MouseDisabled || w.E.MenuSceneBlocked || w.E.InventoryBlocked || w.E.WalkBlocked);
    // The lock works on the flags alone, so a list set before it must come through unchanged.
    EXPECT_EQ(w.E.DisabledMenuItems, "PATO");
}

TEST(InputLock, BackgroundUnlockLeavesTheForegroundSequenceBlocked) {
    LockWorld w;
    engine::Item* owner = w.E.AddItem(engine::ClipPtr(), "PATO", "W");
    engine::Friend* foreground = owner->AddSequence("mouse_pato", "", "");
    w.E.curFlowFriend = foreground;
    w.E.MouseBlocked = true;  // what the foreground start did
    w.E.WalkBlocked = true;   // a restriction in force before the advert
    w.E.Ui().LockInput();
    w.E.Ui().UnlockInput();
    EXPECT_TRUE(w.E.MouseBlocked);
    EXPECT_TRUE(w.E.WalkBlocked);
    // This flag was clear when the lock was taken, so it is cleared again, while the two set
    // beforehand come back set.
    EXPECT_FALSE(w.E.MenuSceneBlocked);
}

// The lock found the mouse free, so restoring the old flags alone would free it in the middle of
// the sequence that began meanwhile. The running foreground sequence has to win for the mouse,
// while walking goes back to the unblocked state it had.
TEST(InputLock, ForegroundStartedUnderTheLockKeepsTheMouseBlocked) {
    LockWorld w;
    w.E.Ui().LockInput();
    engine::Item* owner = w.E.AddItem(engine::ClipPtr(), "PATO", "W");
    w.E.curFlowFriend = owner->AddSequence("mouse_pato", "", "");
    w.E.Ui().UnlockInput();
    EXPECT_TRUE(w.E.MouseBlocked);
    EXPECT_FALSE(w.E.WalkBlocked);
}

}  // namespace
