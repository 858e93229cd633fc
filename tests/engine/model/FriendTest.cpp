/*
 * Checks how a sequence is registered, picks its message, runs its tasks, and prepares, pauses or
 * completes them. Each test builds its own ModelWorld and works on the Engine, Sequence, item and
 * scene found there. Tasks come from AddAction; a test then starts them, or writes State and
 * StartFrame by hand to reach a situation without running a handler. Results are read back through
 * the same task pointers, since the calls under test change the tasks in place.
 */
#include <gtest/gtest.h>

#include "ModelWorld.h"
#include "platform/display/Clip.h"

namespace {

using enginetest::ModelWorld;

TEST(Sequence, BuilderUpperCasesTheNameAndRegistersIt) {
    ModelWorld world;
    EXPECT_EQ(world.Sequence->Name, "MOUSE_PATO");
    EXPECT_EQ(world.Sequence->Id, 1);
    EXPECT_EQ(world.Sequence->OwnerItem, world.Pato);
    EXPECT_EQ(world.Engine.nFriends, 1);
    // The engine's list is read from place 1, the same number as the Id, while the item's own list
    // below is read from place 0.
    EXPECT_EQ(world.Engine.Friends[1], world.Sequence);
    EXPECT_EQ(world.Engine.FriendIdList, "1#MOUSE_PATO|");
    EXPECT_EQ(world.Pato->nFriends, 1);
    EXPECT_EQ(world.Pato->Friends[0], world.Sequence);
}

TEST(Sequence, NewSequenceHasEntryOneAbsent) {
    ModelWorld world;
    EXPECT_EQ(world.Sequence->nMessages, 1);
    // The one entry counted above holds no text, so a count of 1 does not mean there is something
    // to show.
    EXPECT_TRUE(world.Sequence->CurrentMessage().IsUnset());
    EXPECT_EQ(world.Sequence->State, 0);
    EXPECT_EQ(world.Sequence->conFinalizado, 2);
}

struct MessageCase {
    int languageIndex;
    int translations;  // AddMessages calls after the absent entry 1
    const char* expected;  // nullptr: no text
};

class SequenceMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(SequenceMessage, CurrentMessageFallsBackToEntryOne) {
    const MessageCase& c = GetParam();
    ModelWorld world;
    world.Engine.LanguageIndex = c.languageIndex;
    // Each text carries the number of the entry it lands in, because entry 1 already exists. With
    // 6 translations n runs from 2 to 7, giving text2 to text7 and 7 entries in all, so language 7
    // must answer text7.
    for (int n = 2; n <= c.translations + 1; ++n)
        world.Sequence->AddMessages("text" + std::to_string(n), "second" + std::to_string(n));
    engine::Value got = world.Sequence->CurrentMessage();
    if (c.expected)
        EXPECT_EQ(got, engine::Value(c.expected));
    else
        EXPECT_TRUE(got.IsUnset()) << got.ToText();
}

// Covers a list with just the absent entry, the first and last translations, and an index past
// either end. Both outside indexes, 8 and -1, fall back to entry 1 and so give no text.
INSTANTIATE_TEST_SUITE_P(Cases, SequenceMessage,
                         ::testing::Values(MessageCase{1, 0, nullptr}, MessageCase{2, 6, "text2"},
                                           MessageCase{7, 6, "text7"},
                                           MessageCase{8, 6, nullptr},  // 7 entries, language 8: entry 1
                                           MessageCase{-1, 6, nullptr}));

TEST(Sequence, SecondTextsTravelAlongside) {
    ModelWorld world;
    world.Engine.LanguageIndex = 2;
    world.Sequence->AddMessages("uno", "dos");
    EXPECT_EQ(world.Sequence->CurrentMessage2(), engine::Value("dos"));
}

TEST(Sequence, FindActionIsExactAndFirstMatch) {
    ModelWorld world;
    engine::Task* a = world.Sequence->AddAction("ABRE", "DUMMY", "", "", "START");
    // The second task shares the name, so returning it instead of the first would show as a
    // different pointer.
    world.Sequence->AddAction("ABRE", "DUMMY", "", "", "ABRE");
    EXPECT_EQ(world.Sequence->FindAction("ABRE"), a);
    EXPECT_EQ(world.Sequence->FindAction("abre"), nullptr);
    EXPECT_EQ(world.Sequence->FindAction("NADA"), nullptr);
}

TEST(Sequence, StartTaskByNameRunsTheDefaultHandlerWhichCompletesAndTraces) {
    ModelWorld world;
    // This number comes back below as the task's StartFrame, which shows where Start takes the
    // frame from.
    world.Engine.NewVersion = 5;
    engine::Task* task = world.Sequence->AddAction("ABRE", "ACTION", "ADD", "PUERTA", "");
    world.Sequence->StartTaskByName("NADA");  // no such task: nothing
    EXPECT_EQ(task->State, engine::TaskState::Waiting);

    world.Sequence->StartTaskByName("ABRE");
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_EQ(task->StartFrame, 5);
    EXPECT_TRUE(world.Traced("UNHANDLED task type \"ACTION\" of task ABRE"));
}

TEST(Sequence, RegisteredHandlerRunsInsteadOfTheDefault) {
    ModelWorld world;
    int runs = 0;
    // The handler only counts and leaves the task's state alone, so the Running seen below is set
    // by the start itself. The counter is captured by reference and has to outlive the calls to
    // the handler.
    world.Engine.Handlers().Register(engine::TaskType::Dummy, [&runs](engine::Task&) { ++runs; });
    engine::Task* task = world.Sequence->AddAction("T", "DUMMY", "", "", "START");
    task->Start();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(task->State, engine::TaskState::Running);  // this handler leaves it running
    EXPECT_FALSE(world.Traced("UNHANDLED"));
}

TEST(Sequence, HaltedEngineStartsNothing) {
    ModelWorld world;
    engine::Task* task = world.Sequence->AddAction("T", "DUMMY", "", "", "START");
    world.Engine.HaltEngine("test halt");
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Waiting);
}

