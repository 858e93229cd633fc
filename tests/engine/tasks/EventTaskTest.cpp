/*
 * Runs the event-switch tasks and the CHECK_EVENT tasks in a small one-room world and asserts on
 * the flags and states they leave behind. A switch task is started by hand and finishes inside
 * that call. A check lives across passes: raising its enable flag marks it, a pass in its scene
 * arms it, and passes then test its condition until it fires, which shows as Waiting turning false
 * and its handler being queued or started. The timer counts are exact because a second lasts 26
 * ticks, one tick per counting pass.
 */
#include <gtest/gtest.h>

#include "EventWorld.h"
#include "engine/model/SmallRecords.h"
#include "platform/display/TextField.h"

using namespace eventtest;

namespace {

class EventSwitches : public ::testing::Test {
protected:
    // W has to stay above E, since members are initialised in declaration order and E refers to
    // the engine inside W.
    EventWorld W;
    engine::Engine& E = W.E;

    // Adds a switch task to the guard's checks sequence without starting it, so that a test can
    // still set ItemName. The counter gives a test's tasks distinct names, SWITCH1, SWITCH2 and so
    // on.
    engine::Task* Switch(const std::string& type, const engine::Value& value = engine::Value("")) {
        return W.Checks->AddAction("SWITCH" + std::to_string(++count_), type, "", value, "");
    }
    // These tests never call W.Pass, which would rebuild the item index, so Run builds it before
    // the task starts.
    void Run(engine::Task* task) {
        E.Storage().BuildItemIndexText();
        task->Start();
    }
    int count_ = 0;
};

TEST_F(EventSwitches, DisableThenEnableGivesTheItemItsTapsBack) {
    W.Guard->MenuFriend = W.Checks;
    W.Guard->HasMouseEvents = W.Guard->RefreshPanel = true;
    engine::Task* off = Switch("DISABLE_EVENTS");
    off->ItemName = "GUARDIA";
    Run(off);
    EXPECT_FALSE(W.Guard->HasMouseEvents);
    EXPECT_FALSE(W.Guard->RefreshPanel);
    EXPECT_TRUE(W.Guard->MouseClickBlocked);
    EXPECT_EQ(off->State, engine::TaskState::Done);

    engine::Task* on = Switch("ENABLE_EVENTS");
    on->ItemName = "GUARDIA";
    Run(on);
    EXPECT_TRUE(W.Guard->HasMouseEvents);
    EXPECT_TRUE(W.Guard->RefreshPanel);
    EXPECT_FALSE(W.Guard->MouseClickBlocked);
    EXPECT_EQ(on->State, engine::TaskState::Done);
}

TEST_F(EventSwitches, DestroyEventsTakesTheItemFromItsValue) {
    // ItemName stays unset here: the item comes from the task's value, while the test above leaves
    // the value empty and sets ItemName.
    engine::Task* off = Switch("DESTROY_EVENTS", engine::Value("GUARDIA"));
    Run(off);
    EXPECT_TRUE(W.Guard->MouseClickBlocked);
    EXPECT_EQ(off->State, engine::TaskState::Done);
}

// Completion and halting are separate outcomes. The task reaches Done in all three cases, while
// GameOver is raised only for ENABLE_EVENTS with TestVersion set. A new world per case keeps a
// raised GameOver from reaching the next one.
TEST_F(EventSwitches, AMissingItemCompletesAndStopsOnlyATestBuildsEnable) {
    struct Case {
        const char* type;
        bool testBuild;
        bool stops;
    };
    const Case cases[] = {{"DISABLE_EVENTS", true, false},
                          {"ENABLE_EVENTS", false, false},
                          {"ENABLE_EVENTS", true, true}};
    for (const Case& c : cases) {
        EventWorld w;
        w.E.TestVersion = c.testBuild;
        engine::Task* task = w.Checks->AddAction("SWITCH", c.type, "", engine::Value(""), "");
        task->ItemName = "NADIE";
        w.E.Storage().BuildItemIndexText();
        task->Start();
        EXPECT_EQ(task->State, engine::TaskState::Done) << c.type;
        EXPECT_EQ(w.E.GameOver, c.stops) << c.type << " test build " << c.testBuild;
    }
}

class EventChecks : public ::testing::Test {
protected:
    // E refers into W, and Caught is made by calling W.Handler, so W must be declared first.
    EventWorld W;
    engine::Engine& E = W.E;
    engine::Friend* Caught = W.Handler("ATRAPADO");

