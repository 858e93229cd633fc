#pragma once

#include <functional>
#include <string>

namespace engine {

class SaveCodec;
class SaveReferences;

// What the save and load machines need of the scene presentation: the display state of the room
// clips and the walk grids. The scene presenter serves it (engine/scene/SceneSlotFiles.h); the
// machines see only this, so they are built and tested without the scene library.
// Step answers: 0 the frame budget ran out (call again next frame), 1 done, 2 give the save up.
class SlotSceneState {
public:
    virtual ~SlotSceneState() = default;

    // ---- Written by a save
    // Each step hands its finished file to `write` (name, text). Without rooms every file is empty.
    using SlotFileWriter = std::function<void(const std::string& file, const std::string& text)>;
    // "scene_movies.txt", one room per budget check.
    virtual void BeginSceneClipsSave() {}
    virtual int SaveSceneClipsStep(const SlotFileWriter& write) { write("scene_movies.txt", ""); return 1; }
    // "playing.txt", one clip per budget check.
    virtual void BeginPlayingListSave() {}
    virtual int SavePlayingListStep(const SlotFileWriter& write) { write("playing.txt", ""); return 1; }
    // "mask.txt" in one go.
    virtual void SaveMaskList(const SlotFileWriter& write) { write("mask.txt", ""); }
    // "scene_dynvar.txt", one room per budget check, clip variables in design mode.
    virtual void BeginSceneVariablesSave() {}
    virtual int SaveSceneVariablesStep(const SlotFileWriter& write) { write("scene_dynvar.txt", ""); return 1; }
    // The texts of "terrain.txt" and "terrainw.txt".
    virtual std::string WalkRunsText() { return ""; }
    virtual std::string BlockRunsText() { return ""; }

    // ---- Read back by a load
};

}  // namespace engine
