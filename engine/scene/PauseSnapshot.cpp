/*
 * Finds which clips are moving when the game pauses, stops them, and saves what the timer displays
 * show. SnapshotClipFrames walks a clip tree and hands its clips to NoteClip, which numbers them
 * through the engine's FreezeCounter; pass 1 stores a clip's frame under its number, and pass 2
 * compares and freezes what moved. Both passes must therefore start from the same count and meet
 * the clips in the same order. The ScenePresenter methods pass their calls on to these functions
 * and do nothing without an engine.
 */
#include "engine/scene/PauseSnapshot.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/MovieCharacter.h"
#include "engine/scene/ScenePresenter.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace engine {

namespace {

void NoteClip(Engine& e, const ClipPtr& clip, int pass) {
    // The number is all that ties a clip in pass 2 to its frame from pass 1: the third clip met
    // gets n = 3 and uses slot 2 in both passes.
    const int n = ++e.FreezeCounter;
    const auto index = static_cast<std::size_t>(n - 1);
    const int frame = clip->currentFrame();
    if (pass == 1) {
        if (e.FreezeSnapshot.size() <= index) e.FreezeSnapshot.resize(index + 1, 0);
        e.FreezeSnapshot[index] = frame;
        return;
    }
    // A clip that was not there at the first pass has nothing to compare with.
    if (index >= e.FreezeSnapshot.size()) return;
    const int noted = e.FreezeSnapshot[index];
    if (frame == noted) return;
    clip->gotoAndStop(noted);
    // Both lists count from 1 and share this number, so a clip and its noted frame stay one entry;
    // the count is raised before the two are put.
    ++e.nFrozenClips;
    e.FrozenClips.Put(e.nFrozenClips, clip);
    e.FrozenFrames.Put(e.nFrozenClips, noted);
}

// The visibility, alpha and text of one timer display; a display the root lacks keeps its fields.
void CaptureTimer(Engine& e, const char* name, bool& visible, Value& alpha, Value& text) {
    DisplayPtr timer = ChildNamed(e.Root, name);
    if (!timer) return;
    visible = timer->visible();
    alpha = timer->alpha();
    // A timer without a txtTimer text field still gives its visibility and alpha, and the saved
    // text stays as it was.
    if (auto field = std::dynamic_pointer_cast<platform::TextField>(ChildNamed(timer, "txtTimer")))
        text = field->text();
}

void CaptureVisible(Engine& e, const char* name, bool& visible) {
    if (DisplayPtr button = ChildNamed(e.Root, name)) visible = button->visible();
}

}  // namespace

void SnapshotClipFrames(Engine& engine, const DisplayPtr& container, int pass) {
    auto parent = std::dynamic_pointer_cast<platform::Container>(container);
    if (!parent) return;
    // A copy: freezing a clip runs its frame, whose script may change the tree.
    const std::vector<DisplayPtr> children = parent->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const DisplayPtr& child = *it;
        if (!child) continue;
        if (auto clip = std::dynamic_pointer_cast<platform::Clip>(child)) NoteClip(engine, clip, pass);
        if (auto inner = std::dynamic_pointer_cast<platform::Container>(child); inner && inner->numChildren() > 0)
            SnapshotClipFrames(engine, inner, pass);
    }
}

void SetWalkingClipsPlaying(Engine& engine, bool stop) {
    for (int n = 1; n <= engine.CharacterCount; ++n) {
        MovieCharacter* character = engine.MovieCharacters.Get(n);
        // Characters that stand still are passed over in both directions, so ending the pause does
        // not set their clips playing.
        if (!character || !character->swWalking || !character->CurMovie) continue;
        if (stop)
            character->CurMovie->stop();
        else
            character->CurMovie->play();
    }
}

void CaptureTimerDisplay(Engine& engine) {
    Engine& e = engine;
    CaptureTimer(e, "mcTimer", e.mcTimerVisible, e.mcTimerAlpha, e.mcTimerText);
    CaptureTimer(e, "mcTimerB", e.mcTimerBVisible, e.mcTimerBAlpha, e.mcTimerBText);
    CaptureTimer(e, "mcTimer2", e.mcTimerVisible2, e.mcTimerAlpha2, e.mcTimerText2);
    // This one button decides for all three: without it none of the button fields is written.
    if (!ChildNamed(e.Root, "btnTimerContinuar")) return;
    CaptureVisible(e, "btnTimerContinuar", e.btnContinuarVisible);
    CaptureVisible(e, "btnTimerAlcanzar", e.btnAlcanzarVisible);
    CaptureVisible(e, "btnTimerPausar", e.btnPausarVisible);
}

// The presenter serves the pause's three calls from here.
void ScenePresenter::FreezeClipTree(const ClipPtr& container, int step) {
    if (engine_) SnapshotClipFrames(*engine_, container, step);
}
void ScenePresenter::StopWalkingClips(bool stop) {
    if (engine_) SetWalkingClipsPlaying(*engine_, stop);
}
void ScenePresenter::StoreTimerDisplay() {
    if (engine_) CaptureTimerDisplay(*engine_);
}

}  // namespace engine