    // Builds an unarmed timer check. Raising ACTIVA_TIMER_GUARDIA arms it, or resumes it when
    // paused; raising PAUSA_TIMER_GUARDIA holds it. TimerSeconds is the length, which arming loads
    // into TimerCounter except on a resume.
    engine::Task* Timer(int seconds) {
        engine::Task* check = W.AddCheck("TIMER", "ACTIVA_TIMER_GUARDIA", "ATRAPADO");
        check->EditCheck().TimerSeconds = seconds;
        check->EditCheck().PauseEventName = "PAUSA_TIMER_GUARDIA";
        return check;
    }

    // Passes run until the check fires (its handling sequence is queued or started); the number of
    // passes before the firing one, or -1 when none fired within `limit`.
    int PassesUntilFired(engine::Task* check, int limit) {
        // The check must already be armed or have its enable flag raised. Otherwise Waiting is
        // false after the first pass and the result is 0, which reads as an immediate firing. The
        // firing pass is not counted, so a result of 51 means that the 52nd pass fired.
        for (int pass = 0; pass < limit; ++pass) {
            W.Pass();
            if (!check->Waiting) return pass;
        }
        return -1;
    }

    // With `busy` running, the armed timer counts down to nothing but waits; once `busy` ends the
    // next pass fires it.
    void ExpectTheTimerWaitsFor(engine::Friend* busy, engine::Task* check) {
        E.Storage().BuildItemIndexText();
        engine::StartFriend(E, busy);
        busy->StartAction->State = engine::TaskState::Running;  // keeps the sequence running
        E.SetFlag("ACTIVA_TIMER_GUARDIA");
        // Forty passes are more than the 26 ticks of the one-second timers used with this helper,
        // so the counter has reached 0 and only the busy sequence holds the firing back.
        for (int pass = 0; pass < 40; ++pass) W.Pass();
        EXPECT_EQ(check->Check().TimerCounter, 0);
        EXPECT_TRUE(check->Waiting);
        busy->StartAction->State = engine::TaskState::Done;
        engine::FinishSequence(E, busy);
        W.Pass();
        EXPECT_FALSE(check->Waiting);
    }
};

TEST_F(EventChecks, AThreeSecondTimerFiresSeventySevenPassesAfterItsArmingPass) {
    // Three seconds are 3 x 26 = 78 ticks. The arming pass uses the first, 76 further passes go by
    // without firing, and the 78th tick fires.
    engine::Task* check = Timer(3);
    E.SetFlag("ACTIVA_TIMER_GUARDIA");
    EXPECT_FALSE(E.HasFlag("ACTIVA_TIMER_GUARDIA"));  // taken by the check, not stored
    EXPECT_TRUE(check->HasEnableAction);

    W.Pass();  // the arming pass ticks once
    EXPECT_TRUE(check->Waiting);
    EXPECT_EQ(check->Check().TimerState, "E");
    EXPECT_EQ(check->Check().TimerCounter, 3);
    EXPECT_EQ(check->Check().TimerFrameCounter, 1);

    EXPECT_EQ(PassesUntilFired(check, 200), 76);  // 1 + 76 + 1 = 78 ticks
    EXPECT_EQ(check->Check().TimerCounter, 0);
    EXPECT_EQ(E.FriendToLunch, Caught);
    EXPECT_EQ(check->CheckCode, 0);  // read and reset by the stepper
    // Firing only queued the handler in FriendToLunch. It takes one more pass to become the
    // foreground sequence, as no running sequence was there whose end could have started it
    // sooner.
    W.Pass();
    EXPECT_EQ(E.curFlowFriend, Caught);
}

TEST_F(EventChecks, APausedTimerResumesWithTheTimeItHad) {
    engine::Task* check = Timer(3);
    E.SetFlag("ACTIVA_TIMER_GUARDIA");
    for (int pass = 0; pass < 30; ++pass) W.Pass();
    // Thirty ticks are one full second of 26 plus 4, hence 2 on the counter and 4 in the frame
    // counter.
    EXPECT_EQ(check->Check().TimerCounter, 2);
    EXPECT_EQ(check->Check().TimerFrameCounter, 4);

    E.SetFlag("PAUSA_TIMER_GUARDIA");
    for (int pass = 0; pass < 100; ++pass) W.Pass();
    EXPECT_EQ(check->Check().TimerState, "P");
    EXPECT_FALSE(E.HasFlag("PAUSA_TIMER_GUARDIA"));
    EXPECT_EQ(check->Check().TimerCounter, 2);
    EXPECT_EQ(check->Check().TimerFrameCounter, 4);
    EXPECT_TRUE(check->Waiting);

    E.SetFlag("ACTIVA_TIMER_GUARDIA");
    EXPECT_EQ(PassesUntilFired(check, 200), 47);  // the 48 ticks left, the first in the resuming pass
}

TEST_F(EventChecks, ATimerReArmedAfterItFiredStartsAgainFromItsLength) {
    engine::Task* check = Timer(2);
    E.SetFlag("ACTIVA_TIMER_GUARDIA");
    // 2 x 26 = 52 ticks, so 51 passes go by before the firing one. The second run gives 50 because
    // the pass after the re-arming has already used one tick: 1 + 50 + 1 = 52.
    ASSERT_EQ(PassesUntilFired(check, 200), 51);
    E.SetFlag("ACTIVA_TIMER_GUARDIA");
    W.Pass();
    EXPECT_EQ(check->Check().TimerCounter, 2);
    EXPECT_EQ(check->Check().TimerFrameCounter, 1);
    EXPECT_EQ(PassesUntilFired(check, 200), 50);
}

TEST_F(EventChecks, TheDisableFlagDisarmsAndStopsTheTimer) {
    engine::Task* check = Timer(3);
    check->EditCheck().DisableEventName = "DESACTIVA_TIMER_GUARDIA";
    E.SetFlag("ACTIVA_TIMER_GUARDIA");
    W.Pass();
    E.SetFlag("DESACTIVA_TIMER_GUARDIA");
    // Disarming takes effect inside SetFlag, with no pass between, whereas enabling needs a pass
    // in the check's scene before Waiting turns true.
    EXPECT_FALSE(check->Waiting);
    EXPECT_EQ(check->Check().TimerState, "S");
    for (int pass = 0; pass < 200; ++pass) W.Pass();
    EXPECT_FALSE(check->Waiting);
    EXPECT_EQ(E.FriendToLunch, nullptr);
    EXPECT_EQ(E.curFlowFriend, nullptr);
}

TEST_F(EventChecks, OnlyTheFirstOfTwoFiringChecksFiresInAPass) {
    engine::Friend* other = W.Handler("OTRO");
    // HAVE_ACTION needs nothing beyond being armed, so both checks are ready in the same pass and
    // only their order in the sequence decides.
    engine::Task* first = W.AddCheck("HAVE_ACTION", "ACTIVA_UNO", "ATRAPADO");
    engine::Task* second = W.AddCheck("HAVE_ACTION", "ACTIVA_DOS", "OTRO");
    second->EditCheck().EventFlagName = "DISPARO_DOS";
    E.SetFlag("ACTIVA_UNO");
    E.SetFlag("ACTIVA_DOS");
    W.Pass();
    EXPECT_FALSE(first->Waiting);
    EXPECT_TRUE(second->HasEnableAction);  // the pass ended before the second was visited
    EXPECT_EQ(E.FriendToLunch, Caught);
    EXPECT_FALSE(E.HasFlag("DISPARO_DOS"));
    W.Pass();
    EXPECT_FALSE(second->Waiting);
    EXPECT_EQ(E.FriendToLunch, other);
    EXPECT_TRUE(E.HasFlag("DISPARO_DOS"));
}

TEST_F(EventChecks, FiringStopsTheRunningSequencesAndStartsTheHandler) {
    engine::Friend* walk = W.Handler("CAMINA");
    engine::Task* check = W.AddCheck("HAVE_ACTION", "ACTIVA_ZONA", "ATRAPADO");
    check->EditCheck().EventFlagList = "ZONA_A;ZONA_B";
    E.Storage().BuildItemIndexText();
    engine::StartFriend(E, walk);
    ASSERT_EQ(E.curFlowFriend, walk);
    E.SetFlag("ACTIVA_ZONA");
    W.Pass();
    // One stop request is enough: StoppingScenery finishes the foreground sequence inside that
    // call, which sets walk's State to 0.
    EXPECT_EQ(W.Scenery->Stops, 1);
    EXPECT_EQ(walk->State, 0);
    EXPECT_EQ(E.curFlowFriend, Caught);  // the end of the foreground sequence started the queued one
    EXPECT_TRUE(E.HasFlag("ZONA_A"));
    EXPECT_TRUE(E.HasFlag("ZONA_B"));
}

TEST_F(EventChecks, AnIdleOnlyTimerCountsWhileASequenceRunsAndFiresAfterIt) {
    engine::Friend* busy = W.Handler("OCUPADO");
    engine::Task* check = Timer(1);
    // The idle condition limits the firing, not the counting: the 26 ticks run down beside the
    // busy sequence, and the check fires on the first pass after it ends.
    check->OnlyWhenIdle = true;
    ExpectTheTimerWaitsFor(busy, check);
}

TEST_F(EventChecks, TheLaterOfTheTwoSwitchFlagsInAFrameWins) {
    struct Case {
        bool disableLast;
        bool armed;
    };
    // Both flags are raised before any pass, so the order of the SetFlag calls decides and not a
    // fixed priority of one flag over the other.
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        EventWorld w;
        w.Handler("ATRAPADO");
        engine::Task* check = w.AddCheck("TIMER", "ACTIVA", "ATRAPADO");
        check->EditCheck().TimerSeconds = 5;
        check->EditCheck().DisableEventName = "DESACTIVA";
        if (c.disableLast) {
            w.E.SetFlag("ACTIVA");
            w.E.SetFlag("DESACTIVA");
        } else {
            w.E.SetFlag("DESACTIVA");
            w.E.SetFlag("ACTIVA");
        }
        w.Pass();
        EXPECT_EQ(check->Waiting, c.armed) << "disable last " << c.disableLast;
    }
}

