// The end of the game with its score, sound on and off with its music, and the start of a new game.

#include <cmath>
#include <string>

#include "engine/core/EngineCore.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/SceneGroup.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/services/Services.h"
#include "platform/services/SoundSystem.h"

namespace engine {

// Turns the pass counts of play into a final score, halts the engine and moves the root to the end
// frame, where the score is written. EndGame calls ComputeScore before the halt, because the halt
// message quotes the score. ToggleAudio goes through SetMasterVolume, which starts or stops
// whichever of two music channels fits the current state, title or scene. StartNewGame makes the
// start scene current before starting it, and RemoveWalkRangeDrawing takes the walk-range overlay
// off the current scene.
void EngineCore::ComputeScore() {
    Engine& e = *engine_;
    double counter = e.NewVersion2;
    // A score-timer count of exactly 1 gives way to NewVersion, the count of passes in play.
    if (counter == 1) counter = e.NewVersion;
    // No score timer ran at all: count it as one frame rather than divide by zero.
    if (counter <= 0) counter = 1;
    // Fewer passes score higher: a counter of 3000 gives 100 * (1000 + 1000) + 20000 = 220000,
    // while a very long game nears 120000.
    double score = std::floor(100 * (3000000.0 / counter + 1000) + 0.5) + 20000;
    if (score < 0) score = 1000;
    e.Puntaje = score;
    e.pais = 0;
    // The cast to a whole number keeps decimals out of the text; 220000 leaves a digit sum of 4 in
    // pais.
    for (char digit : std::to_string(static_cast<long long>(score)))
        if (digit >= '0' && digit <= '9') e.pais += digit - '0';
}

void EngineCore::EndGame(bool stopSounds) {
    Engine& e = *engine_;
    // Ended during the intro: only the root goes transparent.
    if (ClipPtr skip = RootClip("mcSkipIntroText"); skip && skip->visible()) {
        if (e.Root) e.Root->setAlpha(0);
        return;
    }
    e.Storage().ClearPackedSave();
    ComputeScore();
    e.HaltEngine("the game has ended (score " + Value(e.Puntaje).ToText() + ")");
    e.Ui().SetInventoryVisible(false);
    if (stopSounds) e.AppShell().StopAllSounds();
    if (!e.Root) return;
    if (e.Root->gotoAndStop(e.EndFrame, e.EndScene)) {
        // The win screen shows the score; only a game that reached it has ended well.
        DisplayPtr score = ChildNamed(e.Root, "Puntaje");
        if (auto* field = dynamic_cast<platform::TextField*>(score.get()))
            field->setText(std::to_string(static_cast<long long>(e.Puntaje)));
        // The installed app's final frame opens the options screen; the win card and its score stay
        // in front of it, where the player sees them.
        for (const DisplayPtr& card : {ChildNamed(e.Root, "mcFinal"), score, ChildNamed(e.Root, "btnAudio")})
            if (card) e.Root->setChildIndex(card.get(), e.Root->numChildren() - 1);
        // Its captions are made as the frame is entered.
        e.Ui().ShowInCurrentLanguage(ChildClip(e.Root, "mcFinal"));
        e.MarkWon();
    } else {
        e.TraceLog("EndGame: no end frame \"" + e.EndFrame + "\" in timeline scene \"" + e.EndScene + "\"");
    }
    // Looked up after the jump, so the button is the one on the frame now shown; frame 1 means
    // sound on, frame 2 off.
    if (ClipPtr audio = RootClip("btnAudio")) audio->gotoAndStop(MasterVolume() == 1 ? 1 : 2);
}

void EngineCore::ToggleAudio() {
    // Only a volume of exactly 1 counts as on, so toggling from 0.5 goes to 1, not to 0. It is
    // read before the change because the button's frame depends on the old state.
    bool on = MasterVolume() == 1;
    SetMasterVolume(on ? 0 : 1);
    if (ClipPtr audio = RootClip("btnAudio")) audio->gotoAndStop(on ? 2 : 1);
}

void EngineCore::SetMasterVolume(double volume) {
    Engine& e = *engine_;
    if (platform_.sound) platform_.sound->setMasterVolume(volume);
    // Once the game is over the volume still changes, but no settings are written and no music
    // starts or stops.
    if (e.GameOver) return;
    e.Ui().WriteSettings();
    if (volume == 0)
        StopMusic();
    else
        StartMusic();
}

// Without a sound system the volume reads as full.
double EngineCore::MasterVolume() const { return platform_.sound ? platform_.sound->masterVolume() : 1; }

void EngineCore::StartMusic() {
    Engine& e = *engine_;
    ClipPtr loader = RootClip("mcGameLoader");
    bool loaderShown = loader && loader->visible();
    if (e.GameState != STATE_INTRO && !loaderShown) {
        // A channel that is still held blocks a second start, so the same sound is not layered
        // over itself.
        if (e.PlayingSceneMusic && (e.MusicOn || e.AppShell().FindRegisteredObject(e.PrevAmbSound)) && !e.AmbSoundChannel)
            e.AmbSoundChannel = e.AppShell().PlaySound(e.PrevAmbSound, 9999, nullptr, Value(), false, nullptr);
    } else if (e.TitleMusicPlaying && e.MusicOn && !e.TitleSound) {
        e.TitleSound = e.AppShell().PlaySound(e.TitleMusicName, 9999999, nullptr, Value(), false, nullptr);
    }
    // Runs for a channel that was already playing too, so it takes on the current scene's volume.
    if (e.AmbSoundChannel && e.curScene && e.AmbSoundChannel->volume() != e.curScene->AmbientVolume)
        e.AmbSoundChannel->setVolume(e.curScene->AmbientVolume);
}

void EngineCore::StopMusic() {
    Engine& e = *engine_;
    ClipPtr loader = RootClip("mcGameLoader");
    bool loaderShown = loader && loader->visible();
    // The same test as in StartMusic, so the channel stopped is the one that StartMusic would fill
    // in this state.
    if (e.GameState != STATE_INTRO && !loaderShown) {
        if (e.AmbSoundChannel) e.AmbSoundChannel->stop();
        // Clearing the pointer is what lets StartMusic play the sound again.
        e.AmbSoundChannel = nullptr;
    } else {
        if (e.TitleSound) e.TitleSound->stop();
        e.TitleSound = nullptr;
    }
}

void EngineCore::StartNewGame() {
    Engine& e = *engine_;
    e.Ui().StopAllPopups();
    // The triggers run while curScene is still the old scene; the start scene is looked up
    // afterwards.
    e.ReevaluateTriggers("START_GAME", true);
    if (e.curScene && e.curScene->ReadyOnStart) e.Scenery().ProcessDepthSort();
    for (int n = 1; n <= e.nScenes; ++n) e.Scenes[n]->LowerWalkRange();

    Scene* scene = e.FindScene(e.StartSceneName);
    // Without a start scene the method ends here, with curScene and the frame rate left as they
    // were.
    if (!scene) {
        e.HaltEngine("StartNewGame: no start scene \"" + e.StartSceneName + "\"");
        return;
    }
    e.curScene = scene;
    e.curSceneIndex = scene->Id;

    if (!scene->AnimatedClipName.empty())
        if (ClipPtr animated = scene->FindClip(scene->AnimatedClipName)) animated->gotoAndStop(2);

    for (int n = 1; n <= scene->nItems; ++n) {
        Item* item = scene->Items[n];
        // Only characters visible in the start scene move their group's current scene to it.
        if (!item->IsCharacter || !item->mc || !item->mc->visible()) continue;
        SceneGroup* group = FindGroupOfCharacterScene(e, item->mc->name(), scene->Name);
        if (group && !group->CurrentScene.IsText(scene->Name)) group->CurrentScene = Value(scene->Name);
    }

    scene->StartScene(!scene->AmbientalSound.empty());
    // With a start sequence, this method leaves the mouse block as it is.
    if (scene->HasStartSequence && scene->StartSequence)
        StartFriend(scene->StartSequence);
    else
        e.Ui().ClearMouseBlocked();
    e.AppShell().SetFrameRate(e.PublishedFrameRate);
}

void EngineCore::RemoveWalkRangeDrawing() {
    Engine& e = *engine_;
    if (!e.curScene || !e.curScene->Clip) return;
    // The overlay the shell's walk-grid view draws (ShellService::UpdateTerrainMap).
    ClipPtr drawing = ChildClip(e.curScene->Clip, "mcTerrainMap_Aux");
    // With no overlay there is nothing to undo, so the walk range's alpha and the view switch stay
    // untouched.
    if (!drawing) return;
    drawing->graphics().clear();
    if (DisplayPtr range = ChildNamed(e.curScene->Clip, "mcWalkRange")) range->setAlpha(0);
    e.curScene->Clip->removeChild(drawing.get());
    e.AppShell().SetWalkRangeView(false);
}

}  // namespace engine
