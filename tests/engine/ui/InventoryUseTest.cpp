/*
 * Plays presses and releases against the inventory and checks which item is selected, which
 * sequence starts and what the caption says. A tap on a box selects its item; a later press uses
 * that item on another held item or on a room item, or ends the selection. Handled uses start a
 * sequence with a target item and a used item, and set a flag so that the release which follows
 * does nothing more. A foreground sequence can refuse a selection, apart from a floor walk that
 * may be stopped. The last tests cover pop-up ownership and the hover refresh.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Services.h"
#include "engine/model/SmallRecords.h"
#include "engine/model/Task.h"
#include "engine/ui/Inventory.h"
#include "engine/ui/Panels.h"
#include "tests/engine/ui/InventoryWorld.h"

namespace {

using invtest::InventoryWorld;

// Ending a sequence's running tasks by force ends the foreground sequence.
class StoppingScenery : public engine::ScenePresentation {
public:
    explicit StoppingScenery(engine::Engine& e) : e_(e) {}
    void StopRunningTasks(bool force, engine::Friend* sequence, bool) override {
        // Both conditions matter: an unforced stop, or one aimed at another sequence, leaves the
        // foreground as it was.
        if (force && sequence == e_.curFlowFriend) e_.curFlowFriend = nullptr;
    }

private:
    // A reference, so the engine has to outlive this object.
    engine::Engine& e_;
};

// A world with two held items, D (selected by a tap on its box) and T.
struct UseWorld : InventoryWorld {
    engine::Item* D = nullptr;
    engine::Item* T = nullptr;
    UseWorld() {
        E.UseScenery(std::make_unique<StoppingScenery>(E));
        T = Thing("T");
        D = Thing("D");
        Inv().AddItem(T);
        Inv().AddItem(D);  // D in slot 0, T in slot 1
    }
    void Release() { Ui->InventoryProcessBoxRelease(); }
    void Press() { Ui->InventoryProcessPress(); }
    // Moves the pointer, presses, and releases unless the press asked for the release to be
    // skipped. The flag is used up here, so it affects one release and not the next tap.
    void TapBox(int slot) {
        PointAtBox(slot);
        Press();
        if (E.SkipNextRelease) {
            E.SkipNextRelease = false;
            return;
        }
        Release();
    }
};

TEST(InventorySelection, ATapOnABoxSelectsItsItemAndASecondTapUnselectsIt) {
    UseWorld w;
    w.TapBox(0);
    EXPECT_TRUE(w.Inv().Dragging);
    EXPECT_EQ(w.Inv().ItemDragged, w.D);
    EXPECT_EQ(w.E.BoxDragged, 0);
    EXPECT_TRUE(engine::ChildNamed(w.BoxClips[0], "mcBorde")->visible());
    // The selected item's drag box is hidden while the border marks its box.
    EXPECT_FALSE(w.Inv().DragBoxes[0]->visible());
    w.TapBox(0);
    EXPECT_FALSE(w.Inv().Dragging);
    EXPECT_EQ(w.E.BoxDragged, -1);
    w.TapBox(0);
    EXPECT_EQ(w.Inv().ItemDragged, w.D);
}

TEST(InventorySelection, AnItemWithAnInventorySequenceStartsItInsteadOfBeingSelected) {
    UseWorld w;
    engine::Item* inventoryItem = w.E.AddItem(engine::ClipPtr(), "INV_CUARTO", "I", std::string(""));
    w.Room->InventoryItem = inventoryItem;
    engine::Friend* menu = w.Sequence(w.D, "INVENTORY", "START_INV");
    // With this link set, a tap starts the sequence instead of selecting. The item becomes the
    // target, and the room's inventory item takes the place of the item used.
    w.D->InventoryFriend = menu;
    w.TapBox(0);
    EXPECT_FALSE(w.Inv().Dragging);
    EXPECT_TRUE(InventoryWorld::Ran(menu, "START_INV"));
    EXPECT_EQ(menu->TargetItem, w.D);
    EXPECT_EQ(menu->DragItem, inventoryItem);
    EXPECT_EQ(menu->DragMovie, w.Inv().DragBoxes[0]);
}

TEST(InventorySelection, WhileTheInventoryIsBlockedOnlyListedItemsAreSelected) {
    UseWorld w;
    w.E.InventoryBlocked = true;
    // D in box 0 is not listed and is refused, while T in box 1 is a whole entry of the list and
    // is accepted.
    w.E.DraggableItems = "X;T";
    w.TapBox(0);
    EXPECT_FALSE(w.Inv().Dragging);
    w.TapBox(1);
    EXPECT_EQ(w.Inv().ItemDragged, w.T);
    w.E.DraggableItems = "X";
    // The list changed while T was selected, so the check has to run again to end a selection that
    // is no longer allowed.
    w.Ui->CheckDraggedItem();
    EXPECT_FALSE(w.Inv().Dragging);
}

TEST(InventorySelection, SelectingAHeldItemInNoBoxSelectsNothing) {
    InventoryWorld w;
    for (int n = 1; n <= 29; ++n) w.Inv().AddItem(w.Thing("COSA" + std::to_string(n)));
    engine::Item* hidden = w.Get("COSA1");
    // A leftover box number must not be believed: box 3 now holds another item, and its border
    // would light up for the wrong one.
    hidden->BoxIndex = engine::Value(3.0);  // left from an earlier stay in a box
    w.Inv().SelectItem(hidden);
    EXPECT_FALSE(w.Inv().Dragging);
    EXPECT_EQ(w.E.BoxDragged, -1);
    EXPECT_FALSE(engine::ChildNamed(w.BoxClips[3], "mcBorde")->visible());
    w.Inv().SelectItem(w.Get("COSA5"));
    // The boxes run from COSA29 down, so COSA5 is in box 24.
    EXPECT_EQ(w.E.BoxDragged, w.Inv().FindBoxOfItem(w.Get("COSA5")));
}

TEST(InventoryUse, APressOnTheFloorEndsTheSelectionAndSwallowsTheWalk) {
    for (bool skin : {false, true}) {
        UseWorld w;
        w.E.Ashpine = skin;
        w.TapBox(0);
        w.PointAt(600, 300);
        w.Press();
        // In the plain mode the press drops the selection and raises AuxRelease to swallow the
        // walk; in skin mode neither happens and the item stays selected.
        EXPECT_EQ(w.E.AuxRelease, !skin) << skin;
        EXPECT_EQ(w.Inv().Dragging, skin) << skin;
    }
}

// One way of declaring what happens when D, selected in box 0, is pressed onto T in box 1.
struct HeldCase {
    const char* name;
    // Declares the use on the world; gives the sequence expected to start (none: nothing starts).
    std::function<engine::Friend*(UseWorld&)> declare;
    bool dTargets;  // the sequence runs with D as target and T as the item used
};

class HeldTarget : public ::testing::TestWithParam<HeldCase> {};

TEST_P(HeldTarget, APressOnAnotherHeldItemFollowsTheRules) {
    const HeldCase& c = GetParam();
    UseWorld w;
    engine::Friend* expected = c.declare(w);
    w.TapBox(0);
    w.PointAtBox(1);
    w.Press();
    if (!expected) {
        // With no handler the release is not skipped, and it goes on to act as an ordinary tap on
        // T.
        EXPECT_FALSE(w.E.SkipNextRelease);
        w.Release();
        EXPECT_EQ(w.Inv().ItemDragged, w.T);  // the release selects T afresh
        return;
    }
    EXPECT_TRUE(InventoryWorld::Ran(expected, "START_INV"));
    // The press starts the sequence but does not complete its start action; a sequence without one
    // passes as well.
    EXPECT_FALSE(expected->StartAction && expected->StartAction->State == engine::TaskState::Done);
    EXPECT_EQ(expected->TargetItem, c.dTargets ? w.D : w.T);
    EXPECT_EQ(expected->DragItem, c.dTargets ? w.T : w.D);
    EXPECT_TRUE(w.E.SkipNextRelease);
    // T is the item that was pressed, and it is recorded as such even when the sequence runs with
    // the roles swapped.
    EXPECT_EQ(w.Inv().RealTargetItem, w.T);
}

// Where the sequence belongs to T, it runs with T as target and D as the item used. Where it
// belongs to D, the two change places, whether it is named after T or "ANY".
INSTANTIATE_TEST_SUITE_P(
    Cases, HeldTarget,
    ::testing::Values(HeldCase{"TargetOwnsTheCombination",
                               [](UseWorld& w) {
                                   engine::Friend* f = w.Sequence(w.T, "D", "START_INV");
                                   // The combination is recorded on D, although the sequence it
                                   // leads to belongs to T.
                                   w.D->AddCombination(w.T, w.D, f);
                                   return f;
                               },
                               false},
                      HeldCase{"SelectedOwnsOneNamedAfterTheTarget",
                               [](UseWorld& w) { return w.Sequence(w.D, "T", "START_INV"); }, true},
                      HeldCase{"SelectedOwnsAny", [](UseWorld& w) { return w.Sequence(w.D, "ANY", "START_INV"); },
                               true},
                      HeldCase{"TargetHasAny",
                               [](UseWorld& w) {
                                   engine::Friend* f = w.Sequence(w.T, "ANY", "START_INV");
                                   w.T->AnyFriend = f;
                                   w.T->HasAnyFriend = true;
                                   return f;
                               },
                               false},
                      HeldCase{"AnyWithoutAnInventoryEntryIsNoHandler",
                               [](UseWorld& w) {
                                   // The entry is START rather than START_INV and HasAnyFriend
                                   // stays unset, so the press finds nothing to start.
                                   w.T->AnyFriend = w.Sequence(w.T, "ANY", "START");
                                   return static_cast<engine::Friend*>(nullptr);
                               },
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

// Two room items whose drag areas (40 x 40 at their clip's origin) overlap, each with an "ANY" use.
struct RoomWorld : UseWorld {
    engine::Item* Near = nullptr;
    engine::Item* Far = nullptr;
    engine::Friend* NearUse = nullptr;
    engine::Friend* FarUse = nullptr;
    RoomWorld() {
        Far = Thing("LEJOS");
        Near = Thing("CERCA");
        // Near's drag area runs from 120 to 160 on both axes, while Far stays where Thing put it.
        Near->mc->setX(120);
        Near->mc->setY(120);
        // Each item is paired with the address of its member, so that the loop can store the new
        // sequence in NearUse or FarUse.
        for (auto [item, use] : {std::pair{Far, &FarUse}, std::pair{Near, &NearUse}}) {
            *use = Sequence(item, "ANY", "START");
            item->AnyFriend = *use;
            item->HasAnyFriend = true;
        }
    }
};

TEST(InventoryUse, OfTwoOverlappingRoomTargetsTheNearerOriginWins) {
    struct Case {
        double x, y;
        bool nearWins;
    };
    // The point (115, 112) lies outside Near's area and so goes to Far. The other two lie within
    // it, at 5 and 19 from Near's origin on each axis, and there Near wins.
    for (Case c : {Case{125, 125, true}, Case{115, 112, false}, Case{139, 139, true}}) {
        RoomWorld w;
        w.TapBox(0);
        w.PointAt(c.x, c.y);
        w.Press();
        EXPECT_EQ(InventoryWorld::Ran(w.NearUse, "START"), c.nearWins) << c.x << "," << c.y;
        EXPECT_EQ(InventoryWorld::Ran(w.FarUse, "START"), !c.nearWins) << c.x << "," << c.y;
        engine::Friend* used = c.nearWins ? w.NearUse : w.FarUse;
        EXPECT_EQ(used->DragItem, w.D);
        EXPECT_TRUE(w.E.AuxRelease);  // the release after it does not click the room
        // A use in the room is followed by AuxRelease, unlike a use on another held item, which
        // sets this flag instead.
        EXPECT_FALSE(w.E.SkipNextRelease);
    }
}

TEST(InventoryUse, ATargetListedAsNotDroppableRefusesDropsButNotClicks) {
    RoomWorld w;
    w.E.DisabledSceneDragItems = "CERCA";
    w.TapBox(0);
    w.PointAt(125, 125);
    w.Press();
    EXPECT_FALSE(InventoryWorld::Ran(w.NearUse, "START"));
    // The refused drop still ends the selection.
    EXPECT_FALSE(w.Inv().Dragging);
    // The same sequence started as a click, with no item used: the list of refused drop targets
    // does not apply. The last argument is what FromRelease reports afterwards.
    w.Inv().UseItemOn(nullptr, w.Near, w.NearUse, true);
    EXPECT_TRUE(InventoryWorld::Ran(w.NearUse, "START"));
    EXPECT_TRUE(w.Inv().FromRelease);
    EXPECT_EQ(w.Inv().LastItemTargeted, w.Near);
}

TEST(InventoryUse, AFloorTargetDoesNothingWhileWalkingIsBlocked) {
    RoomWorld w;
    // The floor is known here by its clip, the walk range; the sequence on it is what WalkBlocked
    // has to hold back.
    engine::ClipPtr range = invtest::Rect(w.RoomClip, "mcWalkRange", 0, 0, 800, 380);
    engine::Item* floor = w.E.AddItem(range, "SUELO", "T");
    engine::Friend* walk = w.Sequence(floor, "MOUSE", "START");
    w.E.WalkBlocked = true;
    w.Inv().UseItemOn(nullptr, floor, walk, true);
    EXPECT_FALSE(InventoryWorld::Ran(walk, "START"));
}

// A walk across the floor runs in the foreground; another character walks in a free flow and is
// first in the list of walking characters.
struct WalkWorld : UseWorld {
    engine::Friend* FloorWalk = nullptr;
    engine::Task* Walk = nullptr;
    // The characters are built from the engine, which exists by then because the base class is
    // constructed first.
    engine::MovieCharacter Hero{E, "mcHeroe"};
    engine::MovieCharacter Other{E, "mcOtro"};
    engine::Task* OtherWalk = nullptr;

    explicit WalkWorld(bool canStop = true) {
        engine::Item* mouse = E.AddItem(engine::ClipPtr(), "MOUSE_CUARTO", "M", std::string(""));
        Room->LinkedItem = mouse;
        engine::ClipPtr range = invtest::Rect(RoomClip, "mcWalkRange", 0, 0, 800, 380);
        engine::Item* floor = E.AddItem(range, "SUELO", "T");
        // The sequence bears the name of the room's linked item and belongs to the floor, unlike
        // "OTRA" in a later test, which keeps a tap from selecting.
        FloorWalk = floor->AddSequence("MOUSE_CUARTO", "", "");
        Walk = FloorWalk->AddAction("camina", "WALK", "", engine::Value(""), "START");
        Walk->CanStop(canStop);
        Walk->State = engine::TaskState::Running;
        FloorWalk->TargetItem = floor;
        FloorWalk->State = 1;
        // The walk is set up by hand as already under way: its task is Running and its sequence
        // holds the foreground.
        E.curFlowFriend = FloorWalk;
        engine::Friend* stroll = floor->AddSequence("paseo", "", "");
        OtherWalk = stroll->AddAction("pasea", "WALK", "", engine::Value(""), "START");
        OtherWalk->State = engine::TaskState::Running;
        // Other goes into the list first, so a tap that simply stopped the first walker would halt
        // the wrong one.
        for (auto [c, task] : {std::pair{&Other, OtherWalk}, std::pair{&Hero, Walk}}) {
            c->swWalking = true;
            c->curWalking = 3;
            c->WalkTask = task;
            // The hero's own clip is assigned back to it; only Other receives a new one.
            c->CurMovie = c == &Hero ? Hero.CurMovie : invtest::Rect(RoomClip, "mcOtro", 0, 0, 5, 5);
            E.AddWalkingMovieCharacter(c);
        }
    }
};

TEST(InventoryUse, ABoxTapStopsTheFloorWalkersWalkAndSelects) {
    WalkWorld w;
    w.TapBox(0);
    EXPECT_FALSE(w.Hero.swWalking);
    EXPECT_EQ(w.Hero.curWalking, -1);
    EXPECT_EQ(w.Hero.WalkTask, nullptr);
    EXPECT_TRUE(w.Other.swWalking);  // the free flow's walker walks on
    EXPECT_EQ(w.Other.WalkTask, w.OtherWalk);
    // Two walkers were listed, and stopping the hero must remove that one entry.
    EXPECT_EQ(w.E.nWalkingCharacters, 1);
    EXPECT_EQ(w.Inv().ItemDragged, w.D);
}

TEST(InventoryUse, AWalkThatMayNotStopKeepsTheBoxTapFromSelecting) {
    WalkWorld w(false);
    w.TapBox(0);
    EXPECT_TRUE(w.Hero.swWalking);
    EXPECT_FALSE(w.Inv().Dragging);
    // Since the walk cannot be ended its sequence keeps the foreground, and that is why the tap
    // selects nothing.
    EXPECT_EQ(w.E.curFlowFriend, w.FloorWalk);
}

TEST(InventoryUse, AnyOtherForegroundSequenceKeepsTheBoxTapFromSelecting) {
    UseWorld w;
    engine::Friend* other = w.Sequence(w.T, "OTRA", "START");
    other->TargetItem = w.T;
    // This sequence is not the floor walk, so the tap neither ends it nor selects.
    w.E.curFlowFriend = other;
    w.TapBox(0);
    EXPECT_FALSE(w.Inv().Dragging);
}

// Which source opened the pop-up, which one now asks to close it, and whether that request
// succeeds.
struct ClaimCase {
    const char* name;
    const char* owner;
    const char* source;
    bool freeFlow;
    bool closed;
};

class PopupClosing : public ::testing::TestWithParam<ClaimCase> {};

TEST_P(PopupClosing, APanelOwnerWinsAndItsOwnCloseSpendsTheCountdown) {
    const ClaimCase& c = GetParam();
    InventoryWorld w;
    // Pop-up 2 belongs to the free flow and pop-up 1 to the foreground, each with its own owner
    // and counter.
    engine::ClipPtr popup = engine::PopupClip(w.E, c.freeFlow ? 2 : 1);
    popup->setVisible(true);
    (c.freeFlow ? w.E.LastPopUpSourceFreeFlow : w.E.LastPopUpSource) = c.owner;
    w.E.curDelay = w.E.curDelayFreeFlow = 40;
    w.E.curDelayTexto = w.E.curDelayTextoFreeFlow = 5;
    EXPECT_EQ(w.Ui->ClaimPopup(c.source, c.freeFlow), c.closed ? 1 : 0);
    EXPECT_EQ(popup->visible(), !c.closed);
    const int counted = c.freeFlow ? w.E.curDelayTextoFreeFlow : w.E.curDelayTexto;
    // A panel closing its own pop-up puts the counter one past the delay, 40 + 1 = 41, so the wait
    // counts as over. Other sources leave it at 5, even in the case where they close a caption.
    EXPECT_EQ(counted, std::string(c.source) == "PANEL" ? 41 : 5);
}

// A pop-up owned by "PANEL" yields to "PANEL" alone among the sources tried here, while a caption
// owned by "INV" can be closed by "DRAG".
INSTANTIATE_TEST_SUITE_P(Cases, PopupClosing,
                         ::testing::Values(ClaimCase{"HoverKeepsAPanel", "PANEL", "ROLLOUT_ITEM", false, false},
                                           ClaimCase{"InventoryKeepsAFreeFlowPanel", "PANEL", "INV", true, false},
                                           ClaimCase{"PanelClosesItsOwn", "PANEL", "PANEL", false, true},
                                           ClaimCase{"PanelClosesItsOwnFreeFlow", "PANEL", "PANEL", true, true},
                                           ClaimCase{"AnyoneClosesACaption", "INV", "DRAG", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST(InventoryCaption, ASelectionShowsTheItemsTextAndTheBoxUnderThePointerShowsItsOwn) {
    UseWorld w;
    w.PointAtBox(1);
    w.Inv().RefreshPanel();
    EXPECT_TRUE(w.PopUp->visible());
    EXPECT_EQ(w.E.mcPopUp_texto, engine::Value(std::string("T")));
    EXPECT_EQ(w.E.LastPopUpSource, "INV");
    // Selecting D replaces the hover caption that was naming T.
    w.TapBox(0);
    EXPECT_EQ(w.E.mcPopUp_texto, engine::Value(std::string("D")));
}

TEST(InventoryCaption, AfterAUseOnAHeldItemTheCaptionNamesThatItemWhereverItsBoxMoved) {
    UseWorld w;
    engine::Item* x = w.Thing("X");
    w.Inv().AddItem(x);  // X in slot 0, D in slot 1, T in slot 2
    engine::Friend* tie = w.Sequence(w.D, "X", "START_INV");
    // The sequence belongs to D, the target, so the combination is recorded on X, the item that
    // will be selected.
    x->AddCombination(w.D, x, tie);
    w.TapBox(0);
    w.PointAtBox(1);
    w.Press();
    ASSERT_TRUE(InventoryWorld::Ran(tie, "START_INV"));
    // The use gives X back: D moves to slot 0 and T slides under the pointer.
    w.Inv().DropItem(x);
    ASSERT_EQ(w.Shown(), (std::vector<std::string>{"D", "T"}));
    w.Inv().RefreshPanel();
    // The pointer is still over box 1, which now holds T, but the first refresh after the use
    // names its target, D. That lasts for one refresh; the next goes back to the box under the
    // pointer.
    EXPECT_EQ(w.E.mcPopUp_texto, engine::Value(std::string("D")));
    w.Inv().RefreshPanel();
    EXPECT_EQ(w.E.mcPopUp_texto, engine::Value(std::string("T")));
}

TEST(InventorySelection, TheMenusDragActionSelectsEvenWhileTheMouseIsBlocked) {
    UseWorld w;
    w.E.MouseBlocked = true;
    // Called without the forcing argument, the drag respects the block; the service's call below
    // passes true and gets past it.
    w.Inv().StartBoxDrag(w.Inv().DragBoxes[1]);
    EXPECT_FALSE(w.Inv().Dragging);
    w.Ui->StartBoxDrag(w.Inv().DragBoxes[1], true);
    EXPECT_EQ(w.Inv().ItemDragged, w.T);
}

TEST(InventorySelection, ABoxTapClosesAWaitingSpeechPanelAndSelectsNothing) {
    UseWorld w;
    engine::Friend* talk = w.Sequence(w.T, "HABLA", "START");
    engine::Task* panel = talk->AddAction("dice", "PANEL_WAIT", "", engine::Value(""), "");
    panel->State = engine::TaskState::Running;
    // Set by hand so that the panel is one a tap may close.
    panel->Skippable = true;
    panel->PanelClickable = true;
    talk->PassedFrames = 3;
    w.E.PanelTask = panel;
    w.PopUp->setVisible(true);
    w.E.curDelay = 50;
    w.TapBox(0);
    EXPECT_FALSE(w.Inv().Dragging);
    EXPECT_FALSE(w.PopUp->visible());
    EXPECT_EQ(w.E.PanelTask, nullptr);
    // The delay was 50 and the counter ends one past it, so the wait is spent; the same tap
    // completes the task and does not go on to select.
    EXPECT_EQ(w.E.curDelayTexto, 51);
    EXPECT_EQ(panel->State, engine::TaskState::Done);
}

}  // namespace

namespace {

TEST(InventoryRelease, AReleaseWithdrawsAHoverCaptionUnlessAnItemIsSelected) {
    for (bool selected : {false, true}) {
        UseWorld w;
        // Selected directly rather than by a tap, so that no press or release comes before the
        // click under test.
        if (selected) w.Inv().SelectItem(w.T);
        w.PopUp->setVisible(true);
        w.E.LastPopUpSource = "ROLLOUT_ITEM";
        w.Ui->InventoryProcessClick();
        EXPECT_EQ(w.PopUp->visible(), selected) << selected;
    }
}

TEST(InventoryUse, AnUnhandledDropWithRepeatTrackingStartsTheFallbackOnWhatLiesUnderThePicture) {
    UseWorld w;
    engine::RepeatTracker tracker;
    w.E.RepeatTracker = &tracker;
    // The tracker and this switch are both set up before the drop that no item handles.
    w.E.RepeatTrackingOn = true;
    engine::Friend* fallback = w.Sequence(w.T, "NOFRIEND_HANDLE", "START_INV");
    // The fallback belongs to T, yet it runs with D as its target: the target comes from what lies
    // under the picture, not from the owner.
    w.E.NoFriendHandle = fallback;
    w.TapBox(0);
    w.PointAt(600, 300);
    w.Press();
    EXPECT_TRUE(InventoryWorld::Ran(fallback, "START_INV"));
    EXPECT_EQ(fallback->TargetItem, w.D);  // the selected picture lies on its own box
    // The tracker is declared after the world and is destroyed before it, so the engine must not
    // be left holding its address.
    w.E.RepeatTracker = nullptr;
}

}  // namespace

namespace {

// The hover refresh's inventory step: a box under the pointer names its item and ends the refresh,
// unless an item is selected (then only a forced refresh names it).
TEST(HoverCaption, ABoxUnderThePointerNamesItsItem) {
    struct Case {
        const char* name;
        bool select, force;
        bool named;
    };
    const Case cases[] = {{"plain", false, false, true}, {"selected", true, false, false}, {"forced", true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseWorld w;
        if (c.select) w.TapBox(0);
        // The tap may already have set this source, so it is cleared to show what the refresh
        // alone does.
        w.E.LastPopUpSource = "";
        // A marker: a refresh that went on past the box to the scene step could change it.
        w.E.ItemRolled = w.D;
        w.PointAtBox(1);
        engine::RefreshHoverCaption(w.E, false, c.force);
        EXPECT_EQ(w.E.LastPopUpSource == "INV", c.named);
        EXPECT_EQ(w.E.ItemRolled, w.D) << "the refresh ends at the box";
    }
}

// The scene step hands each item under the pointer to the roll-over, whose guards hold: during a
// selection an item whose menu sequence is "MOUSE" is not rolled over, and an item is hit by the
// selected picture's overlap, not by the pointer.
TEST(HoverCaption, TheRollOverKeepsItsGuards) {
    struct Case {
        const char* name;
        bool select;
        const char* menu;
        bool overlap;
        const char* rolled;
        bool over;
    };
    // With a "MOUSE" menu during a selection the item is still recorded as rolled, but SobreItem
    // stays false. Without an overlap nothing is recorded, although the pointer is on the item.
    const Case cases[] = {
        {"pointer on it", false, "MOUSE", false, "CERCA", true},
        {"selected, a MOUSE menu", true, "MOUSE", true, "CERCA", false},
        {"selected, another menu", true, "ANY", true, "CERCA", true},
        {"selected, no overlap", true, "ANY", false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoomWorld w;
        w.Near->RefreshPanel = w.Near->HasMouseEvents = true;
        w.Near->MenuFriend = w.Sequence(w.Near, c.menu, "START");
        if (c.select) w.TapBox(0);
        // The selected picture lies on its box: the item overlaps it when it stands there.
        if (c.overlap) {
            // Moves the item level with the first box, where the selected picture lies. The
            // pointer at (130, 130) is then off the item, so a hit can come from the overlap
            // alone.
            w.Near->mc->setX(15);
            w.Near->mc->setY(390);
        }
        // Cleared after the tap, so that the value read below comes from this refresh.
        w.E.SobreItem = false;
        // Inside the item's area when it has not been moved, which is what makes the last case
        // show that the pointer is ignored during a selection.
        w.PointAt(130, 130);
        engine::RefreshHoverCaption(w.E);
        EXPECT_EQ(w.E.ItemRolled ? w.E.ItemRolled->Name : "", c.rolled);
        EXPECT_EQ(w.E.SobreItem, c.over);
    }
}

}  // namespace
