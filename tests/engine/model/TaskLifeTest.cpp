/*
 * Checks the life of a task from Start through its ticks to Complete, together with the timers,
 * sounds, progress flags, condition lists and item restriction around it. Tests add tasks to the
 * world's sequence and then either call Start or set State by hand to enter the life at a later
 * point. A task with end frames needs Complete twice: the first call moves it to
 * CountingEndFrames, the second to Done. SetFlag is more than a store: it can be taken by an event
 * check, and it updates character parts that depend on the flag.
 */
#include <gtest/gtest.h>

#include "TaskLifeWorld.h"
#include "engine/model/ConditionList.h"
#include "engine/model/Sequences.h"
#include "engine/model/MovieCharacter.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace {

using enginetest::TaskLifeWorld;

// ---- Start

TEST(TaskStart, GameOverChangesNothingNotEvenTheStartFrame) {
    // NewVersion is 7 here, so a StartFrame of 0 shows that Start left before stamping the task.
    TaskLifeWorld world;
    engine::Task* task = world.Add("A", "DUMMY", "START");
    world.Engine.GameOver = true;
    world.Engine.NewVersion = 7;
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Waiting);
    EXPECT_EQ(task->StartFrame, 0);
}

// Start stamps the task with the current NewVersion; Complete later compares the two for
// asynchronous plays.
TEST(TaskStart, ARunningTaskIsStateOneAndCarriesTheFrame) {
    TaskLifeWorld world;
    engine::Task* task = world.Add("A", "DUMMY", "START");
    world.Engine.NewVersion = 7;
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Running);
    EXPECT_EQ(task->StartFrame, 7);
}

// Done is not final, since Start runs such a task again. A CHECK_EVENT task that already has a
// start frame keeps it: 2 stays 2 although the current frame is 9.
TEST(TaskStart, ADoneTaskRunsAgainAndAnEventCheckKeepsItsStartFrame) {
    TaskLifeWorld world;
    engine::Task* task = world.Add("A", "DUMMY", "START");
    engine::Task* check = world.Add("C", "CHECK_EVENT", "", "TIMER");
    task->State = engine::TaskState::Done;
    check->StartFrame = 2;
    world.Engine.NewVersion = 9;
    task->Start();
    check->Start();
    EXPECT_EQ(task->State, engine::TaskState::Running);
    EXPECT_EQ(check->StartFrame, 2);
}

// A leading "*" makes the value the name of a variable, read at Start, so the variable has to be
// set by then. Without the star the text itself becomes SceneName.
TEST(TaskStart, StarValueReadsTheVariableIntoSceneName) {
    TaskLifeWorld world;
    world.Engine.SetVariable("DESTINO", "CUARTO_HOTEL");
    engine::Task* star = world.Sequence->AddAction("S", "DUMMY", "", "*DESTINO", "START");
    engine::Task* plain = world.Sequence->AddAction("P", "DUMMY", "", "CUARTO_LAGO", "START_INV");
    star->Start();
    plain->Start();
    EXPECT_EQ(star->SceneName, engine::Value("CUARTO_HOTEL"));
    EXPECT_EQ(plain->SceneName, engine::Value("CUARTO_LAGO"));
}

TEST(TaskStart, ItemNameBecomesTheCharacterExceptForWalks) {
    TaskLifeWorld world;
    engine::Item* robot = world.AddItem("ROBOT_PAYASO");
    engine::Task* item = world.Add("I", "ITEM", "START", "VISIBLE");
    engine::Task* walk = world.Add("W", "WALK", "I");
    item->ItemName = "ROBOT_PAYASO";
    walk->ItemName = "ROBOT_PAYASO";
    // Built after the item is added and before the tasks start, so that Start can turn ItemName
    // into an item.
    world.Engine.Storage().BuildItemIndexText();
    item->Start();
    walk->Start();
    EXPECT_EQ(item->CharacterName, "ROBOT_PAYASO");
    EXPECT_EQ(item->ItemCharacter, robot);
    // A walk with the same ItemName keeps its character name empty.
    EXPECT_EQ(walk->CharacterName, "");
}