TEST_F(EventChecks, ACheckOfAnotherRoomArmsOnlyWhenThePlayerEntersIt) {
    auto otherClip = std::make_shared<platform::Clip>(1);
    otherClip->setName("mcCasaAbuela");
    E.Root->addChild(otherClip);
    engine::Scene* house = E.RegisterScene(std::make_unique<engine::Scene>(E, "CASA_ABUELA", otherClip));
    // The house is the current scene only while the check is created. Nothing else sets this check
    // apart from one of the guard's room, so that moment ties it to the house.
    E.curScene = house;
    engine::Task* check = W.AddCheck("HAVE_ACTION", "ACTIVA_CASA", "ATRAPADO");
    E.TaskScenes.Put(++E.nTaskScenes, house);
    E.curScene = W.Room;
    E.SetFlag("ACTIVA_CASA");
    // The raised flag is not lost in the other room: HasEnableAction stays set over these passes
    // until the house becomes current.
    for (int pass = 0; pass < 3; ++pass) W.Pass();
    EXPECT_TRUE(check->HasEnableAction);
    EXPECT_FALSE(check->Waiting);
    E.curScene = house;
    W.Pass();
    EXPECT_FALSE(check->HasEnableAction);
    EXPECT_EQ(E.FriendToLunch, Caught);  // armed and fired in the same visit
}

