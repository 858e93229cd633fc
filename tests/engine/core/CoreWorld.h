/*
 * Builds a small running world for tests of the engine core: a real engine, stage and core on test
 * platform services, with neighbours that record what they are asked. CoreWorld creates the
 * neighbours, hands their ownership to the engine and keeps raw pointers so that a test can set
 * their switches. They write to one shared log, so calls to different neighbours can be compared
 * in order. A test usually starts the engine or play, changes engine fields, ticks, then reads
 * log, clips and engine state. The scripted storage also advances the engine's save and load
 * states, so both can run over several frames without files.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineCore.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/services/Services.h"

namespace coretest {

// Every neighbour call the tests look at, in order, as "Service.Operation" or with an argument.
struct CallLog {
    // Entries stay in call order and repeats are kept, so a test can check the sequence as well as
    // the number of calls.
    std::vector<std::string> Calls;
    void Add(std::string call) { Calls.push_back(std::move(call)); }
    // Compares whole entries: "OpenBrandPage" does not match a logged "OpenBrandPage:social", so a
    // call logged with an argument has to be looked up with it.
    int Count(const std::string& call) const { return static_cast<int>(std::count(Calls.begin(), Calls.end(), call)); }
    bool Has(const std::string& call) const { return Count(call) > 0; }
};

// Commands are logged, while questions such as AdsReady are answered from the public switches and
// leave no entry. A test sets the switches before the pass that asks.
class RecordingShell : public engine::Shell {
public:
    explicit RecordingShell(CallLog& log) : log_(log) {}
    bool AdsReadySwitch = false;
    bool RewardWaitSwitch = false;
    bool ManagerExists = true;
    bool AdvertsShown = true;
    // The last rate the core asked for; it starts at the 25 frames a second that play runs at.
    double FrameRate = 25;

    void SetFrameRate(double rate) override {
        FrameRate = rate;
        // The rate is logged in the engine's own text form, so 25 becomes "SetFrameRate:25".
        log_.Add("SetFrameRate:" + engine::Value(rate).ToText());
    }
    void RestoreTestFrameRate() override { log_.Add("RestoreTestFrameRate"); }
    void StopAllSounds() override { log_.Add("StopAllSounds"); }
    void ShowMenuOptions(bool show) override { log_.Add(show ? "ShowMenuOptions:true" : "ShowMenuOptions:false"); }
    void ShowExitMenu() override { log_.Add("ShowExitMenu"); }
    void SaveThenMenu() override { log_.Add("SaveThenMenu"); }
    void ShowBugReport() override { log_.Add("ShowBugReport"); }
    void OpenBrandPage(const std::string& page) override { log_.Add("OpenBrandPage:" + page); }
    void ShowSaveFailedNotice() override { log_.Add("ShowSaveFailedNotice"); }
    void CloseAdvertView() override { log_.Add("CloseAdvertView"); }
    void StepWalkingCharacters() override { log_.Add("StepWalkingCharacters"); }
    bool HasAdvertManager() override { return ManagerExists; }
    bool ShowsAdverts() override { return AdvertsShown; }
    bool AdsReady() override { return AdsReadySwitch; }
    bool RewardLoadAndShow() override { return RewardWaitSwitch; }
    void OnInterstitialTimeout() override { log_.Add("OnInterstitialTimeout"); }
    void OnRewardedTimeout() override { log_.Add("OnRewardedTimeout"); }
    void SetFlagLoadedA() override { log_.Add("SetFlagLoadedA"); }
    void SetFlagLoadedB() override { log_.Add("SetFlagLoadedB"); }
    void completedRewardHandler2() override { log_.Add("completedRewardHandler2"); }
    void closedHandler2_Reward() override { log_.Add("closedHandler2_Reward"); }
    void closedHandler2() override { log_.Add("closedHandler2"); }
    void UpdateTerrainMap(bool) override { log_.Add("UpdateTerrainMap"); }

private:
    CallLog& log_;
};

// These calls do nothing beyond their log entry, so state that changes during a pass was changed
// by the core or by another neighbour.
class RecordingUi : public engine::Interaction {
public:
    explicit RecordingUi(CallLog& log) : log_(log) {}
    void OnMouseDown() override { log_.Add("OnMouseDown"); }
    void OnMouseUp() override { log_.Add("OnMouseUp"); }
    void StepInventoryDrag() override { log_.Add("StepInventoryDrag"); }
    void StartPendingDialog() override { log_.Add("StartPendingDialog"); }
    void StepPanelTimers() override { log_.Add("StepPanelTimers"); }
    void StepTipBoard() override { log_.Add("StepTipBoard"); }
    void SyncHeadExpressions() override { log_.Add("SyncHeadExpressions"); }
    void KeepUiClear() override { log_.Add("KeepUiClear"); }
    void DialogStep() override { log_.Add("DialogStep"); }
    void StopAllPopups() override { log_.Add("StopAllPopups"); }
    void SetInventoryVisible(bool v) override { log_.Add(v ? "SetInventoryVisible:true" : "SetInventoryVisible:false"); }
    void OpenHintView() override { log_.Add("OpenHintView"); }
    void WriteSettings() override { log_.Add("WriteSettings"); }
    // Both arguments are dropped; the entry only tells that the creation was asked for, and how
    // often.
    void CreateDialogAdmin(const engine::ClipPtr&, const engine::Value&) override { log_.Add("CreateDialogAdmin"); }

private:
    CallLog& log_;
};

// A save that takes `SaveSteps` calls after its start, or fails at the call numbered `FailAtCall`;
// a load that ends after `LoadSteps` calls.
class ScriptedStorage : public engine::Persistence {
public:
    explicit ScriptedStorage(CallLog& log) : log_(log) {}
    int SaveSteps = 2;
    int FailAtCall = 0;  // 0: never
    int LoadSteps = 2;
    bool RefuseLoad = false;  // the slot cannot be continued
    int saveCalls = 0;
    int loadCalls = 0;

    // Moves a save on by one call and returns 0 to go on or 2 for a failure. The end is told
    // through the engine, by SavingFinalState taking the value of SavingState. With SaveSteps 2
    // the first call sets the state to 1, the second to 2 and the third to 3, which is above 2 and
    // ends the save: three calls in all.
    int SaveGameStep(const std::string& name) override {
        engine::Engine& e = *engine_;
        log_.Add("SaveGameStep:" + name);
        // Counted before the comparison, so the first call is number 1 and a FailAtCall of 0 can
        // never match.
        ++saveCalls;
        if (FailAtCall == saveCalls) {
            // A failure takes back the marks of a running save before it reports 2, whether the
            // start or a later step fails.
            e.SavingGame = false;
            e.SavingState = -1;
            return 2;
        }
        if (!e.SavingGame) {
            e.SavingGame = true;
            e.SavingState = 1;
            return 0;
        }
        if (++e.SavingState > SaveSteps) {
            e.SavingFinalState = e.SavingState;
            // A finished save notes the frame counter it covers, restarts the play clock and
            // clears the due mark, so the time to the next auto-save counts from here.
            e.NewVersionSaved = e.NewVersion;
            e.PlayClockStart = engine::Value(e.NowMs());
            e.AutoSaveDue = false;
        }
        return 0;
    }
    int LoadGameStep(const std::string& name) override {
        engine::Engine& e = *engine_;
        log_.Add("LoadGameStep:" + name);
        ++loadCalls;
        // Refused before RestoringGame is set, so a refused slot never counts as a restore in
        // progress. The attempt is still logged and counted.
        if (RefuseLoad) return 2;
        if (!e.RestoringGame) {
            e.RestoringGame = true;
            e.LoadingState = 1;
            return 0;
        }
        // With LoadSteps 2 a fresh load ends at its third call. A test that sets RestoringGame and
        // a LoadingState of 1 itself has skipped the starting call and needs only two.
        if (++e.LoadingState > LoadSteps) e.LoadingFinalState = e.LoadingState;
        return 0;
    }
    void ClearPackedSave() override { log_.Add("ClearPackedSave"); }
    void ClearIncompatibleSave() override { log_.Add("ClearIncompatibleSave"); }
    void WriteLogFile() override { log_.Add("WriteLogFile"); }

private:
    CallLog& log_;
};

// EnterPlay as the scene presentation does it for a new game: play begins and the second clip's
// loop is detached.
class PlayScenery : public engine::ScenePresentation {
public:
    PlayScenery(CallLog& log, std::function<void()> enterPlay) : log_(log), enterPlay_(std::move(enterPlay)) {}
    void EnterPlay() override {
        log_.Add("EnterPlay");
        // Runs after the entry is logged, so "EnterPlay" stands before anything the callback
        // causes.
        enterPlay_();
    }
    void ProcessDepthSort() override { log_.Add("ProcessDepthSort"); }
    void StopRunningTasks(bool, engine::Friend*, bool) override { log_.Add("StopRunningTasks"); }

private:
    CallLog& log_;
    std::function<void()> enterPlay_;
};

// The new clip goes on top of the parent's other children, so the order of these calls is the
// stacking order. The parent keeps the clip, so the returned pointer may be dropped.
inline engine::ClipPtr AddClip(const engine::ClipPtr& parent, const std::string& name, bool visible = true, int frames = 1) {
    auto clip = std::make_shared<platform::Clip>(frames);
    clip->setName(name);
    clip->setVisible(visible);
    parent->addChild(clip);
    return clip;
}

// A stage with the root clip's frame clips, exit menu, popups, buttons and test advert; an engine
// with the core installed and loading done; neighbours that record what they are asked.
struct CoreWorld {
    // Declared before Stage, because members are built in declaration order and Stage takes its
    // timers from here.
    std::unique_ptr<platform::Services> Platform = platform::makeTestServices();
    platform::Stage Stage{Platform->timers.get()};
    // Has ten frames so that the end label can sit on frame 9.
    engine::ClipPtr Root = std::make_shared<platform::Clip>(10);
    engine::Engine Engine;
    CallLog Log;
    // Borrowed pointers: the engine owns the neighbours, and these are for setting switches and
    // reading counters.
    RecordingShell* Shell = nullptr;
    RecordingUi* Ui = nullptr;
    ScriptedStorage* Storage = nullptr;
    engine::EngineCore* Core = nullptr;
    engine::ClipPtr Main, Main2, Exit, Saving, ExitBackground, PopUp, PopUp2, Audio, SetupGame, HintButton, TestAd,
        SkipIntro;

    // The recorders hold a reference to Log and the scenery callback holds this, so a world has to
    // stay where it was constructed.
    CoreWorld() {
        Stage.setRoot(Root);
        Root->addLabel("Ganaste", 9);
        Main = AddClip(Root, "mcMain");
        Main2 = AddClip(Root, "mcMain2");
        Exit = AddClip(Root, "mcExit", false, 2);
        ExitBackground = AddClip(Exit, "mcExitMovieBackground");
        Saving = AddClip(Exit, "mcSaving", false);
        PopUp = AddClip(Root, "mcPopUp", false);
        PopUp2 = AddClip(Root, "mcPopUp2", false);
        Audio = AddClip(Root, "btnAudio", true, 2);
        SetupGame = AddClip(Root, "mcSetupGame");
        SetupGame->graphics().beginFill(0xff0000);
        // Gives the button a hit area from 700 to 800 across and 0 to 100 down. Tests press it at
        // 750, 50 and miss it at 10, 10.
        SetupGame->graphics().drawRect(700, 0, 100, 100);
        HintButton = AddClip(Root, "mcHintButton", true, 2);
        TestAd = AddClip(Root, "mcTestAd", false);
        AddClip(TestAd, "mcCompleted", false);
        AddClip(TestAd, "mcClose");
        AddClip(TestAd, "mcTextoRewarded", false);
        SkipIntro = AddClip(Root, "mcSkipIntroText", false);

        Engine.Root = Root;
        Engine.DialogWindow = std::make_shared<platform::Clip>();
        Engine.LoaderStage = Engine.LastLoaderStage + 1;
        Engine.PrecomputeScene = 1;  // no scenes: the precompute has nothing to do
        // The raw pointer is taken before the move, since the local unique_ptr is empty
        // afterwards. The ui and the storage follow the same order.
        auto shell = std::make_unique<RecordingShell>(Log);
        Shell = shell.get();
        Engine.UseShell(std::move(shell));
        auto ui = std::make_unique<RecordingUi>(Log);
        Ui = ui.get();
        Engine.UseUi(std::move(ui));
        auto storage = std::make_unique<ScriptedStorage>(Log);
        Storage = storage.get();
        Engine.UseStorage(std::move(storage));
        Core = &engine::EngineCore::Install(Engine, *Platform);
        Engine.UseScenery(std::make_unique<PlayScenery>(Log, [this] { EnterPlay(); }));
        // The world starts as if over the title, with the second clip's loop attached; EnterPlay
        // detaches it.
        Core->AttachSecondClip();
    }

    // The start of a new game, as the scene presentation's EnterPlay does it.
    // Play always happens in a room: the stepper halts without a current scene.
    void EnsureRoom() {
        // Scenes count from 1, so the first registered scene is at index 1.
        if (!Engine.curScene && Engine.nScenes > 0) Engine.curScene = Engine.Scenes[1];
        if (!Engine.curScene) {
            Engine.curScene = Engine.RegisterScene(
                std::make_unique<engine::Scene>(Engine, "CUARTO_LAGUNA", std::make_shared<platform::Clip>()));
            Engine.PrecomputeScene = Engine.nScenes + 1;  // its walk precompute is behind it
        }
    }

    // Sets the state of a game just begun, with the frame counter at 1 and the play clock at the
    // present time. It does not attach the main loop; StartPlaying does both.
    void EnterPlay() {
        EnsureRoom();
        Engine.NewVersion = 1;
        Engine.GameState = engine::GameStatePlaying;
        Engine.PlayClockStart = engine::Value(Engine.NowMs());
        Core->DetachSecondClip();
    }

    // Engine start: the main loop and the gameplay taps are attached.
    void StartEngine() {
        Engine.Started = true;
        Core->AttachMainLoop();
        Core->AttachMouseDown();
    }

    // Engine start and play begun.
    void StartPlaying() {
        StartEngine();
        EnterPlay();
    }

    // The clock moves before the stage, so a pass already sees the new time. The step is 40 ms, or
    // 25 frames a second, and stays so even when the core has lowered the shell's rate to 1.
    void Tick(int frames = 1) {
        for (int n = 0; n < frames; ++n) {
            Platform->virtualClock()->advance(40);
            Stage.tick();
        }
    }

    // Press and release go out in one dispatch with no tick between them.
    void Tap(double x, double y) {
        Stage.postPointerDown(x, y);
        Stage.postPointerUp(x, y);
        Stage.dispatchInput();
    }

    // Moves the pointer without pressing, for code that asks where the pointer is, such as the
    // setup button.
    void PointAt(double x, double y) {
        Stage.postPointerMove(x, y);
        Stage.dispatchInput();
    }

    bool Traced(const std::string& fragment) const { return Engine.MemoryTraceSink()->Contains(fragment); }
};

}  // namespace coretest
