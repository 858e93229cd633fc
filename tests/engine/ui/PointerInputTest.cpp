/*
 * Sends taps and presses to the interaction service on a small play screen and checks what was
 * routed, recorded and changed in the engine. Each table row builds its own PointerWorld, so flags
 * and moved clips from one row cannot reach the next. A case sets engine fields, places the
 * pointer where that matters, calls an entry point such as ClickItem, ClickScene or OnMouseDown,
 * and then reads Routed, Calls or the engine. Routed taps go on into the real router, so a test
 * can also look at the sequence that was started.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/PointerInput.h"
#include "tests/engine/ui/PointerWorld.h"

namespace {

using pointertest::PointerWorld;

// ---- The tap rules of an item, in their order

struct TapRule {
    const char* name;
    std::function<void(PointerWorld&)> setUp;
    bool routed;
    // Expected drop mark after the tap. Only the exit arrow that gets routed after a drop keeps it
    // set; in the rows where the release is consumed, the tap clears it.
    bool auxReleaseAfter = false;
};

// Calls ClickItem with the door directly, so the pointer position and the hit search play no part.
// The expected text is drag item, target and sequence: for the untouched door that is "MOUSE
// PUERTA MOUSE".
TEST(TapRules, EachRuleDecidesWhetherTheTapReachesTheClickRouter) {
    const std::vector<TapRule> rules = {
        {"a plain tap is routed with the scene's menu item", [](PointerWorld&) {}, true},
        {"the release after a routed drop is consumed", [](PointerWorld& w) { w.Engine.AuxRelease = true; }, false},
        {"an exit arrow still takes the release after a drop",
         [](PointerWorld& w) {
             w.Engine.AuxRelease = true;
             // The rule goes by the item's name alone, so renaming the door is enough. The
             // expected text is built from Door->Name after this ran and follows the new name.
             w.Door->Name = "FLECHA_SALIDA";
         },
         true, true},
        {"an exit arrow after a drop is consumed while a sequence runs",
         [](PointerWorld& w) {
             w.Engine.AuxRelease = true;
             w.Door->Name = "FLECHA_SALIDA";
             w.Running(w.HeroTap, 5);
         },
         false},
        {"a tap in the frame an event check queued a sequence is ignored",
         [](PointerWorld& w) {
             w.Engine.FriendToLunch = w.HeroTap;
             // NewVersion is 10 in this world, so the queue carries the number of the current
             // frame. The next row uses 9, and the same queued sequence no longer stops the tap.
             w.Engine.LastCheckEventDelayFrame = w.Engine.NewVersion;
         },
         false},
        {"a queue of an earlier frame lets the tap through",
         [](PointerWorld& w) {
             w.Engine.FriendToLunch = w.HeroTap;
             w.Engine.LastCheckEventDelayFrame = w.Engine.NewVersion - 1;
         },
         true},
        {"a blocked scene menu without enabled items ignores every item",
         [](PointerWorld& w) { w.Engine.MenuSceneBlocked = true; }, false},
        {"an item whose mouse is blocked is ignored", [](PointerWorld& w) { w.Door->MouseBlocked = true; }, false},
        {"an item whose click is blocked is ignored", [](PointerWorld& w) { w.Door->MouseClickBlocked = true; }, false},
        {"with the scene menu blocked an enabled item reacts",
         [](PointerWorld& w) {
             w.Engine.MenuSceneBlocked = true;
             w.Engine.EnabledMenuItems = "COFRE;PUERTA";
         },
         true},
        {"with the scene menu blocked entries are compared whole",
         [](PointerWorld& w) {
             w.Engine.MenuSceneBlocked = true;
             // PUERTA is contained in PUERTAS, so a plain substring search would wrongly let this
             // tap through.
             w.Engine.EnabledMenuItems = "PUERTAS;COFRE";
         },
         false},
        {"a disabled item is ignored", [](PointerWorld& w) { w.Engine.DisabledMenuItems = "COFRE;PUERTA"; }, false},
        {"the disabled list does not count while the menu is blocked",
         [](PointerWorld& w) {
             w.Engine.MenuSceneBlocked = true;
             w.Engine.EnabledMenuItems = "PUERTA";
             // The door stands in both lists. While the scene menu is blocked the enabled list
             // alone decides, so the tap is still routed.
             w.Engine.DisabledMenuItems = "PUERTA";
         },
         true},
    };
    for (const TapRule& rule : rules) {
        PointerWorld w;
        rule.setUp(w);
        w.Ui->ClickItem(w.Door->Graph, w.Door);
        // ASSERT leaves the test on a wrong count, because Routed[0] below must not be read from
        // an empty vector. Rows after a failing one therefore do not run.
        ASSERT_EQ(w.Ui->Routed.size(), rule.routed ? 1u : 0u) << rule.name;
        if (rule.routed) {
            EXPECT_EQ(w.Ui->Routed[0], "MOUSE " + w.Door->Name + " MOUSE") << rule.name;
        }
        EXPECT_EQ(w.Engine.AuxRelease, rule.auxReleaseAfter) << rule.name;
    }
}

// The real router stores both sides of the tap on the sequence before the checks here: the menu
// item as DragItem, the door as TargetItem. The door is not in the inventory, so the next release
// is not skipped.
TEST(TapRules, ARoutedTapStartsTheItemsSequenceWithMenuAndTarget) {
    PointerWorld w;
    w.Ui->ClickItem(w.Door->Graph, w.Door);
    EXPECT_EQ(w.Engine.curFlowFriend, w.DoorTap);
    EXPECT_EQ(w.DoorTap->DragItem, w.Menu);
    EXPECT_EQ(w.DoorTap->TargetItem, w.Door);
    EXPECT_FALSE(w.Engine.SkipNextRelease);
}

// WalkCancels keeps its default of false, so this is the case of a walk that does not cancel. The
// null TargetItem shows that the door's sequence was never prepared.
TEST(TapRules, ATapDuringAForegroundSequenceDoesNothingUnlessItCancelsAWalk) {
    PointerWorld w;
    w.Running(w.WalkTap, 5);
    w.Ui->ClickItem(w.Door->Graph, w.Door);
    EXPECT_EQ(w.Engine.curFlowFriend, w.WalkTap);
    EXPECT_EQ(w.DoorTap->TargetItem, nullptr);
}

TEST(TapRules, ATapBesideAnOpenVerbMenuClosesItAndStartsNothing) {
    PointerWorld w;
    w.Running(w.HeroTap, 5);
    // The menu covers 600..700 x 0..50 and the pointer is at 130,150, so the tap lands on the door
    // but outside the menu. Closing shows as the menu's task becoming Done.
    engine::ClipPtr menu = pointertest::Box(w.Root, "mcMenuScene", 600, 0, 100, 50);
    w.Engine.MenuSceneTask = w.FirstTask(w.HeroTap);
    w.PointAt(130, 150);
    w.Ui->ClickItem(w.Door->Graph, w.Door);
    EXPECT_EQ(w.FirstTask(w.HeroTap)->State, engine::TaskState::Done);
    EXPECT_EQ(w.DoorTap->TargetItem, nullptr);
}

TEST(TapRules, ATapOnAnItemHeldInTheInventorySkipsTheNextRelease) {
    PointerWorld w;
    w.Door->InInventory = true;
    w.Ui->ClickItem(w.Door->Graph, w.Door);
    EXPECT_TRUE(w.Engine.SkipNextRelease);
}

// ---- The walk range

struct TerrainRule {
    const char* name;
    std::function<void(PointerWorld&)> setUp;
    bool routed;
};

// The pointer at 400,300 lies in the walk range, 0..800 x 250..400. Unlike an item, the floor
// stays open while the scene menu is blocked; it has its own switch in WalkBlocked.
TEST(TerrainTaps, TheWalkRangeRoutesItsTerrainItemUnderItsOwnRules) {
    const std::vector<TerrainRule> rules = {
        {"a tap on the floor walks", [](PointerWorld&) {}, true},
        {"a drop never walks", [](PointerWorld& w) { w.Engine.AuxRelease = true; }, false},
        {"a blocked walk is ignored", [](PointerWorld& w) { w.Engine.WalkBlocked = true; }, false},
        {"a hidden room is ignored", [](PointerWorld& w) { w.SceneClip->setVisible(false); }, false},
        {"the queue frame of an event check is ignored",
         [](PointerWorld& w) {
             w.Engine.FriendToLunch = w.HeroTap;
             w.Engine.LastCheckEventDelayFrame = w.Engine.NewVersion;
         },
         false},
        {"a blocked scene menu still walks",
         [](PointerWorld& w) { w.Engine.MenuSceneBlocked = true; }, true},
    };
    for (const TerrainRule& rule : rules) {
        PointerWorld w;
        w.PointAt(400, 300);
        rule.setUp(w);
        w.Ui->ClickTerrain(w.WalkRange);
        ASSERT_EQ(w.Ui->Routed.size(), rule.routed ? 1u : 0u) << rule.name;
        if (rule.routed) {
            EXPECT_EQ(w.Ui->Routed[0], "MOUSE TERRENO_LAGUNA MOUSE") << rule.name;
        }
        // Holds for the drop row too: the tap clears the mark although it does not walk.
        EXPECT_FALSE(w.Engine.AuxRelease) << rule.name;
    }
}

// ---- The hit search

struct HitCase {
    const char* name;
    double x, y;
    const char* routedTarget;  // "" when nothing is routed
    std::function<void(PointerWorld&)> setUp = {};
};

// Items are searched from the top down: character, chest, door, and the floor last. A clip whose
// box holds the pointer but whose touch shape does not is passed over, so at 310,180 the chest
// lets a door moved to 290..350 x 100..200 be hit. At 370,240 only the character's lower half is
// there, outside its mcGraph, which is why IsCharacter decides that pair of rows.
TEST(ClickScene, TheTopmostItemWhoseTouchShapeHoldsThePointerIsTapped) {
    const std::vector<HitCase> cases = {
        {"an item on its drawing", 130, 150, "PUERTA"},
        {"the topmost of two overlapping items", 340, 180, "HEROE",
         [](PointerWorld& w) {
             // Puts the door at 320..380 x 150..250, exactly under the character, so both hold
             // 340,180 and only the stacking order decides.
             w.DoorClip->setX(320);
             w.DoorClip->setY(150);
         }},
        {"a character without a touch area anywhere on its clip", 370, 240, "HEROE"},
        {"any other item only on its drawing", 370, 240, "", [](PointerWorld& w) { w.Hero->IsCharacter = false; }},
        {"the chest's touch area where the character does not cover it", 310, 110, "COFRE"},
        {"the chest's body beside its touch area is no hit", 310, 180, ""},
        {"a hidden item is never hit", 130, 150, "", [](PointerWorld& w) { w.DoorClip->setVisible(false); }},
        {"an item without taps is passed over", 130, 150, "", [](PointerWorld& w) { w.Door->HasMouseEvents = false; }},
        {"a box that misses the touch area lets the search go on below",
         310, 180, "PUERTA", [](PointerWorld& w) { w.DoorClip->setX(290); }},
        {"the floor when no item is hit", 400, 300, "TERRENO_LAGUNA"},
        {"nothing on the inventory bar", 400, 449, "", [](PointerWorld& w) { w.WalkRange->setScaleY(2); }},
        {"the floor just above the inventory bar", 400, 447, "TERRENO_LAGUNA",
         [](PointerWorld& w) { w.WalkRange->setScaleY(2); }},
        {"the floor under a hidden bar", 400, 449, "TERRENO_LAGUNA",
         [](PointerWorld& w) {
             w.WalkRange->setScaleY(2);
             w.Box1->setVisible(false);
         }},
    };
    for (const HitCase& c : cases) {
        PointerWorld w;
        // Rows without a setUp hold an empty std::function, and calling one would throw
        // std::bad_function_call.
        if (c.setUp) c.setUp(w);
        w.PointAt(c.x, c.y);
        w.Ui->ClickScene();
        std::string expected = c.routedTarget;
        ASSERT_EQ(w.Ui->Routed.size(), expected.empty() ? 0u : 1u) << c.name;
        if (!expected.empty()) {
            EXPECT_EQ(w.Ui->Routed[0], "MOUSE " + expected + " MOUSE") << c.name;
        }
    }
}

TEST(ClickScene, TheGameplayReleaseRunsTheInventoryStepsAndStopsOnTheCurtain) {
    PointerWorld w;
    pointertest::Box(w.Root, "mcCortina", 0, 0, 800, 20);
    w.PointAt(130, 10);
    // Moves the door to 0..100 in y, so it lies under the pointer at both 10 and 50. The missing
    // route at 10 is then due to the curtain, which covers y 0..20, and not to an empty spot.
    w.DoorClip->setY(0);
    w.Ui->GameplayRelease();
    EXPECT_TRUE(w.Ui->Called("ProcessBoxRelease"));
    EXPECT_TRUE(w.Ui->Called("ProcessClick"));
    EXPECT_TRUE(w.Ui->Routed.empty());
    w.PointAt(130, 50);
    w.Ui->GameplayRelease();
    EXPECT_EQ(w.Ui->Routed.size(), 1u);
}

// The pointer is on the door, so a release that got through would be routed. The first release is
// paused on the play frame, the second is playing on frame 6; the lists are never cleared, so one
// check at the end covers both.
TEST(ClickScene, NoGameplayReleaseBeforeThePlayFrameOrWhilePaused) {
    PointerWorld w;
    w.PointAt(130, 150);
    w.Engine.GameState = engine::GameStatePaused;
    w.Ui->GameplayRelease();
    w.Engine.GameState = engine::GameStatePlaying;
    w.Root->gotoAndStop(6);
    w.Ui->GameplayRelease();
    EXPECT_TRUE(w.Ui->Calls.empty());
    EXPECT_TRUE(w.Ui->Routed.empty());
}

// ---- The press

TEST(Press, ATapEndsASkippablePanelOfTheForegroundSequence) {
    PointerWorld w;
    // Three frames is the smallest count at which a press may end a panel.
    w.Running(w.DoorTap, 3);
    engine::Task* panel = w.FirstTask(w.DoorTap);
    w.Engine.PanelTask = panel;
    w.PopUp->setVisible(true);
    w.Engine.curDelay = 80;
    w.Ui->OnMouseDown();
    EXPECT_EQ(panel->State, engine::TaskState::Done);
    EXPECT_EQ(w.Engine.PanelTask, nullptr);
    EXPECT_FALSE(w.PopUp->visible());
    // The press sets curDelayTexto to one more than curDelay: 80 gives 81.
    EXPECT_EQ(w.Engine.curDelayTexto, 81);
    EXPECT_EQ(w.Ui->Calls.back(), "ProcessPress");
}

struct PanelCase {
    const char* name;
    int passedFrames;
    bool skippable;
    bool fastPanels;
    bool ends;
};

// The wait of more than two frames holds in every row. FastPanelOn replaces the skippable
// condition but not the wait, as the last row shows.
TEST(Press, APanelEndsOnlyAfterTwoFramesAndWhenSkippable) {
    const std::vector<PanelCase> cases = {
        {"two frames are too early", 2, true, false, false},
        {"three frames end it", 3, true, false, true},
        {"an unskippable panel stays", 30, false, false, false},
        {"fast panels skip every panel", 30, false, true, true},
        {"fast panels still wait out two frames", 2, false, true, false},
    };
    for (const PanelCase& c : cases) {
        PointerWorld w;
        w.Running(w.DoorTap, c.passedFrames);
        engine::Task* panel = w.FirstTask(w.DoorTap);
        panel->Skippable = c.skippable;
        w.Engine.FastPanelOn = c.fastPanels;
        w.Engine.PanelTask = panel;
        w.Ui->OnMouseDown();
        EXPECT_EQ(w.Engine.PanelTask == nullptr, c.ends) << c.name;
    }
}

// With no box selected, a press on a held item's box picks that item up and must not also end the
// panel. With a box already selected there is nothing to pick up, and the panel ends.
TEST(Press, AFreeFlowPanelStaysWhenThePressPicksUpAHeldItem) {
    for (bool boxSelected : {false, true}) {
        PointerWorld w;
        // Running would start a foreground sequence, so the free-flow start is written out here
        // and the frame count is set by hand.
        engine::StartFriend(w.Engine, w.HeroTap, "", nullptr, true);
        w.HeroTap->PassedFrames = 5;
        w.Engine.PanelTaskFreeFlow = w.FirstTask(w.HeroTap);
        w.Ui->OnHeldBox = true;
        w.Engine.BoxDragged = boxSelected ? 2 : -1;
        w.Ui->OnMouseDown();
        EXPECT_EQ(w.Engine.PanelTaskFreeFlow == nullptr, boxSelected) << "box selected: " << boxSelected;
    }
}

// The three endings do not shut each other out. Ending the foreground panel hides popup 1, and a
// foreground line can only be skipped while popup 1 shows, so the line has to be judged before the
// panel ends.
TEST(Press, OnePressEndsTheLineAndBothPanels) {
    PointerWorld w;
    w.Running(w.DoorTap, 5);
    engine::StartFriend(w.Engine, w.HeroTap, "", nullptr, true);
    w.HeroTap->PassedFrames = 5;
    w.Engine.PanelTask = w.FirstTask(w.DoorTap);
    w.Engine.PanelTaskFreeFlow = w.FirstTask(w.HeroTap);
    w.Engine.DialogTask = w.FirstTask(w.ChestTap);
    w.PopUp->setVisible(true);
    w.Ui->OnMouseDown();
    EXPECT_TRUE(w.Engine.LineSkipped);
    EXPECT_EQ(w.Engine.PanelTask, nullptr);
    EXPECT_EQ(w.Engine.PanelTaskFreeFlow, nullptr);
}

struct LineCase {
    const char* name;
    // Chooses the popup that counts: popup 2 for a free-flow dialogue, popup 1 otherwise. The
    // other popup being shown does not help.
    bool freeFlowDialog;
    bool popUpShown, popUp2Shown;
    bool taskSkippable;
    bool fastTesting;
    const char* askedFor;  // "" when the dialogue manager is not asked
};

TEST(Press, ATapSkipsASkippableSpeechLineWhileItsPopupShows) {
    const std::vector<LineCase> cases = {
        {"a line of the foreground in popup 1", false, true, false, true, false, "EndLine"},
        {"a foreground line with popup 1 hidden", false, false, true, true, false, ""},
        {"a free-flow line in popup 2", true, false, true, true, false, "EndLine"},
        {"a free-flow line with popup 2 hidden", true, true, false, true, false, ""},
        {"an unskippable dialogue task", false, true, false, false, false, ""},
        {"fast testing skips it anyway", false, true, false, false, true, "EndLine force"},
    };
    for (const LineCase& c : cases) {
        PointerWorld w;
        w.ChestTap->FreeFlow = c.freeFlowDialog;
        engine::Task* dialog = w.FirstTask(w.ChestTap);
        dialog->Skippable = c.taskSkippable;
        w.Engine.DialogTask = dialog;
        w.Engine.FastTesting = c.fastTesting;
        w.PopUp->setVisible(c.popUpShown);
        w.PopUp2->setVisible(c.popUp2Shown);
        w.Ui->OnMouseDown();
        std::string asked = c.askedFor;
        // LineEnds is true here, so the manager agrees whenever it is asked and LineSkipped tells
        // whether a skip happened.
        EXPECT_EQ(w.Engine.LineSkipped, !asked.empty()) << c.name;
        if (!asked.empty()) {
            EXPECT_TRUE(w.Ui->Called(asked)) << c.name;
        }
    }
}

// LineSkipped follows the manager's answer, not the mere request: everything else here allows the
// skip.
TEST(Press, ALineTheManagerKeepsIsNotSkipped) {
    PointerWorld w;
    w.Ui->LineEnds = false;
    w.Engine.DialogTask = w.FirstTask(w.ChestTap);
    w.PopUp->setVisible(true);
    w.Ui->OnMouseDown();
    EXPECT_FALSE(w.Engine.LineSkipped);
}

// Three presses share one world, and the mark must survive the first two for the third to show it
// being cleared. The paused press does not even reach the inventory step.
TEST(Press, APressClearsTheDropMarkUnlessPausedOrOnATestButton) {
    PointerWorld w;
    w.Engine.AuxRelease = true;
    w.Engine.GameState = engine::GameStatePaused;
    w.Ui->OnMouseDown();
    EXPECT_TRUE(w.Engine.AuxRelease);
    EXPECT_TRUE(w.Ui->Calls.empty());

    w.Engine.GameState = engine::GameStatePlaying;
    w.Engine.TestVersion = true;
    pointertest::Box(w.Root, "btnFastTesting", 700, 460, 40, 30);
    w.PointAt(710, 470);
    w.Ui->OnMouseDown();
    EXPECT_TRUE(w.Engine.AuxRelease);

    // Left of the test button, which covers 700..740 x 460..490, so this is an ordinary press
    // although TestVersion is still on.
    w.PointAt(100, 470);
    w.Ui->OnMouseDown();
    EXPECT_FALSE(w.Engine.AuxRelease);
    EXPECT_TRUE(w.Ui->Called("ProcessPress"));
}

// Neither panel task is set, so both calls must return before they hide anything.
TEST(Press, FinishingAPopupWaitWithoutAPanelDoesNothing) {
    PointerWorld w;
    w.PopUp->setVisible(true);
    w.Ui->FinishPopupWait();
    w.Ui->FinishPopup2Wait();
    EXPECT_TRUE(w.PopUp->visible());
}

// The point 310,180 is inside the chest's box, 300..360 x 100..200, but below its touch area,
// which ends at y 120. A null clip counts as a miss.
TEST(HitMouse, BoundingBoxOrDrawnShape) {
    PointerWorld w;
    w.PointAt(310, 180);
    EXPECT_TRUE(engine::HitMouse(w.Engine, w.ChestClip));
    EXPECT_FALSE(engine::HitMouse(w.Engine, engine::ChildNamed(w.ChestClip, "mcGraphTouch"), true));
    EXPECT_FALSE(engine::HitMouse(w.Engine, nullptr));
}

}  // namespace