// The sibling is named by its id and put back from Done to Waiting, so that it can run again in
// the same sequence.
TEST(TaskStart, ResetOnStartPutsTheSiblingBackToWaiting) {
    TaskLifeWorld world;
    engine::Task* a = world.Add("A", "DUMMY", "START");
    engine::Task* b = world.Add("B", "DUMMY", "A");
    b->State = engine::TaskState::Done;
    a->EditOther().ResetOnStartId = "B";
    a->Start();
    EXPECT_EQ(b->State, engine::TaskState::Waiting);
}

// Starting the panel frees a blocked mouse. The second task asks for a block, but MouseStartGuard
// holds it back, so the mouse stays free.
TEST(TaskStart, MouseSwitchesUnblockThenBlock) {
    TaskLifeWorld world;
    engine::Task* panel = world.Add("P", "PANEL", "START", "10");
    world.Engine.MouseBlocked = true;
    panel->Start();
    EXPECT_FALSE(world.Engine.MouseBlocked);
    engine::Task* guarded = world.Add("G", "DUMMY", "P");
    guarded->BlockMouseOnStart = true;
    guarded->EditCheck().MouseStartGuard = true;
    guarded->Start();
    EXPECT_FALSE(world.Engine.MouseBlocked);
}

// ---- Declaration check of types

TEST(TaskDeclaration, UnknownTypesAndSoundSubtypesAreTracedAndHaltTestBuilds) {
    // Type and subtype are checked when the action is added, before any Start. DISFRAZ passes
    // without a subtype, while SOUND is refused for a subtype it does not know.
    struct Case {
        const char* type;
        const char* subtype;
        bool refused;
    };
    // A type as long as known ones but none of them, and one longer than any, are refused too.
    const Case cases[] = {{"BAILAR", "", true},
                          {"SOUND", "FORTE", true},
                          {"SOUND", "SINCRONO", false},
                          {"INV", "ADD", false},
                          {"DISFRAZ", "", false},
                          {"PANEX", "", true},
                          {"ADD_PREVIOUS_HINT_ACTIONS", "", false},
                          {"UN_TIPO_MAS_LARGO_QUE_CUALQUIER_TIPO_CONOCIDO", "", true}};
    for (const Case& c : cases) {
        // A new world for each row, because a refused declaration leaves GameOver set and its
        // trace in the world.
        TaskLifeWorld world;
        // Makes a refused declaration halt the game as well as trace it; the next test covers the
        // same mistake with this left off.
        world.Engine.TestVersion = true;
        world.Sequence->AddAction("RARO", c.type, c.subtype, "", "START");
        EXPECT_EQ(world.Engine.GameOver, c.refused) << c.type << " " << c.subtype;
        EXPECT_EQ(world.Traced("UNKNOWN"), c.refused) << c.type;
        if (c.refused) {
            EXPECT_TRUE(world.Traced("of task RARO of sequence MOUSE_PATO in room CUARTO_LAGUNA"));
        }
    }
}

// An unknown type goes straight to Done on Start, so the tasks that wait for it in the sequence
// are not held up for good.
TEST(TaskDeclaration, ReleaseBuildsOnlyTraceAndTheTaskStillEnds) {
    TaskLifeWorld world;
    engine::Task* odd = world.Sequence->AddAction("RARO", "BAILAR", "", "", "START");
    EXPECT_FALSE(world.Engine.GameOver);
    odd->Start();
    EXPECT_EQ(odd->State, engine::TaskState::Done);
}

// ---- Completion

TEST(TaskComplete, ReachesItsStateByKind) {
    // Each row names a kind of task and the state that one call to Complete must leave it in.
    struct Case {
        const char* type;
        const char* subtype;
        int waitFrames;
        engine::TaskState expected;
    };
    const Case cases[] = {
        {"DUMMY", "", 0, engine::TaskState::Done},          // plain
        {"DUMMY", "", 10, engine::TaskState::CountingEndFrames},         // post-delay
        {"WALK", "", 0, engine::TaskState::EndedAwaitingRestamp},          // waits for the walk-grid refresh
        {"MOVE", "", 0, engine::TaskState::Running},           // refreshes the grid without waiting
        {"ITEM", "VISIBLE", 0, engine::TaskState::Done},    // marked, yet straight to done
    };
    for (const Case& c : cases) {
        TaskLifeWorld world;
        engine::Task* task = world.Add("T", c.type, "START", c.subtype);
        task->WaitFramesAtEnd = c.waitFrames;
        // An ITEM task without an item would leave Complete early, so one is supplied for the
        // normal way through.
        task->Item = world.Pato;
        task->State = engine::TaskState::Running;
        task->Complete();
        EXPECT_EQ(task->State, c.expected) << c.type << " " << c.subtype;
    }
}