TEST(Sequence, CompleteStartedTasksSkipsUnstartedDoneAndEventChecks) {
    ModelWorld world;
    auto* f = world.Sequence;
    engine::Task* started = f->AddAction("A", "DUMMY", "", "", "START");
    engine::Task* unstarted = f->AddAction("B", "DUMMY", "", "", "A");
    engine::Task* check = f->AddAction("C", "CHECK_EVENT", "TIMER", "", "");
    started->StartFrame = 4;
    started->State = engine::TaskState::Running;
    // Same frame and state as the first task, so only its CHECK_EVENT type can explain why it is
    // passed over.
    check->StartFrame = 4;
    check->State = engine::TaskState::Running;

    f->CompleteStartedTasks();
    EXPECT_EQ(started->State, engine::TaskState::Done);
    EXPECT_EQ(unstarted->State, engine::TaskState::Waiting);
    EXPECT_EQ(check->State, engine::TaskState::Running);
}

TEST(SequencePreparation, WalkTasksTakeTheScenesPathSwitches) {
    ModelWorld world;
    world.Laguna->ReleaseNearBases = false;
    world.Laguna->FreeTargetPointIfBlocked = false;
    engine::Task* inherits = world.Sequence->AddAction("W1", "WALK", "MOVIE", "", "START");
    engine::Task* own = world.Sequence->AddAction("W2", "WALK", "MOVIE", "", "W1");
    // Set opposite to the scene's false, so a scene value copied over it would show. The other
    // task sets neither switch and takes both from the scene.
    own->EditWalk().ReleaseNearBases = true;

    world.Sequence->PrepareActions();
    EXPECT_EQ(inherits->Walk().ReleaseNearBases, engine::Value(false));
    EXPECT_EQ(inherits->Walk().FreeTargetPointIfBlocked, engine::Value(false));
    EXPECT_EQ(own->Walk().ReleaseNearBases, engine::Value(true));
}