TEST_F(EventChecks, StartAtOnceRunsTheHandlerBesideTheRunningSequence) {
    engine::Friend* walk = W.Handler("CAMINA");
    engine::Task* check = W.AddCheck("HAVE_ACTION", "ACTIVA", "ATRAPADO");
    check->StartAtOnce = true;
    E.Storage().BuildItemIndexText();
    engine::StartFriend(E, walk);
    walk->StartAction->State = engine::TaskState::Running;
    E.SetFlag("ACTIVA");
    W.Pass();
    EXPECT_EQ(W.Scenery->Stops, 0);
    EXPECT_EQ(E.curFlowFriend, walk);
    EXPECT_TRUE(engine::IsBackgroundSequence(E, Caught));
    // The handler was started directly as a background sequence, so nothing is left in the queue
    // to start later.
    EXPECT_EQ(E.FriendToLunch, nullptr);
}

TEST_F(EventChecks, AStopForegroundOnlyCheckLeavesTheFreeFlows) {
    engine::Friend* walk = W.Handler("CAMINA");
    engine::Friend* ambient = W.Handler("AMBIENTE");
    engine::Task* check = W.AddCheck("HAVE_ACTION", "ACTIVA", "ATRAPADO");
    check->StopForegroundOnly = true;
    E.Storage().BuildItemIndexText();
    engine::StartFriend(E, walk);
    // The last argument starts this one as a free flow. A stop that named no sequence would make
    // StoppingScenery end the free flows too, so ambient still running shows that only the
    // foreground was stopped.
    engine::StartFriend(E, ambient, "", nullptr, true);
    E.SetFlag("ACTIVA");
    W.Pass();
    EXPECT_EQ(walk->State, 0);
    EXPECT_EQ(ambient->State, 1);
    EXPECT_EQ(E.curFlowFriend, Caught);
}

