#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/model/FieldTable.h"
#include "engine/model/List1.h"
#include "engine/model/Records.h"
#include "engine/model/Value.h"

namespace engine {

// The idle gesture of one head clip (eyes, an arm, the extra clip): after a random wait the clip
// plays once through and is stopped back on frame 1. Arm gestures also count towards putting both
// arms back in step (the voice's re-synchronisation).
class Gesture {
public:
    static constexpr int Running = 100;
    static constexpr int Stopped = 101;

    Gesture(Engine& engine, Voice& owner, bool isBrazo = true);
    Gesture(const Gesture&) = delete;
    Gesture& operator=(const Gesture&) = delete;

    int Id = 0;  // 1-based place in the engine's Gestures
    Voice* Parent = nullptr;
    ClipPtr mc;
    int CurFrames = 0;
    bool IsBrazo = true;
    int WaitFrames = 0;
    int State = Stopped;
    int MaxWaitFrames = 0;
    int MinWaitFrames = 20;

    void Start(const ClipPtr& clip, int minimum, int maximum);
    void Stop() { State = Stopped; }
    void Process();

    // Saved in the slot's property order only; no record of it is written.
    static const FieldTable<Gesture>& SavedFields();

private:
    void DrawWait();
    Engine* engine_;
};

// A lip-sync track: the sound positions (ms) at which the mouth switches between moving and resting.
// A 0 is put in front, so interval 0 runs from the start of the sound to the first given point. A
// position exactly on the first or the last point has not passed it yet.
class Dialog {
public:
    static constexpr int Talking = 101;
    static constexpr int Stopping = 102;
    static constexpr int Idle = 103;

    Dialog(Voice& parent, std::string name, const std::vector<double>& points, bool expression = true);
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    std::string ID;
    Voice* Parent = nullptr;
    int Id = 0;  // 1-based place in the engine's Dialogs
    std::vector<double> Points;
    bool Expression = true;
    int State = Idle;
    int PointIndex = 0;
    int MovieState = 1;  // 1 the mouth plays, 0 it rests
    int Delay = 0;
    int CurDelay = 0;

    void Start();
    void StopTalking();
    void Process();

    // Saved in the slot's property order only; no record of it is written.
    static const FieldTable<Dialog>& SavedFields();
};

// A talking head: speaks recorded lines with lip sync and keeps eyes, arms and an extra clip alive
// with idle gestures. A voice belongs to an item; the scene steps it every frame.
class Voice {
public:
    static constexpr int StoppedState = 100;
    static constexpr int ActiveState = 101;

    Voice(Engine& engine, std::string name);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    int Id = 0;  // 1-based place in the engine's Voices
    ChannelPtr SoundChannel;
    int nDialogs = 0;
    std::string ID;
    bool CheckMovies = true;
    bool AutoStart = true;
    engine::Task* Task = nullptr;
    int State = StoppedState;
    ClipPtr movOjos, movBoca, movBDer, movBIzq, movAux;
    bool AnimateArms = true;
    std::string movOjos_Target, movBoca_Target, movBDer_Target, movBIzq_Target, movAux_Target;
    Value SoundLastPosition;
    bool objSound_Ready = false;
    std::string CurSound = "";
    Dialog* CurDialog = nullptr;
    bool swFrameDelay = false;
    int WaitBrazoCounter = 50;
    int CurBrazoCounter = 0;
    int CurSincroBrazoCounter = 0;
    int SincroBrazoCounter = 2;
    bool InSincroBrazo = false;
    Gesture* GestoOjo = nullptr;
    Gesture* GestoBDer = nullptr;
    Gesture* GestoBIzq = nullptr;
    Gesture* GestoAux = nullptr;
    bool PlayingSound = false;
    std::string CurIDSound = "";
    Value CurSoundPosition = "";
    List1<Dialog*> Dialogs;

    Gesture* AddGesture(bool isBrazo);
    void SetHeadClips(const std::string& eyes, const std::string& mouth, const std::string& rightArm = "",
                      const std::string& leftArm = "", const std::string& extra = "");
    Dialog* AddDialog(const std::string& name, const std::vector<double>& points, bool expression = true);
    void Start();
    void Stop();
    // Speaks the line `name`; `delay` frames pass after the sound before the speech counts as done.
    void StartSpeech(const std::string& name, int delay);
    void StopSpeech();
    void Pause();
    void Restart();
    void Process();

    Dialog* FindDialog(const std::string& name) const;
    bool IsDialogIdle(const std::string& name) const;
    // The track's state, or 0 for a name that no track has.
    int GetDialogState(const std::string& name) const;
    void SetDialogState(const std::string& name, int state);

    // The sound of the line ended (or, without audio, there was none).
    void SpeechEnded(bool fromChannel);
    // The voice's task, when it has one, completes.
    void CompleteTask();
    Engine& Host() const { return *engine_; }

    static const FieldTable<Voice>& SavedFields();

private:
    void ResolveClips();
    ClipPtr Resolve(const std::string& path) const;
    void PlayLine(const Value& from);
    void StopExpressionGestures();

    Engine* engine_;
    std::vector<std::unique_ptr<Gesture>> ownedGestures_;
    std::vector<std::unique_ptr<Dialog>> ownedDialogs_;
};

// The engine calls these for every voice whose speech sound plays when the game pauses and resumes.
void PauseVoices(Engine& engine);
void RestartVoices(Engine& engine);

}  // namespace engine
