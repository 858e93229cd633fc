/*
 * Applies the rooms' part of a load by forwarding each saved text to one of two readers.
 * BeginRestore creates both readers, the calls in between use them, and EndRestore drops them.
 * SceneClipState takes the clip states, variables, lists and walk-range placement, while
 * WalkGridFiles takes the two run texts and the grid rebuild.
 */
#include "engine/model/Engine.h"
#include "engine/scene/SceneClipState.h"
#include "engine/scene/SceneSlotFiles.h"
#include "engine/scene/WalkGridFiles.h"

namespace engine {


void SceneSlotFiles::BeginRestore(const SaveCodec& codec, const SaveReferences& references) {
    // SceneClipState keeps references to the codec and the references object, so the caller must
    // keep both alive until EndRestore. A second BeginRestore replaces both readers.
    restoreState_ = std::make_unique<SceneClipState>(engine_, codec, references);
    restoreGrids_ = std::make_unique<WalkGridFiles>(engine_, references);
}

// Outside BeginRestore/EndRestore there is nothing to decode with: the calls are traced and skipped.
void SceneSlotFiles::RestoreSceneClipState(std::string_view entry) {
    if (restoreState_)
        restoreState_->RestoreSceneClips(entry);
    else
        engine_.TraceOnce("load: scene clip state handed over before the restore began");
}

void SceneSlotFiles::RestoreSceneVariables(std::string_view entry) {
    if (restoreState_)
        restoreState_->ApplySceneVariables(entry);
    else
        engine_.TraceOnce("load: scene variables handed over before the restore began");
}

void SceneSlotFiles::RestorePlayingList(const std::string& text) {
    // Unlike the two calls above, this one and those below are skipped without a trace when no
    // reader exists.
    if (restoreState_) restoreState_->RestorePausedClips(text);
}

void SceneSlotFiles::RestoreMaskList(const std::string& text) {
    if (restoreState_) restoreState_->RestoreMaskPairs(text);
}

void SceneSlotFiles::ReadWalkRuns(const std::string& text) {
    if (restoreGrids_) restoreGrids_->LoadWalkGridFile(text);
}

void SceneSlotFiles::ReadBlockRuns(const std::string& text) {
    if (restoreGrids_) restoreGrids_->LoadTerrainGridFile(text);
}

void SceneSlotFiles::RebuildWalkGrids() {
    if (restoreGrids_) restoreGrids_->RebuildWalkGrids();
}

// Uses neither reader, so it also runs outside a restore.
void SceneSlotFiles::ApplyVariableFrames() { engine_.Scenery().RefreshVariableClips(""); }

void SceneSlotFiles::PlaceWalkRanges() {
    if (restoreState_) restoreState_->PlaceWalkRangesBelowItems();
}

void SceneSlotFiles::EndRestore() {
    restoreState_.reset();
    restoreGrids_.reset();
}

}  // namespace engine