TEST_F(EventChecks, AMissingHandlingSequenceStillDisarmsAndStops) {
    engine::Friend* walk = W.Handler("CAMINA");
    engine::Task* check = W.AddCheck("HAVE_ACTION", "ACTIVA", "NINGUNA");
    E.Storage().BuildItemIndexText();
    engine::StartFriend(E, walk);
    E.SetFlag("ACTIVA");
    W.Pass();
    EXPECT_FALSE(check->Waiting);
    EXPECT_EQ(W.Scenery->Stops, 1);
    EXPECT_EQ(E.curFlowFriend, nullptr);
    EXPECT_TRUE(W.Traced("no sequence \"NINGUNA\""));
}

TEST_F(EventChecks, APlayerWithoutAFootprintClipHaltsAZoneCheck) {
    // The zone covers the player at (0, 0), so removing mcBase is the one thing that can spoil the
    // check. A missing footprint halts the engine, whereas the missing clips in the table further
    // down only leave a trace line.
    W.RoomClip->addChild(Box("mcDangerZone_Lago", 0, 0, 50, 50));
    engine::Task* check = W.AddCheck("HIT_CHAR", "ACTIVA", "ATRAPADO");
    check->EditCheck().HitClipName = "mcDangerZone_Lago";
    W.Player->removeChild(engine::ChildNamed(W.Player, "mcBase").get());
    E.SetFlag("ACTIVA");
    W.Pass();
    EXPECT_TRUE(E.GameOver);
}

TEST_F(EventChecks, TheTimerDisplayCountsDownAndHidesOnFiring) {
    auto display = Box("mcTimerGuardia", 0, 0, 10, 10);
    auto field = std::make_shared<platform::TextField>();
    field->setName("txtTimer");
    display->addChild(field);
    display->setVisible(false);
    E.Root->addChild(display);
    engine::Task* check = Timer(2);
    check->EditCheck().mcTimer = display;
    E.SetFlag("ACTIVA_TIMER_GUARDIA");
    W.Pass();
    EXPECT_TRUE(display->visible());
    EXPECT_EQ(field->text(), "00:02");
    // 1 + 26 = 27 ticks: one full second has gone, so the text shows 1. The firing comes 24 + 1
    // passes later, at tick 52.
    for (int pass = 0; pass < 26; ++pass) W.Pass();
    EXPECT_EQ(field->text(), "00:01");
    ASSERT_EQ(PassesUntilFired(check, 100), 24);
    EXPECT_FALSE(display->visible());
}

TEST_F(EventChecks, TheGateHoldsTheCheckUntilItsFlagsAllowIt) {
    engine::Task* check = W.AddCheck("HAVE_ACTION", "ACTIVA", "ATRAPADO");
    // Both conditions must hold together: the required flag raised and the forbidden one clear.
    // The three passes try neither condition met, then the required one alone, then both, and only
    // the last fires.
    check->EditCheck().RequiredEventName = "PUEDE";
    check->EditCheck().ForbiddenEventName = "NO_PUEDE";
    E.SetFlag("ACTIVA");
    E.SetFlag("NO_PUEDE");
    W.Pass();
    EXPECT_TRUE(check->Waiting);
    EXPECT_EQ(check->State, engine::TaskState::Done);  // visited, not fired
    E.SetFlag("PUEDE");
    W.Pass();
    EXPECT_TRUE(check->Waiting);
    E.ClearFlag("NO_PUEDE");
    W.Pass();
    EXPECT_FALSE(check->Waiting);
}

TEST_F(EventChecks, ABlockingSequenceDelaysTheFiringButNotTheCountdown) {
    engine::Friend* busy = W.Handler("DELAY_OCUPADO");
    engine::Task* check = Timer(1);
    check->SetCurDelayList("DELAY_OCUPADO");
    ExpectTheTimerWaitsFor(busy, check);
}

