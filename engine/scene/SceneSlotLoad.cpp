#include "engine/model/Engine.h"
#include "engine/scene/SceneClipState.h"
#include "engine/scene/SceneSlotRestore.h"
#include "engine/scene/WalkGridFiles.h"

namespace engine {

SceneSlotRestore::SceneSlotRestore(Engine& engine) : engine_(engine) {}
SceneSlotRestore::~SceneSlotRestore() = default;

void SceneSlotRestore::BeginRestore(const SaveCodec& codec, const SaveReferences& references) {
    clips_ = std::make_unique<SceneClipState>(engine_, codec, references);
    grids_ = std::make_unique<WalkGridFiles>(engine_, references);
}

// Outside BeginRestore/EndRestore there is nothing to decode with: the calls are traced and skipped.
void SceneSlotRestore::RestoreSceneClipState(const std::string& entry) {
    if (clips_)
        clips_->RestoreSceneClips(entry);
    else
        engine_.TraceOnce("load: scene clip state handed over before the restore began");
}

void SceneSlotRestore::RestoreSceneVariables(const std::string& entry) {
    if (clips_)
        clips_->ApplySceneVariables(entry);
    else
        engine_.TraceOnce("load: scene variables handed over before the restore began");
}

void SceneSlotRestore::RestorePlayingList(const std::string& text) {
    if (clips_) clips_->RestorePausedClips(text);
}

void SceneSlotRestore::RestoreMaskList(const std::string& text) {
    if (clips_) clips_->RestoreMaskPairs(text);
}

void SceneSlotRestore::ReadWalkRuns(const std::string& text) {
    if (grids_) grids_->LoadWalkGridFile(text);
}

void SceneSlotRestore::ReadBlockRuns(const std::string& text) {
    if (grids_) grids_->LoadTerrainGridFile(text);
}

void SceneSlotRestore::RebuildWalkGrids() {
    if (grids_) grids_->RebuildWalkGrids();
}

void SceneSlotRestore::ApplyVariableFrames() { engine_.Scenery().RefreshVariableClips(""); }

void SceneSlotRestore::PlaceWalkRanges() {
    if (clips_) clips_->PlaceWalkRangesBelowItems();
}

void SceneSlotRestore::EndRestore() {
    clips_.reset();
    grids_.reset();
}

}  // namespace engine
