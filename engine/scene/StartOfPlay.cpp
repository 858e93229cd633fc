/*
 * Moves the engine from finished loading into play. StartPlay remembers the global volume, hides
 * the loader clip and updates each scene's graph rectangles, then starts a new game or resumes a
 * restored one. Only when that leaves the game running does it mark the state as playing and start
 * the play clock. The volume has to be read first, because the resume path sets the master volume
 * to 0.
 */
#include "engine/scene/StartOfPlay.h"

#include "engine/model/Engine.h"
#include "engine/model/Scene.h"
#include "engine/scene/ScenePresenter.h"
#include "platform/display/Clip.h"
#include "platform/services/Services.h"
#include "platform/services/SoundSystem.h"

namespace engine {

namespace {

double GlobalVolume(const Engine& e) {
    // Without a sound system the remembered value is returned, so the assignment in StartPlay
    // leaves it unchanged.
    return e.Platform && e.Platform->sound ? e.Platform->sound->masterVolume() : e.VolumeBeforePause;
}

void StartNewGame(Engine& e) {
    if (!e.Ashpine) {
        e.InPrevAdIntroTimer = e.InAdIntroTimer = e.InShowingAdTimeoutTimer = false;
        e.ShowAdTask = nullptr;
    }
    e.NewVersion = 1;
    e.Play().StartNewGame();
    if (e.EffectsOn) SetEffectsVolume(e, 1);
}

// The restored game starts silent; RestartGame brings the remembered volume back.
void ResumeRestoredGame(Engine& e) {
    e.GameLoaderPresent = e.Root && ChildNamed(e.Root, "mcGameLoader");
    e.Play().SetMasterVolume(0);
    e.AppShell().StopAllSounds();
    if (e.EffectsOn) SetEffectsVolume(e, 1);
    e.Play().RestartGame();
    // Lowered so that a later StartPlay begins a new game instead of resuming again.
    e.ResumingLoadedGame = false;
    e.Play().AttachMouseDown();
}

}  // namespace

int StartPlay(Engine& e) {
    e.VolumeBeforePause = GlobalVolume(e);
    if (DisplayPtr loader = e.Root ? ChildNamed(e.Root, "mcGameLoader") : nullptr) loader->setVisible(false);
    for (int s = 1; s <= e.nScenes; ++s) {
        Scene* scene = e.Scenes[s];
        if (scene && scene->UpdateGraphRects() == -2) {
            e.HaltEngine("start of play: an item of scene " + scene->Name + " has no drawing mcGraph");
            return -2;
        }
    }
    if (e.ResumingLoadedGame)
        ResumeRestoredGame(e);
    else
        StartNewGame(e);
    // A game that ended during the start keeps its state and clock, yet the result is still 0, as
    // nothing halted the engine.
    if (e.GameOver) return 0;
    e.Play().DetachSecondClip();
    e.GameState = GameStatePlaying;
    e.PlayClockStart = e.NowMs();
    return 0;
}

void SetEffectsVolume(Engine& e, double volume) {
    if (e.Root) e.Root->setSoundVolume(volume);
}

// ---- The presenter's share

void ScenePresenter::EnterPlay() { StartPlay(*engine_); }

void ScenePresenter::SetRootVolume(double volume) { SetEffectsVolume(*engine_, volume); }

}  // namespace engine