TEST_F(EventChecks, TheCharacterFootprintInTheZoneFires) {
    // The zone spans 100 to 150 on both axes. With the player at (0, 0) the footprint lies near
    // (5, 5), outside; after the move its origin lies inside.
    W.RoomClip->addChild(Box("mcDangerZone_Soldados", 100, 100, 50, 50));
    engine::Task* check = W.AddCheck("HIT_CHAR", "ACTIVA_CHECKZONE", "ATRAPADO");
    check->EditCheck().HitClipName = "mcDangerZone_Soldados";
    E.SetFlag("ACTIVA_CHECKZONE");
    W.Pass();
    EXPECT_TRUE(check->Waiting);
    W.Player->setX(110);  // footprint origin at (115, 105)
    W.Player->setY(100);
    W.Pass();
    EXPECT_FALSE(check->Waiting);
}

TEST_F(EventChecks, TheFacingGateReadsTheSignOfTheHorizontalScale) {
    struct Case {
        double scaleX;
        const char* sign;
        bool fires;
    };
    // A scale of 0 counts as POSITIVE. The player at (10, 10) overlaps the zone in each case,
    // which leaves the facing as the only difference.
    const Case cases[] = {{1, "POSITIVE", true}, {0, "POSITIVE", true}, {-1, "POSITIVE", false},
                          {-1, "NEGATIVE", true}, {1, "NEGATIVE", false}};
    for (const Case& c : cases) {
        EventWorld w;
        w.Handler("ATRAPADO");
        w.RoomClip->addChild(Box("mcZona", 0, 0, 50, 50));
        engine::Task* check = w.AddCheck("HIT_MOVIE", "ACTIVA", "ATRAPADO");
        check->EditCheck().ClipPathA = "mcCuartoLaguna.mcZarodod";
        check->EditCheck().ClipPathB = "mcZona";
        check->EditCheck().FacingMovieName = "mcZarodod";
        check->EditCheck().FacingSign = c.sign;
        w.Player->setX(10);
        w.Player->setY(10);
        w.Player->setScaleX(c.scaleX);
        w.E.SetFlag("ACTIVA");
        w.Pass();
        EXPECT_EQ(!check->Waiting, c.fires) << "scale " << c.scaleX << " " << c.sign;
    }
}

TEST_F(EventChecks, AFrameOutsideTheRangeMeansEitherSide) {
    struct Case {
        int frame;
        bool outside;
        bool fires;
    };
    // The range 3 to 5 includes both ends: frames 3 and 5 fire, 2 and 6 do not. With
    // FrameRangeOutside set the test turns round, so frames 2 and 8 fire and 4 does not.
    const Case cases[] = {{2, true, true},  {4, true, false}, {8, true, true},
                          {2, false, false}, {3, false, true}, {5, false, true}, {6, false, false}};
    for (const Case& c : cases) {
        for (const char* event : {"MATCH_FRAME", "HIT_MOVIE_FRAME"}) {
            EventWorld w;
            w.Handler("ATRAPADO");
            auto clip = Box("mcPendulo", 0, 0, 20, 20, 10);
            clip->gotoAndStop(c.frame);
            w.E.Root->addChild(clip);
            engine::Task* check = w.AddCheck(event, "ACTIVA", "ATRAPADO");
            check->EditCheck().FrameClipPath = "mcPendulo";
            check->EditCheck().FrameFrom = 3;
            check->EditCheck().FrameTo = 5;
            check->EditCheck().FrameRangeOutside = c.outside;
            check->EditCheck().ClipPathA = "mcPendulo";
            check->EditCheck().ClipPathB = "mcCuartoLaguna.mcZarodod";  // overlapping boxes
            w.E.SetFlag("ACTIVA");
            w.Pass();
            EXPECT_EQ(!check->Waiting, c.fires) << event << " frame " << c.frame << " outside " << c.outside;
        }
    }
}

