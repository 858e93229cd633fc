#pragma once

#include <string>

#include "engine/save/SaveCodec.h"
#include "engine/save/SlotSceneState.h"
#include "engine/scene/ClipStateCapture.h"
#include "engine/scene/SceneClipState.h"

namespace engine {

class Engine;

// The rooms' share of the save slot, served from the scene presentation: the display state of the
// room clips (ClipStateCapture) and the walk grids (WalkGridFiles).
class SceneSlotFiles : public SlotSceneState {
public:
    explicit SceneSlotFiles(Engine& engine) : engine_(engine) {}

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

private:
    Engine& engine_;

    // ---- Written by a save
    EngineReferences saveRefs_{engine_};
    SaveCodec saveCodec_{saveRefs_};
    SceneClipState saveState_{engine_, saveCodec_, saveRefs_};
    ClipStateCapture saveCapture_{engine_, saveState_, saveCodec_};
};

}  // namespace engine