// The first call begins the delay of 2 frames and the second ends it, whoever makes it. The
// sibling is looked at after both calls, when its reset must have happened.
TEST(TaskComplete, TheSecondCallEndsThePostDelay) {
    TaskLifeWorld world;
    engine::Task* task = world.Add("T", "DUMMY", "START");
    engine::Task* sibling = world.Add("S", "DUMMY", "T");
    sibling->State = engine::TaskState::Done;
    task->EditOther().ResetOnCompleteId = "S";
    task->WaitFramesAtEnd = 2;
    task->Complete();
    EXPECT_EQ(task->State, engine::TaskState::CountingEndFrames);
    task->Complete();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_EQ(sibling->State, engine::TaskState::Waiting);
}

// A task of type DUMMY_TASK ignores Complete and stays Running, unlike one of type DUMMY, which
// goes to Done.
TEST(TaskComplete, DummyTaskIsNeverCompleted) {
    TaskLifeWorld world;
    engine::Task* task = world.Add("DUMMY_TASK", "DUMMY_TASK", "START");
    task->State = engine::TaskState::Running;
    task->Complete();
    EXPECT_EQ(task->State, engine::TaskState::Running);
}

TEST(TaskComplete, FrameSwitchIsBackOnEveryWayOut) {
    // ITEM without an item and a post-delay end both leave early.
    for (int waitFrames : {0, 3}) {
        // With 0 wait frames the ITEM task leaves early for lack of an item; with 3 it starts in
        // CountingEndFrames and leaves by ending the delay. On both ways CanProcessExitFrame must
        // be true afterwards, or exit frames would stay switched off.
        TaskLifeWorld world;
        engine::Task* item = world.Add("I", "ITEM", "START", "VISIBLE");
        item->WaitFramesAtEnd = waitFrames;
        if (waitFrames) item->State = engine::TaskState::CountingEndFrames;
        world.Engine.CanProcessExitFrame = true;
        item->Complete();
        EXPECT_EQ(item->State, engine::TaskState::Done);
        EXPECT_TRUE(world.Engine.CanProcessExitFrame) << waitFrames;
    }
}

// After the first call the task is still counting its one end frame, so the mouse stays blocked;
// it is freed when the second call reaches Done.
TEST(TaskComplete, EndMouseSwitchesApplyOnlyWhenDone) {
    TaskLifeWorld world;
    engine::Task* task = world.Add("T", "DUMMY", "START");
    task->UnblockMouseOnEnd = true;
    task->WaitFramesAtEnd = 1;
    world.Engine.MouseBlocked = true;
    task->Complete();
    EXPECT_TRUE(world.Engine.MouseBlocked);
    task->Complete();
    EXPECT_FALSE(world.Engine.MouseBlocked);
}

TEST(TaskComplete, AnAsyncPlayStartedThisFrameKeepsPlaying) {
    TaskLifeWorld world;
    auto clip = std::make_shared<platform::Clip>(10);
    engine::Task* task = world.Add("P", "MOVIE", "START", "GOTOANDPLAYMC");
    task->AniMovieTarget = clip;
    world.Engine.NewVersion = 5;
    // Start frame and current frame are both 5, so completing the task must not stop the clip it
    // has just set playing. At frame 6 the same call does stop it.
    task->StartFrame = 5;
    clip->play();
    task->Complete();
    EXPECT_TRUE(clip->isPlaying());
    // Put back by hand, so that the second Complete again ends a running task and the frame number
    // makes the difference.
    task->State = engine::TaskState::Running;
    world.Engine.NewVersion = 6;
    task->Complete();
    EXPECT_FALSE(clip->isPlaying());
}

// ---- Ticks, timers, sounds

TEST(TaskProcess, ScreenCompletesAfterItsFrames) {
    // With ScreenFrames at 2, two ticks leave the task ticking and the third completes it.
    TaskLifeWorld world;
    engine::Task* screen = world.Add("S", "SCREEN", "START");
    screen->EditWork().ScreenFrames = 2;
    screen->State = engine::TaskState::Ticking;
    screen->Process();
    screen->Process();
    EXPECT_EQ(screen->State, engine::TaskState::Ticking);
    screen->Process();
    EXPECT_EQ(screen->State, engine::TaskState::Done);
}