TEST_F(EventChecks, MissingClipsAndFamiliesGiveNoHitAndATraceLine) {
    struct Case {
        const char* event;
        const char* traced;
    };
    const Case cases[] = {{"HIT_MOVIE", "no clip \"mcNada\""},
                          {"MATCH_FRAME", "no clip \"mcNada\""},
                          {"HIT_MOVIE_FRAME", "no clip \"mcNada\""},
                          {"FAMILY_COMPLETE", "no item family \"NINGUNA\""},
                          {"X_VALUE", "no clip \"mcNada\""}};
    for (const Case& c : cases) {
        EventWorld w;
        w.Handler("ATRAPADO");
        engine::Task* check = w.AddCheck(c.event, "ACTIVA", "ATRAPADO");
        // The path fields all get the same missing name, so one setup serves each event whichever
        // of them it reads.
        check->EditCheck().ClipPathA = check->EditCheck().ClipPathB = check->EditCheck().FrameClipPath = check->EditCheck().ClipXPath = "mcNada";
        check->EditCheck().Family = "NINGUNA";
        w.E.SetFlag("ACTIVA");
        w.Pass();
        w.Pass();
        EXPECT_TRUE(check->Waiting) << c.event;
        EXPECT_EQ(check->State, engine::TaskState::Done) << c.event;
        EXPECT_FALSE(w.E.GameOver) << c.event;
        EXPECT_TRUE(w.Traced(c.traced)) << c.event;
    }
}

TEST_F(EventChecks, AMissingRectangleClipLeavesTheCheckUncompleted) {
    engine::Task* check = W.AddCheck("HIT_MOVIE_RECT", "ACTIVA", "ATRAPADO");
    check->EditCheck().ClipPathA = "mcNada";
    check->EditCheck().ClipPathB = "mcZarodod";
    E.SetFlag("ACTIVA");
    W.Pass();
    EXPECT_TRUE(check->Waiting);
    // Unlike the HIT_MOVIE case above, which completes its visit on a missing clip, this event
    // leaves State short of Done. The check stays armed in both.
    EXPECT_NE(check->State, engine::TaskState::Done);
}

TEST_F(EventChecks, ACompleteFamilyAndANearXFire) {
    engine::ItemFamily* family = engine::CreateItemFamily(E, "LLAVES");
    family->nItems = 2;
    family->nItemsTaken = 1;
    engine::Task* keys = W.AddCheck("FAMILY_COMPLETE", "ACTIVA_LLAVES", "ATRAPADO");
    keys->EditCheck().Family = "LLAVES";
    E.SetFlag("ACTIVA_LLAVES");
    W.Pass();
    EXPECT_TRUE(keys->Waiting);
    family->nItemsTaken = 2;
    W.Pass();
    EXPECT_FALSE(keys->Waiting);

    engine::Task* near = W.AddCheck("X_VALUE", "ACTIVA_X", "ATRAPADO");
    near->EditCheck().ClipXPath = "mcCuartoLaguna.mcGuardia";  // at x 300
    near->EditCheck().ClipX = 250;
    E.SetFlag("ACTIVA_X");
    W.Pass();
    EXPECT_TRUE(near->Waiting);  // 50 away is not near enough
    // 300 - 251 = 49 fires, while a distance of exactly 50 did not, so the limit is strictly below
    // 50.
    near->EditCheck().ClipX = 251;
    W.Pass();
    EXPECT_FALSE(near->Waiting);
}

TEST_F(EventChecks, TimerTextShowsMinutesAndSecondsWithTwoDigits) {
    engine::Task* check = Timer(5);
    for (auto [counter, text] : {std::pair{5, "00:05"}, {65, "01:05"}, {600, "10:00"}, {0, "00:00"}}) {
        check->EditCheck().TimerCounter = counter;
        EXPECT_EQ(check->TimerText(), text);
    }
}

TEST_F(EventChecks, ACheckEnableTaskClearsTheFlagsItNamesAndCompletes) {
    engine::Task* task = W.Checks->AddAction("REARMA", "CHECKTASK_ENABLE", "", engine::Value(""), "");
    // A firing check raises the flags named in these two fields; this task type reads the same
    // fields and clears them.
    task->EditCheck().EventFlagName = "DISPARADO";
    task->EditCheck().EventFlagList = "UNO;DOS";
    for (const char* flag : {"DISPARADO", "UNO", "DOS"}) E.SetFlag(flag);
    task->Start();
    for (const char* flag : {"DISPARADO", "UNO", "DOS"}) EXPECT_FALSE(E.HasFlag(flag)) << flag;
    EXPECT_EQ(task->State, engine::TaskState::Done);
}

}  // namespace
