#pragma once

#include <memory>
#include <string>

#include "engine/save/SaveCodec.h"
#include "engine/save/SlotSceneState.h"
#include "engine/scene/ClipStateCapture.h"
#include "engine/scene/SceneClipState.h"

namespace engine {

class Engine;
class WalkGridFiles;

// The rooms' share of the save slot, served from the scene presentation: the display state of the
// room clips (ClipStateCapture, SceneClipState) and the walk grids (WalkGridFiles).
class SceneSlotFiles : public SlotSceneState {
public:
    explicit SceneSlotFiles(Engine& engine);
    ~SceneSlotFiles() override;

    // ---- Written by a save (SceneSlotSave.cpp)
    void BeginSceneClipsSave() override;
    int SaveSceneClipsStep(const SlotFileWriter& write) override;
    void BeginPlayingListSave() override;
    int SavePlayingListStep(const SlotFileWriter& write) override;
    void SaveMaskList(const SlotFileWriter& write) override;
    void BeginSceneVariablesSave() override;
    int SaveSceneVariablesStep(const SlotFileWriter& write) override;
    std::string WalkRunsText() override;
    std::string BlockRunsText() override;

    // ---- Read back by a load (SceneSlotLoad.cpp)
    void BeginRestore(const SaveCodec& codec, const SaveReferences& references) override;
    void RestoreSceneClipState(std::string_view entry) override;
    void RestoreSceneVariables(std::string_view entry) override;
    void RestorePlayingList(const std::string& text) override;
    void RestoreMaskList(const std::string& text) override;
    void ReadWalkRuns(const std::string& text) override;
    void ReadBlockRuns(const std::string& text) override;
    void RebuildWalkGrids() override;
    void ApplyVariableFrames() override;
    void PlaceWalkRanges() override;
    void EndRestore() override;

private:
    Engine& engine_;

    // ---- Written by a save
    EngineReferences saveRefs_{engine_};
    SaveCodec saveCodec_{saveRefs_};
    SceneClipState saveState_{engine_, saveCodec_, saveRefs_};
    ClipStateCapture saveCapture_{engine_, saveState_, saveCodec_};

    // ---- Read back by a load: made by BeginRestore with the load's codec, dropped by EndRestore
    std::unique_ptr<SceneClipState> restoreState_;
    std::unique_ptr<WalkGridFiles> restoreGrids_;
};

}  // namespace engine
