#pragma once

#include <functional>
#include <string>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "platform/display/Events.h"
#include "platform/services/Timers.h"

namespace platform {
struct Services;
}

namespace engine {

// The engine's heartbeat and its terminal and initial moves: the main loop on mcMain's frame events,
// the pause menu machine and the second clip's toggle, pausing and restarting play, the end of the
// game, the halt's detaching, the start of a new game and the advert timers. One per engine; it is
// the engine's play control, so records and neighbours reach it through Engine::Play().
class EngineCore : public PlayControl {
public:
    explicit EngineCore(platform::Services& platform);
    ~EngineCore() override;

    // Creates the core, registers it with the engine and hands the engine the platform. The halt
    // then detaches the main loop and the gameplay taps but leaves the menu working.
    static EngineCore& Install(Engine& engine, platform::Services& platform);

    Engine& Host() { return *engine_; }

    // Operations of the main class and of the root clip; empty unless a game sets them.
    std::function<void()> BeforeStepHook;
    std::function<void()> AfterStepHook;
    std::function<void()> AfterRestartGame;
    // The staged loader's stages (run while LoaderStage is at most LastLoaderStage).
    std::function<void()> RunLoaderStages;

    // ---- Frame and pointer handlers
    void AttachMainLoop();  // engine start
    void DetachMainLoop();
    bool MainLoopAttached() const { return mainEnter_ != 0; }
    void AttachSecondClip();  // start-up; detached when play begins
    void DetachSecondClip() override;
    bool SecondClipAttached() const { return secondEnter_ != 0; }
    void AttachMouseDown() override;
    void RemoveMouseDownListener() override;
    bool MouseDownAttached() const { return mouseDown_ != 0; }
    // The screen click dispatcher on the root's release; it stays through the pause.
    void AttachMouseUp() override;
    void RemoveMouseUpListener();
    bool MouseUpAttached() const { return mouseUp_ != 0; }
    void PressSetupButton() override { SetupButtonPressed(); }
    void PressHintButton() override { HintButtonPressed(); }
    void EndTestAdvert() override { OnTestAdCompleted(); }
    void CloseTestAdvert() override { OnTestAdClose(); }
    void TogglePauseForTest() override { TogglePause(); }
    void ToggleAllSound() override { ToggleAudio(); }
    void ToggleWalkGridOverlay() override;
    void CloseWalkGridOverlay() override;

    // ---- Main loop
    void OnMainEnterFrame();
    // One pass; a frame end without a frame start does nothing.
    void OnMainExitFrame();

    // ---- Pause and exit
    void RequestMenuToggle() override;
    void CheckAutoPause();
    bool PauseMenuStep();
    bool IntroMenuToggleStep();
    void OnSecondEnterFrame();
    void OnSecondExitFrame();
    void ToggleExitMenu();
    void HintButtonPressed();
    void SetupButtonPressed();
    void MenuButtonToggle();
    bool HitMouse(const ClipPtr& clip, bool shape = false) const;

    // ---- Pause and restart of play
    void PauseGame() override;
    void RestartGame() override;
    void TogglePause();
    void FreezeSceneClips(int step);
    void ReplayFrozenClips();
    void PauseAnimations(bool stop);
    void PauseSoundTasks();
    void ResumeSoundTasks();
    void PauseVoices();
    void RestartVoices();
    void StoreWalkPaths();
    void RestoreWalkPaths() override;
    void CompleteMenuTasks();

    // ---- End of game, sound and the start of a new game
    void EndGame(bool stopSounds = true) override;
    // Puntaje and pais from the score counter.
    void ComputeScore();
    void ToggleAudio();
    void SetMasterVolume(double volume) override;
    double MasterVolume() const;
    void StartMusic() override;
    void StopMusic() override;
    void StartNewGame() override;
    void RemoveWalkRangeDrawing();

    // ---- Advert timers and the desktop test advert
    void StartAdTimer() override;
    void StopAdTimer() override;
    void StartRewardTimer() override;
    void StopRewardTimer() override;
    bool AdTimerRunning() const;
    bool RewardTimerRunning() const;
    void ShowTestAd() override;
    void OnTestAdCompleted();
    void OnTestAdClose();
    void CloseTestAd();

protected:
    const char* ServiceName() const override { return "engine core"; }

private:
    // Steps of one pass, in their fixed order; each returns true when the pass ends there.
    void RunPass();
    bool RestoreStep();
    bool SaveStep();
    void SaveEnded();
    void SaveFailed(const char* where);
    void RunFirstPendingAction();
    bool ResumeLoadedGameStep();
    bool UploadSteps();
    bool WalkPrecomputeStep();
    void DialogAndPanelCounters();
    bool AutoSaveCheck();
    void PlaySteps();
    void EndPass() { engine_->ProcessingExitFrame = false; }

    // Walk precompute helpers.
    bool MayBlockWalks(const Scene& scene, const Item& item) const;
    bool ItemBlocks(const Scene& scene, const Item& item) const;
    bool MeasuredInTables(const Scene& scene, const Item& item) const;
    void ParkScenesButCurrent();
    bool PrecomputeHitTested(int s);
    void FinishPrecompute();

    // Small helpers.
    ClipPtr RootClip(const std::string& name) const;
    void SetClipVisible(const ClipPtr& parent, const std::string& name, bool visible) const;
    void SetExitPointer(bool enabled) const;
    void HideSkinSavingClips() const;
    void ShowMenuAfterSave();
    bool OnTitleWithExitVisible() const;
    bool OnTitleWithExitHidden() const;
    bool Paused() const { return engine_->GameState == GameStatePaused; }
    bool Playing() const { return engine_->GameState == GameStatePlaying; }
    void ProcessControllers();
    void PauseControllers();
    void RestartControllers();
    void StepSequences();
    void StartFriend(Friend* sequence);
    void OnHalt();

    platform::Services& platform_;
    platform::ListenerId mainEnter_ = 0, mainExit_ = 0;
    platform::ListenerId secondEnter_ = 0, secondExit_ = 0;
    platform::ListenerId mouseDown_ = 0;
    platform::ListenerId mouseUp_ = 0;
    ClipPtr mouseUpRoot_;
    ClipPtr mainClip_, secondClip_, mouseRoot_;
    // Asked of the root every pass.
    NamedChild exitMenu_{"mcExit"};
    platform::TimerId adTimer_ = 0, rewardTimer_ = 0;
    // The save's files are written and wait for the storage to keep them.
    bool awaitingStorage_ = false;
    // The intro-advert timers that ran when the pause began, restarted with play.
    bool resumeIntroAdTimer_ = false, resumeAdIntroTimer_ = false, resumeAdShowTimeout_ = false;
};

}  // namespace engine