// The clip goes to (10, -5), then (20, -10), then (25, -10). A third full step would reach x 30,
// so the last step must land on the target. Y arrives a tick earlier and has to stay there while x
// catches up.
TEST(TaskProcess, MovePutsTheClipOnTheTargetAndCompletes) {
    TaskLifeWorld world;
    auto clip = std::make_shared<platform::Clip>();
    engine::Task* move = world.Add("M", "MOVE", "START");
    move->EditWork().MovingClip = clip;
    move->DeltaX = 10;
    move->DeltaY = -5;
    move->EditWork().TargetX = 25;
    move->EditWork().TargetY = -10;
    move->State = engine::TaskState::Ticking;
    move->Process();
    EXPECT_EQ(clip->x(), 10);
    EXPECT_EQ(clip->y(), -5);
    move->Process();
    move->Process();
    EXPECT_EQ(clip->x(), 25);
    EXPECT_EQ(clip->y(), -10);
    EXPECT_EQ(move->State, engine::TaskState::Running);  // moves change the walk grid: the stepper finishes them
}

// A tick with no handler behind it completes the task and leaves a trace, instead of ticking on
// without end.
TEST(TaskProcess, HandlerTicksWithoutAHandlerCompleteTraced) {
    TaskLifeWorld world;
    engine::Task* zoom = world.Add("Z", "ZOOM", "START");
    zoom->State = engine::TaskState::Ticking;
    zoom->Process();
    EXPECT_EQ(zoom->State, engine::TaskState::Done);
    EXPECT_TRUE(world.Traced("UNHANDLED TickZoom"));
}

// 65 seconds are 1 minute and 5 seconds, written "01:05". Both parts are padded to two digits, but
// minutes are not cut or turned into hours: 6000 gives "100:00".
TEST(TaskTimer, TimerTextWritesMinutesAndSeconds) {
    const std::pair<int, const char*> cases[] = {{65, "01:05"}, {9, "00:09"}, {0, "00:00"}, {600, "10:00"},
                                                 {6000, "100:00"}};
    TaskLifeWorld world;
    engine::Task* timer = world.Add("T", "CHECK_EVENT", "", "TIMER");
    for (const auto& [counter, text] : cases) {
        timer->EditCheck().TimerCounter = counter;
        EXPECT_EQ(timer->TimerText(), text) << counter;
    }
}

TEST(TaskTimer, StartShowsTheCountdownAndCancelStopsIt) {
    TaskLifeWorld world;
    auto display = std::make_shared<platform::Clip>();
    auto field = std::make_shared<platform::TextField>();
    // Named before StartTimer runs; the countdown text is expected in this child of the timer
    // clip.
    field->setName("txtTimer");
    display->addChild(field);
    engine::Task* timer = world.Add("T", "CHECK_EVENT", "", "TIMER");
    timer->EditCheck().mcTimer = display;
    timer->EditCheck().TimerSeconds = 75;
    // Starts from TimerSeconds, so 75 is shown at once as "01:15", before any tick.
    timer->StartTimer();
    EXPECT_EQ(timer->Check().TimerState, "E");
    EXPECT_EQ(field->text(), "01:15");
    EXPECT_TRUE(display->visible());
    // Set by hand, so that the cancel can be seen clearing it. Cancelling also hides the display
    // and leaves the task Done, not back in Waiting.
    timer->Waiting = true;
    timer->CancelCheck();
    EXPECT_EQ(timer->Check().TimerState, "S");
    EXPECT_FALSE(display->visible());
    EXPECT_FALSE(timer->Waiting);
    EXPECT_EQ(timer->State, engine::TaskState::Done);
}

// PCHasAudio is not switched on here, so no channel will report an end and the sound has to
// complete during Start. ExtraEndFrames is taken over as the end delay, so the task still counts 5
// frames before it is Done.
TEST(TaskSound, WithoutAudioTheSoundCompletesAndWaitsItsExtraFrames) {
    TaskLifeWorld world;
    engine::Task* sound = world.Add("S", "SOUND", "START", "SINCRONO");
    sound->EditOther().SoundName = "sndPuerta";
    sound->EditOther().ExtraEndFrames = 5;
    sound->Start();
    EXPECT_EQ(sound->WaitFramesAtEnd, 5);
    EXPECT_EQ(sound->State, engine::TaskState::CountingEndFrames);
}

