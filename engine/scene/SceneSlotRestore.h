#pragma once

#include <memory>
#include <string>

#include "engine/save/SlotSceneState.h"

namespace engine {

class Engine;
class SceneClipState;
class WalkGridFiles;

// The scene presentation's share of a load: the room clips' saved display state, the playing and
// mask lists, the clips' variables and the walk grids, each applied through the scene's own readers.
class SceneSlotRestore : public SlotSceneState {
public:
    explicit SceneSlotRestore(Engine& engine);
    ~SceneSlotRestore() override;

    void BeginRestore(const SaveCodec& codec, const SaveReferences& references) override;
    void RestoreSceneClipState(const std::string& entry) override;
    void RestoreSceneVariables(const std::string& entry) override;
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
    std::unique_ptr<SceneClipState> clips_;
    std::unique_ptr<WalkGridFiles> grids_;
};

}  // namespace engine
