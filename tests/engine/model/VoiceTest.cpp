/*
 * Drives engine::Voice with its gestures and lip-sync tracks, frame by frame, on a virtual clock
 * and sound system. StartSpeech plays a track's sound through the shell, Process compares the
 * sound's position with the track's points to move or rest the mouth, and the end of the line
 * completes the voice's task. Time passes only when a test advances the Clock, and a sound's
 * natural end is reported by Sounds.update, so the order of advance, update and Process calls
 * decides what a test sees.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModelWorld.h"
#include "RoomWorld.h"
#include "engine/model/Voice.h"
#include "platform/services/Clock.h"
#include "platform/services/SoundSystem.h"

namespace {

using enginetest::AddChild;
using enginetest::MakeClip;

// Plays library sounds on the virtual sound system from the start position it is given.
class PositionedSoundShell : public engine::Shell {
public:
    explicit PositionedSoundShell(platform::VirtualSoundSystem& sounds) : sounds_(sounds) {}
    engine::ChannelPtr PlaySound(const std::string& name, int loops, engine::Task*, const engine::Value& position,
                                 bool, engine::Task*) override {
        ++plays;
        // A position that is not a number, such as an unset value, means the beginning. The start
        // is kept so that a test can see where a restarted line went on.
        lastStart = position.IsNumber() ? position.Number() : 0;
        return sounds_.play(name, static_cast<std::int64_t>(lastStart), loops);
    }
    int plays = 0;
    // Tells "nothing played yet" apart from a sound started at 0.
    double lastStart = -1;

private:
    platform::VirtualSoundSystem& sounds_;
};

// An engine with a talking head under the root clip (eyes, mouth, two arms and an extra clip, four
// frames each), a voice on the duck with one lip-sync track, and a running task for the voice to end.
struct VoiceWorld : enginetest::ModelWorld {
    platform::VirtualClock Clock{40};
    // Members are initialised in the order they are declared, so Clock must stay above Sounds, and
    // each parent clip above the clips added to it.
    platform::VirtualSoundSystem Sounds{Clock, MakeTable()};
    PositionedSoundShell* Shell = nullptr;
    engine::ClipPtr Root = MakeClip("root");
    engine::ClipPtr Head = AddChild(Root, "mcCabeza");
    engine::ClipPtr Eyes = AddChild(Head, "mcOjos", 4);
    engine::ClipPtr Mouth = AddChild(Head, "mcBoca", 4);
    engine::ClipPtr RightArm = AddChild(Head, "mcBDer", 4);
    engine::ClipPtr LeftArm = AddChild(Head, "mcBIzq", 4);
    engine::ClipPtr Extra = AddChild(Head, "mcAux", 4);
    engine::Voice* Voice = nullptr;
    engine::Task* Speech = nullptr;

    explicit VoiceWorld(bool audio = true) {
        Engine.Root = Root;
        Engine.PCHasAudio = audio;
        // Every wait is its shortest, so gestures are predictable.
        Engine.RandomWhole = [](int lo, int) { return lo; };
        auto shell = std::make_unique<PositionedSoundShell>(Sounds);
        // Read before the move: the engine takes the shell over, and tests still need to reach its
        // play count and last start.
        Shell = shell.get();
        Engine.UseShell(std::move(shell));
        // A handler that does nothing leaves the task Running after Start, so a later change to
        // Done can only come from the voice.
        Engine.Handlers().Register(engine::TaskType::Dummy, [](engine::Task&) {});
        Voice = Pato->CreateVoice("PATO");
        Voice->AddDialog("HOLA", {200, 400});
        Voice->SetHeadClips("mcCabeza.mcOjos", "mcCabeza.mcBoca", "mcCabeza.mcBDer", "mcCabeza.mcBIzq", "mcCabeza.mcAux");
        Speech = Sequence->AddAction("HABLA_PATO", "DUMMY", "", "", "START");
        Engine.Storage().BuildItemIndexText();
        Sequence->PrepareActions();
        Speech->Start();
        // Given last, when the task already runs; this is the task that the voice completes at the
        // end of a line.
        Voice->Task = Speech;
    }

    static platform::SoundTable MakeTable() {
        platform::SoundTable table;
        // The sound's name is the track's name plus ".mp3", and HOLA lasts 1000 ms. MUDO.mp3 is
        // left out of the table, which is how a later test gets a sound that does not play.
        table.add({"HOLA.mp3", 1000, 1});
        table.add({"QUIETO.mp3", 1000, 1});
        return table;
    }

    // Steps the voice alone. Neither the clock nor the clips' own frames move, so tests advance
    // those themselves.
    void Frames(int n) {
        for (int k = 0; k < n; ++k) Voice->Process();
    }
};

TEST(Voice, ConstructorRegistersItsFourGesturesAndTracksInTheEngine) {
    VoiceWorld world;
    engine::Engine& e = world.Engine;
    EXPECT_EQ(world.Pato->Voice, world.Voice);
    EXPECT_EQ(world.Voice->Id, 1);
    EXPECT_EQ(e.nVoices, 1);
    ASSERT_EQ(e.nGestures, 4);
    // Gestures are numbered from 1 in the order eyes, right arm, left arm, extra clip.
    EXPECT_EQ(e.Gestures[1], world.Voice->GestoOjo);
    EXPECT_EQ(e.Gestures[4], world.Voice->GestoAux);
    EXPECT_FALSE(world.Voice->GestoOjo->IsBrazo);
    EXPECT_TRUE(world.Voice->GestoBDer->IsBrazo);
    EXPECT_EQ(world.Voice->GestoBIzq->Id, 3);
    ASSERT_EQ(e.nDialogs, 1);
    engine::Dialog* track = world.Voice->FindDialog("HOLA");
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->Id, 1);
    // A 0 is put in front of the points given, so {200, 400} becomes {0, 200, 400} and interval k
    // begins at Points[k].
    EXPECT_EQ(track->Points, (std::vector<double>{0, 200, 400}));
    EXPECT_TRUE(world.Voice->IsDialogIdle("HOLA"));
    EXPECT_EQ(world.Voice->FindDialog("ADIOS"), nullptr);
    EXPECT_EQ(world.Voice->GetDialogState("ADIOS"), 0);
}

TEST(Voice, HeadClipsStartStillAndTheAutoStartedVoiceMovesItsEyes) {
    VoiceWorld world;
    engine::Voice& v = *world.Voice;
    // No speech was started: creating the voice and giving it its clips is enough to make it
    // active.
    EXPECT_EQ(v.State, engine::Voice::ActiveState);
    EXPECT_EQ(v.movBoca, world.Mouth);
    EXPECT_EQ(v.movAux, world.Extra);
    EXPECT_EQ(v.movBoca_Target, "mcCabeza.mcBoca");
    EXPECT_FALSE(world.Mouth->isPlaying());
    EXPECT_EQ(world.Mouth->currentFrame(), 1);
    EXPECT_EQ(v.GestoOjo->mc, world.Eyes);
    EXPECT_EQ(v.GestoOjo->State, engine::Gesture::Running);
    EXPECT_EQ(v.GestoOjo->WaitFrames, 11);  // 10 + the least draw of 1..70
    v.Stop();
    EXPECT_EQ(v.State, engine::Voice::StoppedState);
    EXPECT_EQ(v.GestoOjo->State, engine::Gesture::Stopped);
}

TEST(Voice, AMouthThatAppearsLaterIsFoundOnAnActiveFrame) {
    VoiceWorld world;
    engine::Voice* late = world.AddItem("RANA")->CreateVoice("RANA");
    late->SetHeadClips("mcOtra.mcOjos", "mcOtra.mcBoca");
    // The path does not lead to a clip yet. Process looks it up again later, so head clips may be
    // created after the voice.
    EXPECT_EQ(late->movBoca, nullptr);
    engine::ClipPtr other = AddChild(world.Root, "mcOtra");
    engine::ClipPtr mouth = AddChild(other, "mcBoca", 3);
    // Playing on frame 2 before it is found, so the checks below show that Process itself rests
    // the mouth on frame 1.
    mouth->gotoAndPlay(2);
    late->Process();
    EXPECT_EQ(late->movBoca, mouth);
    EXPECT_EQ(mouth->currentFrame(), 1);
    EXPECT_FALSE(mouth->isPlaying());
}

TEST(Voice, WithoutAudioTheLineStopsAtOnceAndTheTaskEndsAfterTheDelay) {
    VoiceWorld world(false);
    engine::Voice& v = *world.Voice;
    v.StartSpeech("HOLA", 2);
    engine::Dialog* track = v.FindDialog("HOLA");
    EXPECT_EQ(v.SoundChannel, nullptr);
    EXPECT_EQ(world.Shell->plays, 0);
    EXPECT_EQ(track->State, engine::Dialog::Stopping);
    EXPECT_FALSE(v.objSound_Ready);
    EXPECT_EQ(v.CurSound, "");
    // The track stays current while it is Stopping, because Process still has to count its delay.
    EXPECT_EQ(v.CurDialog, track);
    world.Frames(1);  // the frame after the start only clears the frame delay
    EXPECT_FALSE(v.swFrameDelay);
    // With a delay of 2, frame 1 clears swFrameDelay, frame 2 brings CurDelay to 1, and frame 3
    // reaches 2 and ends the line.
    world.Frames(1);
    EXPECT_EQ(track->CurDelay, 1);
    EXPECT_EQ(world.Speech->State, engine::TaskState::Running);
    world.Frames(1);
    EXPECT_EQ(track->State, engine::Dialog::Idle);
    EXPECT_EQ(v.CurDialog, nullptr);
    EXPECT_EQ(world.Speech->State, engine::TaskState::Done);
}

TEST(Voice, AnUnknownTrackCompletesTheTaskAndIsTraced) {
    VoiceWorld world;
    world.Voice->StartSpeech("ADIOS", 0);
    // The task must not wait for a line that cannot start, so it is completed inside StartSpeech,
    // before any frame.
    EXPECT_EQ(world.Speech->State, engine::TaskState::Done);
    EXPECT_EQ(world.Voice->CurDialog, nullptr);
    EXPECT_EQ(world.Shell->plays, 0);
    EXPECT_TRUE(world.Traced("VOICE PATO: no lip-sync track \"ADIOS\""));
}

TEST(Voice, ALineWhoseSoundDoesNotPlayStopsAtOnceAndIsTraced) {
    VoiceWorld world;
    world.Voice->AddDialog("MUDO", {100});
    world.Voice->StartSpeech("MUDO", 0);
    EXPECT_EQ(world.Voice->SoundChannel, nullptr);
    EXPECT_FALSE(world.Voice->PlayingSound);
    EXPECT_EQ(world.Voice->FindDialog("MUDO")->State, engine::Dialog::Stopping);
    EXPECT_TRUE(world.Traced("VOICE PATO: sound MUDO.mp3 did not play"));
    // Even with a delay of 0 two frames are needed: one clears the frame delay, the next ends the
    // line.
    world.Frames(2);
    EXPECT_EQ(world.Speech->State, engine::TaskState::Done);
}

TEST(Voice, StopSpeechWithoutALineChangesNothing) {
    VoiceWorld world;
    engine::Voice& v = *world.Voice;
    // A marker value: stopping with no current line must not record a new position over it.
    v.SoundLastPosition = 120.0;
    v.StopSpeech();
    EXPECT_EQ(world.Speech->State, engine::TaskState::Running);
    EXPECT_EQ(v.SoundLastPosition, engine::Value(120.0));
    EXPECT_EQ(v.CurSound, "");
    EXPECT_EQ(v.GestoOjo->State, engine::Gesture::Running);
}

struct LipSyncCase {
    std::int64_t atMs;
    bool mouthMoves;
    // Expected PointIndex of the track after the frame that sees this position.
    int interval;
};

class LipSync : public ::testing::TestWithParam<LipSyncCase> {};

// The track's points 200 and 400 split the line into moving (0), resting (1) and moving again (2);
// a position exactly on the first or the last point has not passed it yet.
TEST_P(LipSync, TheSoundPositionPicksWhetherTheMouthMoves) {
    VoiceWorld world;
    engine::Voice& v = *world.Voice;
    v.StartSpeech("HOLA", 0);
    ASSERT_NE(v.SoundChannel, nullptr);
    EXPECT_EQ(v.CurIDSound, "HOLA.mp3");
    EXPECT_TRUE(v.PlayingSound);
    world.Frames(1);  // frame delay
    // The sound began at StartSpeech and the clock has not moved since, so this advance is also
    // the sound's position.
    world.Clock.advance(GetParam().atMs);
    world.Frames(1);
    EXPECT_EQ(v.FindDialog("HOLA")->PointIndex, GetParam().interval);
    EXPECT_EQ(world.Mouth->isPlaying(), GetParam().mouthMoves) << GetParam().atMs;
}

// Each row starts afresh and jumps to its position in one frame. 399 lies in interval 1 and 401 in
// interval 2; 400 itself counts for neither, so the index is 0 and the mouth moves.
INSTANTIATE_TEST_SUITE_P(Positions, LipSync,
                         ::testing::Values(LipSyncCase{0, true, 0}, LipSyncCase{150, true, 0},
                                           LipSyncCase{200, true, 0}, LipSyncCase{201, false, 1},
                                           LipSyncCase{399, false, 1}, LipSyncCase{400, true, 0},
                                           LipSyncCase{401, true, 2}, LipSyncCase{900, true, 2}));

TEST(Voice, TheEndOfTheSoundStopsTheMouthAndTheTaskEndsAfterTheDelay) {
    VoiceWorld world;
    engine::Voice& v = *world.Voice;
    v.StartSpeech("HOLA", 1);
    world.Frames(1);
    world.Clock.advance(1000);
    // Here the sound reports its end and the voice reacts at once: the checks below find the track
    // Stopping with no further Process call.
    world.Sounds.update();
    engine::Dialog* track = v.FindDialog("HOLA");
    EXPECT_EQ(v.SoundChannel, nullptr);
    EXPECT_FALSE(v.PlayingSound);
    EXPECT_EQ(v.SoundLastPosition, engine::Value(1000.0));
    EXPECT_EQ(track->State, engine::Dialog::Stopping);
    EXPECT_FALSE(world.Mouth->isPlaying());
    EXPECT_EQ(v.GestoBDer->State, engine::Gesture::Stopped);
    EXPECT_EQ(v.GestoOjo->State, engine::Gesture::Running);  // the eyes go on
    // The frame delay was already used up by the frame before the advance, so a delay of 1 takes
    // just this one frame.
    world.Frames(1);
    EXPECT_EQ(world.Speech->State, engine::TaskState::Done);
    EXPECT_TRUE(v.IsDialogIdle("HOLA"));
}

TEST(Voice, StopSpeechCancelsTheLineAtOnce) {
    VoiceWorld world;
    engine::Voice& v = *world.Voice;
    // The delay of 5 shows that StopSpeech does not count it down: the task is Done without a
    // single frame.
    v.StartSpeech("HOLA", 5);
    // Kept here because the voice drops its own pointer, and the channel must still be asked
    // whether it plays.
    engine::ChannelPtr channel = v.SoundChannel;
    world.Clock.advance(300);
    v.StopSpeech();
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(v.SoundChannel, nullptr);
    EXPECT_FALSE(v.PlayingSound);
    EXPECT_EQ(v.SoundLastPosition, engine::Value(300.0));
    EXPECT_TRUE(v.IsDialogIdle("HOLA"));
    EXPECT_EQ(v.CurDialog, nullptr);
    EXPECT_EQ(world.Speech->State, engine::TaskState::Done);
    EXPECT_EQ(v.GestoAux->State, engine::Gesture::Stopped);
}

TEST(Voice, PauseThenRestartPlaysOnFromThePositionLastRecorded) {
    VoiceWorld world;
    engine::Voice& v = *world.Voice;
    v.StartSpeech("HOLA", 0);
    world.Clock.advance(300);
    // The first frame after the start clears the frame delay, but it records the sound position
    // too.
    world.Frames(1);
    EXPECT_EQ(v.CurSoundPosition, engine::Value(300.0));
    world.Clock.advance(100);  // not recorded: no frame ran
    engine::PauseVoices(world.Engine);
    EXPECT_EQ(v.SoundChannel, nullptr);
    // The channel is gone but the flag stays set: the line is paused, not over, and RestartVoices
    // plays it on.
    EXPECT_TRUE(v.PlayingSound);
    EXPECT_FALSE(world.Mouth->isPlaying());
    // Far longer than the 1000 ms sound, so a paused channel that still reported its end would
    // take the track out of Talking.
    world.Clock.advance(5000);
    world.Sounds.update();
    EXPECT_EQ(v.FindDialog("HOLA")->State, engine::Dialog::Talking);  // the paused line did not end
    engine::RestartVoices(world.Engine);
    ASSERT_NE(v.SoundChannel, nullptr);
    // 300 and not 400: the restart uses the position stored by the last frame, so the 100 ms after
    // it are heard again.
    EXPECT_EQ(world.Shell->lastStart, 300);
    EXPECT_EQ(v.SoundChannel->positionMs(), 300);
    EXPECT_TRUE(world.Mouth->isPlaying());
}

TEST(Voice, ALineWithoutExpressionMovesTheMouthButNotTheArms) {
    VoiceWorld world;
    engine::Voice& v = *world.Voice;
    v.AddDialog("QUIETO", {100}, false);
    v.StartSpeech("QUIETO", 0);
    EXPECT_TRUE(world.Mouth->isPlaying());
    EXPECT_EQ(v.GestoBDer->State, engine::Gesture::Stopped);
    EXPECT_EQ(v.GestoBIzq->State, engine::Gesture::Stopped);
    EXPECT_EQ(v.GestoAux->State, engine::Gesture::Stopped);

    v.StopSpeech();
    v.StartSpeech("HOLA", 0);
    EXPECT_EQ(v.GestoBDer->State, engine::Gesture::Running);
    EXPECT_EQ(v.GestoBDer->WaitFrames, 21);  // 20 + the least draw
    // The base waits are 20, 25 and 40 frames, each plus the least draw of 1, so the arms and the
    // extra clip do not all set off together.
    EXPECT_EQ(v.GestoBIzq->WaitFrames, 26);
    EXPECT_EQ(v.GestoAux->WaitFrames, 41);
}

TEST(Gesture, WaitsPlaysOnceThroughAndDrawsANewWait) {
    VoiceWorld world;
    engine::Gesture& eyes = *world.Voice->GestoOjo;
    world.Eyes->gotoAndStop(1);  // clips play from creation; the voice leaves the eyes as they are
    // The wait is the base 2 plus a draw from 1 to 5, which is 1 in this world.
    eyes.Start(world.Eyes, 2, 5);  // wait 3
    ASSERT_EQ(eyes.WaitFrames, 3);
    // Three calls bring the count up to the wait without starting the clip; the call after them
    // finds the wait reached and plays it.
    for (int k = 0; k < 3; ++k) eyes.Process();
    EXPECT_FALSE(world.Eyes->isPlaying());
    eyes.Process();
    EXPECT_TRUE(world.Eyes->isPlaying());
    // Frames 2 to 4 keep the gesture going. Only the return to frame 1 ends it, so the clip plays
    // through exactly once.
    for (int frame = 2; frame <= 4; ++frame) {
        world.Eyes->advance();
        eyes.Process();
        EXPECT_TRUE(world.Eyes->isPlaying()) << frame;
    }
    world.Eyes->advance();  // back on frame 1
    eyes.Process();
    EXPECT_FALSE(world.Eyes->isPlaying());
    EXPECT_EQ(eyes.CurFrames, 1);  // the frame that ended the gesture counts towards the next wait
    EXPECT_EQ(world.Voice->CurSincroBrazoCounter, 0);  // eyes are no arm
}

TEST(Gesture, ArmGesturesAskForTheArmsToBePutInStep) {
    VoiceWorld world;
    engine::Voice& v = *world.Voice;
    engine::Gesture& arm = *v.GestoBDer;
    auto oneGesture = [&] {
        // Fills the wait, so the next Process starts the gesture at once.
        arm.CurFrames = arm.WaitFrames;
        arm.Process();           // starts
        // Stands in for a whole pass through the clip, since being on frame 1 is what marks the
        // end.
        world.RightArm->gotoAndPlay(1);
        arm.Process();           // back on frame 1: ends
    };
    arm.Start(world.RightArm, 1, 1);
    // Any value but 0 would do; it shows that the end of an arm gesture resets the counter.
    v.CurBrazoCounter = 7;
    oneGesture();
    EXPECT_EQ(v.CurSincroBrazoCounter, 1);
    EXPECT_EQ(v.CurBrazoCounter, 0);
    EXPECT_FALSE(v.InSincroBrazo);
    oneGesture();
    // The second arm gesture to end makes the arms wait for each other.
    EXPECT_EQ(v.CurSincroBrazoCounter, 2);
    EXPECT_TRUE(v.InSincroBrazo);
    // While the arms wait, an arm that ends a gesture draws no new wait: its counter runs on.
    oneGesture();
    int after = arm.CurFrames;
    // oneGesture set the count to the wait and then called Process twice, each adding one. A newly
    // drawn wait would have restarted the count.
    EXPECT_EQ(after, arm.WaitFrames + 2);
}

TEST(Voice, ArmsWaitingInStepAreReleasedTogetherOnThe26thFrame) {
    VoiceWorld world;
    engine::Voice& v = *world.Voice;
    v.StartSpeech("HOLA", 0);
    // Long waits, so no gesture starts while the arms are counted.
    v.GestoBDer->Start(world.RightArm, 500, 1);
    v.GestoBIzq->Start(world.LeftArm, 700, 1);
    v.InSincroBrazo = true;
    world.Frames(25);
    EXPECT_TRUE(v.InSincroBrazo);
    // Both arms add to this one counter on each frame, so 25 frames give 50, and the next frame
    // goes past it.
    EXPECT_EQ(v.CurBrazoCounter, 50);
    world.Frames(1);
    EXPECT_FALSE(v.InSincroBrazo);
    // Starting below 0 lets more arm gestures pass before the next wait than a start from 0 would.
    EXPECT_EQ(v.CurSincroBrazoCounter, -2);
    EXPECT_EQ(v.CurBrazoCounter, 0);
    // The waits were 501 and 701 frames. Filling both counts makes both arms due at the same time,
    // whatever each had left.
    EXPECT_EQ(v.GestoBDer->CurFrames, v.GestoBDer->WaitFrames);
    EXPECT_EQ(v.GestoBIzq->CurFrames, v.GestoBIzq->WaitFrames);
}

TEST(Voice, TheSceneStepsTheVoicesOfItsItems) {
    VoiceWorld world;
    world.Laguna->AddItem(world.Pato);
    world.Voice->StartSpeech("HOLA", 0);
    EXPECT_TRUE(world.Voice->swFrameDelay);
    world.Laguna->ProcessVoices();
    // The first Process after StartSpeech clears this flag, so it shows that the scene reached the
    // voice through its item.
    EXPECT_FALSE(world.Voice->swFrameDelay);
}

TEST(Voice, SavedFieldsAreTheThirtyTwoInTheirOrder) {
    const std::vector<std::string> expected = {
        "CheckMovies", "AutoStart", "Task", "State", "movOjos", "movBoca", "movBDer", "movBIzq", "movAux",
        "AnimateArms", "movOjos_Target", "movBoca_Target", "movBDer_Target", "movBIzq_Target", "movAux_Target",
        "SoundLastPosition", "objSound_Ready", "CurSound", "CurDialog", "swFrameDelay", "WaitBrazoCounter",
        "CurBrazoCounter", "CurSincroBrazoCounter", "SincroBrazoCounter", "InSincroBrazo", "GestoOjo", "GestoBDer",
        "GestoBIzq", "GestoAux", "PlayingSound", "CurIDSound", "CurSoundPosition"};
    // Names are compared place by place, so a field that is moved or inserted fails this check
    // just as a renamed one does.
    EXPECT_EQ(engine::Voice::SavedFields().Names(), expected);
}

}  // namespace