// With audio the task stays Running while its channel plays, and the end of the channel completes
// it.
TEST(TaskSound, SynchronousSoundEndsWithItsChannel) {
    TaskLifeWorld world;
    world.Engine.PCHasAudio = true;
    engine::Task* sound = world.Add("S", "SOUND", "START", "SINCRONO");
    sound->EditOther().SoundName = "sndPuerta";
    sound->Start();
    EXPECT_EQ(sound->State, engine::TaskState::Running);
    ASSERT_TRUE(sound->Other().SoundChannel);
    // Time has to move before update is called, since update is what finds that the sound has
    // ended and passes it on to the task.
    world.Clock.advance(1000);
    world.Sounds.update();
    EXPECT_EQ(sound->State, engine::TaskState::Done);
    EXPECT_FALSE(sound->Other().PlayingSound);
}

TEST(TaskSound, CheckSoundStallEndsAStuckOrMissingSound) {
    TaskLifeWorld world;
    world.Engine.PCHasAudio = true;
    engine::Task* stuck = world.Add("S", "SOUND", "START", "SINCRONO");
    stuck->EditOther().SoundName = "sndLago";
    stuck->Start();
    // A position that does not move is tolerated for 51 checks; the 52nd ends the task and drops
    // the channel. This keeps a hung sound from blocking its sequence.
    for (int n = 0; n < 51; ++n) stuck->CheckSoundStall();  // the clock stands still
    EXPECT_EQ(stuck->State, engine::TaskState::Running);
    stuck->CheckSoundStall();
    EXPECT_EQ(stuck->State, engine::TaskState::Done);
    EXPECT_FALSE(stuck->Other().SoundChannel);

    engine::Task* moving = world.Add("M", "SOUND", "S", "SINCRONO");
    moving->EditOther().SoundName = "sndLago";
    moving->Start();
    // Sixty checks are more than the stuck sound survived, but the position moves by 10 ms before
    // each one, so the task goes on running.
    for (int n = 0; n < 60; ++n) {
        world.Clock.advance(10);
        moving->CheckSoundStall();
    }
    EXPECT_EQ(moving->State, engine::TaskState::Running);
    // A running sound task without a channel has nothing left to wait for and ends at the first
    // check, with no count of stalled checks.
    moving->EditOther().SoundChannel = nullptr;
    moving->CheckSoundStall();
    EXPECT_EQ(moving->State, engine::TaskState::Done);
}

// STOP goes by sound name, not by task: both tasks playing sndLago end and the one playing
// sndPuerta runs on. The STOP task itself is done at once.
TEST(TaskSound, StopMatchesEveryPlayingTaskOfThatName) {
    TaskLifeWorld world;
    world.Engine.PCHasAudio = true;
    engine::Task* first = world.Add("A", "SOUND", "START", "SINCRONO");
    engine::Task* second = world.Add("B", "SOUND", "A", "SINCRONO");
    engine::Task* other = world.Add("C", "SOUND", "B", "SINCRONO");
    engine::Task* stop = world.Add("D", "SOUND", "C", "STOP");
    first->EditOther().SoundName = second->EditOther().SoundName = stop->EditOther().SoundName = "sndLago";
    other->EditOther().SoundName = "sndPuerta";
    first->Start();
    second->Start();
    other->Start();
    stop->Start();
    EXPECT_EQ(first->State, engine::TaskState::Done);
    EXPECT_EQ(second->State, engine::TaskState::Done);
    EXPECT_FALSE(first->Other().SoundChannel);
    EXPECT_EQ(other->State, engine::TaskState::Running);
    EXPECT_EQ(stop->State, engine::TaskState::Done);
}

// ---- Progress flags

