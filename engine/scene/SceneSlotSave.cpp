/*
 * Passes each save step to the capture object, which writes through the caller's writer; the step
 * results go back unchanged. The two run texts come straight from static WalkGridFiles functions
 * and need no Begin call.
 */
#include "engine/scene/SceneSlotFiles.h"

#include "engine/scene/WalkGridFiles.h"

namespace engine {

// The save members are built from one another in declaration order: references, codec, clip state,
// capture. Reordering them in the class would break this.
SceneSlotFiles::SceneSlotFiles(Engine& engine) : engine_(engine) {}
// Defined here because the header only forward-declares WalkGridFiles, and unique_ptr needs the
// full type to delete it.
SceneSlotFiles::~SceneSlotFiles() = default;

void SceneSlotFiles::BeginSceneClipsSave() { saveCapture_.BeginSceneClips(); }

int SceneSlotFiles::SaveSceneClipsStep(const SlotFileWriter& write) { return saveCapture_.CaptureSceneClipsStep(write); }

void SceneSlotFiles::BeginPlayingListSave() { saveCapture_.BeginPlayingList(); }

int SceneSlotFiles::SavePlayingListStep(const SlotFileWriter& write) { return saveCapture_.WritePlayingList(write); }

void SceneSlotFiles::SaveMaskList(const SlotFileWriter& write) { saveCapture_.WriteMaskList(write); }

void SceneSlotFiles::BeginSceneVariablesSave() { saveCapture_.BeginSceneVariables(); }

int SceneSlotFiles::SaveSceneVariablesStep(const SlotFileWriter& write) {
    return saveCapture_.CaptureSceneVariablesStep(write);
}

std::string SceneSlotFiles::WalkRunsText() { return WalkGridFiles::SaveWalkGridFile(engine_); }

std::string SceneSlotFiles::BlockRunsText() { return WalkGridFiles::SaveTerrainGridFile(engine_); }

}  // namespace engine
