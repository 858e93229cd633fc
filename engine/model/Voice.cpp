/*
 * Steps a talking head frame by frame: a recorded line plays, its track of sound positions moves
 * and rests the mouth, and idle gestures with random waits move the eyes, the arms and an extra
 * clip. StartSpeech picks the track and PlayLine opens the channel; from then on Voice::Process
 * drives Dialog::Process and the gestures. The end of the sound reaches SpeechEnded, which only
 * turns the track to Stopping; the track then counts out its delay, clears CurDialog and completes
 * the task. Arm gestures write counters in their voice, which Voice::Process reads to start both
 * arms together.
 */
#include "engine/model/Voice.h"

#include <algorithm>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/SmallRecords.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"
#include "platform/services/SoundSystem.h"

namespace engine {

// ---- Gesture

Gesture::Gesture(Engine& engine, Voice& owner, bool isBrazo) : Parent(&owner), IsBrazo(isBrazo), engine_(&engine) {}

// Starting a gesture that already runs drops its old clip and wait. The clip may be null: Process
// then does nothing until a later Start brings one.
void Gesture::Start(const ClipPtr& clip, int minimum, int maximum) {
    MinWaitFrames = minimum;
    MaxWaitFrames = maximum;
    State = Running;
    mc = clip;
    DrawWait();
}

void Gesture::DrawWait() {
    // The maximum goes into the draw alone and the minimum is added on top, so it is no ceiling
    // for the sum: the eyes, started with 10 and 70, wait 10 frames plus a number drawn with the
    // limits 1 and 70.
    WaitFrames = MinWaitFrames + DrawWhole(*engine_, 1, MaxWaitFrames);
    CurFrames = 0;
}

// Waits, plays the clip once through, and stops it when it is back on frame 1. An arm that ends a
// gesture while the arms wait to be put in step draws no new wait: its counter runs on until the
// voice sets it to the wait length, so both arms start together. The frame that ends a gesture
// counts as the first of the next wait.
void Gesture::Process() {
    if (!mc || State == Stopped) return;
    // CurFrames doubles as the phase: below WaitFrames the gesture waits, at WaitFrames it starts
    // the clip, at WaitFrames + 1 it watches for the return to frame 1. A higher count matches
    // neither test and only climbs, which is how a finished arm stays parked.
    if (CurFrames == WaitFrames) {
        mc->gotoAndPlay(1);
        ++CurFrames;
        return;
    }
    if (CurFrames == WaitFrames + 1) {
        if (mc->currentFrame() != 1) return;  // the gesture is still playing
        mc->stop();
        if (!IsBrazo) {
            DrawWait();
        } else {
            Voice& voice = *Parent;
            ++voice.CurSincroBrazoCounter;
            voice.CurBrazoCounter = 0;
            if (!voice.InSincroBrazo) {
                DrawWait();
                // Counting from 0 with the limit 2, the second arm gesture to end raises the flag.
                // That arm has just drawn a wait and may play once more; an arm that ends with the
                // flag up is parked.
                if (voice.CurSincroBrazoCounter >= voice.SincroBrazoCounter) voice.InSincroBrazo = true;
            }
        }
        ++CurFrames;
        return;
    }
    ++CurFrames;
}

// ---- Dialog (lip-sync track)

Dialog::Dialog(Voice& parent, std::string name, const std::vector<double>& points, bool expression)
    : ID(std::move(name)), Parent(&parent), Expression(expression) {
    Points.reserve(points.size() + 1);
    // The 0 shifts the given points to index 1 and up, so parity tells the mouth's state: even
    // intervals play, odd ones rest.
    Points.push_back(0);
    Points.insert(Points.end(), points.begin(), points.end());
}

void Dialog::Start() {
    PointIndex = 0;
    // MovieState must match what the mouth is really doing, because Process touches the clip only
    // when the state changes.
    MovieState = 1;
    if (Parent->movBoca) Parent->movBoca->gotoAndPlay(1);
}

void Dialog::StopTalking() {
    if (Parent->movBoca) Parent->movBoca->gotoAndStop(1);
    State = Stopping;
}

void Dialog::Process() {
    Voice& voice = *Parent;
    if (State == Talking) {
        if (!voice.movBoca || !voice.objSound_Ready || !voice.SoundChannel) return;
        const double position = static_cast<double>(voice.SoundChannel->positionMs());
        // A channel may still report where the previous line stopped on its first reading.
        if (voice.SoundLastPosition.IsSet()) {
            const bool stale = voice.SoundLastPosition.IsNumber() && position == voice.SoundLastPosition.Number();
            // Used up by one comparison, equal or not, so that a later reading is not skipped for
            // matching it by chance.
            voice.SoundLastPosition = Value();
            if (stale) return;
        }
        const int last = static_cast<int>(Points.size()) - 1;
        if (last < 1 || !(position > Points[1])) return;  // before the first point the mouth moves on
        // Given 500, 900 and 1400, Points holds 0, 500, 900, 1400. Position 700 falls in interval
        // 1 and the mouth rests, 1000 falls in interval 2 and it plays, 1500 is past the end and
        // takes index 3, so it rests.
        if (position > Points[last]) {
            PointIndex = last;
        } else {
            // The search goes forward from the current interval. A position behind it, or exactly
            // on the last point, finds no interval and leaves PointIndex as it was.
            for (int i = std::max(PointIndex, 0); i < last; ++i)
                if (Points[i] <= position && position < Points[i + 1]) {
                    PointIndex = i;
                    break;
                }
        }
        if (PointIndex % 2 == 1) {
            if (MovieState != 0) voice.movBoca->gotoAndStop(1);
            MovieState = 0;
        } else {
            // Calling gotoAndPlay(1) on every frame would keep throwing the mouth back to its
            // first frame, hence the test for a change.
            if (MovieState != 1) voice.movBoca->gotoAndPlay(1);
            MovieState = 1;
        }
    } else if (State == Stopping) {
        // With Delay 3 the third step in this state ends the speech. Delays 0 and 1 both end it on
        // the first step.
        if (CurDelay < Delay) ++CurDelay;
        if (CurDelay >= Delay) {
            State = Idle;
            // Cleared before the task completes, so a speech begun from within the completion
            // keeps its own CurDialog.
            voice.CurDialog = nullptr;
            voice.CompleteTask();
        }
    }
}

// ---- Voice

Voice::Voice(Engine& engine, std::string name) : ID(std::move(name)), engine_(&engine) {
    GestoOjo = AddGesture(false);
    GestoBDer = AddGesture(true);
    GestoBIzq = AddGesture(true);
    GestoAux = AddGesture(false);
}

Gesture* Voice::AddGesture(bool isBrazo) {
    // Held through unique_ptr so the address stays the same when the vector grows: the voice's
    // Gesto pointers and the engine's list both keep it raw.
    ownedGestures_.push_back(std::make_unique<Gesture>(*engine_, *this, isBrazo));
    Gesture* gesture = ownedGestures_.back().get();
    gesture->Id = ++engine_->nGestures;
    engine_->Gestures.Put(gesture->Id, gesture);
    return gesture;
}

ClipPtr Voice::Resolve(const std::string& path) const {
    if (path.empty()) return nullptr;
    // A path that evaluates to something other than a clip gives null, the same answer as an empty
    // path.
    return std::dynamic_pointer_cast<platform::Clip>(engine_->eval(engine_->Root, path));
}

void Voice::SetHeadClips(const std::string& eyes, const std::string& mouth, const std::string& rightArm,
                         const std::string& leftArm, const std::string& extra) {
    movOjos_Target = eyes;
    movBoca_Target = mouth;
    movBDer_Target = rightArm;
    movBIzq_Target = leftArm;
    movAux_Target = extra;
    // The eyes are left out: their gesture runs whenever the voice is active, while the others
    // rest until a speech moves them.
    for (const std::string* path : {&mouth, &rightArm, &leftArm, &extra})
        if (ClipPtr clip = Resolve(*path)) clip->gotoAndStop(1);
    if (AutoStart) Start();
}

// Clips of a head may appear after the voice is declared (a scene not built yet), so the mouth is
// looked for on every active frame until it is found.
void Voice::ResolveClips() {
    if (movBoca) return;
    // During a speech the clips found late are not parked on frame 1, since the track or a gesture
    // may be about to move them.
    const bool speaking = !CurSound.empty();
    movBoca = Resolve(movBoca_Target);
    if (!movOjos) {
        movOjos = Resolve(movOjos_Target);
        if (movOjos) GestoOjo->Start(movOjos, 10, 70);
    }
    if (movBoca && !speaking) movBoca->gotoAndStop(1);
    auto resolveStill = [&](ClipPtr& clip, const std::string& path) {
        if (clip) return;
        clip = Resolve(path);
        if (clip && !speaking) clip->gotoAndStop(1);
    };
    if (AnimateArms) {
        resolveStill(movBDer, movBDer_Target);
        resolveStill(movBIzq, movBIzq_Target);
    }
    resolveStill(movAux, movAux_Target);
}

Dialog* Voice::AddDialog(const std::string& name, const std::vector<double>& points, bool expression) {
    ownedDialogs_.push_back(std::make_unique<Dialog>(*this, name, points, expression));
    Dialog* track = ownedDialogs_.back().get();
    // The track gets two numbers: its place in this voice's list, which FindDialog walks, and its
    // Id in the engine's list.
    Dialogs.Put(++nDialogs, track);
    track->Id = ++engine_->nDialogs;
    engine_->Dialogs.Put(track->Id, track);
    return track;
}

void Voice::Start() {
    ResolveClips();
    State = ActiveState;
    // Needed even though ResolveClips starts the eyes when it finds them: after a Stop the clip is
    // already known, and only this call sets the gesture running again.
    GestoOjo->Start(movOjos, 10, 70);
}

void Voice::Stop() {
    // Process steps neither track nor gestures in this state. A playing sound is not stopped, and
    // if it ends now, the track's delay waits until the voice is active again.
    State = StoppedState;
    GestoOjo->Stop();
}

void Voice::StartSpeech(const std::string& name, int delay) {
    Dialog* track = FindDialog(name);
    if (!track) {
        // Nothing could ever end this speech, so its task ends now.
        engine_->TraceLog("VOICE " + ID + ": no lip-sync track \"" + name + "\"; the speech is skipped");
        CompleteTask();
        return;
    }
    CurSound = name;
    CurDialog = track;
    track->State = Dialog::Talking;
    track->Delay = delay;
    track->CurDelay = 0;
    CurBrazoCounter = 0;
    CurSincroBrazoCounter = 0;
    track->Start();
    if (track->Expression) {
        if (AnimateArms) {
            GestoBDer->Start(movBDer, 20, 80);
            GestoBIzq->Start(movBIzq, 25, 70);
        }
        GestoAux->Start(movAux, 40, 40);
    }
    // This and the track's state must be set before PlayLine, which may call SpeechEnded before it
    // returns; set afterwards, they would bring an ended line back to life.
    objSound_Ready = true;
    // The first active frame skips the track, so a silent line with delay 3 completes its task on
    // the fourth active frame.
    swFrameDelay = true;
    if (!engine_->PCHasAudio.ToBool()) {
        SpeechEnded(false);
        return;
    }
    CurIDSound = name + ".mp3";
    PlayLine(Value());
}

void Voice::PlayLine(const Value& from) {
    SoundChannel = engine_->AppShell().PlaySound(CurIDSound, 1, nullptr, from, true, nullptr);
    if (!SoundChannel) {
        // A line without its sound would keep the track talking for ever.
        engine_->TraceLog("VOICE " + ID + ": sound " + CurIDSound + " did not play; the line ends at once");
        PlayingSound = false;
        SpeechEnded(false);
        return;
    }
    SoundChannel->setOnEnd([this] { SpeechEnded(true); });
    PlayingSound = true;
}

void Voice::SpeechEnded(bool fromChannel) {
    if (SoundChannel) {
        // Read before the channel is let go: the next line compares its first reading with this
        // value to spot a stale one.
        SoundLastPosition = static_cast<double>(SoundChannel->positionMs());
        SoundChannel->clearOnEnd();
        SoundChannel = nullptr;
    }
    // PlayLine clears the flag itself before it reports a failed sound with false.
    if (fromChannel) PlayingSound = false;
    objSound_Ready = false;
    if (CurDialog) CurDialog->StopTalking();
    CurSound = "";
    StopExpressionGestures();
}

void Voice::StopExpressionGestures() {
    if (AnimateArms) {
        GestoBDer->Stop();
        GestoBIzq->Stop();
    }
    GestoAux->Stop();
}

void Voice::StopSpeech() {
    if (!CurDialog) return;
    objSound_Ready = false;
    if (SoundChannel) {
        SoundLastPosition = static_cast<double>(SoundChannel->positionMs());
        // The handler goes first, so that stopping the channel cannot be taken for the line's
        // natural end.
        SoundChannel->clearOnEnd();
        SoundChannel->stop();
        PlayingSound = false;
        SoundChannel = nullptr;
    }
    Dialog* track = CurDialog;
    track->StopTalking();
    // Overwrites the Stopping that StopTalking has just set: a speech cut short completes its task
    // at once, without the delay.
    track->State = Dialog::Idle;
    CurSound = "";
    CurDialog = nullptr;
    CompleteTask();
    StopExpressionGestures();
}

void Voice::CompleteTask() {
    if (Task) Task->Complete();
}

// PlayingSound stays true on purpose of the pair: RestartVoices picks the voices to resume by it.
// With the channel gone, Dialog::Process leaves a talking track where it is.
void Voice::Pause() {
    if (movBoca) movBoca->stop();
    if (SoundChannel) {
        SoundChannel->clearOnEnd();
        SoundChannel->stop();
        SoundChannel = nullptr;
    }
}

void Voice::Restart() {
    if (movBoca) movBoca->play();
    // A channel that is still there means the line already plays; a second one would sound over
    // it.
    if (SoundChannel || CurIDSound.empty()) return;
    // Resumes at the last reading Process took, say 2300 ms; if none was taken, the field is no
    // number and the line starts without a position.
    PlayLine(CurSoundPosition.IsNumber() ? CurSoundPosition : Value());
}

void Voice::Process() {
    // Taken before the state test, so the position is kept up to date for a stopped voice too.
    if (PlayingSound && SoundChannel) CurSoundPosition = static_cast<double>(SoundChannel->positionMs());
    if (State == ActiveState) {
        ResolveClips();
        if (CurDialog) {
            if (swFrameDelay)
                swFrameDelay = false;
            else
                CurDialog->Process();
        }
        GestoOjo->Process();
        if (AnimateArms) {
            GestoBDer->Process();
            GestoBIzq->Process();
        }
        GestoAux->Process();
    }
    // Both arms rest in step for a while, then start their next gesture together. The counter
    // climbs by two a frame, so with the limit 50 the arms go on the 26th such frame.
    const ClipPtr& right = GestoBDer->mc;
    const ClipPtr& left = GestoBIzq->mc;
    if (right && left && CurDialog && InSincroBrazo && right->currentFrame() == 1 && left->currentFrame() == 1) {
        ++CurBrazoCounter;
        if (CurBrazoCounter >= WaitBrazoCounter) {
            InSincroBrazo = false;
            // Starting at -2 discounts the joint gesture itself: its two ends bring the count to
            // 0, and two more are needed to reach the limit 2.
            CurSincroBrazoCounter = -2;
            CurBrazoCounter = 0;
            // Each arm keeps its own wait length, but both counters now stand on it, so the next
            // Process starts both clips in the same frame.
            GestoBDer->CurFrames = GestoBDer->WaitFrames;
            GestoBIzq->CurFrames = GestoBIzq->WaitFrames;
        } else {
            ++CurBrazoCounter;
        }
    }
}

Dialog* Voice::FindDialog(const std::string& name) const {
    // Numbers start at 1. If two tracks share a name, the one added first is found.
    for (int n = 1; n <= nDialogs; ++n)
        if (Dialog* track = Dialogs.Get(n); track && track->ID == name) return track;
    return nullptr;
}

bool Voice::IsDialogIdle(const std::string& name) const {
    const Dialog* track = FindDialog(name);
    // An unknown name answers false, the same as a track that is still busy.
    return track && track->State == Dialog::Idle;
}

int Voice::GetDialogState(const std::string& name) const {
    const Dialog* track = FindDialog(name);
    return track ? track->State : 0;
}

void Voice::SetDialogState(const std::string& name, int state) {
    // Writes the state alone: CurDialog, the sound and the mouth are left as they are.
    if (Dialog* track = FindDialog(name)) track->State = state;
}

const FieldTable<Voice>& Voice::SavedFields() {
    static const FieldTable<Voice> table = [] {
        FieldTable<Voice> t;
        using V = Voice;
        // SoundChannel is not in the table, but PlayingSound, CurIDSound and CurSoundPosition are,
        // and from these Restart can open a new channel.
        t.Add("CheckMovies", &V::CheckMovies)
            .Add("AutoStart", &V::AutoStart)
            .Add("Task", &V::Task)
            .Add("State", &V::State)
            .Add("movOjos", &V::movOjos)
            .Add("movBoca", &V::movBoca)
            .Add("movBDer", &V::movBDer)
            .Add("movBIzq", &V::movBIzq)
            .Add("movAux", &V::movAux)
            .Add("AnimateArms", &V::AnimateArms)
            .Add("movOjos_Target", &V::movOjos_Target)
            .Add("movBoca_Target", &V::movBoca_Target)
            .Add("movBDer_Target", &V::movBDer_Target)
            .Add("movBIzq_Target", &V::movBIzq_Target)
            .Add("movAux_Target", &V::movAux_Target)
            .Add("SoundLastPosition", &V::SoundLastPosition)
            .Add("objSound_Ready", &V::objSound_Ready)
            .Add("CurSound", &V::CurSound)
            .Add("CurDialog", &V::CurDialog)
            .Add("swFrameDelay", &V::swFrameDelay)
            .Add("WaitBrazoCounter", &V::WaitBrazoCounter)
            .Add("CurBrazoCounter", &V::CurBrazoCounter)
            .Add("CurSincroBrazoCounter", &V::CurSincroBrazoCounter)
            .Add("SincroBrazoCounter", &V::SincroBrazoCounter)
            .Add("InSincroBrazo", &V::InSincroBrazo)
            .Add("GestoOjo", &V::GestoOjo)
            .Add("GestoBDer", &V::GestoBDer)
            .Add("GestoBIzq", &V::GestoBIzq)
            .Add("GestoAux", &V::GestoAux)
            .Add("PlayingSound", &V::PlayingSound)
            .Add("CurIDSound", &V::CurIDSound)
            .Add("CurSoundPosition", &V::CurSoundPosition);
        return t;
    }();
    return table;
}

void PauseVoices(Engine& engine) {
    for (int n = 1; n <= engine.nVoices; ++n)
        if (Voice* voice = engine.Voices.Get(n); voice && voice->PlayingSound) voice->Pause();
}

void RestartVoices(Engine& engine) {
    for (int n = 1; n <= engine.nVoices; ++n)
        if (Voice* voice = engine.Voices.Get(n); voice && voice->PlayingSound) voice->Restart();
}

// ---- The item's half

engine::Voice* Item::CreateVoice(const std::string& name) {
    // The engine owns the voice and the item only points to it. A second call redirects the item,
    // while the earlier voice stays in the engine's list.
    engine::Voice* voice = engine_->KeepRecord(std::make_unique<engine::Voice>(*engine_, name));
    voice->Id = ++engine_->nVoices;
    engine_->Voices.Put(voice->Id, voice);
    Voice = voice;
    return voice;
}

const FieldTable<Gesture>& Gesture::SavedFields() {
    static const FieldTable<Gesture> table = [] {
        FieldTable<Gesture> t;
        using G = Gesture;
        t.Add("mc", &G::mc)
            .Add("CurFrames", &G::CurFrames)
            .Add("IsBrazo", &G::IsBrazo)
            .Add("WaitFrames", &G::WaitFrames)
            .Add("State", &G::State)
            .Add("MaxWaitFrames", &G::MaxWaitFrames)
            .Add("MinWaitFrames", &G::MinWaitFrames);
        return t;
    }();
    return table;
}

const FieldTable<Dialog>& Dialog::SavedFields() {
    static const FieldTable<Dialog> table = [] {
        FieldTable<Dialog> t;
        using D = Dialog;
        // Points is not in the table: a track gets its points only from its constructor.
        t.Add("Expression", &D::Expression)
            .Add("ID", &D::ID)
            .Add("State", &D::State)
            .Add("PointIndex", &D::PointIndex)
            .Add("MovieState", &D::MovieState)
            .Add("Delay", &D::Delay)
            .Add("CurDelay", &D::CurDelay);
        return t;
    }();
    return table;
}

}  // namespace engine