TEST(ProgressFlags, SetTwiceStoresOnceAndClearRemoves) {
    // Setting a flag again adds no second entry, so a single ClearFlag is enough to remove it.
    // Names depend on case, and the empty name does not count as set.
    TaskLifeWorld world;
    world.Engine.SetFlag("PUSO_CHIP");
    world.Engine.SetFlag("PUSO_CHIP");
    EXPECT_EQ(world.Engine.nActions, 1);
    EXPECT_TRUE(world.Engine.HasFlag("PUSO_CHIP"));
    EXPECT_FALSE(world.Engine.HasFlag("puso_chip"));
    EXPECT_FALSE(world.Engine.HasFlag(""));
    world.Engine.ClearFlag("PUSO_CHIP");
    EXPECT_EQ(world.Engine.nActions, 0);
    EXPECT_FALSE(world.Engine.HasFlag("PUSO_CHIP"));
}

TEST(ProgressFlags, AFlagAnEventCheckTakesIsNotStored) {
    TaskLifeWorld world;
    engine::Task* check = world.Add("C", "CHECK_EVENT", "", "HIT_CHAR");
    check->EditCheck().EnableEventName = "ARMAR_TRAMPA";
    check->EditCheck().DisableEventName = "DESARMAR_TRAMPA";
    // Registers the scene at the next number, starting from 1, so that SetFlag can find the event
    // check in it.
    world.Engine.TaskScenes.Put(++world.Engine.nTaskScenes, world.Laguna);
    world.Engine.SetFlag("ARMAR_TRAMPA");
    EXPECT_TRUE(check->HasEnableAction);
    EXPECT_FALSE(world.Engine.HasFlag("ARMAR_TRAMPA"));
    // Set by hand to stand for a check in progress. The disable event ends the wait, and neither
    // name is added to the stored flags, so nActions stays 0.
    check->Waiting = true;
    world.Engine.SetFlag("DESARMAR_TRAMPA");
    EXPECT_FALSE(check->Waiting);
    EXPECT_FALSE(check->HasDisableAction);
    EXPECT_EQ(world.Engine.nActions, 0);
}

// Lists are split at ";" and worked through in order, so Actions keeps the order in which flags
// were set. An empty list adds no flag, not even an empty one.
TEST(ProgressFlags, FlagListsSetAndClearInOrder) {
    TaskLifeWorld world;
    engine::SetFlagList(world.Engine, "A;B;C");
    EXPECT_EQ(world.Engine.Actions, (std::vector<std::string>{"A", "B", "C"}));
    engine::ClearFlagList(world.Engine, "B;C");
    engine::SetFlagList(world.Engine, "");
    EXPECT_EQ(world.Engine.Actions, (std::vector<std::string>{"A"}));
}

// ---- Condition lists

TEST(ConditionListParse, SplitsTermsKindsAndVariableValues) {
    TaskLifeWorld world;
    // Dots in the path become slashes. A term without "@" is a HAVE, and arguments are turned to
    // upper case. What follows a second "@" or a second "=" is dropped: "DONTHAVE@roto@x" keeps
    // ROTO, and "color=rojo=z" keeps COLOR, "=" and ROJO. The unknown kind OTRO is still stored,
    // and Conditions counts from 1.
    engine::ConditionList list(world.Engine, "mcGraph.mcSoga", "puso_soga;DONTHAVE@roto@x;DYNVAR@color=rojo=z;OTRO@a");
    EXPECT_EQ(list.Path, "mcGraph/mcSoga");
    ASSERT_EQ(list.nConditions, 4);
    EXPECT_EQ(list.Conditions[1].Kind, "HAVE");
    EXPECT_EQ(list.Conditions[1].Argument, "PUSO_SOGA");
    EXPECT_EQ(list.Conditions[2].Kind, "DONTHAVE");
    EXPECT_EQ(list.Conditions[2].Argument, "ROTO");
    EXPECT_EQ(list.Conditions[3].Argument, "COLOR");
    EXPECT_EQ(list.Conditions[3].Operator, "=");
    EXPECT_EQ(list.Conditions[3].Expected, "ROJO");
    EXPECT_EQ(list.Conditions[4].Kind, "OTRO");
}