TEST(SequencePreparation, EventCheckWithoutTargetIsAimedAtItsOwnItemAndArmsItsFlag) {
    ModelWorld world;
    engine::Task* empty = world.Sequence->AddAction("C1", "CHECK_EVENT", "TIMER", "", "");
    engine::Task* delay = world.Sequence->AddAction("C2", "CHECK_EVENT", "TIMER", "", "");
    // Stands for no particular item: preparation replaces it with the owner's id, PATO, just as it
    // does for the task with no target. The third task names ROCA and keeps it.
    delay->ItemName = "CURRENT_DELAY";
    delay->AutoStart = true;
    delay->EditCheck().EnableEventName = "ACTIVA_RELOJ";
    engine::Task* aimed = world.Sequence->AddAction("C3", "CHECK_EVENT", "TIMER", "", "");
    aimed->ItemName = "ROCA";

    world.Sequence->PrepareActions();
    EXPECT_EQ(empty->ItemName, engine::Value("PATO"));
    EXPECT_EQ(delay->ItemName, engine::Value("PATO"));
    EXPECT_EQ(aimed->ItemName, engine::Value("ROCA"));
    EXPECT_TRUE(world.Engine.HasFlag("ACTIVA_RELOJ"));
    EXPECT_FALSE(empty->Check().CurDelayNames.has_value());
}

TEST(SequencePreparation, HitZoneIsHiddenOrHaltsWhenMissing) {
    ModelWorld world;
    auto sceneClip = std::make_shared<platform::Clip>();
    auto zone = std::make_shared<platform::Clip>();
    zone->setName("mcDangerZone_Soldados");
    sceneClip->addChild(zone);
    // The zone is looked up by name among the scene clip's children, so the clip has to be in
    // place before PrepareActions.
    world.Laguna->Clip = sceneClip;

    engine::Task* hit = world.Sequence->AddAction("H", "CHECK_EVENT", "HIT_CHAR", "", "");
    hit->EditCheck().HitClipName = "mcDangerZone_Soldados";
    world.Sequence->PrepareActions();
    EXPECT_FALSE(zone->visible());
    EXPECT_FALSE(world.Engine.GameOver);

    // Preparing again with a name no child carries must halt the engine. GameOver was still false
    // after the first pass, so the halt comes from this name.
    hit->EditCheck().HitClipName = "mcNoHay";
    world.Sequence->PrepareActions();
    EXPECT_TRUE(world.Engine.GameOver);
    // Stops the test here if no reason was recorded, since the next line reads the first one.
    ASSERT_EQ(world.Engine.HaltReasons().size(), 1u);
    EXPECT_NE(world.Engine.HaltReasons()[0].find("mcNoHay"), std::string::npos);
}

TEST(SequenceAnimations, PauseStopsAndResumesOnlyPlayingAnimationTasks) {
    ModelWorld world;
    auto clip = std::make_shared<platform::Clip>(10);
    engine::Task* play = world.Sequence->AddAction("P", "ITEM", "GOTOANDPLAY", "", "START");
    play->State = engine::TaskState::Running;
    play->AniMovieTarget = clip;
    // The playing mark kept in the engine's links and the clip's own playback are separate, so the
    // test sets both.
    world.Engine.Links(clip).IsPlaying = true;
    clip->play();

    world.Sequence->PauseAnimations(true);
    EXPECT_FALSE(clip->isPlaying());
    world.Sequence->PauseAnimations(false);
    EXPECT_TRUE(clip->isPlaying());

    play->State = engine::TaskState::Done;  // done tasks are left alone
    // The clip is still playing from the resume above, so a pause that reached this finished task
    // would stop it.
    world.Sequence->PauseAnimations(true);
    EXPECT_TRUE(clip->isPlaying());
}

TEST(SyncFrame, CompletesTheClipsTaskUnlessASaveIsRestored) {
    ModelWorld world;
    auto clip = std::make_shared<platform::Clip>(10);
    engine::Task* task = world.Sequence->AddAction("P", "ITEM", "GOTOANDPLAY", "", "START");
    task->State = engine::TaskState::Running;
    // This link is how SyncFrameReached, which is given just the clip, gets to the task.
    world.Engine.Links(clip).Task = task;

    // The restoring case goes first, while the task is still Running; once it is Done, a call that
    // was ignored could not be told from one that completed it.
    world.Engine.RestoringGame = true;
    world.Engine.SyncFrameReached(clip);
    EXPECT_EQ(task->State, engine::TaskState::Running);
    world.Engine.RestoringGame = false;
    world.Engine.SyncFrameReached(clip);
    EXPECT_EQ(task->State, engine::TaskState::Done);
}

}  // namespace