TEST(ConditionListEval, TermsHoldByKind) {
    struct Case {
        const char* condition;
        double scaleX;  // 0: evaluated without a clip
        bool expected;
    };
    // All terms must hold: "DYNVAR@COLOR=AZUL;HAVE@PUSO_SOGA" fails on the colour although the
    // flag is set. A variable that was never set does not equal "1", and an orientation cannot
    // hold without a clip.
    const Case cases[] = {
        {"HAVE@PUSO_SOGA", 0, true},
        {"puso_soga", 0, true},  // no "@": HAVE, argument upper-cased
        {"HAVE@ROTO", 0, false},
        {"DONTHAVE@ROTO", 0, true},
        {"DONTHAVE@PUSO_SOGA", 0, false},
        {"ORIENTATION@POSITIVE", 0, false},  // no clip
        {"ORIENTATION@POSITIVE", 1, true},
        {"ORIENTATION@POSITIVE", -1, false},
        {"ORIENTATION@NEGATIVE", -1, true},
        {"DYNVAR@COLOR=rojo", 0, true},
        {"DYNVAR@COLOR=AZUL", 0, false},
        {"DYNVAR@NUNCA=1", 0, false},  // never set
        {"DYNVAR@COLOR=AZUL;HAVE@PUSO_SOGA", 0, false},
        {"INVENTADO@LO_QUE_SEA", 0, true},  // an unknown kind holds
        {"", 0, false},                     // one HAVE of "" never holds
    };
    TaskLifeWorld world;
    world.Engine.SetFlag("PUSO_SOGA");
    world.Engine.SetVariable("COLOR", "ROJO");
    for (const Case& c : cases) {
        engine::ConditionList list(world.Engine, "mcGraph.mcSoga", c.condition);
        // Stays null for rows with scale 0, so those rows are evaluated without a clip.
        engine::ClipPtr clip;
        if (c.scaleX != 0) {
            clip = std::make_shared<platform::Clip>();
            clip->setScaleX(c.scaleX);
        }
        EXPECT_EQ(list.CheckFlagConditions(clip), c.expected) << c.condition << " scale " << c.scaleX;
    }
}

TEST(ConditionalParts, SettingAFlagShowsTheCharacterPartInTheCurrentScene) {
    TaskLifeWorld world;
    auto clip = std::make_shared<platform::Clip>();
    clip->setName("mcZarodod");
    auto head = std::make_shared<platform::Clip>();
    head->setName("mcCabeza");
    auto hat = std::make_shared<platform::Clip>();
    hat->setName("mcSombrero");
    head->addChild(hat);
    clip->addChild(head);
    engine::Item* zarodod = world.AddItem("ZARODOD");
    engine::MovieCharacter character(world.Engine, "mcZarodod");
    character.CurMovie = clip;
    character.CurItem = zarodod;
    character.AddConditionalPart("mcCabeza.mcSombrero", "HAVE@PUSO_SOMBRERO");
    // A first evaluation while the flag is missing, which hides the hat. This gives the later
    // change to visible something to undo.
    world.Engine.ReevaluateTriggers("START_GAME", true);
    EXPECT_FALSE(hat->visible());
    // Setting the flag has to update the part by itself; nothing calls ReevaluateTriggers again
    // before the check.
    world.Engine.SetFlag("PUSO_SOMBRERO");
    EXPECT_TRUE(hat->visible());
}

// ---- Item restriction

TEST(ItemRestriction, EnabledNamesMatchExactlyOrByPrefix) {
    struct Case {
        const char* name;
        bool expected;
    };
    // A "%" at the end makes an entry a prefix, so "llave_%" allows LLAVE_ROJA and also the bare
    // LLAVE_, but not LLAV. PATO has no "%" and must match whole, which rules out PATO_GRANDE.
    // Case does not matter, and an empty name counts as enabled even while a restriction is on.
    const Case cases[] = {{"pato", true},  {"PATO_GRANDE", false}, {"LLAVE_ROJA", true}, {"LLAVE_", true},
                          {"LLAV", false}, {"PUERTA", false},     {"", true}};
    TaskLifeWorld world;
    engine::AddEnabledItem(world.Engine, "Pato");
    engine::AddEnabledItem(world.Engine, "PATO");
    engine::AddEnabledItem(world.Engine, "llave_%");
    engine::AddEnabledItem(world.Engine, "PUERTA");
    // Removal ignores case too: "puerta" takes out the entry added as "PUERTA", after which that
    // name is no longer enabled.
    engine::RemoveEnabledItem(world.Engine, "puerta");
    EXPECT_EQ(world.Engine.nItemsEnabled, 3);
    for (const Case& c : cases) EXPECT_EQ(engine::IsItemEnabled(world.Engine, c.name), c.expected) << c.name;
}

}  // namespace
